#include "engine/ui/Canvas.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

std::string names(const std::vector<Graphic*>& graphics) {
    std::string out;
    for (const Graphic* g : graphics)
        out += (out.empty() ? "" : " ") + g->object().name();
    return out;
}

TEST(CanvasTest, GraphicsGoBackToFrontByCanvasOrderThenSceneOrder) {
    Scene scene;
    SceneObject& a = scene.createObject("A");
    a.addComponent<Canvas>().setSortingOrder(1);
    a.createChild("a1").addComponent<Image>();
    // A nested canvas brings its own order; its graphics leave the outer canvas's list.
    SceneObject& b = a.createChild("B");
    b.addComponent<Canvas>().setSortingOrder(0);
    b.createChild("b1").addComponent<Image>();
    a.createChild("a2").addComponent<Image>();
    SceneObject& c = scene.createObject("C");
    c.addComponent<Canvas>().setSortingOrder(0);
    c.createChild("c1").addComponent<Image>();
    c.createChild("hidden").addComponent<Image>().object().setActive(false);
    c.createChild("off").addComponent<Image>().setEnabled(false);
    scene.createObject("outside").addComponent<Image>();

    // B and C share order 0 and keep the order the scene lists them in.
    EXPECT_EQ(names(Canvas::graphicsBackToFront(scene)), "b1 c1 a1 a2");

    // A list kept from an earlier frame is refilled, not added to.
    std::vector<Graphic*> kept = Canvas::graphicsBackToFront(scene);
    b.getComponent<Canvas>()->setSortingOrder(2);
    Canvas::graphicsBackToFront(scene, kept);
    EXPECT_EQ(names(kept), "c1 a1 a2 b1");
}

// The UI types are found by their kind bits, not by casting: each must find itself and its
// base, and never a sibling type.
TEST(CanvasTest, UiComponentsAreFoundByKind) {
    Scene scene;
    SceneObject& o = scene.createObject("o");
    Button& button = o.addComponent<Button>();
    Text& text = o.addComponent<Text>();
    Image& image = o.addComponent<Image>();
    EXPECT_EQ(o.getComponent<Graphic>(), &text) << "the first graphic";
    EXPECT_EQ(o.getComponent<Image>(), &image);
    EXPECT_EQ(o.getComponent<Text>(), &text);
    EXPECT_EQ(o.getComponent<Button>(), &button);
    EXPECT_EQ(o.getComponent<Canvas>(), nullptr);
    EXPECT_EQ(scene.createObject("plain").getComponent<Graphic>(), nullptr);
    std::vector<Graphic*> graphics;
    o.forEachComponent<Graphic>([&](Graphic& g) { graphics.push_back(&g); });
    EXPECT_EQ(graphics, (std::vector<Graphic*>{&text, &image}));
    std::vector<Image*> images;
    o.forEachComponent<Image>([&](Image& i) { images.push_back(&i); });
    EXPECT_EQ(images, std::vector<Image*>{&image});
}

// A subclass of a UI type that declares no kind of its own shares its base's bits, which cannot
// tell the two apart: it is found by a cast, and a plain base is never taken for one.
struct WideButton : Button {};
static_assert(detail::KindTagged<Button> && detail::KindTagged<Text> &&
                  !detail::KindTagged<WideButton>,
              "the UI types go by their bits, the subclass by a cast");

TEST(CanvasTest, ASubclassWithoutAKindOfItsOwnIsFoundByACast) {
    Scene scene;
    SceneObject& plain = scene.createObject("plain");
    plain.addComponent<Button>();
    EXPECT_EQ(plain.getComponent<WideButton>(), nullptr);
    EXPECT_TRUE(plain.getComponents<WideButton>().empty());
    SceneObject& wide = scene.createObject("wide");
    WideButton& button = wide.addComponent<WideButton>();
    EXPECT_EQ(wide.getComponent<WideButton>(), &button);
    EXPECT_EQ(wide.getComponent<Button>(), &button) << "and by its base's bits";
}

} // namespace
