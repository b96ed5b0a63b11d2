#pragma once

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace RectTransformEx {

// The anchored position that `to` would need for the centre of its own rect to lie over the
// centre of `from`'s rect. Rect centres are taken in each rect's local units, so the answer is
// exact for unscaled, unrotated rects such as a full-screen panel and the icons on it. When `to`
// is scaled flat (no point of its space lies under the screen point) its local point counts as
// its pivot.
[[nodiscard]] glm::vec2 SwitchToRectTransform(const engine::RectTransform& from,
                                              const engine::RectTransform& to);

} // namespace RectTransformEx
