#pragma once

#include "engine/core/Component.hpp"

#include <glm/gtc/quaternion.hpp>

// Keeps its object's world rotation fixed whatever its parents do: the rotation is taken when
// the component is enabled and written back every frame, so editing rot turns the object.
class FreeRotateHandle : public engine::Component {
public:
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
    // Size of the handle an editor would draw; nothing reads it while the game runs.
    float size = 2.0f;

protected:
    void onEnable() override;
    void onUpdate() override;
};
