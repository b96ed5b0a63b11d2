/*
 * Prepares a game with a row of three equal tiles and replays a drag over it. The constructor
 * wires the UI into the scene renderer and settles the board; startDrag() must press before
 * dragStep() moves the touch point, one step per frame.
 */
#include "bench/game/scene/BoardFrames.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/InputSystem.hpp"

#include <glm/glm.hpp>

#include <cstdlib>

namespace {
constexpr int kStepsPerCell = 6;
constexpr int kCells = 3;
} // namespace

BoardFrames::BoardFrames()
    : m_font(engine::Font::load(NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf")),
      m_renderer(m_font ? &*m_font : nullptr), m_ui(&m_renderer) {
    // The callback keeps this pointer, so the object must stay at its address.
    m_renderer.addOverlay(
        [this](const engine::Scene& s, engine::RenderQueue& q) { m_ui.draw(s, q); });
    m_game.startGame();
    m_game.settle();
    BenchGame::Rows rows = BenchGame::quietBoard(11);
    for (int x = 0; x < kCells; ++x)
        BenchGame::put(rows, {x, 0}, 5);
    m_game.setBoard(rows);
    m_game.settle();
}

void BoardFrames::startDrag() {
    m_game.press({0, 0});
}

void BoardFrames::dragStep() {
    // Back and forth over the three cells, one small step a frame.
    const int span = (kCells - 1) * kStepsPerCell;
    // A triangle wave: with span 12, steps 0, 12 and 24 give 12, 0 and 12, so the pointer is on
    // the first cell, the third and the first again.
    const int along = std::abs(span - m_step % (2 * span));
    ++m_step;
    const glm::vec2 from = m_game.screenPoint({0, 0});
    const glm::vec2 to = m_game.screenPoint({kCells - 1, 0});
    const float t = static_cast<float>(along) / static_cast<float>(span);
    scene().input().touchscreen().setPrimaryTouchPosition(glm::mix(to, from, t));
}
