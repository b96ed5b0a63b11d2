/*
 * Works out a button's graphic and reachability afresh on each call, so changes to groups above
 * count at once.
 */
#include "engine/ui/Button.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

Graphic* Button::targetGraphic() const {
    return m_targetGraphic ? m_targetGraphic : getComponent<Graphic>();
}

bool Button::isReachable() const {
    return isActiveAndEnabled() && m_interactable && CanvasGroup::interactableAt(object());
}

} // namespace engine
