#include "game/rules/Dice.hpp"

int Dice::range(int low, int high) {
    if (high <= low)
        return low;
    // splitmix64: one multiply-xorshift round per draw, plenty for look-ahead.
    m_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return low + static_cast<int>(z % static_cast<std::uint64_t>(high - low));
}
