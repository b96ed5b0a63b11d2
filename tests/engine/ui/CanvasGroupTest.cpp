/*
 * Checks how nested canvas groups combine on their way down: alphas multiply, and one enabled
 * group with a flag off turns that flag off for what lies below it. A case builds a fresh chain of
 * outer, middle, inner and leaf, with groups on outer and inner. The result is read twice, from
 * the inner group itself and through the static lookups, which also work at an object without a
 * group.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct GroupSetting {
    float alpha;
    bool interactable, blocksRaycasts, enabled;
};

TEST(CanvasGroupTest, ValuesCombineDownTheHierarchy) {
    struct Case {
        const char* name;
        GroupSetting outer, inner;
        float alpha;
        bool interactable, blocksRaycasts;
    } cases[] = {
        {"all on", {1, true, true, true}, {1, true, true, true}, 1, true, true},
        {"alphas multiply", {0.5f, true, true, true}, {0.4f, true, true, true}, 0.2f, true, true},
        {"outer not interactable", {1, false, true, true}, {1, true, true, true}, 1, false, true},
        {"inner lets hits through", {1, true, true, true}, {1, true, false, true}, 1, true, false},
        {"disabled outer group counts for nothing",
         {0, false, false, false},
         {0.5f, true, true, true},
         0.5f,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        SceneObject& outer = scene.createObject("outer");
        SceneObject& middle = outer.createChild("middle without a group");
        SceneObject& inner = middle.createChild("inner");
        SceneObject& leaf = inner.createChild("leaf");
        for (auto [object, s] : {std::pair{&outer, c.outer}, std::pair{&inner, c.inner}}) {
            auto& g = object->addComponent<CanvasGroup>();
            g.setAlpha(s.alpha);
            g.setInteractable(s.interactable);
            g.setBlocksRaycasts(s.blocksRaycasts);
            g.setEnabled(s.enabled);
        }
        const CanvasGroup& innerGroup = *inner.getComponent<CanvasGroup>();
        EXPECT_FLOAT_EQ(innerGroup.effectiveAlpha(), c.alpha);
        EXPECT_EQ(innerGroup.effectiveInteractable(), c.interactable);
        EXPECT_EQ(innerGroup.effectiveBlocksRaycasts(), c.blocksRaycasts);
        // leaf has no group, so the lookup has to climb to inner and on to outer: 0.5 * 0.4 gives
        // 0.2 here too.
        EXPECT_FLOAT_EQ(CanvasGroup::alphaAt(leaf), c.alpha);
        EXPECT_EQ(CanvasGroup::interactableAt(leaf), c.interactable);
        EXPECT_EQ(CanvasGroup::blocksRaycastsAt(leaf), c.blocksRaycasts);
        // middle lies above inner, whose alpha must not leak upwards: with 0.5 outside and 0.4
        // inside it stays at 0.5.
        EXPECT_FLOAT_EQ(CanvasGroup::alphaAt(middle), c.outer.enabled ? c.outer.alpha : 1.0f);
    }
}

} // namespace
