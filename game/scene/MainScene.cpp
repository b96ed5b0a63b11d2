#include "game/scene/MainScene.hpp"

#include "game/audio/SoundPlayer.hpp"
#include "game/board/DebugController.hpp"
#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/InputManager.hpp"
#include "game/chain/LevelController.hpp"
#include "game/chain/UndoController.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/config/AudioConfiguration.hpp"
#include "game/config/EditorConfiguration.hpp"
#include "game/config/GUIConfiguration.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/config/LevelsConfiguration.hpp"
#include "game/config/TutorialLevelSO.hpp"
#include "game/flow/GameManager.hpp"
#include "game/menu/GameMenu.hpp"
#include "game/menu/RecordKeeper.hpp"
#include "game/scene/BoardCamera.hpp"
#include "game/scene/LookKeeper.hpp"
#include "game/scene/ServiceInstaller.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"
#include "game/screens/Krel_GUIEventSystemLock.hpp"
#include "game/templates/NumberTemplate.hpp"
#include "game/templates/SaveNotice.hpp"
#include "game/templates/ScreenTemplates.hpp"
#include "game/templates/TutorialHandTemplate.hpp"
#include "game/tutorial/HintController.hpp"
#include "game/tutorial/TutorialBoardCheck.hpp"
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
#include "engine/render/RenderQueue.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace {

constexpr float kChainLineWidth = 0.28f;
constexpr float kPointerLineWidth = 0.1f;
// The chain line lies in front of the raised tiles (see lineOffset), so it is drawn before the
// other see-through parts of the board (the tiles' numbers stay readable on top of it) but
// after the tiles' shadows: the first order over the base layer.
constexpr int kChainLineSortingOrder = engine::RenderQueue::kOverLayerOrder;

// The chain's ends: a ring round the line's start, a dot a little wider than the line at its
// head.
constexpr float kChainStartSize = 0.5f;
constexpr float kChainStartRim = 0.09f;
constexpr float kChainHeadSize = 0.42f;

engine::SpriteRenderer& chainEnd(engine::SceneObject& input, const char* name, float size,
                                 float rim) {
    auto& end = input.createChild(name).addComponent<engine::SpriteRenderer>();
    end.setShape(engine::SpriteShape::Circle);
    end.setSize(glm::vec2(size));
    end.setRimWidth(rim);
    end.setSortingOrder(kChainLineSortingOrder);
    end.setEnabled(false);
    return end;
}

void buildCamera(engine::Scene& scene) {
    engine::SceneObject& object = scene.createObject(MainScene::CameraName);
    object.setTag("MainCamera");
    // A narrow view from far away: the tutorial hand and the figure lie at z = -10, nearly ten
    // units in front of the board, and from close up they would drift away from the cells they
    // stand for. The board camera keeps it framing the board.
    object.addComponent<engine::Camera>().setFieldOfView(BoardCamera::FieldOfView);
    object.addComponent<BoardCamera>();
    object.addComponent<LookKeeper>();

    // Light from above and a little in front, so tile faces are lit and their tops catch it.
    engine::SceneObject& light = scene.createObject("Directional Light");
    light.transform().setRotation(engine::eulerToQuat({40.0f, -15.0f, 0.0f}));
    light.addComponent<engine::Light>();
}

void buildBoard(engine::Scene& scene) {
    // The board object holds nothing but its tiles, so its children are the tiles in play.
    engine::SceneObject& board = scene.createObject(MainScene::BoardName);
    auto& grid = board.addComponent<GridController>();
    board.addComponent<DebugController>();

    engine::SceneObject& debugLine = scene.createObject("Board Debug Line");
    auto& line = debugLine.addComponent<engine::LineRenderer>();
    line.setEnabled(false);
    grid.LineRenderer = &line;
}

