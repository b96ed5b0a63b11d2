#pragma once

#include "game/rules/Board.hpp"

#include "engine/core/Component.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class GameManager;
class GridController;
class Number;

namespace engine {
class LineRenderer;
}

// Keeps the chain being dragged, colours its line, lets the player cut it back, and on release
// rejects it or merges it step by step into its last tile, scoring each step.
class LevelController : public engine::Component {
public:
    // The chain's line in its tiles' colour, darkened by this.
    static constexpr float ChainShade = 0.62f;

    // The chain in selection order: the press started on the first, the last merges.
    std::vector<Number*> SelectedNumberTiles;

    void Constructor(::GridController* gridController, ::GameManager* gameManager);

    // A tile the pointer reached and the input accepted: appended, or the chain is cut back to
    // it when it is already part of the chain.
    void OnNumberSelected(Number* number, engine::LineRenderer* lineRenderer);
    // The points of the chain's line; empty for fewer than two tiles.
    [[nodiscard]] std::vector<glm::vec3> GetSelectedNumbersTilesPositions() const;
    // The cells of SelectedNumberTiles, in the same order.
    [[nodiscard]] Board::Chain SelectedCells() const;
    // The chain resolves on release: the rules accept it (Board::accepts).
    [[nodiscard]] bool ChainAccepted() const;
    // Starts the merge routine; it empties SelectedNumberTiles at its end.
    engine::RoutineHandle ClearSelection();
    // A press that ends without a release: every tile of the chain goes back to rest and the
    // chain is emptied, with no points and no merge.
    void CancelSelection();

protected:
    void inject(const engine::Container& c) override;

private:
    engine::Routine MergeRoutine();
    void Reject();
    // A rising label over the tile, in the tile's colour. Over a tile of an edge column it
    // starts or ends at the tile's outer side, so that a long one stays on the board.
    void ShowOver(const Number& tile, const std::string& text);
    engine::Routine MergeStep(std::size_t i);

    ::GridController* gridController = nullptr;
    ::GameManager* gameManager = nullptr;
};
