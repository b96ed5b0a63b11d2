/*
 * Drives UI input from end to end: a test lays out canvases and buttons, changes the mouse or
 * touch state, runs scene frames and compares the names of the buttons that reported a click. The
 * listeners added by the button helper write to one shared list, which tap() empties before it
 * starts. Input state set between two frames is acted on in the next one, so a test that looks at
 * the pressed state runs a frame first.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class EventSystemTest : public ::testing::Test {
protected:
    Scene scene;
    // scene must be declared above this member: the initialiser creates the object in it, and
    // members are built in declaration order.
    EventSystem& events = scene.createObject("EventSystem").addComponent<EventSystem>();
    std::vector<std::string> clicks;

    SceneObject& canvas(const std::string& name, int sortingOrder) {
        SceneObject& o = scene.createObject(name);
        o.addComponent<Canvas>().setSortingOrder(sortingOrder);
        return o;
    }
    // A rect placed from its parent's bottom-left corner (screen pixels under a canvas).
    static RectTransform& place(SceneObject& o, const Rect& r) {
        auto& rt = o.addComponent<RectTransform>();
        rt.setAnchors({0, 0}, {0, 0});
        rt.setPivot({0, 0});
        rt.setAnchoredPosition(r.min());
        rt.setSizeDelta(r.size());
        return rt;
    }
    // The Image is the graphic a tap can hit; the Button on the same object takes the click. The
    // listener copies name, since the parameter is gone by the time a click comes. With the
    // default rect the button covers (100, 100) to (300, 200), so the default tap point (150, 150)
    // lies inside it.
    Button& button(SceneObject& parent, const std::string& name,
                   const Rect& r = {100, 100, 200, 100}) {
        SceneObject& o = parent.createChild(name);
        place(o, r);
        o.addComponent<Image>();
        Button& b = o.addComponent<Button>();
        b.onClick().addListener(this, [this, name] { clicks.push_back(name); });
        return b;
    }
    void frame() { scene.frame(kDt); }
    // Press and release the mouse at a point, one frame each.
    std::vector<std::string> tap(const glm::vec2& at = {150, 150}) {
        clicks.clear();
        Mouse& mouse = scene.input().mouse();
        mouse.setPosition(at);
        mouse.setButton(true);
        // The press needs a frame of its own here, so that the release below arrives as a separate
        // step.
        frame();
        mouse.setButton(false);
        frame();
        return clicks;
    }
    using Names = std::vector<std::string>;
};

TEST_F(EventSystemTest, TheTopmostButtonTakesTheTap) {
    struct Case {
        const char* name;
        int firstOrder, secondOrder;
        const char* expected;
    } cases[] = {
        {"higher sorting order in front", 10, 0, "first"},
        {"lower sorting order behind", 0, 10, "second"},
        {"equal orders: the later canvas", 5, 5, "second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& first = canvas("A", c.firstOrder);
        SceneObject& second = canvas("B", c.secondOrder);
        button(first, "first");
        button(second, "second");
        EXPECT_EQ(tap(), Names{c.expected});
        // Both canvases go before the next case, or their buttons would still lie under the next
        // tap and could take it.
        scene.destroyImmediate(first);
        scene.destroyImmediate(second);
    }
}

TEST_F(EventSystemTest, WithinACanvasLaterSiblingsAndChildrenAreInFront) {
    SceneObject& c = canvas("C", 0);
    Button& back = button(c, "back");
    button(c, "front");
    EXPECT_EQ(tap(), Names{"front"});
    // A child of the back button, drawn after it, is in front of it but still behind "front".
    button(back.object(), "child", {40, 40, 20, 20}); // at (140, 140) on the screen
    EXPECT_EQ(tap(), Names{"front"});
    // Children are indexed in creation order, so child 1 is "front". With it off, the small child
    // at (140, 140) to (160, 160) is topmost at (150, 150), while (110, 110) misses it and lands
    // on "back".
    c.child(1).setActive(false);
    EXPECT_EQ(tap(), Names{"child"});
    EXPECT_EQ(tap({110, 110}), Names{"back"});
    EXPECT_EQ(tap({50, 50}), Names{}) << "nothing under the pointer";
}

TEST_F(EventSystemTest, CanvasGroupsDecideWhetherAControlIsReachable) {
    struct Case {
        const char* name;
        bool interactable, blocksRaycasts;
        Names expected;
    } cases[] = {
        {"reachable", true, true, {"front"}},
        {"not interactable: the tap is caught and lost", false, true, {}},
        {"lets hits through: the control behind takes it", true, false, {"back"}},
        {"neither", false, false, {"back"}},
    };
    SceneObject& behind = canvas("Behind", 0);
    button(behind, "back");
    SceneObject& screen = canvas("Screen", 100);
    SceneObject& panel = screen.createChild("panel");
    CanvasGroup& group = panel.addComponent<CanvasGroup>();
    button(panel, "front");
    // The two flags act at different stages. Without blocksRaycasts the panel's button is not hit
    // at all and "back" gets the tap, whatever interactable says; with it the button is hit, and
    // interactable decides whether the hit becomes a click.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        group.setInteractable(c.interactable);
        group.setBlocksRaycasts(c.blocksRaycasts);
        EXPECT_EQ(tap(), c.expected);
    }
}

TEST_F(EventSystemTest, GraphicsInFrontBlockOnlyWhenTheyAreRaycastTargets) {
    button(canvas("Behind", -1), "behind");
    SceneObject& c = canvas("C", 0);
    Button& b = button(c, "button");
    Text& label = b.object().createChild("label").addComponent<Text>();
    place(label.object(), {100, 100, 200, 100});
    EXPECT_EQ(tap(), Names{"button"}) << "a label passes taps through";
    label.setRaycastTarget(true);
    EXPECT_EQ(tap(), Names{"button"}) << "a hit on the label goes to the button above it";

    SceneObject& cover = c.createChild("cover");
    // The cover fills the default 540 x 960 screen and has no button above it, so a tap it catches
    // reaches nobody.
    place(cover, {0, 0, 540, 960});
    Image& image = cover.addComponent<Image>();
    EXPECT_EQ(tap(), Names{});
    image.setRaycastTarget(false);
    EXPECT_EQ(tap(), Names{"button"});

    b.setInteractable(false);
    // Same rect as the non-interactable button but a later sibling, so it is hit first. Once it is
    // switched off below (child 2, after the button and the cover), the tap stops at the first
    // button and does not fall through to the canvas of order -1.
    button(c, "later", {100, 100, 200, 100});
    EXPECT_EQ(tap(), Names{"later"}) << "the non-interactable one behind does not matter";
    c.child(2).setActive(false);
    EXPECT_EQ(tap(), Names{}) << "a non-interactable button still catches the tap";
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    SceneObject& c = canvas("C", 0);
    Button& left = button(c, "left", {0, 0, 100, 100});
    button(c, "right", {200, 0, 100, 100});
    Mouse& mouse = scene.input().mouse();
    mouse.setPosition({50, 50});
    mouse.setButton(true);
    frame();
    EXPECT_TRUE(left.pressed());
    // The pointer moves from left (x 0 to 100) to right (x 200 to 300) while held. The release
    // ends the press on left, yet neither button may click: one lacks the release, the other the
    // press.
    mouse.setPosition({250, 50});
    mouse.setButton(false);
    frame();
    EXPECT_FALSE(left.pressed());
    EXPECT_EQ(clicks, Names{});

    // The primary touch taps too, also when the press and release land between two frames.
    Touchscreen& touch = scene.input().touchscreen();
    touch.setPrimaryTouchPosition({250, 50});
    touch.setPrimaryTouch(true);
    touch.setPrimaryTouch(false);
    frame();
    EXPECT_EQ(clicks, Names{"right"});
}

TEST_F(EventSystemTest, SwitchedOffItDeliversNothing) {
    SceneObject& c = canvas("C", 0);
    Button& b = button(c, "button");
    events.setEnabled(false);
    EXPECT_EQ(tap(), Names{});

    events.setEnabled(true);
    Mouse& mouse = scene.input().mouse();
    mouse.setPosition({150, 150});
    mouse.setButton(true);
    frame();
    EXPECT_TRUE(b.pressed());
    // Disabling takes effect at once: pressed() is checked with no frame in between. The release
    // that follows after enabling again finds no press to complete, and the full tap at the end
    // shows that nothing stays stuck.
    events.setEnabled(false); // a lock in the middle of a tap drops it
    EXPECT_FALSE(b.pressed());
    events.setEnabled(true);
    mouse.setButton(false);
    frame();
    EXPECT_EQ(clicks, Names{});
    EXPECT_EQ(tap(), Names{"button"});
}

TEST_F(EventSystemTest, AButtonDestroyedDuringItsPressIsForgotten) {
    SceneObject& c = canvas("C", 0);
    Button& b = button(c, "button");
    Mouse& mouse = scene.input().mouse();
    mouse.setPosition({150, 150});
    mouse.setButton(true);
    frame();
    // From here b is a dangling reference and must not be used. The event system saw the press on
    // this button, so the release frame has to cope with its target being gone.
    scene.destroyImmediate(b.object());
    mouse.setButton(false);
    frame();
    EXPECT_EQ(clicks, Names{});
}

} // namespace
