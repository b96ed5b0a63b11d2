#include "game/driver/ChainFinder.hpp"

#include <algorithm>

namespace {

class Search {
public:
    explicit Search(const Array2D<int>& values)
        : m_values(values), m_used(values.width(), values.height(), 0) {}

    // A chain of `value` tiles starting at start, or false.
    bool from(glm::ivec2 start, int value) {
        m_value = value;
        m_path.assign(1, start);
        m_used(start.x, start.y) = 1;
        const bool found = extend();
        m_used(start.x, start.y) = 0;
        return found;
    }

    [[nodiscard]] const std::vector<glm::ivec2>& path() const { return m_path; }

private:
    bool extend() {
        if (static_cast<int>(m_path.size()) == m_value)
            return true;
        const glm::ivec2 last = m_path.back();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const glm::ivec2 next = last + glm::ivec2(dx, dy);
                if (!m_values.contains(next.x, next.y) || m_used(next.x, next.y) ||
                    m_values(next.x, next.y) != m_value)
                    continue;
                m_used(next.x, next.y) = 1;
                m_path.push_back(next);
                if (extend())
                    return true;
                m_path.pop_back();
                m_used(next.x, next.y) = 0;
            }
        return false;
    }

    const Array2D<int>& m_values;
    Array2D<unsigned char> m_used; // not bool: Array2D hands out references
    std::vector<glm::ivec2> m_path;
    int m_value = 0;
};

} // namespace

std::vector<glm::ivec2> ChainFinder::bestChain(const Array2D<int>& values) {
    int highest = 0;
    for (int x = 0; x < values.width(); ++x)
        for (int y = 0; y < values.height(); ++y)
            highest = std::max(highest, values(x, y));
    Search search(values);
    for (int value = highest; value >= 1; --value)
        for (int x = 0; x < values.width(); ++x)
            for (int y = 0; y < values.height(); ++y)
                if (values(x, y) == value && search.from({x, y}, value))
                    return search.path();
    return {};
}
