#include "engine/physics/PhysicsWorld.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/LayerMask.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int kTileLayer = 3;

// A board of 5 x 6 tilted tiles under one parent, the most the pointer ray has to test.
void buildBoard(engine::Scene& scene) {
    engine::SceneObject& board = scene.createObject("Board");
    board.transform().setPosition({0, 0, -0.25f});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 5; ++x) {
            engine::SceneObject& tile = board.createChild("Number");
            tile.setLayer(kTileLayer);
            tile.transform().setLocalPosition({x - 2.0f, y - 2.5f, 0});
            tile.transform().setEulerAngles({10, 0, 0});
            tile.transform().setLocalScale(glm::vec3(0.75f));
            tile.addComponent<engine::BoxCollider>().size = {1, 1, 0.2f};
        }
}

void castAt(benchmark::State& state, glm::vec3 target) {
    engine::Scene scene;
    buildBoard(scene);
    const engine::Ray ray{{0, 0, -10}, target - glm::vec3(0, 0, -10)};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            scene.physics().raycast(ray, 200.0f, engine::LayerMask::of(kTileLayer)));
}

// The ray from the camera onto a tile in the middle of the board, and past its edge.
void BM_RaycastThirtyBoxesHit(benchmark::State& state) {
    castAt(state, {0, 0.5f, -0.25f});
}
void BM_RaycastThirtyBoxesMiss(benchmark::State& state) {
    castAt(state, {4, 0, -0.25f});
}
BENCHMARK(BM_RaycastThirtyBoxesHit);
BENCHMARK(BM_RaycastThirtyBoxesMiss);

} // namespace
