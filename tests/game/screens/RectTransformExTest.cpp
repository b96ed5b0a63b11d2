/*
 * Checks the anchored position that SwitchToRectTransform computes by two rules: a rect switched
 * onto itself gets its own position back, and a centred icon placed at the result covers the
 * centre of the source rect. Both run over the same table of anchors, pivots and sizes, with the
 * source nested in an offset box so that its parent is not the panel.
 */
#include "game/screens/RectTransformEx.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

namespace {

using engine::RectTransform;

class RectTransformExTest : public ::testing::Test {
protected:
    engine::Scene scene;
    engine::SceneObject& canvas = scene.createObject("canvas");
    // Built from the canvas, which is built from the scene, so the three members must stay in this
    // order.
    RectTransform& panel = addPanel();

    RectTransform& addPanel() {
        canvas.addComponent<engine::Canvas>();
        canvas.addComponent<RectTransform>();
        auto& rect = canvas.createChild("panel").addComponent<RectTransform>();
        rect.fillParent();
        return rect;
    }
    RectTransform& addRect(engine::SceneObject& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                           glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        auto& rect = parent.createChild("rect").addComponent<RectTransform>();
        rect.setAnchors(anchorMin, anchorMax);
        rect.setPivot(pivot);
        rect.setAnchoredPosition(position);
        rect.setSizeDelta(size);
        return rect;
    }
};

// Where both anchors coincide, size is the rect's own size. In the stretched row the anchors span
// the parent's width, so -40 makes the rect 40 narrower than its parent.
struct Placement {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
} placements[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {12, -30}, {80, 80}},
    {"top corner, pivot at a corner", {1, 1}, {1, 1}, {1, 1}, {-20, -40}, {120, 60}},
    {"stretched along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 25}, {-40, 90}},
    {"off-centre pivot", {0.25f, 0.75f}, {0.25f, 0.75f}, {0.2f, 0.9f}, {7, 3}, {50, 30}},
};

TEST_F(RectTransformExTest, ARectOntoItselfGivesItsOwnAnchoredPosition) {
    RectTransform& box =
        addRect(panel.object(), {0.1f, 0.2f}, {0.6f, 0.9f}, {0.3f, 0.4f}, {15, -5}, {-10, 20});
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        RectTransform& rect =
            addRect(box.object(), p.anchorMin, p.anchorMax, p.pivot, p.position, p.size);
        // The target is the rect itself, not its parent, and the answer must not depend on where
        // the pivot lies.
        const glm::vec2 result = RectTransformEx::SwitchToRectTransform(rect, rect);
        EXPECT_NEAR(result.x, p.position.x, 1e-3f);
        EXPECT_NEAR(result.y, p.position.y, 1e-3f);
    }
}

TEST_F(RectTransformExTest, AnIconPlacedAtTheResultCoversTheCentreOfTheOtherRect) {
    RectTransform& box = addRect(panel.object(), {0, 0}, {0.5f, 0.5f}, {0, 0}, {30, 40}, {0, 0});
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        RectTransform& from =
            addRect(box.object(), p.anchorMin, p.anchorMax, p.pivot, p.position, p.size);
        // Anchors and pivot all sit at the centre, so the anchored position is the offset between
        // the two centres. An icon with other anchors or another pivot would miss the source's
        // centre.
        RectTransform& icon =
            addRect(panel.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
        icon.setAnchoredPosition(RectTransformEx::SwitchToRectTransform(from, panel));
        // The two rects have different parents, so only their places on the screen can be
        // compared.
        const glm::vec2 want = from.screenRect().center();
        const glm::vec2 got = icon.screenRect().center();
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
    }
}

} // namespace
