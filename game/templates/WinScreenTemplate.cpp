#include "game/templates/WinScreenTemplate.hpp"

#include "game/screens/WinGUI.hpp"
#include "game/templates/FigureTemplate.hpp"
#include "game/templates/ScreenLayout.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"

#include <cmath>

namespace {

constexpr glm::vec4 ContinueGreen{0.30f, 0.74f, 0.55f, 1.0f};
// The figure is this tall on the reference screen, standing on the card's top edge.
constexpr float FigurePixels = 210.0f;
// Where the figure stands in the world; see WinGUI.
constexpr float FigureDepth = -10.0f;

// World height that shows as `pixels` on screen at the figure's depth (a fallback distance
// when the scene has no camera yet).
float figureHeight(const engine::SceneObject& root, float pixels) {
    const engine::Camera* camera = engine::Camera::main(root.scene());
    const float distance = camera ? FigureDepth - camera->transform().position().z : 2.0f;
    const float fov = camera ? camera->fieldOfView() : 45.0f;
    const float screenHeight = engine::Canvas::screenSize(root.scene()).y;
    return pixels * ScreenLayout::scale(root) / screenHeight * 2.0f * distance *
           std::tan(glm::radians(fov) * 0.5f);
}

} // namespace

void WinScreenTemplate::Build(engine::SceneObject& root) {
    using L = ScreenLayout;
    L::screen(root, GUIScreenType::GameoverWin, SortOrder);
    auto& gui = root.addComponent<WinGUI>();

    const L::ResultCard result = L::resultCard(root, "You made a 10!", "Continue", ContinueGreen);
    gui.score = result.score;
    gui.best = result.best;
    gui.button = result.button;
    gui.button->onClick().addListener(&gui, &WinGUI::ContinueGame);

    engine::SceneObject& mark = result.card->createChild("FigureMark");
    gui.WomanCanvasPosition = &L::rect(mark, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}, {0, 0}});

    engine::SceneObject& figure = root.createChild("Figure");
    gui.WomanAnimator = &FigureTemplate::Build(figure, figureHeight(root, FigurePixels));
    gui.WomanPrefab = &figure;
}
