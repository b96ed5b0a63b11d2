#include "game/util/ComponentDestroyerScript.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"

#include <cassert>

void ComponentDestroyerScript::DestroyColliders() {
    assert(myObject && "ComponentDestroyerScript::DestroyColliders: set myObject first");
    // Collected before destroying: the destruction changes the component lists being walked.
    const std::vector<engine::Collider*> childColliders =
        myObject->object().getComponentsInChildren<engine::Collider>();
    for (engine::Collider* collider : childColliders)
        scene().destroyImmediate(*collider);
}
