#include "engine/ui/Canvas.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"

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

} // namespace
