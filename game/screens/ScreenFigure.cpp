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
    object().transform().setLocalScale(glm::vec3(FigureTemplate::HeightFor(object(), units)));
    FigureTemplate::PlaceUnder(object(), *m_mark);
}
