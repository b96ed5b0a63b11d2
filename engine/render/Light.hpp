#pragma once

#include "engine/core/Component.hpp"

#include <glm/glm.hpp>

namespace engine {

// The scene's directional light: it shines along its object's +z. Without one the renderer
// lights from above and slightly in front.
class Light final : public Component {
public:
    [[nodiscard]] const glm::vec3& color() const { return m_color; }
    void setColor(const glm::vec3& color) { m_color = color; }
    // Share of the surface colour that stays lit on the side turned away from the light.
    [[nodiscard]] float ambient() const { return m_ambient; }
    void setAmbient(float ambient) { m_ambient = ambient; }
    // World direction the light travels (normalised).
    [[nodiscard]] glm::vec3 direction() const;

private:
    glm::vec3 m_color{1.0f};
    float m_ambient = 0.55f;
};

} // namespace engine
