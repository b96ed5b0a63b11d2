#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

class TutorialLevelSO;

// Whether a tutorial board level can be played as it is written. Each drag its hand shows must
// be a chain the player can draw the same way. Unless one of them is long enough to end the
// level (MinSelectionLength tiles or more), the board itself must offer a move: a chain that
// ends the level, or a shorter one as long as its first tile's value, which merges and so
// changes the board. A hand path off the board counts as none (the level is played without it).
//
// A chain is drawn as the game takes a drag: it starts on LegalStartPoint when the level has
// one, each next tile is one of the eight neighbours of the one before and has the first tile's
// value, no tile is taken twice, and it is no longer than its first tile's value.
class TutorialBoardCheck {
public:
    // What makes the level impossible to finish: the member to fix and why.
    struct Fault {
        std::string member;
        std::string why;
    };

    // Nothing when the level can be finished (a text page always can).
    [[nodiscard]] static std::optional<Fault> Check(const TutorialLevelSO& level);

    // The cells the hand drags through, one list per press, in the order it shows them
    // (cells as HandDestination counts them: column from the left, row from the bottom).
    [[nodiscard]] static std::vector<std::vector<glm::ivec2>> Drags(const TutorialLevelSO& level);

private:
    // Why the cells are no chain the game takes on the level's board; empty when they are.
    [[nodiscard]] static std::string DrawFault(const TutorialLevelSO& level,
                                               const std::vector<glm::ivec2>& cells);
    // Whether the board offers a move that ends the level or merges (see above).
    [[nodiscard]] static bool AnyChain(const TutorialLevelSO& level);
};
