#pragma once

#include "game/rules/Board.hpp"

// The move a thoughtful casual player makes: one who sees the whole board but looks one move
// ahead and never guesses the new tiles. Every chain the board offers (one per tile it can end
// on, ChainFinder::chains) is imagined: it merges, its last tile rises, the tiles above the
// emptied cells fall, and the cells left at the top stay unknown. The imagined board is scored
// by how well its tiles stand to merge on (GroupScore), plus the value the move makes, plus a
// bonus when a chain can still be drawn among the known tiles. A chain that makes the first
// winning tile is taken at once. The highest score is played; on a tie, the chain of the higher
// value, then the one ChainFinder lists first. Deterministic: the same board, the same chain.
// The casual bot plays it, and the in-game hint shows it.
class CasualChooser {
public:
    // What a move's made value counts for against the board's GroupScore.
    static constexpr double MadeWeight = 1.0;
    // What a board that still holds a known chain adds.
    static constexpr double MoveLeftBonus = 4.0;

    // The chain to play; empty when the board holds none. winning: the value whose first tile
    // wins, when the board holds none of it yet (0: nothing to win).
    [[nodiscard]] static Board::Chain choose(const Board& board, int winning);

    // The imagined board after the chain (merge and fall, no refill), scored as above.
    [[nodiscard]] static double score(const Board& board, const Board::Chain& chain);
};
