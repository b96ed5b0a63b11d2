#pragma once

#include "engine/core/Component.hpp"

namespace engine {

// Fades and switches a whole UI subtree. Each value combines with every enabled group above:
// alphas multiply, and the flags hold only if they hold in every group. A subtree that does not
// block raycasts lets taps through to what lies behind it; one that is not interactable still
// catches taps but its controls do not react.
class CanvasGroup : public Component {
public:
    static constexpr KindBits<CanvasGroup> kKinds{ComponentKind::kCanvasGroup};

    CanvasGroup() : Component(kKinds) {}
    [[nodiscard]] float alpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = alpha; }
    [[nodiscard]] bool interactable() const { return m_interactable; }
    void setInteractable(bool on) { m_interactable = on; }
    [[nodiscard]] bool blocksRaycasts() const { return m_blocksRaycasts; }
    void setBlocksRaycasts(bool on) { m_blocksRaycasts = on; }

    [[nodiscard]] float effectiveAlpha() const { return alphaAt(object()); }
    [[nodiscard]] bool effectiveInteractable() const { return interactableAt(object()); }
    [[nodiscard]] bool effectiveBlocksRaycasts() const { return blocksRaycastsAt(object()); }

    // The combined values of the groups on an object and above it (1 and true with none).
    [[nodiscard]] static float alphaAt(const SceneObject& object);
    [[nodiscard]] static bool interactableAt(const SceneObject& object);
    [[nodiscard]] static bool blocksRaycastsAt(const SceneObject& object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

} // namespace engine
