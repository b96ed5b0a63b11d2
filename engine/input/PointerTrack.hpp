#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// Where a pointer is and the way it came. The platform reports positions as they arrive between
// frames; update() at the start of a frame publishes the frame's trail: from where the pointer
// was at the last frame (or where its button went down, if it went down since) through every
// position reported since, in order. A quick flick that lands and moves on before one frame
// still shows where it started and every point it passed.
class PointerTrack {
public:
    // Positions kept per frame; beyond it the last one is overwritten, so the trail still ends
    // where the pointer is.
    static constexpr std::size_t kMaxTrail = 64;

    void moveTo(const glm::vec2& pixels);
    // The button went down where the pointer is: this frame's trail starts here.
    void startHere();
    // The same place in new coordinates (the screen changed size): the trail starts again
    // there, with no stretch from the old coordinates.
    void relocate(const glm::vec2& pixels);
    void update();

    [[nodiscard]] const glm::vec2& position() const { return m_position; }
    // Never empty: at least the pointer's position.
    [[nodiscard]] std::span<const glm::vec2> trail() const { return m_trail; }
    // Whether a position was reported (or the trail started again) since the frame before.
    [[nodiscard]] bool moved() const { return m_moved; }

private:
    glm::vec2 m_position{0.0f};
    glm::vec2 m_published{0.0f};
    bool m_started = false;
    bool m_moved = false;
    std::vector<glm::vec2> m_pending;
    std::vector<glm::vec2> m_trail{glm::vec2(0.0f)};
};

} // namespace engine
