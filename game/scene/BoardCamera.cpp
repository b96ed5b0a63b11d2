/*
 * Turns the screen layout into a camera pose: the cell size sets the distance, and the tile area's
 * offset from the screen's middle becomes a lens shift, so the camera itself stays on the board's
 * axis. Each call of Frame works the pose out anew from the scene and the tutorial state.
 */
#include "game/scene/BoardCamera.hpp"

#include "game/board/GridController.hpp"
#include "game/flow/GameManager.hpp"

#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <cmath>

void BoardCamera::Constructor(::GameManager* manager, ::GridController* grid) {
    gameManager = manager;
    gridController = grid;
}

void BoardCamera::inject(const engine::Container& c) {
    Constructor(&c.get<::GameManager>(), &c.get<::GridController>());
}

void BoardCamera::onEnable() {
    if (auto* camera = getComponent<engine::Camera>())
        camera->setFieldOfView(FieldOfView);
    Frame();
}

void BoardCamera::onUpdate() {
    Frame();
}

ScreenFit::Header BoardCamera::HeaderShown() const {
    return gameManager && gameManager->TutorialLevel().isTutorial ? ScreenFit::Header::Tutorial
                                                                  : ScreenFit::Header::Bar;
}

void BoardCamera::Frame() {
    auto* camera = getComponent<engine::Camera>();
    if (!camera)
        return;
    const ScreenFit fit = ScreenFit::of(scene(), HeaderShown());
    // The board is centred on the origin: one world unit per cell, where the fit lays it out.
    const float cell = fit.cell;
    const float tanHalf = std::tan(glm::radians(FieldOfView * 0.5f));
    // At this distance the view is screen.y / cell world units high: a screen 1000 high with cells
    // of 100 shows 10 units, from about 10 / (2 * 0.0437) = 114.5 away.
    const float distance = std::max(fit.screen.y / (cell * 2.0f * tanHalf), MinDistance);
    const glm::vec3 position{0.0f, 0.0f, BoardZ - distance};
    // The lower limit keeps a screen of size zero from dividing by zero in the shift.
    const glm::vec2 half = glm::max(fit.screen * 0.5f, glm::vec2(0.5f));
    // Measured in half screens: tiles centred at 400 on a screen 1000 high give (400 - 500) / 500
    // = -0.2.
    const glm::vec2 shift = (fit.tiles.center() - half) / half;
    // Written only when they change: a still camera leaves the transform untouched.
    if (transform().position() != position)
        transform().setPosition(position);
    if (camera->lensShift() != shift)
        camera->setLensShift(shift);
}
