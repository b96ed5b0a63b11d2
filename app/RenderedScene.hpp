#pragma once

#include "app/SceneLoader.hpp"

#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/UiRenderer.hpp"
#include "engine/render/gl/GlRenderer.hpp"

#include <memory>
#include <string>

namespace engine {
class Platform;
}

namespace app {

// A scene on a screen, as the desktop window and the browser page both run it: the scene and
// its container on the platform, the font, and the GL backend with the scene renderer that
// draws the world and the UI on top.
class RenderedScene {
public:
    // Needs the platform's current GL context. windowKeepsPicture: as GlRenderer::create. Null,
    // after one error line, when the font or a shader fails.
    [[nodiscard]] static std::unique_ptr<RenderedScene> create(engine::Platform& platform,
                                                               const std::string& assetsFolder,
                                                               bool windowKeepsPicture = false);
    RenderedScene(const RenderedScene&) = delete;
    RenderedScene& operator=(const RenderedScene&) = delete;

    // Loads the scene; false (logged) when the loader fails or throws.
    [[nodiscard]] bool load(const SceneLoader& loader);

    [[nodiscard]] engine::Scene& scene() { return m_scene; }
    [[nodiscard]] engine::Container& container() { return m_container; }
    [[nodiscard]] const engine::SceneRenderer& renderer() const { return m_renderer; }
    [[nodiscard]] engine::GlRenderer& backend() { return *m_backend; }

private:
    RenderedScene(engine::Platform& platform, engine::Font font,
                  std::unique_ptr<engine::GlRenderer> backend);

    engine::Font m_font;
    std::unique_ptr<engine::GlRenderer> m_backend;
    engine::SceneRenderer m_renderer;
    engine::UiRenderer m_ui;
    engine::Container m_container;
    engine::Scene m_scene;
};

} // namespace app
