/*
 * Ties the font, GL backend, renderers, container and scene together. The font and the backend,
 * which can fail, are made before the object is constructed, so an existing object has both; load
 * then fills the scene.
 */
#include "app/RenderedScene.hpp"

#include "engine/platform/Log.hpp"

#include <exception>

namespace app {

std::unique_ptr<RenderedScene> RenderedScene::create(engine::Platform& platform,
                                                     const std::string& assetsFolder,
                                                     bool windowKeepsPicture) {
    std::optional<engine::Font> font =
        engine::Font::load(assetsFolder + "/fonts/DejaVuSans-Bold.ttf");
    if (!font)
        return nullptr;
    std::unique_ptr<engine::GlRenderer> backend = engine::GlRenderer::create(windowKeepsPicture);
    if (!backend)
        return nullptr;
    return std::unique_ptr<RenderedScene>(
        new RenderedScene(platform, std::move(*font), std::move(backend)));
}

// The renderers are given addresses of members and the overlay captures this, so the object must
// stay where it was built. m_font is declared before m_renderer, which takes its address.
RenderedScene::RenderedScene(engine::Platform& platform, engine::Font font,
                             std::unique_ptr<engine::GlRenderer> backend)
    : m_font(std::move(font)), m_backend(std::move(backend)), m_renderer(&m_font),
      m_ui(&m_renderer) {
    m_renderer.addOverlay(
        [this](const engine::Scene& s, engine::RenderQueue& q) { m_ui.draw(s, q); });
    m_scene.setPlatform(&platform);
    m_scene.setContainer(&m_container);
}

// An exception is logged here, a false result by the loader itself; anything not derived from
// std::exception passes through.
bool RenderedScene::load(const SceneLoader& loader) {
    try {
        return loader(m_scene, m_container);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Start-up failed: ") + e.what());
        return false;
    }
}

} // namespace app
