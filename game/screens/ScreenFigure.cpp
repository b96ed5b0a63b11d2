#include "game/screens/ScreenFigure.hpp"

#include "game/templates/FigureTemplate.hpp"

#include "engine/core/SceneObject.hpp"

void ScreenFigure::StandUnder(const engine::RectTransform& mark) {
    m_mark = &mark;
    Place();
}

void ScreenFigure::onUpdate() {
    if (m_mark)
        Place();
}

void ScreenFigure::Place() {
    const glm::vec3 scale(FigureTemplate::HeightFor(object(), units));
    // Written only when they change: a still figure leaves its transform untouched.
    if (transform().localScale() != scale)
        transform().setLocalScale(scale);
    FigureTemplate::PlaceUnder(object(), *m_mark);
}