void buildManagers(engine::Scene& scene) {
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
    auto& pointerLine = input.createChild("PointerLine").addComponent<engine::LineRenderer>();
    pointerLine.setWidth(kPointerLineWidth);
    pointerLine.setSortingOrder(kChainLineSortingOrder);
    pointerLine.setEnabled(false);
    manager.pointerLineRenderer = &pointerLine;
    manager.chainStart = &chainEnd(input, "ChainStart", kChainStartSize, kChainStartRim);
    manager.chainHead = &chainEnd(input, "ChainHead", kChainHeadSize, 0.0f);
    manager.inputLayerMask = engine::LayerMask::of(NumberTemplate::Layer);

    scene.createObject(MainScene::TutorialName).addComponent<TutorialController>();
    scene.createObject("HintController").addComponent<HintController>();

    // Around the board: the menu, the sounds and the player's records.
    scene.createObject("GameMenu").addComponent<GameMenu>();
    scene.createObject("SoundPlayer").addComponent<SoundPlayer>();
    scene.createObject("RecordKeeper").addComponent<RecordKeeper>();
    scene.createObject("UndoController").addComponent<UndoController>();
}

void buildCanvas(engine::Scene& scene) {
    scene.createObject(MainScene::CanvasName).addComponent<engine::Canvas>();
    engine::SceneObject& events = scene.createObject("EventSystem");
    events.addComponent<engine::EventSystem>();
    events.addComponent<Krel_GUIEventSystemLock>();
    scene.createObject("SaveNotice").addComponent<SaveNotice>();
}

// A configuration asset: there, or one error line. A file that is there but broken has had its
// line from the loader (the file and the member); one that holds another type, or is absent
// while the game needs it, is reported here by the file the shipped assets keep it in.
template <class T> bool readable(const T* asset, bool needed) {
    if (asset)
        return true;
    const std::string path = Configuration::AssetPath(T::TypeName);
    if (Configuration::Database().failed(path))
        return false;
    const std::filesystem::path file = Configuration::Database().root() / (path + ".json");
    std::error_code ignored;
    const bool present = std::filesystem::is_regular_file(file, ignored);
    if (!present && !needed)
        return true;
    const std::string type = T::TypeName;
    const std::string why = present ? "member \"type\": expected \"" + type + "\""
                                    : "missing (the game needs its " + type + ")";
    engine::Log::error("Cannot start: " + file.generic_string() + ": " + why);
    return false;
}

// The four assets the game reads must be there before anything is built. The two it does not
// read (sounds, editor settings) may be absent, but one that is there is read like the others
// and stops start-up when it is broken: a designer's mistake shows the same way in every file.
// The first fault stops the check, so a single fault gives a single line.
// Any other file there that the loader could not read (it has logged its line) stops start-up
// as well.
bool configurationReadable() {
    return readable(AssetsConfiguration::Instance(), true) &&
           readable(GameplayConfiguration::Instance(), true) &&
           readable(GUIConfiguration::Instance(), true) &&
           readable(LevelsConfiguration::Instance(), true) &&
           readable(AudioConfiguration::instance(), false) &&
           readable(EditorConfiguration::Instance(), false) &&
           Configuration::Database().errors().empty();
}

// What a template builds decides whether the game can use it: a tile template that makes a
// screen would only fail on the first board, a hand without a sprite in the tutorial, a screen
// of another type when it first opens. So each named template is looked up here and built once,
// as it is built in play (templates look up their own parts, which must be active), but in a
// scene of its own without a container: nothing is injected, and the scene goes with the check.
// The first fault stops start-up with one line.
using RootCheck = std::function<std::string(const engine::SceneObject& root)>;

std::string templateFault(const std::string& name, const RootCheck& check) {
    engine::Scene probe;
    if (!probe.templates().contains(name))
        return "no template named \"" + name + "\"";
    const std::string why = check(probe.instantiate(name));
    return why.empty() ? why : "template \"" + name + "\" " + why;
}

