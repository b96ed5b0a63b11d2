#pragma once

// Where a board's new tiles come from: the game hands its own seeded generator, a bot's
// look-ahead a cheap one of its own (Dice), a test a scripted one.
class Generator {
public:
    virtual ~Generator() = default;
    // Uniform in [low, high); low when the range is empty.
    [[nodiscard]] virtual int range(int low, int high) = 0;
};
