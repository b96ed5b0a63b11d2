#include "game/screens/ScreenFit.hpp"

#include "game/board/GridController.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"

#include <algorithm>

namespace {

engine::Rect inset(const engine::ScreenRect& r, float by) {
    return {r.x + by, r.y + by, std::max(0.0f, r.width - 2.0f * by),
            std::max(0.0f, r.height - 2.0f * by)};
}

// The header's size in pixels, never more than the content it is cut from leaves for a board.
glm::vec2 headerSize(const ScreenFit& fit, ScreenFit::Header header) {
    const glm::vec2 content = fit.content.size();
    if (fit.landscape) {
        // The bar's card, or the tutorial's full-height column.
        if (header == ScreenFit::Header::Bar)
            return {std::min(fit.pixels(ScreenFit::BarCard.x), content.x * 0.5f),
                    std::min(fit.pixels(ScreenFit::BarCard.y), content.y)};
        return {std::min(fit.pixels(ScreenFit::TutorialColumn), content.x * 0.5f), content.y};
    }
    const float height =
        header == ScreenFit::Header::Bar ? ScreenFit::BarHeight : ScreenFit::BubbleHeight;
    return {content.x, std::min(fit.pixels(height), content.y * 0.5f)};
}

} // namespace

ScreenFit ScreenFit::compute(glm::vec2 screen, const engine::ScreenRect& safeArea, Header header) {
    ScreenFit fit;
    fit.screen = screen;
    fit.unit = engine::Canvas::scaleFor(screen, ReferenceScreen);
    fit.margin = MarginShare * std::min(screen.x, screen.y);
    fit.landscape = screen.x > screen.y;
    fit.shows = header;
    fit.safeArea = {safeArea.x, safeArea.y, safeArea.width, safeArea.height};
    fit.content = inset(safeArea, fit.margin);
    const engine::Rect& c = fit.content;
    const glm::vec2 size = headerSize(fit, header);
    // At the content's top left: above the board in portrait, beside it in landscape.
    fit.header = {c.x, c.yMax() - size.y, size.x, size.y};
    if (fit.landscape) {
        const float left = c.x + size.x + fit.margin;
        fit.board = {left, c.y, std::max(0.0f, c.xMax() - left), c.height};
    } else {
        const float footer =
            header == Header::Bar ? std::min(fit.pixels(ButtonSlot), c.height * 0.25f) : 0.0f;
        if (footer > 0.0f)
            fit.footer = {c.x, c.y, c.width, footer};
        const float below = footer > 0.0f ? footer + fit.margin : 0.0f;
        fit.board = {c.x, c.y + below, c.width,
                     std::max(0.0f, c.height - size.y - fit.margin - below)};
    }
    return fit;
}

glm::vec2 ScreenFit::handRoom() const {
    // The tutorial's hand is over its board all the time: room for it right of and under the
    // board. The hint hand in portrait play gets room under the board, which the height left
    // over there gives; landscape play keeps its tiles finger-wide over the full height.
    if (shows == Header::Tutorial)
        return HandReach;
    return landscape ? glm::vec2(0.0f) : glm::vec2(0.0f, HandReach.y);
}

void ScreenFit::placeBoard(glm::ivec2 boardCells) {
    cells = boardCells;
    const glm::vec2 n = glm::max(glm::vec2(cells), glm::vec2(1.0f));
    // The hand lies nearer the camera than the board, so it shows larger, spread out from the
    // board's centre: its reach past the tiles grows with the board.
    const glm::vec2 room = handRoom();
    const float magnification =
        shows == Header::Tutorial ? TutorialHandMagnification : HintHandMagnification;
    const glm::vec2 reach = glm::mix(room, (n * 0.5f + room) * magnification - n * 0.5f,
                                     glm::greaterThan(room, glm::vec2(0.0f)));
    // The hand may reach over the button row and the margins under the board, not past the
    // safe area.
    const float handHeight = board.yMax() - safeArea.y;
    cell = std::max(1e-3f, std::min({board.width / (n.x + reach.x), board.height / n.y,
                                     handHeight / (n.y + reach.y)}));
    const glm::vec2 size = n * cell;
    const float x = board.center().x - (size.x + reach.x * cell) * 0.5f;
    const float y = std::max(landscape ? board.center().y - size.y * 0.5f : board.y,
                             safeArea.y + reach.y * cell);
    tiles = {x, y, size.x, size.y};
    free = {};
    const float top = header.y - margin;
    const float bottom = tiles.yMax() + margin;
    if (!landscape && top > bottom)
        free = {board.x, bottom, board.width, top - bottom};
}

ScreenFit ScreenFit::of(const engine::Scene& scene, Header header) {
    ScreenFit fit =
        compute(engine::Canvas::screenSize(scene), engine::Canvas::safeArea(scene), header);
    const GridController* grid = scene.findComponent<GridController>();
    fit.placeBoard(grid ? grid->Cells() : glm::ivec2(1));
    return fit;
}
