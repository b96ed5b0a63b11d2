/*
 * Gives a headless platform a screen size and a safe area, puts a panel on a canvas and checks
 * that its anchors become the edges of that area as fractions of the screen. Each case is checked
 * twice in one scene: after the first frame, and again after the screen has been turned.
 */
#include "game/screens/Krel_SafeAreaPanel.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/HeadlessPlatform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(Krel_SafeAreaPanelTest, AnchorsCoverTheSafeAreaFromTheFirstFrameOn) {
    struct Case {
        const char* name;
        glm::ivec2 screen;
        engine::ScreenRect safeArea;
        // The lower corner is the area's origin divided by the screen size, the upper one its
        // origin plus extent. For the notched phone, y runs from 63 / 2340 to (63 + 2187) / 2340 =
        // 2250 / 2340.
        glm::vec2 anchorMin, anchorMax;
    } cases[] = {
        {"whole screen", {540, 960}, {0, 0, 540, 960}, {0, 0}, {1, 1}},
        {"notched portrait phone",
         {1080, 2340},
         {0, 63, 1080, 2187},
         {0, 63.0f / 2340},
         {1, 2250.0f / 2340}},
        {"landscape with side cut-outs",
         {2340, 1080},
         {90, 0, 2160, 1080},
         {90.0f / 2340, 0},
         {2250.0f / 2340, 1}},
    };
    // Declared before the scenes that point to it, so it outlives each of them. The cases share
    // it, so both values are set anew before a scene is built.
    engine::HeadlessPlatform platform(
        (std::filesystem::temp_directory_path() / "numchain_safe_area_test").string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.setScreenSize(c.screen);
        platform.setSafeArea(c.safeArea);
        engine::Scene scene;
        scene.setPlatform(&platform);
        engine::RectTransform* rect = nullptr;
        scene.load([&](engine::Scene& s) {
            engine::SceneObject& canvas = s.createObject("Canvas");
            canvas.addComponent<engine::Canvas>();
            engine::SceneObject& panel = canvas.createChild("SafeArea");
            rect = &panel.addComponent<engine::RectTransform>();
            // With no size beyond its anchors, the panel's rect on the screen must equal the safe
            // area itself.
            rect->setSizeDelta({0, 0});
            panel.addComponent<Krel_SafeAreaPanel>();
        });
        EXPECT_EQ(rect->anchorMin(), glm::vec2(0.5f)); // applied when it starts, not before
        scene.frame(1.0f / 60);
        EXPECT_FLOAT_EQ(rect->anchorMin().x, c.anchorMin.x);
        EXPECT_FLOAT_EQ(rect->anchorMin().y, c.anchorMin.y);
        EXPECT_FLOAT_EQ(rect->anchorMax().x, c.anchorMax.x);
        EXPECT_FLOAT_EQ(rect->anchorMax().y, c.anchorMax.y);
        const engine::Rect onScreen = rect->screenRect();
        EXPECT_NEAR(onScreen.y, c.safeArea.y, 1e-3);
        EXPECT_NEAR(onScreen.height, c.safeArea.height, 1e-3);

        // A turned or resized screen moves the panel on the next frame.
        platform.setScreenSize({c.screen.y, c.screen.x});
        platform.setSafeArea(
            {0, 0, static_cast<float>(c.screen.y), static_cast<float>(c.screen.x)});
        scene.frame(1.0f / 60);
        // The whole turned screen is safe now, so the anchors must open up fully. For the first
        // case they already were, so the two with cut-outs are the ones that prove the update.
        EXPECT_EQ(rect->anchorMin(), glm::vec2(0.0f));
        EXPECT_EQ(rect->anchorMax(), glm::vec2(1.0f));
    }
}

} // namespace
