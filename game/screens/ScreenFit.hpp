#pragma once

#include "engine/platform/Platform.hpp"
#include "engine/ui/Rect.hpp"

#include <glm/glm.hpp>

namespace engine {
class Scene;
}

// Where the board, the header and the panels go on the current screen, so that each lies in
// the safe area with a margin around it and none covers another. Portrait screens put the
// header in a band over the board, and in play a row for a button under it; landscape ones
// (wider than tall) put the header in a column to the board's left, so the board keeps the full
// height. Within its part the board is as large as it fits, at the part's foot in portrait
// (where a thumb reaches on a tall phone), centred in landscape, either way leaving the hand
// that shows a move room to stay on the screen; the height it leaves free
// under the header is the room for what the gameplay screen shows there. Rects are in screen
// pixels.
class ScreenFit {
public:
    // What the header holds: the score bar in play, the presenter and her bubble in the
    // tutorial.
    enum class Header { Bar, Tutorial };

    // The screens' canvases measure this reference (portrait; turned in landscape).
    static constexpr glm::vec2 ReferenceScreen{540.0f, 960.0f};
    // The margin kept from the safe area's edges and between neighbours, as a share of the
    // screen's short side.
    // Small, so that the board's tiles are as wide as a finger on a narrow phone.
    static constexpr float MarginShare = 0.022f;

    // The bar's band in portrait, its card in landscape, in canvas units. The bar leaves room
    // at its right (portrait) or bottom (landscape) for one small button.
    static constexpr float BarHeight = 112.0f;
    static constexpr glm::vec2 BarCard{260.0f, 260.0f};
    static constexpr float ButtonSlot = 64.0f;
    // The tutorial's presenter (her height) and the bubble beside her, in canvas units.
    static constexpr float PresenterHeight = 150.0f;
    static constexpr float BubbleHeight = 240.0f;
    static constexpr float TutorialColumn = 420.0f;

    // How far the sprite of the hand that shows a move reaches past the tile it points at, to
    // the right and below, in cells (the hand's template checks it against its size and place).
    static constexpr glm::vec2 HandReach{1.25f, 1.75f};
    // How much larger the hand shows than a board cell at its nearer depth, at most: the
    // camera stands nearer for the tutorial's large cells than for a board in play.
    static constexpr float TutorialHandMagnification = 1.25f;
    static constexpr float HintHandMagnification = 1.1f;

    [[nodiscard]] static ScreenFit compute(glm::vec2 screen, const engine::ScreenRect& safeArea,
                                           Header header);
    // Lays a board of the cells out in the board's part: cell, tiles and free.
    void placeBoard(glm::ivec2 cells);
    // The fit of the scene's current screen and board.
    [[nodiscard]] static ScreenFit of(const engine::Scene& scene, Header header);

    // The room, in cells, the board leaves right of and under its tiles for the hand that
    // shows a move.
    [[nodiscard]] glm::vec2 handRoom() const;
    [[nodiscard]] float pixels(float units) const { return units * unit; }

    glm::vec2 screen{0.0f};
    float unit = 1.0f;   // pixels per canvas unit
    float margin = 0.0f; // pixels
    bool landscape = false;
    Header shows = Header::Bar;
    engine::Rect safeArea;
    engine::Rect content; // the safe area less the margin
    engine::Rect header;
    // Under the board in portrait play, ButtonSlot high; empty otherwise.
    engine::Rect footer;
    engine::Rect board; // the part of the screen the board is laid out in
    glm::ivec2 cells{0};
    float cell = 1.0f;  // pixels per cell
    engine::Rect tiles; // the board's cells
    engine::Rect free;  // between the header and the tiles in portrait, less margins; else empty

    bool operator==(const ScreenFit&) const = default;
};
