#pragma once

#include "engine/core/Component.hpp"

// A tool that strips the colliders from a hierarchy, for models imported with shapes that the
// game does not want.
class ComponentDestroyerScript : public engine::Component {
public:
    // The root to clean; must be set before DestroyColliders.
    engine::Transform* myObject = nullptr;

    // Destroys, at once, every collider on myObject and its descendants that are active in the
    // hierarchy; colliders on inactive objects stay.
    void DestroyColliders();
};
