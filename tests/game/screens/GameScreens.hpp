#pragma once

#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

#include <string>

// Looks at the screens of a running game the way a player does: by what their named elements
// show and where they are on the screen.
class GameScreens {
public:
    explicit GameScreens(const engine::Scene& scene)
        : m_manager(*scene.findComponent<GUIManager>()) {}

    // The listed screen of the type, or none.
    [[nodiscard]] GUIScreen* open(GUIScreenType type) const {
        for (GUIScreen* s : m_manager.AllOpenedUIScreens)
            if (s->GUIScreenType == type)
                return s;
        return nullptr;
    }
    [[nodiscard]] static engine::SceneObject& element(const GUIScreen& screen,
                                                      const std::string& name) {
        engine::SceneObject* found = screen.object().findDescendant(name);
        EXPECT_NE(found, nullptr) << "no element " << name << " on " << screen.object().name();
        return *found;
    }
    [[nodiscard]] static std::string text(const GUIScreen& screen, const std::string& name) {
        return element(screen, name).getComponent<engine::Text>()->text();
    }
    [[nodiscard]] static glm::vec2 centre(const GUIScreen& screen, const std::string& name) {
        return element(screen, name).getComponent<engine::RectTransform>()->screenRect().center();
    }

private:
    const GUIManager& m_manager;
};
