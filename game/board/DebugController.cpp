/*
 * Writes NumberToSet into each tile of the grid's own array, reached by reference through the
 * injected GridController. Empty cells stay empty, and injection must come first.
 */
#include "game/board/DebugController.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"

#include "engine/inject/Container.hpp"

void DebugController::inject(const engine::Container& c) {
    gridController = &c.get<::GridController>();
}

void DebugController::SetNumbers() {
    Array2D<Number*>& numbers = gridController->Numbers();
    for (int x = 0; x < numbers.width(); ++x)
        for (int y = 0; y < numbers.height(); ++y)
            if (Number* tile = numbers(x, y))
                tile->SetNumber(NumberToSet);
}
