/*
 * Checks how a registry in a child context falls back on its parent's: a name known only to the
 * outer registry resolves through the inner one, but not the other way round, and an inner entry
 * shadows an outer one of the same name.
 */
#include "engine/core/Template.hpp"

#include "engine/context/Context.hpp"
#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Context;
using engine::SceneObject;
using engine::TemplateRegistry;

TEST(TemplateTest, AGameSeesItsStartersTemplatesAndKeepsItsOwnToItself) {
    // Each template writes its own number here when it runs, so the value read after a build tells
    // which registry's entry was picked.
    int built = 0;
    const auto says = [&built](int which) {
        return engine::Template([&built, which](SceneObject&) { built = which; });
    };
    engine::Scene scene;
    SceneObject& root = scene.createObject("root");
    const auto build = [&](const TemplateRegistry& registry, const char* name) {
        registry.get(name)(root);
        return built;
    };

    Context starter(nullptr);
    Context game(&starter);
    TemplateRegistry& outer = starter.get<TemplateRegistry>();
    TemplateRegistry& inner = game.get<TemplateRegistry>();
    outer.add("Tile", says(1));
    inner.add("Hand", says(2));

    EXPECT_TRUE(inner.contains("Tile"));
    EXPECT_EQ(build(inner, "Tile"), 1);
    EXPECT_FALSE(outer.contains("Hand"));
    EXPECT_THROW((void)outer.get("Hand"), std::out_of_range);

    inner.add("Tile", says(3));
    EXPECT_EQ(build(inner, "Tile"), 3) << "the game's own hides the starter's";
    EXPECT_EQ(build(outer, "Tile"), 1);
}

} // namespace
