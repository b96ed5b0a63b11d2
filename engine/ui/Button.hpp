#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace engine {

class Graphic;

// A control that reports clicks. The event system presses it when a pointer goes down on it and
// clicks it when the pointer comes up on it again. Its target graphic (by default the first
// graphic on its object) is what it looks like; the renderer reads pressed() and
// isReachable() for the look.
class Button : public Component {
public:
    static constexpr KindBits<Button> kKinds{ComponentKind::kButton};

    Button() : Component(kKinds) {}
    [[nodiscard]] bool interactable() const { return m_interactable; }
    void setInteractable(bool on) { m_interactable = on; }

    [[nodiscard]] Event<>& onClick() { return m_onClick; }

    [[nodiscard]] bool pressed() const { return m_pressed; }
    void setPressed(bool pressed) { m_pressed = pressed; }

    [[nodiscard]] Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic) { m_targetGraphic = graphic; }

    // Enabled on an active object, interactable, and every canvas group above is interactable.
    [[nodiscard]] bool isReachable() const;

private:
    bool m_interactable = true;
    bool m_pressed = false;
    Graphic* m_targetGraphic = nullptr;
    Event<> m_onClick;
};

} // namespace engine
