// Flies a batch of star icons from a tile of the board into a score counter, headless, and
// prints what happens frame by frame: where the stars appear, how they hop and fly, and the
// callback that adds them to the counter once the last one has landed. Then a series of five
// stars follows, one every 0.1 s.
//
//     example_reward_stars [--screenshot FILE]
//
// With --screenshot (and the desktop backend) it then opens the window, plays the batch again
// and saves the picture in mid-flight as a PNG.

#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/Krel_GUICollection.hpp"

#if NUMCHAIN_DESKTOP
#include "app/DesktopApp.hpp"
#endif

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// U+2605, a black star.
constexpr const char* kStar = "\xE2\x98\x85";
// The tile the stars come from, in front of the camera at the origin.
constexpr glm::vec3 kTile{1.2f, -1.5f, 8.0f};
const engine::Material kTileMaterial{{0.95f, 0.55f, 0.25f, 1.0f}, "tile"};

void buildStar(engine::SceneObject& root) {
    root.addComponent<engine::RectTransform>().setSizeDelta({72, 72});
    auto& text = root.addComponent<engine::Text>();
    text.setText(kStar);
    text.setFontSize(64);
    text.setColor({1.0f, 0.78f, 0.2f, 1.0f});
}

struct Stage {
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* counter = nullptr;
    engine::Text* counterText = nullptr;
    Krel_GUICollection* rewards = nullptr;
};

Stage build(engine::Scene& scene) {
    Stage s;
    engine::SceneObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
    scene.createObject("Light").addComponent<engine::Light>();
    engine::SceneObject& tile = scene.createObject("Tile");
    tile.transform().setPosition(kTile);
    tile.addComponent<engine::MeshRenderer>().setSharedMaterial(&kTileMaterial);

    engine::SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>();
    engine::SceneObject& panel = canvas.createChild("HolderPanel");
    s.panel = &panel.addComponent<engine::RectTransform>();
    s.panel->fillParent();

    engine::SceneObject& counter = panel.createChild("StarCounter");
    s.counter = &counter.addComponent<engine::RectTransform>();
    s.counter->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    s.counter->setAnchoredPosition({0, -90});
    s.counter->setSizeDelta({220, 80});
    s.counterText = &counter.addComponent<engine::Text>();
    s.counterText->setText("0");
    s.counterText->setColor({0.25f, 0.2f, 0.3f, 1.0f});

    s.rewards = &scene.createObject("Rewards").addComponent<Krel_GUICollection>();
    s.rewards->HolderPanel = s.panel;
    return s;
}

// The stars on the panel (its first child is the counter).
int starCount(const Stage& s) {
    return static_cast<int>(s.panel->object().childCount()) - 1;
}

void printStars(const engine::Scene& scene, const Stage& s) {
    std::printf("t=%.3f  in flight %d, on screen %d:", scene.time().time,
                s.rewards->AnimsInProgress(), starCount(s));
    for (int i = 0; i < starCount(s) && i < 3; ++i) {
        const auto* icon = s.panel->object()
                               .child(static_cast<std::size_t>(i) + 1)
                               .getComponent<engine::RectTransform>();
        std::printf("  (%.0f, %.0f) size %.0f", icon->anchoredPosition().x,
                    icon->anchoredPosition().y, icon->sizeDelta().x);
    }
    std::printf("%s\n", starCount(s) > 3 ? "  ..." : "");
}

void run(engine::Scene& scene, const Stage& s, float seconds) {
    int lastStars = starCount(s);
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame) {
        scene.frame(kFrame);
        const bool changed = starCount(s) != lastStars;
        if (changed || frame % 6 == 0)
            printStars(scene, s);
        lastStars = starCount(s);
    }
}

// Plays the batch in the window and saves the picture 1 s in, while the stars fly.
int screenshot(const std::string& path) {
#if NUMCHAIN_DESKTOP
    app::DesktopOptions options;
    options.assetsFolder = NUMCHAIN_SOURCE_DIR "/assets";
    options.dataFolder = (std::filesystem::temp_directory_path() / "numchain-example").string();
    options.screenshotPath = path;
    options.screenshotAfter = 1.0f;
    return app::runDesktop(options, [](engine::Scene& scene, engine::Container&) {
        Stage s;
        scene.load([&](engine::Scene& built) { s = build(built); });
        s.rewards->AddPrefabOnWorldPositionWithDelay(buildStar, {}, kTile, *s.counter, 0.1f, 8);
        return true;
    });
#else
    std::fprintf(stderr, "no screenshot of %s: built without the desktop backend\n", path.c_str());
    return 1;
#endif
}

} // namespace

int main(int argc, char** argv) {
    std::string screenshotPath;
    if (argc == 3 && std::string_view(argv[1]) == "--screenshot") {
        screenshotPath = argv[2];
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: example_reward_stars [--screenshot FILE]\n");
        return 2;
    }

    engine::Random::global().seed(7);
    engine::Scene scene;
    Stage s;
    scene.load([&](engine::Scene& built) { s = build(built); });
    int total = 0;
    const auto addToCounter = [&](int count) {
        total += count;
        s.counterText->setText(std::to_string(total));
        std::printf("t=%.3f  callback: %d stars landed, counter shows \"%s\"\n", scene.time().time,
                    count, s.counterText->text().c_str());
    };

    const glm::vec2 target = s.rewards->GetRectTransformPositionOnHolderPanel(*s.counter);
    std::printf("batch: 8 stars from world (%.1f, %.1f, %.1f) to the counter at (%.0f, %.0f)\n",
                kTile.x, kTile.y, kTile.z, target.x, target.y);
    s.rewards->AddPrefabOnWorldPositionWithDelay(buildStar, addToCounter, kTile, *s.counter, 0.1f,
                                                 8);
    run(scene, s, 1.4f);

    std::printf("series: 5 stars, one every 0.1 s\n");
    s.rewards->AddPrefabInSeriesOnWorldPositionWithDelay(buildStar, addToCounter, kTile, *s.counter,
                                                         0.1f, 5);
    run(scene, s, 1.0f);

    std::printf("done: counter \"%s\", %d stars left on screen\n", s.counterText->text().c_str(),
                starCount(s));
    if (total != 13 || starCount(s) != 0)
        return 1;
    return screenshotPath.empty() ? 0 : screenshot(screenshotPath);
}
