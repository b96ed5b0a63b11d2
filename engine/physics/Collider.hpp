#pragma once

#include "engine/core/Component.hpp"
#include "engine/physics/Ray.hpp"

#include <optional>

namespace engine {

// Base of the shapes that ray casts can hit. A collider takes part in its scene's physics while
// it is enabled on an object that is active in the hierarchy: disabling it, deactivating the
// object or destroying either takes it out at once.
class Collider : public Component {
public:
    // Distance along the ray (direction normalised) to the first point where it enters the
    // shape, or nothing when it misses. A ray that starts inside the shape hits at distance 0.
    [[nodiscard]] virtual std::optional<float> intersect(const Ray& worldRay) const = 0;

protected:
    // The ray in the object's local space, with the direction mapped but not normalised, so that
    // a distance along it is still the world distance along the normalised world ray. Nothing
    // when the object is scaled flat and has no inside.
    [[nodiscard]] std::optional<Ray> toLocal(const Ray& worldRay) const;

    void onEnable() final;
    void onDisable() final;
};

} // namespace engine
