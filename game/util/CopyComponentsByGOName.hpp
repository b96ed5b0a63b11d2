#pragma once

#include "engine/core/Component.hpp"

#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class CapsuleCollider;
class HingeJoint;
class RigidBody;
} // namespace engine

// A tool that copies physics set-ups between two hierarchies that share object names (a rig and
// its re-imported model): for every source object, the chosen kinds of component are added to
// every target object with the same name. Components are added whatever the target already
// carries, so a second run adds a second copy.
class CopyComponentsByGOName : public engine::Component {
public:
    engine::Transform* fromGO = nullptr;
    engine::Transform* toGO = nullptr;
    bool copyBoxColl = false;
    bool copyCapsuleColl = false;
    bool copyRigidbody = false;
    bool copyHingeJoint = false;

    // Walks the active objects of fromGO's hierarchy in hierarchy order and copies their
    // components; logs "Copy done!" at the end. fromGO and toGO must be set.
    void CopyComponents();

private:
    void CopyComponents(const std::string& name, const engine::BoxCollider& source);
    void CopyComponents(const std::string& name, const engine::CapsuleCollider& source);
    void CopyComponents(const std::string& name, const engine::RigidBody& source);
    void CopyComponents(const std::string& name, const engine::HingeJoint& source);
    // Adds a T to every target named name and returns them.
    template <class T> std::vector<T*> addToTargets(const std::string& name);
    // The rigid body of the first target named name (none if it has none yet); logs an error
    // when no target has that name.
    [[nodiscard]] engine::RigidBody* FindByName(const std::string& name) const;

    // Both hierarchies, root first, active objects only; rebuilt by every run and only read
    // during one.
    std::vector<engine::Transform*> allFromTr;
    std::vector<engine::Transform*> allToTr;
};
