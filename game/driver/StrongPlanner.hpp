#pragma once

#include "game/rules/Board.hpp"
#include "game/rules/Dice.hpp"

#include <glm/glm.hpp>

#include <cstdint>

// The strong bot's move choice, standing for a skilled player: every candidate chain (one per
// tile that can end one, ChainFinder::chains) is tried on a copy of the board (the rules' Board),
// followed by a few greedy moves over random refills, several times over; the chain whose
// futures score best on average is played. A future scores by how well its tiles stand to
// merge on (GroupScore); a future that runs out of moves scores lowest, the sooner the lower.
// On a board without a winning tile, a future that makes one scores highest and a chain that
// makes one is played at once; once the game holds one (a win continued), 10s win nothing more.
class StrongPlanner {
public:
    struct Settings {
        int samples = 12; // random futures per candidate
        int depth = 3; // greedy moves (ChainFinder::bestChain) in each future after the candidate
    };

    // range: the values new tiles take, [x, y) as GameplayConfiguration.RandRange.
    StrongPlanner(glm::ivec2 range, std::uint64_t seed, Settings settings);

    // The chain to play; empty when the board holds none.
    [[nodiscard]] Board::Chain choose(const Board& board);

private:
    // One random future of the chain, scored; canWin: the board holds no winning tile yet.
    [[nodiscard]] double future(const Board& board, const Board::Chain& chain, bool canWin,
                                std::uint64_t seed) const;

    glm::ivec2 m_range;
    Dice m_dice;
    Settings m_settings;
};
