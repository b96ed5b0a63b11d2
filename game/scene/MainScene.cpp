#include "game/scene/MainScene.hpp"

#include "game/audio/SoundPlayer.hpp"
#include "game/board/DebugController.hpp"
#include "game/board/GridController.hpp"
#include "game/chain/InputManager.hpp"
#include "game/chain/LevelController.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/config/GUIConfiguration.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/config/LevelsConfiguration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/RecordKeeper.hpp"
#include "game/flow/ServiceInstaller.hpp"
#include "game/menu/GameMenu.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/Krel_GUIEventSystemLock.hpp"
#include "game/templates/NumberTemplate.hpp"
#include "game/templates/ScreenTemplates.hpp"
#include "game/templates/TutorialHandTemplate.hpp"
#include "game/tutorial/TutorialController.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Template.hpp"
#include "engine/inject/Container.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace {

// The board lies at this depth once it is centred.
constexpr float kBoardZ = -0.25f;
// A narrow view from far away: the tutorial hand and the figure lie at z = -10, nearly ten
// units in front of the board, and from close up they would drift away from the cells they
// stand for (with 45 degrees the hand lands four times as far from the centre as its cell).
// From about 120 units the drift is under a tenth of the offset.
constexpr float kFieldOfView = 5.0f;
// Half the board the camera frames, with room around it for the score bar above and a margin
// at the sides: a 5 x 6 board plus a tile's margin.
constexpr glm::vec2 kFramedHalfExtent{3.0f, 4.6f};
// The camera stays behind the tutorial hand, which lies at z = -10.
constexpr float kMinCameraDistance = 11.5f;
// The board sits a little below the middle of the screen, under the score bar.
constexpr float kCameraLift = 0.45f;
constexpr float kChainLineWidth = 0.28f;
// The chain line lies in front of the raised tiles (see lineOffset), so it is drawn before the
// other see-through parts of the board: the tiles' numbers stay readable on top of it.
constexpr int kChainLineSortingOrder = -1;

float CameraDistance(const engine::Scene& scene) {
    const glm::ivec2 screen =
        scene.platform() ? scene.platform()->screenSize() : glm::ivec2(540, 960);
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(std::max(screen.y, 1));
    const float tanHalf = std::tan(glm::radians(kFieldOfView * 0.5f));
    return std::max({kFramedHalfExtent.x / (tanHalf * aspect), kFramedHalfExtent.y / tanHalf,
                     kMinCameraDistance});
}

void BuildCamera(engine::Scene& scene) {
    engine::SceneObject& object = scene.createObject(MainScene::CameraName);
    object.setTag("MainCamera");
    object.transform().setPosition({0.0f, kCameraLift, kBoardZ - CameraDistance(scene)});
    object.addComponent<engine::Camera>().setFieldOfView(kFieldOfView);

    // Light from above and a little in front, so tile faces are lit and their tops catch it.
    engine::SceneObject& light = scene.createObject("Directional Light");
    light.transform().setRotation(engine::eulerToQuat({40.0f, -15.0f, 0.0f}));
    light.addComponent<engine::Light>();
}

void BuildBoard(engine::Scene& scene) {
    // The board object holds nothing but its tiles: its centring looks at all of its children.
    engine::SceneObject& board = scene.createObject(MainScene::BoardName);
    auto& grid = board.addComponent<GridController>();
    board.addComponent<DebugController>();

    engine::SceneObject& debugLine = scene.createObject("Board Debug Line");
    auto& line = debugLine.addComponent<engine::LineRenderer>();
    line.setEnabled(false);
    grid.LineRenderer = &line;
}

