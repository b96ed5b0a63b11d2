/*
 * Simulates one move on a copied board: the chain collapses into its last cell, each column closes
 * up and Dice fills the gaps.
 */
#include "game/driver/BoardModel.hpp"

int BoardModel::Dice::range(int low, int high) {
    // Also keeps the modulo below from dividing by zero.
    if (high <= low)
        return low;
    // splitmix64: one multiply-xorshift round per draw, plenty for rollouts.
    m_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return low + static_cast<int>(z % static_cast<std::uint64_t>(high - low));
}

void BoardModel::play(const ChainFinder::Chain& chain, Dice& dice) {
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        m_values(chain[i].x, chain[i].y) = 0;
    m_values(chain.back().x, chain.back().y) += 1;
    for (int x = 0; x < m_values.width(); ++x) {
        int filled = 0;
        // filled never passes y, so no unread tile is overwritten: 3, 0, 0, 5 packs to 3, 5 and
        // two draws follow.
        for (int y = 0; y < m_values.height(); ++y)
            if (const int v = m_values(x, y); v != 0)
                m_values(x, filled++) = v;
        for (int y = filled; y < m_values.height(); ++y)
            m_values(x, y) = dice.range(m_range.x, m_range.y);
    }
}
