/*
 * Draws a scene through the engine's renderers into a real window and can save what was drawn as a
 * PNG. The constructor stops early when no platform can be made, leaving the renderers null, so
 * callers check ok() before they call draw().
 */
#include "tests/display/GameWindow.hpp"

#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/UiRenderer.hpp"
#include "engine/render/gl/GlRenderer.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

GameWindow& GameWindow::shared() {
    static GameWindow window({2400, 2400});
    return window;
}

GameWindow::GameWindow(glm::ivec2 size) : m_size(size) {
    // Finished before the shared window is, so at exit the folder is destroyed after that window.
    static const TempFolder data;
    m_platform =
        engine::SdlPlatform::create({.windowSize = size, .dataFolder = data.path().string()});
    if (!m_platform)
        return;
    EXPECT_EQ(m_platform->screenSize(), size) << "the window is not the size asked for";
    m_gl = engine::GlRenderer::create();
    if (auto font = engine::Font::load(NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf"))
        m_font = std::make_unique<engine::Font>(std::move(*font));
    m_renderer = std::make_unique<engine::SceneRenderer>(m_font.get());
    m_ui = std::make_unique<engine::UiRenderer>(m_renderer.get());
    // The overlay holds a bare pointer, so m_ui must stay alive while frames are built.
    m_renderer->addOverlay(
        [ui = m_ui.get()](const engine::Scene& s, engine::RenderQueue& q) { ui->draw(s, q); });
}

GameWindow::~GameWindow() {
    m_gl.reset(); // before its context goes with the platform
}

bool GameWindow::ok() const {
    EXPECT_TRUE(m_platform && m_gl && m_font) << (!m_platform ? "no window"
                                                  : !m_gl     ? "no GL renderer"
                                                              : "no font");
    return m_platform && m_gl && m_font;
}

const engine::RenderQueue& GameWindow::draw(const engine::Scene& scene, glm::ivec2 size,
                                            const std::string& png) {
    EXPECT_TRUE(size.x <= m_size.x && size.y <= m_size.y) << "larger than the window";
    m_renderer->build(scene, size, m_queue);
    m_gl->draw(m_queue);
    // Read before present(), because a buffer swap may leave the back buffer undefined.
    if (!png.empty()) {
        EXPECT_TRUE(engine::writePng(png, size, m_gl->readPixels(size))) << png;
    }
    m_platform->present();
    // This is the member that each call refills, so a later draw overwrites the lists an earlier
    // caller still holds.
    return m_queue;
}
