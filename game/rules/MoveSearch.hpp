#pragma once

#include "game/rules/Board.hpp"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

// Answers whether a chain that a release would accept can be drawn on a board: v tiles of
// value v, each one of the eight neighbours of the one before, each tile once. A lone 1 is such
// a chain; a value below 1 never is.
//
// The search is complete: it takes back every branch that ends early. A group of equal tiles
// connected through their neighbours holds every chain that starts in it, so a group with
// fewer tiles than its value is passed over without a search, and a path stops growing once
// the tiles it can still reach are too few. The marks are kept between calls, so a board with
// a move near its first cells is answered without touching the rest.
class MoveSearch {
public:
    [[nodiscard]] bool Exists(const Board& board);

private:
    // Cells marked during one pass; starting a pass unmarks every cell without touching them.
    class Marks {
    public:
        void fit(const Board& board);
        void nextPass();
        [[nodiscard]] bool contains(glm::ivec2 cell) const { return m_board->contains(cell); }
        [[nodiscard]] bool marked(glm::ivec2 cell) const {
            return m_cells[m_board->index(cell)] == m_pass;
        }
        void mark(glm::ivec2 cell) { m_cells[m_board->index(cell)] = m_pass; }
        void unmark(glm::ivec2 cell) { m_cells[m_board->index(cell)] = 0; }

    private:
        const Board* m_board = nullptr;
        std::vector<std::uint32_t> m_cells;
        std::uint32_t m_pass = 0;
    };

    // One tile of the path and how many of its neighbours have been tried as the next one.
    struct Step {
        glm::ivec2 cell;
        int tried = 0;
    };

    // The eight neighbours in the order they are tried: right, left, up, down, then up-right,
    // up-left, down-right, down-left.
    static constexpr glm::ivec2 kAround[] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                             {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

    // Regions up to this size are measured where they are tight; a bigger one holds a long
    // chain but for crafted shapes, and a board that big is not played.
    static constexpr int kMeasuredRegion = 64;

    void begin(const Board& board);
    // Marks the group of value around start and lists its cells in m_group.
    void collectGroup(const Board& board, glm::ivec2 start, int value);
    // Whether a chain of value tiles starts at start; grows and takes back one path at a time.
    [[nodiscard]] bool chainFrom(const Board& board, glm::ivec2 start, int value);
    // Whether the path (m_path, ending at end) may still grow to value tiles. The cells off the
    // path that end reaches are its region; a small region is measured, a large one is not.
    [[nodiscard]] bool canGrow(const Board& board, glm::ivec2 end, int value);
    // The most cells a path from m_region[0] can add within m_region (marked in m_reached).
    // Where the region hangs together through single cells, a path that has passed one of them
    // cannot come back: it can cover the cells on one line of such parts only, not all of them.
    [[nodiscard]] int longestPathBound();

    const Board* m_board = nullptr; // the board of the current call
    Marks m_grouped;                // cells of the groups measured in this call
    Marks m_onPath;                 // cells of the path being grown
    Marks m_reached;                // cells of the last region
    std::vector<int> m_regionIndex; // a region cell's place in m_region, by Board::index
    std::vector<glm::ivec2> m_group;
    std::vector<glm::ivec2> m_stack;
    std::vector<Step> m_path;
    std::vector<glm::ivec2> m_region;
    // Scratch of longestPathBound: for each region cell its visit order, the earliest visit
    // it reaches without its parent, and the most cells a path entering it can add.
    std::vector<int> m_visit, m_low, m_beyond, m_open;
    struct Visit {
        int cell = 0; // index into m_region
        int tried = 0;
    };
    std::vector<Visit> m_walk;
};
