/*
 * Copies chosen physics components from one hierarchy to another, matching objects by name. A run
 * first lists the active objects of both trees, then takes the source objects one by one and
 * passes each wanted component to the overload for its type. That overload adds a new component to
 * each target with the name and copies selected fields. Hinge joints also need their connected
 * body looked up among the targets, which makes the order of copying matter.
 */
#include "game/util/CopyComponentsByGOName.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/platform/Log.hpp"

#include <cassert>

namespace {

// Depth first, parents before children, skipping inactive subtrees.
void collectActive(engine::Transform& t, std::vector<engine::Transform*>& out) {
    // An inactive object ends the descent, so an inactive root gives an empty list and nothing is
    // copied.
    if (!t.object().activeInHierarchy())
        return;
    out.push_back(&t);
    for (engine::Transform* child : t.children())
        collectActive(*child, out);
}

std::vector<engine::Transform*> hierarchy(engine::Transform& root) {
    std::vector<engine::Transform*> out;
    collectActive(root, out);
    return out;
}

template <class T> void copyIfWanted(bool wanted, const engine::SceneObject& from, auto&& copy) {
    if (!wanted)
        return;
    // Takes a single T from the object, so further components of the same type on it are not
    // copied.
    if (const T* source = from.getComponent<T>())
        copy(*source);
}

} // namespace

void CopyComponentsByGOName::CopyComponents() {
    assert(fromGO && toGO && "CopyComponentsByGOName::CopyComponents: set fromGO and toGO first");
    allFromTr = hierarchy(*fromGO);
    allToTr = hierarchy(*toGO);
    for (engine::Transform* from : allFromTr) {
        const engine::SceneObject& source = from->object();
        const std::string& name = source.name();
        // Generic, so the static type of the component selects the matching CopyComponents
        // overload.
        const auto copy = [&](const auto& component) { CopyComponents(name, component); };
        copyIfWanted<engine::BoxCollider>(copyBoxColl, source, copy);
        copyIfWanted<engine::CapsuleCollider>(copyCapsuleColl, source, copy);
        // Bodies go before joints, and the list has parents before children. With copyRigidbody
        // set, a joint connected to an ancestor in the source hierarchy therefore finds that
        // ancestor's new body already in place.
        copyIfWanted<engine::RigidBody>(copyRigidbody, source, copy);
        copyIfWanted<engine::HingeJoint>(copyHingeJoint, source, copy);
    }
    engine::Log::debug("Copy done!");
}

template <class T> std::vector<T*> CopyComponentsByGOName::addToTargets(const std::string& name) {
    std::vector<T*> added;
    // Runs once per source object, so shared names multiply: two source boxes named alike and
    // three targets with that name give six new colliders, two on each target.
    for (engine::Transform* to : allToTr)
        if (to->object().name() == name)
            added.push_back(&to->object().addComponent<T>());
    return added;
}

void CopyComponentsByGOName::CopyComponents(const std::string& name,
                                            const engine::BoxCollider& source) {
    for (engine::BoxCollider* box : addToTargets<engine::BoxCollider>(name)) {
        box->size = source.size;
        box->center = source.center;
    }
}

void CopyComponentsByGOName::CopyComponents(const std::string& name,
                                            const engine::CapsuleCollider& source) {
    for (engine::CapsuleCollider* capsule : addToTargets<engine::CapsuleCollider>(name)) {
        capsule->radius = source.radius;
        capsule->center = source.center;
        capsule->height = source.height;
        capsule->direction = source.direction;
    }
}

void CopyComponentsByGOName::CopyComponents(const std::string& name,
                                            const engine::RigidBody& source) {
    for (engine::RigidBody* body : addToTargets<engine::RigidBody>(name))
        body->isKinematic = source.isKinematic;
}

void CopyComponentsByGOName::CopyComponents(const std::string& name,
                                            const engine::HingeJoint& source) {
    for (engine::HingeJoint* joint : addToTargets<engine::HingeJoint>(name)) {
        const engine::RigidBody* connected = source.connectedBody();
        // The connection is translated by name, so the new joint refers to a body in the target
        // hierarchy and not to the source's own. A source joint without a connected body stays
        // unconnected.
        joint->setConnectedBody(connected ? FindByName(connected->object().name()) : nullptr);
        // The connected anchor is left to the engine to work out, as the source's value belongs to
        // the other hierarchy.
        joint->autoConfigureConnectedAnchor = true;
        joint->axis = source.axis;
        joint->useLimits = source.useLimits;
        joint->limits = source.limits;
    }
}

engine::RigidBody* CopyComponentsByGOName::FindByName(const std::string& name) const {
    // The first name match ends the search even if it has no body; the result is then null with no
    // error logged.
    for (engine::Transform* to : allToTr)
        if (to->object().name() == name)
            return to->object().getComponent<engine::RigidBody>();
    engine::Log::error("FindByName: Rigidbody " + name + " not found");
    return nullptr;
}
