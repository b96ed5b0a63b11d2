#pragma once

#include "game/driver/ChainFinder.hpp"
#include "game/util/Array2D.hpp"

#include <glm/glm.hpp>

#include <cstdint>

// The strong bot's own copy of the board rules, for looking ahead without touching the game: a
// chain merges into its last tile, which rises by one, the tiles above the emptied cells fall,
// and new tiles with values drawn uniformly from [low, high) fill the gaps.
class BoardModel {
public:
    // A small, fast generator the model owns; the game's own generator is never drawn from.
    class Dice {
    public:
        explicit Dice(std::uint64_t seed) : m_state(seed) {}
        // Uniform in [low, high); low when the range is empty.
        [[nodiscard]] int range(int low, int high);

    private:
        std::uint64_t m_state;
    };

    BoardModel(Array2D<int> values, glm::ivec2 range)
        : m_values(std::move(values)), m_range(range) {}

    [[nodiscard]] const Array2D<int>& values() const { return m_values; }
    // Merges the chain (a resolvable one, see ChainFinder), lets the tiles fall and refills.
    void play(const ChainFinder::Chain& chain, Dice& dice);

private:
    Array2D<int> m_values;
    glm::ivec2 m_range;
};
