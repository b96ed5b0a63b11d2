/*
 * Lays out again only when the current fit differs from the last one applied, or none was applied
 * yet.
 */
#include "game/screens/ScreenArranger.hpp"

#include "engine/core/Scene.hpp"

void ScreenArranger::Apply() {
    if (!arrange)
        return;
    const ScreenFit fit = ScreenFit::of(scene(), header);
    arrange(object(), fit);
    m_applied = fit;
}

void ScreenArranger::onUpdate() {
    if (!m_applied || !(*m_applied == ScreenFit::of(scene(), header)))
        Apply();
}