void BuildManagers(engine::Scene& scene) {
    scene.createObject("GameManager").addComponent<GameManager>();
    scene.createObject("LevelController").addComponent<LevelController>();
    scene.createObject("GUIManager").addComponent<GUIManager>();

    engine::SceneObject& input = scene.createObject("InputManager");
    auto& manager = input.addComponent<InputManager>();
    auto& line = input.addComponent<engine::LineRenderer>();
    line.setWidth(kChainLineWidth);
    line.setSortingOrder(kChainLineSortingOrder);
    line.setEnabled(false);
    manager.lineRenderer = &line;
    manager.inputLayerMask = engine::LayerMask::of(NumberTemplate::Layer);

    scene.createObject(MainScene::TutorialName).addComponent<TutorialController>();

    // Around the board: the menu, the sounds and the player's records.
    scene.createObject("GameMenu").addComponent<GameMenu>();
    scene.createObject("SoundPlayer").addComponent<SoundPlayer>();
    scene.createObject("RecordKeeper").addComponent<RecordKeeper>();
}

void BuildCanvas(engine::Scene& scene) {
    scene.createObject(MainScene::CanvasName).addComponent<engine::Canvas>();
    engine::SceneObject& events = scene.createObject("EventSystem");
    events.addComponent<engine::EventSystem>();
    events.addComponent<Krel_GUIEventSystemLock>();
}

// An asset the game reads: there, or one error line. A file that is there but broken has had
// its line from the loader (the file and the member); one that is absent, or holds another
// type, is reported here by the file the shipped assets keep it in.
template <class T> bool Readable() {
    if (T::Instance())
        return true;
    const std::string path = Configuration::AssetPath(T::TypeName);
    if (Configuration::Database().failed(path))
        return false;
    const std::filesystem::path file = Configuration::Database().root() / (path + ".json");
    const std::string type = T::TypeName;
    const std::string why = std::filesystem::is_regular_file(file)
                                ? "member \"type\": expected \"" + type + "\""
                                : "missing (the game needs its " + type + ")";
    engine::Log::error("Cannot start: " + file.generic_string() + ": " + why);
    return false;
}

// The four assets the game reads must be there before anything is built; the first one that
// is not stops the check, so a single fault gives a single line.
bool ConfigurationReadable() {
    return Readable<AssetsConfiguration>() && Readable<GameplayConfiguration>() &&
           Readable<GUIConfiguration>() && Readable<LevelsConfiguration>();
}

// A template that a configuration asset names but nobody registered would only fail when it
// is first made (the first screen, the first tutorial board), long after start-up; so each name
// is looked up here, and the first unknown one stops start-up with one line.
bool TemplateKnown(const Configuration& asset, const std::string& member, const std::string& name) {
    if (engine::TemplateRegistry::global().contains(name))
        return true;
    const std::filesystem::path file =
        Configuration::Database().root() / (asset.assetPath() + ".json");
    engine::Log::error("Cannot start: " + file.generic_string() + ": member \"" + member +
                       "\": no template named \"" + name + "\"");
    return false;
}

bool TemplatesKnown() {
    const AssetsConfiguration& assets = *AssetsConfiguration::Instance();
    if (!TemplateKnown(assets, "NumberPrefab", assets.NumberPrefab) ||
        !TemplateKnown(assets, "HandPrefab", assets.HandPrefab))
        return false;
    const GUIConfiguration& gui = *GUIConfiguration::Instance();
    for (std::size_t i = 0; i < gui.AllGUIScreens.size(); ++i) {
        const std::string member = "AllGUIScreens[" + std::to_string(i) + "].Template";
        if (!TemplateKnown(gui, member, gui.AllGUIScreens[i].Template))
            return false;
    }
    return true;
}

} // namespace

void MainScene::Build(engine::Scene& scene) {
    BuildCamera(scene);
    BuildBoard(scene);
    BuildManagers(scene);
    BuildCanvas(scene);
}

bool loadMainScene(engine::Scene& scene, engine::Container& container) {
    // The configuration and the templates are the scene's game's.
    const engine::Context::Scope scope(scene.context());
    if (!ConfigurationReadable())
        return false;
    NumberTemplate::Register();
    ScreenTemplates::Register();
    TutorialHandTemplate::Register();
    if (!TemplatesKnown())
        return false;
    scene.setContainer(&container);
    try {
        scene.load(&MainScene::Build,
                   [&](engine::Scene& s) { ServiceInstaller::InstallBindings(s, container); });
    } catch (const std::logic_error& e) {
        engine::Log::error(std::string("Cannot start: ") + e.what());
        return false;
    }
    return true;
}
