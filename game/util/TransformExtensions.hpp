#pragma once

#include <vector>

namespace engine {
class Transform;
}

namespace TransformExtensions {

// The direct children of parent in sibling order, never parent itself nor grandchildren.
// Children that are not active in the hierarchy are left out unless includeInactive; below an
// inactive parent that leaves none.
[[nodiscard]] std::vector<engine::Transform*> Krel_GetFirstLevelChildren(engine::Transform& parent,
                                                                         bool includeInactive);

} // namespace TransformExtensions
