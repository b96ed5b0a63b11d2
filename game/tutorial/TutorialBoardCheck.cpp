#include "game/tutorial/TutorialBoardCheck.hpp"

#include "game/config/TutorialLevelSO.hpp"
#include "game/rules/Board.hpp"

#include <algorithm>
#include <queue>
#include <span>

namespace {

std::string cellText(glm::ivec2 cell) {
    return "[" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]";
}

// The level's board in the rules' cells (rows from the bottom, as the hand counts them).
Board boardOf(const TutorialLevelSO& level) {
    const glm::ivec2 size = level.Board.size();
    Board board(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            board.set({x, y}, level.Board.at(x, size.y - 1 - y));
    return board;
}

// Whether a path of length tiles of one value starts at start. A tile of the value that lies
// length - 1 steps away (the fewest steps) ends such a path: the shortest way there takes no
// tile twice. Otherwise the tiles of the value around start all lie within length - 2 steps, a
// handful of cells, and the paths through them are tried one by one.
class ChainSearch {
public:
    explicit ChainSearch(const Board& board)
        : m_board(board), m_seen(static_cast<std::size_t>(board.width() * board.height()), 0) {}

    [[nodiscard]] bool from(glm::ivec2 start, int length) {
        m_length = length;
        m_value = m_board.value(start);
        if (reachesFar(start))
            return true;
        ++m_pass;
        return grow(start, 1);
    }

private:
    [[nodiscard]] bool ofValue(glm::ivec2 cell) const { return m_board.holds(cell, m_value); }

    bool reachesFar(glm::ivec2 start) {
        ++m_pass;
        std::queue<std::pair<glm::ivec2, int>> open;
        open.push({start, 0});
        m_seen[m_board.index(start)] = m_pass;
        while (!open.empty()) {
            const auto [cell, steps] = open.front();
            open.pop();
            if (steps >= m_length - 1)
                return true;
            for (const glm::ivec2 d : Board::Around)
                if (const glm::ivec2 next = cell + d;
                    ofValue(next) && m_seen[m_board.index(next)] != m_pass) {
                    m_seen[m_board.index(next)] = m_pass;
                    open.push({next, steps + 1});
                }
        }
        return false;
    }

    bool grow(glm::ivec2 end, int tiles) {
        if (tiles == m_length)
            return true;
        m_seen[m_board.index(end)] = m_pass;
        for (const glm::ivec2 d : Board::Around)
            if (const glm::ivec2 next = end + d;
                ofValue(next) && m_seen[m_board.index(next)] != m_pass && grow(next, tiles + 1))
                return true;
        m_seen[m_board.index(end)] = 0;
        return false;
    }

    const Board& m_board;
    int m_length = 0;
    int m_value = 0;
    std::vector<unsigned> m_seen;
    unsigned m_pass = 0;
};

} // namespace

std::vector<std::vector<glm::ivec2>> TutorialBoardCheck::Drags(const TutorialLevelSO& level) {
    std::vector<std::vector<glm::ivec2>> drags;
    const auto& path = level.HandPathPoints;
    if (path.empty())
        return drags;
    // The hand starts on the first point; it presses where it stands before a pressed move
    // and lifts where the last pressed move ended.
    glm::ivec2 at = path.front().HandDestination;
    bool pressed = false;
    for (const auto& point : path) {
        if (point.isTap && !pressed)
            drags.push_back({at});
        pressed = point.isTap;
        at = point.HandDestination;
        if (pressed && drags.back().back() != at)
            drags.back().push_back(at);
    }
    return drags;
}

std::string TutorialBoardCheck::DrawFault(const TutorialLevelSO& level,
                                          const std::vector<glm::ivec2>& cells) {
    const Board board = boardOf(level);
    const glm::ivec2 first = cells.front();
    if (level.IsLegalStartPoint && first != level.LegalStartPoint)
        return "its drag starts on " + cellText(first) + ", not on LegalStartPoint " +
               cellText(level.LegalStartPoint);
    const int value = board.value(first);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const glm::ivec2 cell = cells[i];
        const std::span<const glm::ivec2> chain(cells.data(), i);
        switch (board.next(chain, cell)) {
        case Board::Step::Extends:
            continue;
        case Board::Step::CutsBack:
            return "its drag comes back to " + cellText(cell);
        case Board::Step::Refused:
            break;
        }
        if (!Board::neighbours(cells[i - 1], cell))
            return "its drag jumps from " + cellText(cells[i - 1]) + " to " + cellText(cell) +
                   ", which are not neighbours";
        if (board.value(cell) != value)
            return "its drag reaches " + cellText(cell) + ", a " +
                   std::to_string(board.value(cell)) + " in a chain of " + std::to_string(value) +
                   "s";
        return "its drag takes " + std::to_string(cells.size()) + " tiles from a " +
               std::to_string(value) + ", and a chain is no longer than its first tile's value";
    }
    return {};
}

bool TutorialBoardCheck::AnyChain(const TutorialLevelSO& level) {
    const Board board = boardOf(level);
    const int minimum = level.MinSelectionLength;
    // A start with a value of at least the minimum ends the level with a chain of the minimum;
    // a lower one changes the board with a chain as long as its value, which merges.
    ChainSearch search(board);
    const auto opens = [&](glm::ivec2 start) {
        return search.from(start, std::min(board.value(start), minimum));
    };
    if (level.IsLegalStartPoint)
        return opens(level.LegalStartPoint);
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            if (opens({x, y}))
                return true;
    return false;
}

std::optional<TutorialBoardCheck::Fault> TutorialBoardCheck::Check(const TutorialLevelSO& level) {
    if (!level.GenerateBoard)
        return std::nullopt;
    const Board board = boardOf(level);
    const auto& path = level.HandPathPoints;
    const bool handShown = std::all_of(path.begin(), path.end(), [&](const auto& point) {
        return board.contains(point.HandDestination);
    });
    bool ends = false;
    if (handShown)
        for (const auto& drag : Drags(level)) {
            if (const std::string why = DrawFault(level, drag); !why.empty())
                return Fault{"HandPathPoints", why};
            ends = ends || static_cast<int>(drag.size()) >= level.MinSelectionLength;
        }
    if (ends || AnyChain(level))
        return std::nullopt;
    return Fault{"Board", "no chain can be drawn on it" +
                              std::string(level.IsLegalStartPoint ? " from LegalStartPoint" : "") +
                              ", so the level never ends"};
}