void refuse(const engine::Asset& asset, const std::string& member, const std::string& why) {
    const std::filesystem::path file =
        Configuration::Database().root() / (asset.assetPath() + ".json");
    engine::Log::error("Cannot start: " + file.generic_string() + ": member \"" + member +
                       "\": " + why);
}

bool TemplateFits(const Configuration& asset, const std::string& member, const std::string& name,
                  const RootCheck& check) {
    const std::string why = templateFault(name, check);
    if (!why.empty())
        refuse(asset, member, why);
    return why.empty();
}

template <class T> RootCheck rootHas(std::string what) {
    return [what = std::move(what)](const engine::SceneObject& root) {
        return root.getComponent<T>() ? std::string() : "builds no " + what + " on its root";
    };
}

RootCheck screenOfType(GUIScreenType type) {
    return [type](const engine::SceneObject& root) -> std::string {
        const GUIScreen* screen = root.getComponent<GUIScreen>();
        if (!screen)
            return "builds no GUIScreen on its root";
        if (screen->GUIScreenType != type)
            return "builds a screen of type " + guiScreenTypeName(screen->GUIScreenType) +
                   ", not " + guiScreenTypeName(type);
        return {};
    };
}

bool templatesFit() {
    const AssetsConfiguration& assets = *AssetsConfiguration::Instance();
    if (!TemplateFits(assets, "NumberPrefab", assets.NumberPrefab, rootHas<Number>("Number")) ||
        !TemplateFits(assets, "HandPrefab", assets.HandPrefab,
                      rootHas<engine::SpriteRenderer>("sprite renderer")))
        return false;
    const GUIConfiguration& gui = *GUIConfiguration::Instance();
    for (std::size_t i = 0; i < gui.AllGUIScreens.size(); ++i) {
        const GUIScreenTemplate& screen = gui.AllGUIScreens[i];
        const std::string member = "AllGUIScreens[" + std::to_string(i) + "].Template";
        if (!TemplateFits(gui, member, screen.Template, screenOfType(screen.ScreenType)))
            return false;
    }
    return true;
}

// The screens the game opens in play: without one it would play without a score, leave a
// lost or won game without its screen, or keep a new player waiting on the first page.
constexpr GUIScreenType kOpenedScreens[] = {
    GUIScreenType::Gameplay,      GUIScreenType::GameoverWin, GUIScreenType::GameoverLose,
    GUIScreenType::Tutorial,      GUIScreenType::Pause,       GUIScreenType::Records,
    GUIScreenType::NewGameConfirm};

bool screensListed() {
    const GUIConfiguration& gui = *GUIConfiguration::Instance();
    for (const GUIScreenType type : kOpenedScreens)
        if (!gui.GetGUIScreen(type)) {
            refuse(gui, "AllGUIScreens",
                   "no screen of type " + guiScreenTypeName(type) + " (the game opens it)");
            return false;
        }
    return true;
}

// Each tutorial board level can be finished as its hand shows it (TutorialBoardCheck).
bool tutorialLevelsPlayable() {
    for (const TutorialLevelSO* level : LevelsConfiguration::Instance()->AllLevels)
        if (const auto fault = TutorialBoardCheck::Check(*level)) {
            refuse(*level, fault->member, fault->why);
            return false;
        }
    return true;
}

} // namespace

void MainScene::Build(engine::Scene& scene) {
    buildCamera(scene);
    buildBoard(scene);
    buildManagers(scene);
    buildCanvas(scene);
}

bool loadMainScene(engine::Scene& scene, engine::Container& container) {
    // The configuration and the templates are the scene's game's.
    const engine::Context::Scope scope(scene.context());
    if (!configurationReadable() || !screensListed() || !tutorialLevelsPlayable())
        return false;
    NumberTemplate::Register(scene.templates());
    ScreenTemplates::Register(scene.templates());
    TutorialHandTemplate::Register(scene.templates());
    if (!templatesFit())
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
