#pragma once

#include "bench/game/BenchGame.hpp"

#include "engine/render/Font.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/UiRenderer.hpp"

#include <optional>

// The settled 5 x 6 board of the headless game with the window's renderer (draw lists of the
// world and the UI), for benchmarks of its frames: still, or with a chain being dragged.
class BoardFrames {
public:
    BoardFrames();

    [[nodiscard]] engine::Scene& scene() { return m_game.scene(); }
    [[nodiscard]] const engine::SceneRenderer& renderer() const { return m_renderer; }
    [[nodiscard]] bool ready() const { return m_font.has_value(); }

    // Presses on the first of three 5s in the bottom row; each dragStep() then moves the
    // pointer a little along them and back, so the chain grows and shrinks and the line
    // follows, as a finger does.
    void startDrag();
    void dragStep();

private:
    BenchGame m_game;
    std::optional<engine::Font> m_font;
    engine::SceneRenderer m_renderer;
    engine::UiRenderer m_ui;
    int m_step = 0;
};
