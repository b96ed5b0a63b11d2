/*
 * Turns canvas measurements into world ones, so that an object in the world lines up with a point
 * on a canvas. Show picks the pose and passes the mark to StandUnder, which places the figure at
 * once; onUpdate then repeats the placing, reading mark, camera and screen size afresh. The mark
 * is held as a bare pointer, so it must stay alive while the figure updates.
 */
#include "game/screens/ScreenFigure.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cassert>
#include <cmath>

void ScreenFigure::StandUnder(const engine::RectTransform& mark) {
    m_mark = &mark;
    Place();
}

void ScreenFigure::onUpdate() {
    if (m_mark)
        Place();
}

void ScreenFigure::Place() {
    const glm::vec3 scale(HeightFor(object(), units));
    // Written only when they change: a still figure leaves its transform untouched.
    if (transform().localScale() != scale)
        transform().setLocalScale(scale);
    PlaceUnder(object(), *m_mark);
}

float ScreenFigure::HeightFor(const engine::SceneObject& root, float pixels) {
    // Without a camera yet, a distance that keeps the figure a sensible size.
    const engine::Camera* camera = engine::Camera::main(root.scene());
    // Positive only while the camera's z is below Depth: a camera at z = -20 gives 10.
    const float distance = camera ? Depth - camera->transform().position().z : 2.0f;
    const float fov = camera ? camera->fieldOfView() : 45.0f;
    const float screenHeight = engine::Canvas::screenSize(root.scene()).y;
    // Pixels per canvas unit of the canvas root is on (1 outside every canvas).
    const engine::Canvas* canvas = engine::Canvas::of(root);
    const float canvasScale = canvas ? canvas->scaleFactor() : 1.0f;
    // The share of the screen's height times the world height visible at that distance. With no
    // camera, 150 units at canvas scale 1 on a 960 pixel high screen give 150 / 960 * 2 * 2 *
    // tan(22.5°), about 0.26.
    return pixels * canvasScale / screenHeight * 2.0f * distance *
           std::tan(glm::radians(fov) * 0.5f);
}

void ScreenFigure::PlaceUnder(engine::SceneObject& figure, const engine::RectTransform& mark) {
    const engine::Camera* camera = engine::Camera::main(figure.scene());
    if (!camera)
        return;
    const glm::vec2 point = mark.screenRect().center();
    const float distance = Depth - camera->transform().position().z;
    const glm::vec3 world = camera->screenToWorldPoint({point.x, point.y, distance});
    // Depth is used instead of world.z, so rounding in the conversion cannot move the figure
    // nearer or farther.
    const glm::vec3 feet{world.x, world.y, Depth};
    if (figure.transform().position() != feet)
        figure.transform().setPosition(feet);
}

void ScreenFigure::Show(engine::SceneObject& figure, engine::Animator& animator,
                        const engine::RectTransform& mark, int state) {
    animator.setInteger("State", state);
    auto* onScreen = figure.getComponent<ScreenFigure>();
    assert(onScreen && "ScreenFigure::Show: build the figure with FigureTemplate::BuildOnScreen");
    onScreen->StandUnder(mark);
}
