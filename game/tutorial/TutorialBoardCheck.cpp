#include "game/tutorial/TutorialBoardCheck.hpp"

#include "game/config/TutorialLevelSO.hpp"

#include <algorithm>
#include <queue>

namespace {

std::string cellText(glm::ivec2 cell) {
    return "[" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]";
}

// The board of a level, cells counted as the hand counts them (rows from the bottom).
class LevelBoard {
public:
    explicit LevelBoard(const TutorialLevelSO& level) : m_level(level) {}

    [[nodiscard]] glm::ivec2 size() const { return m_level.Board.size(); }
    [[nodiscard]] bool contains(glm::ivec2 cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < size().x && cell.y < size().y;
    }
    [[nodiscard]] int value(glm::ivec2 cell) const {
        return m_level.Board.at(cell.x, size().y - 1 - cell.y);
    }
    [[nodiscard]] std::size_t index(glm::ivec2 cell) const {
        return static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(size().x) +
               static_cast<std::size_t>(cell.x);
    }

private:
    const TutorialLevelSO& m_level;
};

constexpr glm::ivec2 kAround[] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                  {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

bool neighbours(glm::ivec2 a, glm::ivec2 b) {
    const glm::ivec2 d = glm::abs(a - b);
    return a != b && d.x <= 1 && d.y <= 1;
}

// Whether a path of length tiles of one value starts at start. A tile of the value that lies
// length - 1 steps away (the fewest steps) ends such a path: the shortest way there takes no
// tile twice. Otherwise the tiles of the value around start all lie within length - 2 steps, a
// handful of cells, and the paths through them are tried one by one.
class ChainSearch {
public:
    explicit ChainSearch(const LevelBoard& board)
        : m_board(board), m_seen(static_cast<std::size_t>(board.size().x * board.size().y), 0) {}

    [[nodiscard]] bool from(glm::ivec2 start, int length) {
        m_length = length;
        m_value = m_board.value(start);
        if (reachesFar(start))
            return true;
        ++m_pass;
        return grow(start, 1);
    }

private:
    [[nodiscard]] bool ofValue(glm::ivec2 cell) const {
        return m_board.contains(cell) && m_board.value(cell) == m_value;
    }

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
            for (const glm::ivec2 d : kAround)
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
        for (const glm::ivec2 d : kAround)
            if (const glm::ivec2 next = end + d;
                ofValue(next) && m_seen[m_board.index(next)] != m_pass && grow(next, tiles + 1))
                return true;
        m_seen[m_board.index(end)] = 0;
        return false;
    }

    const LevelBoard& m_board;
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
    const LevelBoard board(level);
    const glm::ivec2 first = cells.front();
    if (level.IsLegalStartPoint && first != level.LegalStartPoint)
        return "its drag starts on " + cellText(first) + ", not on LegalStartPoint " +
               cellText(level.LegalStartPoint);
    const int value = board.value(first);
    if (static_cast<int>(cells.size()) > value)
        return "its drag takes " + std::to_string(cells.size()) + " tiles from a " +
               std::to_string(value) + ", and a chain is no longer than its first tile's value";
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const glm::ivec2 cell = cells[i];
        if (!neighbours(cells[i - 1], cell))
            return "its drag jumps from " + cellText(cells[i - 1]) + " to " + cellText(cell) +
                   ", which are not neighbours";
        if (board.value(cell) != value)
            return "its drag reaches " + cellText(cell) + ", a " +
                   std::to_string(board.value(cell)) + " in a chain of " + std::to_string(value) +
                   "s";
        if (std::find(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(i), cell) !=
            cells.begin() + static_cast<std::ptrdiff_t>(i))
            return "its drag comes back to " + cellText(cell);
    }
    return {};
}

bool TutorialBoardCheck::AnyChain(const TutorialLevelSO& level) {
    const LevelBoard board(level);
    const int minimum = level.MinSelectionLength;
    // A start with a value of at least the minimum ends the level with a chain of the minimum;
    // a lower one changes the board with a chain as long as its value, which merges.
    ChainSearch search(board);
    const auto opens = [&](glm::ivec2 start) {
        return search.from(start, std::min(board.value(start), minimum));
    };
    if (level.IsLegalStartPoint)
        return opens(level.LegalStartPoint);
    for (int y = 0; y < board.size().y; ++y)
        for (int x = 0; x < board.size().x; ++x)
            if (opens({x, y}))
                return true;
    return false;
}

std::optional<TutorialBoardCheck::Fault> TutorialBoardCheck::Check(const TutorialLevelSO& level) {
    if (!level.GenerateBoard)
        return std::nullopt;
    const LevelBoard board(level);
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
