#pragma once

#include "game/config/GUIConfiguration.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// A scene with a screen manager and screen templates of its own, for the screen lifecycle
// without the rest of the game. Every template records its four events in `events`, tagged
// with the template's name, and "LockInput" broadcasts land in `locks`. While it lives, its
// scene's context is current.
class ScreenTestScene {
public:
    static constexpr float Step = 1.0f / 60.0f;

    ScreenTestScene() {
        GUIConfiguration::Instance(&config);
        scene.setContainer(&container);
        scene.load(
            [&](engine::Scene& s) { manager = &s.createObject("GUI").addComponent<GUIManager>(); });
        scene.bus().setRecorder(
            [this](std::string_view name, const std::vector<engine::BusArg>& args) {
                if (name == Message::LockInput)
                    locks.push_back(std::get<bool>(args[0]));
            });
    }

    // Registers a template with a canvas, a canvas group, a full-screen image and a GUIScreen
    // of the type, and lists it in the configuration.
    void addTemplate(const std::string& name, GUIScreenType type,
                     std::function<void(GUIScreen&)> setup = {}) {
        engine::TemplateRegistry::global().add(name, [this, name, type,
                                                      setup](engine::SceneObject& root) {
            root.addComponent<engine::Canvas>();
            root.addComponent<engine::CanvasGroup>();
            auto& panel = root.createChild(name + ".Panel");
            panel.addComponent<engine::RectTransform>().fillParent();
            panel.addComponent<engine::Image>();
            auto& screen = root.addComponent<GUIScreen>();
            screen.GUIScreenType = type;
            screen.PreOpenEvent.push_back([this, name] { events.push_back(name + ".PreOpen"); });
            screen.PostOpenEvent.push_back([this, name] { events.push_back(name + ".PostOpen"); });
            screen.PreCloseEvent.push_back([this, name] { events.push_back(name + ".PreClose"); });
            screen.PostCloseEvent.push_back(
                [this, name] { events.push_back(name + ".PostClose"); });
            if (setup)
                setup(screen);
        });
        config.AllGUIScreens.push_back({name, type});
    }

    // Whole frames, the nearest count to the time asked for.
    void advance(float seconds) {
        for (long n = std::lround(seconds / Step); n > 0; --n)
            scene.frame(Step);
    }

    [[nodiscard]] static engine::CanvasGroup& group(const GUIScreen& screen) {
        return *screen.object().getComponent<engine::CanvasGroup>();
    }

    GUIConfiguration config;
    engine::Scene scene;
    // The test's code runs in the scene's context, as the scene's own code does: the
    // configuration and the templates it sets are the scene's.
    engine::Context::Scope inScene{scene.context()};
    engine::Container container;
    GUIManager* manager = nullptr;
    std::vector<std::string> events;
    std::vector<bool> locks;
};
