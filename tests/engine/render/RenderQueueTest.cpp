#include "engine/render/RenderQueue.hpp"
#include "engine/render/ShapeRuns.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace engine;

namespace {

// A one-quad item at depth z whose colour's red channel names it.
void addItem(RenderQueue& q, float z, int order, float name, ShapeMode mode = ShapeMode::Solid) {
    q.beginItem({0, 0, z}, order);
    q.addQuad({glm::vec3(0, 0, z), glm::vec3(1, 0, z), glm::vec3(1, 1, z), glm::vec3(0, 1, z)},
              {glm::vec2(0), glm::vec2(0), glm::vec2(0), glm::vec2(0)}, {name, 0, 0, 1},
              glm::vec4(0), mode);
}

// A quad has six indices, so each sixth one leads to a vertex of the next quad, whose red channel
// is the name addItem gave it.
std::vector<float> drawOrder(const RenderQueue& q) {
    std::vector<float> names;
    const VertexBatch& b = q.world();
    for (std::size_t i = 0; i < b.indices.size(); i += 6)
        names.push_back(b.vertices[b.indices[i]].color.r);
    return names;
}

TEST(RenderQueueTest, SeeThroughItemsGoBackToFrontWithinTheirSortingOrder) {
    RenderQueue q;
    RenderView view;
    view.cameraPosition = {0, 0, -10};
    q.reset(view, nullptr);
    addItem(q, 0.0f, 0, 1);
    addItem(q, 5.0f, 0, 2);
    addItem(q, -5.0f, 0, 3);
    addItem(q, 9.0f, 1, 4); // far, but a higher order: in front of everything
    addItem(q, 5.0f, 0, 5); // as far as 2: drawn after it, in the order they came
    q.finish();
    // From the camera at z = -10, items 2 and 5 are 15 away, item 1 is 10 and item 3 is 5. Item 4
    // is 19 away but has the higher order, so it ends the list.
    EXPECT_EQ(drawOrder(q), (std::vector<float>{2, 5, 1, 3, 4}));
}

TEST(RenderQueueTest, BodiesOfOneShapeShareOneDrawCall) {
    RenderQueue q;
    q.reset({}, nullptr);
    const MeshShape tile{MeshKind::RoundedBox, {1, 1, 0.4f}, 0.2f};
    for (int i = 0; i < 30; ++i)
        q.addMesh(tile, glm::mat4(1.0f), glm::vec4(1.0f));
    q.addMesh({MeshKind::Sphere, glm::vec3(1), 0}, glm::mat4(1.0f), glm::vec4(1.0f));
    addItem(q, 0, 0, 1);
    q.beginOverlay();
    q.addRoundedRect({glm::vec3(0), glm::vec3(1, 0, 0), glm::vec3(1, 1, 0), glm::vec3(0, 1, 0)},
                     {0.5f, 0.5f}, 0.1f, 0.0f, glm::vec4(1));
    q.finish();
    ASSERT_EQ(q.meshes().size(), 2u);
    EXPECT_EQ(q.meshes()[0].instances.size(), 30u);
    EXPECT_EQ(q.drawCallCount(), 5) << "backdrop, two shapes, world batch, overlay";

    // A shape that no longer appears leaves no empty call behind.
    q.reset({}, nullptr);
    q.addMesh(tile, glm::mat4(1.0f), glm::vec4(1.0f));
    q.finish();
    EXPECT_EQ(q.drawCallCount(), 2);
}

// Each shape mode is filled by a program of its own: a batch is drawn as its runs of one mode,
// in the batch's order, a layer's run ending where the layer does.
TEST(RenderQueueTest, ABatchIsDrawnInRunsOfOneShapeMode) {
    using enum ShapeMode;
    const struct {
        const char* name;
        std::vector<std::pair<int, ShapeMode>> items; // sorting order and mode, far to near
        std::vector<std::pair<ShapeMode, std::size_t>> runs;
        int calls;
    } cases[] = {
        {"one mode", {{0, Glyph}, {0, Glyph}}, {{Glyph, 12}}, 2},
        {"modes in turn",
         {{0, Solid}, {0, Solid}, {0, Glyph}, {0, RoundedRect}, {0, Glyph}},
         {{Solid, 12}, {Glyph, 6}, {RoundedRect, 6}, {Glyph, 6}},
         5},
        {"one mode across the layers",
         {{RenderQueue::kOverLayerOrder - 1, RoundedRect}, {0, RoundedRect}},
         {{RoundedRect, 12}},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderQueue q;
        RenderView view;
        view.cameraPosition = {0, 0, -10};
        q.reset(view, nullptr);
        for (std::size_t i = 0; i < c.items.size(); ++i)
            addItem(q, 10.0f - static_cast<float>(i), c.items[i].first, 1, c.items[i].second);
        q.finish();
        std::vector<std::pair<ShapeMode, std::size_t>> runs;
        std::size_t next = 0;
        forEachShapeRun(q.world().vertices, q.world().indices, [&](const ShapeRun& run) {
            EXPECT_EQ(run.first, next) << "runs follow each other";
            next = run.first + run.count;
            runs.emplace_back(run.mode, run.count);
        });
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(q.drawCallCount(), c.calls) << "the backdrop and the runs of each layer";
    }
}

TEST(RenderQueueTest, EqualFramesCompareEqual) {
    auto build = [](float x) {
        RenderQueue q;
        q.reset({}, nullptr);
        q.addMesh({}, glm::mat4(1.0f), glm::vec4(x));
        addItem(q, x, 0, 1);
        q.finish();
        return q;
    };
    // The argument changes both the mesh colour and the quad's depth, so the unequal pair differs
    // in two places.
    EXPECT_TRUE(build(1.0f) == build(1.0f));
    EXPECT_FALSE(build(1.0f) == build(0.5f));
}

} // namespace
