/*
 * Checks that UI tweens start at the present value, reach their target exactly, report completion
 * and end with their object. The tweens belong to the scene, so they advance through scene.frame()
 * alone.
 */
#include "engine/ui/UiTweens.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(UiTweensTest, TweensRunFromTheCurrentValueToTheTarget) {
    Scene scene;
    SceneObject& o = scene.createObject("icon");
    auto& rect = o.addComponent<RectTransform>();
    auto& group = o.addComponent<CanvasGroup>();
    rect.setAnchoredPosition({10, 20});
    rect.setSizeDelta({100, 100});
    group.setAlpha(1.0f);
    tweenAnchoredPosition(rect, {110, -80}, 1.0f).setEase(easeLinear);
    tweenSizeDelta(rect, {50, 50}, 0.5f).setEase(easeLinear);
    bool faded = false;
    tweenAlpha(group, 0.0f, 0.5f).setEase(easeLinear).onComplete([&] { faded = true; });
    // Half a second passes: the 1 s move is halfway, x = 10 + 100 * 0.5 = 60 and y = 20 - 100 *
    // 0.5 = -30, while both 0.5 s tweens have finished.
    for (int i = 0; i < 5; ++i)
        scene.frame(0.1f);
    EXPECT_NEAR(rect.anchoredPosition().x, 60.0f, 1e-4f);
    EXPECT_NEAR(rect.anchoredPosition().y, -30.0f, 1e-4f);
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(50, 50));
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_TRUE(faded);
    for (int i = 0; i < 5; ++i)
        scene.frame(0.1f);
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(110, -80));
}

TEST(UiTweensTest, DestroyingTheObjectStopsItsTweens) {
    Scene scene;
    SceneObject& o = scene.createObject("icon");
    auto& rect = o.addComponent<RectTransform>();
    tweenAnchoredPosition(rect, {100, 0}, 1.0f);
    scene.frame(0.1f);
    scene.destroy(o);
    scene.frame(0.1f);
    // rect is gone by now; the tween must have left the list, and one more frame must run without
    // touching it.
    EXPECT_EQ(scene.tweens().activeCount(), 0u);
    scene.frame(0.1f);
}

} // namespace
