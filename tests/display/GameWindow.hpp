#pragma once

#include "engine/render/RenderQueue.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {
class Font;
class GlRenderer;
class Scene;
class SceneRenderer;
class SdlPlatform;
class UiRenderer;
} // namespace engine

// A real window that draws the frames of a scene run elsewhere (a headless game reshaped to a
// phone's size), as the desktop game draws them, into its lower left corner, and saves them as
// pictures. One window serves every size up to its own: opening one per size is slow and now
// and then fails under a busy X server.
class GameWindow {
public:
    // The process's window, opened on first use, large enough for every phone in the tests.
    static GameWindow& shared();

    explicit GameWindow(glm::ivec2 size);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False (after a failed expectation) when the window, its GL context or the font is
    // missing.
    [[nodiscard]] bool ok() const;
    // Builds the scene's frame for a screen of `size`, draws it, and saves the picture when a
    // path is given. Returns the frame's draw lists, which hold what the renderer projected.
    const engine::RenderQueue& draw(const engine::Scene& scene, glm::ivec2 size,
                                    const std::string& png = "");

private:
    glm::ivec2 m_size;
    std::unique_ptr<engine::SdlPlatform> m_platform;
    std::unique_ptr<engine::GlRenderer> m_gl;
    std::unique_ptr<engine::Font> m_font;
    std::unique_ptr<engine::SceneRenderer> m_renderer;
    std::unique_ptr<engine::UiRenderer> m_ui;
    engine::RenderQueue m_queue;
};
