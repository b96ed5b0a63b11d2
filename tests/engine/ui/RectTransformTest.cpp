/*
 * Checks where rects end up on the screen, and the conversions between screen points and a rect's
 * local points. The fixture supplies a scene with one root canvas, and make() hangs a rect with a
 * given layout below any object. Positions follow from the parent's rect at the moment of asking:
 * tests change a parent, the platform or the screen size and read new values without running a
 * frame. A test that installs a platform removes it before it ends, because the scene belongs to
 * the fixture and outlives the local platform object.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/HeadlessPlatform.hpp"
#include "engine/ui/Canvas.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Anchors are fractions of the parent's rect and pivot is a fraction of the rect's own size.
// anchoredPosition moves the pivot away from its anchor point, and sizeDelta is added to the span
// between the anchors, so a negative value makes margins when the anchors stretch.
struct Layout {
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

class RectTransformTest : public ::testing::Test {
protected:
    Scene scene;
    SceneObject& canvasObject = scene.createObject("Canvas");
    Canvas& canvas = canvasObject.addComponent<Canvas>();

    RectTransform& make(SceneObject& parent, const Layout& l) {
        auto& rt = parent.createChild("rect").addComponent<RectTransform>();
        rt.setAnchors(l.anchorMin, l.anchorMax);
        rt.setPivot(l.pivot);
        rt.setAnchoredPosition(l.anchoredPosition);
        rt.setSizeDelta(l.sizeDelta);
        return rt;
    }
};

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

void expectPoint(const glm::vec2& actual, const glm::vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectOnTheDefaultScreen) {
    // The default screen is 540 x 960 without a platform.
    struct Case {
        const char* name;
        Layout layout;
        // local is measured from the pivot, screen from the bottom-left corner of the screen. For
        // the off-centre pivot, 100 * 0.25 and 100 * 0.75 put the local corner at (-25, -75); the
        // pivot sits at the screen's centre (270, 480), which gives (245, 405).
        Rect local, screen;
    } cases[] = {
        {"centred",
         {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}},
         {-50, -25, 100, 50},
         {220, 455, 100, 50}},
        {"bottom-left corner",
         {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}},
         {0, 0, 100, 50},
         {10, 20, 100, 50}},
        {"top-right corner",
         {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}},
         {-100, -50, 100, 50},
         {430, 900, 100, 50}},
        {"off-centre pivot",
         {{.5f, .5f}, {.5f, .5f}, {.25f, .75f}, {0, 0}, {100, 100}},
         {-25, -75, 100, 100},
         {245, 405, 100, 100}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40}},
         {-250, -460, 500, 920},
         {20, 20, 500, 920}},
        {"top bar",
         {{0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 80}},
         {-270, -80, 540, 80},
         {0, 870, 540, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rects of earlier cases stay on the canvas as siblings; they do not influence one
        // another's layout.
        const RectTransform& rt = make(canvasObject, c.layout);
        expectRect(rt.rect(), c.local);
        expectRect(rt.screenRect(), c.screen);
    }
}

TEST_F(RectTransformTest, NestedRectsFollowTheirParentsRect) {
    // A panel with a 20 px margin, and a 60 x 60 badge in its top-left corner.
    RectTransform& panel = make(canvasObject, {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40}});
    // The panel spans (20, 20) to (520, 940). The badge's top-left pivot goes 5 right and 5 down
    // from the panel's top-left corner, to (25, 935), and 60 of height below that puts its bottom
    // at 875.
    RectTransform& badge = make(panel.object(), {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {60, 60}});
    RectTransform& fill = make(badge.object(), {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}});
    expectRect(badge.screenRect(), {25, 875, 60, 60});
    expectRect(fill.screenRect(), {25, 875, 60, 60});

    // The margin grows to 50, so the panel's top-left corner moves to (50, 910) and the badge's
    // bottom to 905 - 60 = 845.
    panel.setSizeDelta({-100, -100});
    // Stretch anchors move the children with the parent.
    expectRect(badge.screenRect(), {55, 845, 60, 60});
}

TEST_F(RectTransformTest, RootCanvasIsTheScreenAndPlatformDecidesItsSize) {
    HeadlessPlatform phone(::testing::TempDir() + "rect_transform_test");
    phone.setScreenSize({1080, 2340});
    phone.setSafeArea({0, 63, 1080, 2187});
    scene.setPlatform(&phone);
    RectTransform& own = canvasObject.addComponent<RectTransform>();
    own.setSizeDelta({10, 10}); // ignored: a root canvas covers the screen
    expectRect(own.screenRect(), {0, 0, 1080, 2340});

    // A safe-area panel: anchors are the safe area's fractions of the screen.
    const ScreenRect safe = Canvas::safeArea(scene);
    const glm::vec2 size = Canvas::screenSize(scene);
    RectTransform& panel =
        make(canvasObject, {{safe.x / size.x, safe.y / size.y},
                            {(safe.x + safe.width) / size.x, (safe.y + safe.height) / size.y},
                            {.5f, .5f},
                            {0, 0},
                            {0, 0}});
    expectRect(panel.screenRect(), {0, 63, 1080, 2187});

    // A canvas inside a canvas is laid out like any rect.
    SceneObject& inner = panel.object().createChild("inner");
    inner.addComponent<Canvas>();
    RectTransform& innerRect = inner.addComponent<RectTransform>();
    // Anchors and pivot keep their defaults, which centre the rect: the panel's centre is (540, 63
    // + 2187 / 2) = (540, 1156.5), less half the size in both directions.
    innerRect.setSizeDelta({100, 100});
    expectRect(innerRect.screenRect(), {490, 1106.5f, 100, 100});

    // Without a platform the size falls back to the default screen, and own follows although
    // nothing was laid out again.
    scene.setPlatform(nullptr);
    EXPECT_EQ(Canvas::screenSize(scene), glm::vec2(540, 960));
    expectRect(own.screenRect(), {0, 0, 540, 960});
}

TEST_F(RectTransformTest, ScreenAndLocalPointsRoundTripThroughRotationAndScale) {
    RectTransform& parent =
        make(canvasObject, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, -20}, {200, 100}});
    parent.transform().setLocalRotation(eulerToQuat({0, 0, 30}));
    RectTransform& child = make(parent.object(), {{1, 1}, {1, 1}, {0, 0}, {10, 5}, {40, 40}});
    child.transform().setLocalScale({2, 0.5f, 1});
    child.transform().setLocalRotation(eulerToQuat({0, 0, -75}));
    // Points are relative to the child's pivot and may lie outside its 40 x 40 rect, since the
    // conversion does not clip. The uneven scale between two rotations makes the order of the
    // steps matter: undoing them in the wrong order would not return p.
    for (const glm::vec2 p : {glm::vec2(0, 0), glm::vec2(13, -7), glm::vec2(-250, 400)}) {
        const std::optional<glm::vec2> back = child.screenToLocalPoint(child.localToScreenPoint(p));
        ASSERT_TRUE(back.has_value());
        expectPoint(*back, p);
    }

    // A quarter turn about the pivot: local +x points up the screen.
    RectTransform& turned =
        make(canvasObject, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 20}});
    // The pivot stays at (270, 480), so local (10, 0) lands 10 above it, and the 100 x 20 rect
    // takes up 20 x 100 on the screen. The point 45 above the pivot is then inside, and the one 40
    // to its right is outside.
    turned.transform().setLocalRotation(eulerToQuat({0, 0, 90}));
    expectPoint(turned.localToScreenPoint({10, 0}), {270, 490});
    expectRect(turned.screenRect(), {260, 430, 20, 100});
    EXPECT_TRUE(turned.containsScreenPoint({270, 525}));
    EXPECT_FALSE(turned.containsScreenPoint({310, 480})) << "inside the unturned rect only";

    // A zero scale on x squeezes the rect to a line, so no inverse exists: the conversion returns
    // no value, and even the pivot's own point counts as outside.
    turned.transform().setLocalScale({0, 1, 1});
    EXPECT_FALSE(turned.screenToLocalPoint({270, 480}).has_value());
    EXPECT_FALSE(turned.containsScreenPoint({270, 480}));
}

// With a reference screen the canvas measures in units that keep the UI's size across shapes:
// the reference just fits, turned with the screen, and everything scales about the corner.
TEST_F(RectTransformTest, AReferenceScreenScalesTheCanvasToEveryShape) {
    struct Case {
        const char* name;
        glm::ivec2 screen;
        // The smaller of the two ratios of screen to reference: 1080 / 540 = 2 beats 2400 / 960 =
        // 2.5 on the tall phone. On a screen wider than it is high the reference becomes 960 x
        // 540, so 1280 x 1024 gives 1280 / 960.
        float scale;
    } cases[] = {
        {"the reference itself", {540, 960}, 1.0f},
        {"a tall phone: width decides", {1080, 2400}, 2.0f},
        {"a wide portrait window: height decides", {900, 960}, 1.0f},
        {"landscape: the turned reference", {1920, 1080}, 2.0f},
        {"a squarish monitor", {1280, 1024}, 1280.0f / 960.0f},
    };
    HeadlessPlatform device(::testing::TempDir() + "rect_transform_scale_test");
    scene.setPlatform(&device);
    canvasObject.getComponent<Canvas>()->setReferenceResolution({540, 960});
    RectTransform& corner = make(canvasObject, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.setScreenSize(c.screen);
        EXPECT_FLOAT_EQ(canvasObject.getComponent<Canvas>()->scaleFactor(), c.scale);
        const glm::vec2 screen(c.screen);
        // A margin of 10 plus a size of 100 x 50 puts the lower left corner 110 and 60 units in
        // from the top right. At scale 2 on 1080 x 2400 that is (860, 2280), with a size of 200 x
        // 100 pixels.
        expectRect(corner.screenRect(), {screen.x - 110 * c.scale, screen.y - 60 * c.scale,
                                         100 * c.scale, 50 * c.scale});
        EXPECT_TRUE(corner.containsScreenPoint(screen - 30.0f * c.scale));
    }
    scene.setPlatform(nullptr);
}

} // namespace
