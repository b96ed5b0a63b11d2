#include "game/templates/FigureTemplate.hpp"

#include "game/screens/ScreenFigure.hpp"
#include "game/screens/ScreenFit.hpp"
#include "game/templates/ScreenLayout.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ChangedArea.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/render/SceneRenderer.hpp"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// The sway steps by equal tilts: every step moves the top of the bun at least a pixel and at
// most SwayStepPixels, wherever in the round it falls (its turns included), and the steps reach
// the whole tilt to either side.
TEST(FigureTemplateTest, EverySwayStepMovesTheOutlineAPixelOrMore) {
    for (const float pixels :
         {ScreenFit::PresenterHeight, ScreenLayout::ResultFigureHeight, 40.0f, 600.0f}) {
        SCOPED_TRACE(pixels);
        engine::Scene scene;
        engine::Animator& animator =
            FigureTemplate::Build(scene.createObject("figure"), 1.0f, pixels);
        const engine::AnimationClip& sway = *animator.controller()->clip(ScreenFigure::WaveState);
        ASSERT_GE(sway.stepTimes.size(), 4u);
        std::vector<float> tilts;
        for (const float t : sway.stepTimes)
            tilts.push_back(sway.evaluate(t).rotation.z);
        tilts.push_back(tilts.front()); // the next round's first step
        float widest = 0.0f;
        for (std::size_t i = 1; i < tilts.size(); ++i) {
            SCOPED_TRACE(i);
            const float moved =
                glm::radians(std::abs(tilts[i] - tilts[i - 1])) * FigureTemplate::BodyTop * pixels;
            EXPECT_GE(moved, 1.0f);
            EXPECT_LE(moved, FigureTemplate::SwayStepPixels + 1e-3f);
            widest = std::max(widest, std::abs(tilts[i]));
        }
        EXPECT_NEAR(widest, 5.0f, 1e-3f) << "the sway reaches its whole tilt";
    }
}

// While the figure sways, only its body moves: at every step of a round, what is drawn without
// the body (the sparkles) is what the first step drew, so the changed area is the body's alone.
TEST(FigureTemplateTest, OnlyTheBodyMovesWithTheSway) {
    std::optional<engine::Font> font =
        engine::Font::load(NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf");
    ASSERT_TRUE(font.has_value());
    engine::SceneRenderer renderer(&*font);
    engine::Scene scene;
    engine::SceneObject& camera = scene.createObject("camera");
    camera.transform().setPosition({0, 0, -20});
    camera.addComponent<engine::Camera>();
    engine::SceneObject& figure = scene.createObject("figure");
    figure.transform().setPosition({0, -1, ScreenFigure::Depth});
    engine::Animator& animator = FigureTemplate::Build(figure, 2.0f, ScreenFit::PresenterHeight);
    animator.setInteger("State", ScreenFigure::WaveState);
    scene.frame(0.1f); // past the blend into the sway
    engine::SceneObject& body = animator.object();
    const auto build = [&](bool withBody) {
        body.setActive(withBody);
        engine::RenderQueue queue;
        renderer.build(scene, {540, 960}, queue);
        body.setActive(true);
        return queue;
    };
    const engine::RenderQueue still = build(false);
    ASSERT_FALSE(still.world().empty()) << "the sparkles are drawn";
    engine::RenderQueue drawn = build(true);
    engine::ChangedArea changed;
    for (const float step : animator.controller()->clip(ScreenFigure::WaveState)->stepTimes) {
        SCOPED_TRACE(step);
        scene.frame(static_cast<float>(scene.secondsUntilNextFrame()));
        engine::RenderQueue next = build(true);
        const auto area = changed.between(next, drawn);
        ASSERT_TRUE(area.has_value());
        EXPECT_FALSE(area->empty()) << "the body moves at every step";
        EXPECT_TRUE(build(false) == still);
        drawn = std::move(next);
    }
}

} // namespace
