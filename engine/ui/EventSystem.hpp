#pragma once

#include "engine/core/Component.hpp"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

class Button;
class ButtonControl;
class Graphic;

// Delivers pointer taps to UI buttons. While enabled, each frame it takes the press and release
// of the mouse's left button and of the primary touch from the scene's InputSystem: a press on a
// button presses it, and a release over the same button clicks it. A tap goes to the graphic in
// front under the pointer (see Canvas::graphicsBackToFront) that catches hits and is not inside
// a canvas group that lets hits through; the button on that graphic's object or above it takes
// the tap if it is reachable, otherwise the tap is lost there. Disabling it drops taps in
// progress.
class EventSystem : public Component {
public:
    [[nodiscard]] Graphic* raycast(const glm::vec2& screenPoint) const;
    // The button a tap at the point would click; none when nothing reachable is hit.
    [[nodiscard]] Button* buttonAt(const glm::vec2& screenPoint) const;

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    // The object of the button a pointer pressed, kept by id because the button may be
    // destroyed before the release.
    struct PointerPress {
        std::uint64_t buttonObject = 0;
    };

    void track(const ButtonControl& control, const glm::vec2& position, PointerPress& press);
    [[nodiscard]] Button* pressedButton(const PointerPress& press) const;
    void release(PointerPress& press);

    PointerPress m_mouse;
    PointerPress m_touch;
};

} // namespace engine
