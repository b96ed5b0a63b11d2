/*
 * Supplies the set-up step for a new Number: a lambda that hands the create arguments to the
 * tile's Constructor.
 */
#include "game/board/NumberFactory.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"

NumberFactory::NumberFactory(engine::Scene& scene, const engine::Container& container,
                             std::string templateName)
    : Factory(scene, container, std::move(templateName),
              [](Number& tile, const engine::Container& c, glm::vec3 position,
                 engine::Transform* parent, int value) {
                  // The board is looked up when this lambda runs, not when the factory is built.
                  tile.Constructor(position, parent, value, &c.get<GridController>());
              }) {}
