#pragma once

#include "engine/core/Component.hpp"

#include <glm/glm.hpp>

namespace engine {

class RectTransform;

// Something a canvas draws in its object's rect: a colour (multiplied by the canvas groups'
// alpha when drawn) and whether it catches pointer hits.
class Graphic : public Component {
public:
    static constexpr KindBits<Graphic> kKinds{ComponentKind::kGraphic};

    [[nodiscard]] const glm::vec4& color() const { return m_color; }
    void setColor(const glm::vec4& color) { m_color = color; }
    [[nodiscard]] bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool on) { m_raycastTarget = on; }

    // The rect it is drawn in; none when the object has no rect transform.
    [[nodiscard]] RectTransform* rectTransform() const;

protected:
    Graphic(std::uint8_t kinds, bool raycastTarget)
        : Component(kinds | kKinds), m_raycastTarget(raycastTarget) {}

private:
    glm::vec4 m_color{1.0f};
    bool m_raycastTarget;
};

} // namespace engine
