#pragma once

#include "game/rules/Generator.hpp"

#include <cstdint>

// A small, fast generator of its own for looking ahead (a bot's futures): the game's generator
// is never drawn from, so a look-ahead leaves the game's own draws as they would have been.
class Dice final : public Generator {
public:
    explicit Dice(std::uint64_t seed) : m_state(seed) {}
    [[nodiscard]] int range(int low, int high) override;

private:
    std::uint64_t m_state;
};
