/*
 * Rewrites the stored world rotation on each update, overriding turns inherited from parents.
 */
#include "game/util/FreeRotateHandle.hpp"

#include "engine/core/Transform.hpp"

void FreeRotateHandle::onEnable() {
    rot = transform().rotation();
}

void FreeRotateHandle::onUpdate() {
    transform().setRotation(rot);
}
