/*
 * Draws canvases into the overlay batch of a render queue and checks the resulting quads: their
 * order, colours, positions and number. The usual path is to build objects in the scene, reset a
 * queue, let the UI renderer draw into it, finish it and read the vertices. For a world object
 * placed on a canvas, the scene renderer runs first and is also handed to the UI renderer, so that
 * the view and the figure's quad come from the same camera.
 */
#include "engine/render/UiRenderer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/WorldOnCanvas.hpp"

#include <cmath>

#include <gtest/gtest.h>

using namespace engine;

namespace {

class UiRendererTest : public ::testing::Test {
protected:
    // The 100 x 50 size matters to the callers: the screen rectangle and the half size in the
    // shape data are worked out from it.
    Image& image(SceneObject& canvas, const glm::vec4& color) {
        SceneObject& o = canvas.createChild("image");
        o.addComponent<RectTransform>().setSizeDelta({100, 50});
        Image& i = o.addComponent<Image>();
        i.setColor(color);
        return i;
    }
    SceneObject& canvas(int order) {
        SceneObject& o = scene.createObject("canvas");
        o.addComponent<Canvas>().setSortingOrder(order);
        return o;
    }
    // The colours of the drawn quads, in drawing order.
    std::vector<glm::vec4> drawn() {
        // Each call draws into a new queue, so results can be compared before and after a change.
        // One colour is taken per quad, from the first of its four vertices.
        RenderQueue q;
        q.reset({}, nullptr);
        UiRenderer().draw(scene, q);
        q.finish();
        std::vector<glm::vec4> colors;
        for (std::size_t i = 0; i < q.overlay().vertices.size(); i += 4)
            colors.push_back(q.overlay().vertices[i].color);
        return colors;
    }
    Scene scene;
};

TEST_F(UiRendererTest, CanvasesDrawBySortingOrderAndFadeWithTheirGroups) {
    // The front canvas is made first on purpose: drawing in order of creation would put red before
    // green and fail.
    SceneObject& front = canvas(5);
    image(front, {1, 0, 0, 1});
    SceneObject& back = canvas(0);
    image(back, {0, 1, 0, 1});
    back.addComponent<CanvasGroup>().setAlpha(0.5f);
    EXPECT_EQ(drawn(), (std::vector<glm::vec4>{{0, 1, 0, 0.5f}, {1, 0, 0, 1}}));
}

// A world object on a canvas (a screen's figure) is drawn in its place among the canvas's
// graphics, over the ones before it, faded by the canvas's group, and left out of the world.
TEST_F(UiRendererTest, AWorldObjectOnACanvasDrawsInItsPlaceAndFadesWithIt) {
    SceneObject& camera = scene.createObject("camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<Camera>();
    SceneObject& screen = canvas(0);
    screen.addComponent<CanvasGroup>().setAlpha(0.5f);
    image(screen, {0, 1, 0, 1}); // the dim behind the figure
    SceneObject& figure = screen.createChild("figure");
    figure.addComponent<WorldOnCanvas>();
    figure.createChild("part").addComponent<SpriteRenderer>().setColor({1, 0, 0, 1});

    const SceneRenderer world(nullptr);
    RenderQueue q;
    // The world pass comes first because it fills in the view. The reset below clears the queue
    // but passes that same view on, which the projection of the figure to screen pixels relies on.
    world.build(scene, {540, 960}, q);
    EXPECT_TRUE(q.world().empty()) << "the figure is not drawn in the world";
    q.reset(q.view(), nullptr);
    UiRenderer(&world).draw(scene, q);
    q.finish();
    // Two quads: vertices 0 to 3 are the dim and 4 to 7 the figure, which shows that the figure
    // was drawn after it.
    ASSERT_EQ(q.overlay().vertices.size(), 8u);
    EXPECT_EQ(q.overlay().vertices[4].color, glm::vec4(1, 0, 0, 0.5f)) << "faded with its screen";
    // Projected to screen pixels: the unit square straight ahead, around the centre.
    glm::vec2 low(1e9f), high(-1e9f);
    // Takes the bounding box of the figure's corners, so the checks do not depend on which corner
    // comes first.
    for (std::size_t i = 4; i < 8; ++i) {
        low = glm::min(low, glm::vec2(q.overlay().vertices[i].position));
        high = glm::max(high, glm::vec2(q.overlay().vertices[i].position));
    }
    const glm::vec2 centre = (low + high) * 0.5f;
    EXPECT_NEAR(centre.x, 270.0f, 0.5f);
    EXPECT_NEAR(centre.y, 480.0f, 0.5f);
    // At distance 10 the view is 2 * 10 * tan(30°), about 11.55 units high, and fills 960 pixels.
    // One unit is therefore about 83.1 pixels.
    EXPECT_NEAR(high.y - low.y, 960.0f / (2.0f * 10.0f * std::tan(glm::radians(30.0f))), 0.5f);
}

TEST_F(UiRendererTest, ImageIsDrawnInItsScreenRect) {
    Image& i = image(canvas(0), glm::vec4(1));
    i.setCornerRadius(10.0f);
    RenderQueue q;
    q.reset({}, nullptr);
    UiRenderer().draw(scene, q);
    q.finish();
    ASSERT_EQ(q.overlay().vertices.size(), 4u);
    // Centred on the 540 x 960 screen, 100 x 50.
    EXPECT_EQ(glm::vec2(q.overlay().vertices[0].position), glm::vec2(220, 455));
    // The centre is (270, 480). Taking off half the size gives the first corner, (220, 455), and
    // adding it gives the opposite one, (320, 505).
    EXPECT_EQ(glm::vec2(q.overlay().vertices[2].position), glm::vec2(320, 505));
    // The shape data starts with half the width, half the height and the corner radius, in pixels.
    EXPECT_EQ(q.overlay().vertices[0].shape, glm::vec4(50, 25, 10, 0));
}

TEST_F(UiRendererTest, ButtonLooksPressedAndDisabled) {
    Image& face = image(canvas(0), {1, 1, 1, 1});
    Button& button = face.object().addComponent<Button>();
    const glm::vec4 idle = drawn().at(0);
    button.setPressed(true);
    const glm::vec4 pressed = drawn().at(0);
    EXPECT_LT(pressed.r, idle.r);
    EXPECT_EQ(pressed.a, 1.0f);
    // Released before it is disabled, so that the last colour shows the disabled look alone: same
    // colour, lower alpha.
    button.setPressed(false);
    button.setInteractable(false);
    const glm::vec4 disabled = drawn().at(0);
    EXPECT_EQ(glm::vec3(disabled), glm::vec3(idle));
    EXPECT_LT(disabled.a, idle.a);
}

TEST_F(UiRendererTest, TextChangesReachTheScreen) {
    std::optional<Font> font = Font::load(NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf");
    ASSERT_TRUE(font);
    SceneObject& label = canvas(0).createChild("label");
    label.addComponent<RectTransform>().setSizeDelta({300, 60});
    Text& text = label.addComponent<Text>();
    // One renderer serves all the frames below, so anything it kept from an earlier text would
    // show in the counts.
    const UiRenderer ui;
    auto glyphs = [&] {
        RenderQueue q;
        q.reset({}, &*font);
        ui.draw(scene, q);
        q.finish();
        return q.overlay().vertices.size() / 4;
    };
    text.setText("Score: 0");
    // "Score: 0" has eight characters, but the space makes no quad. The longer text adds one digit
    // and so one quad.
    EXPECT_EQ(glyphs(), 7u);
    text.setText("Score: 10");
    EXPECT_EQ(glyphs(), 8u);
    text.setText("");
    EXPECT_EQ(glyphs(), 0u);
}

} // namespace
