/*
 * Walks the canvas items back to front and turns each graphic into overlay geometry, or hands a
 * world object to the scene renderer at its place in that order. A graphic's colour is settled
 * before anything else, so an invisible one costs no layout. Text layouts are kept between frames
 * by component id and rebuilt when the font, the text or the options change.
 */
#include "engine/render/UiRenderer.hpp"

#include "engine/render/Font.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {
constexpr float kPressedShade = 0.82f;
constexpr float kDisabledAlpha = 0.5f;

// The graphic's colour as drawn: its own, faded by the canvas groups, shaded by its button.
glm::vec4 drawnColor(const Graphic& g) {
    glm::vec4 c = g.color();
    c.a *= CanvasGroup::alphaAt(g.object());
    // A button can sit on this object and still target another graphic; only its target takes the
    // button's look.
    if (const Button* b = g.object().getComponent<Button>(); b && b->targetGraphic() == &g) {
        // Being unreachable wins over being pressed. An alpha of 0.8 drops to 0.4 when
        // unreachable; a pressed white becomes 0.82 grey with its alpha unchanged.
        if (!b->isReachable())
            c.a *= kDisabledAlpha;
        else if (b->pressed())
            c = glm::vec4(glm::vec3(c) * kPressedShade, c.a);
    }
    return c;
}

TextLayoutOptions optionsOf(const Text& text, const Rect& rect) {
    TextLayoutOptions o;
    o.size = text.fontSize();
    // The box is in the rect's own space. The screen matrix is applied when the glyphs are queued,
    // so it is no part of what the layout is compared by.
    o.boxMin = rect.min();
    o.boxMax = rect.max();
    o.wrap = text.wrap();
    using H = Text::HorizontalAlignment;
    using V = Text::VerticalAlignment;
    o.alignH = text.horizontalAlignment() == H::Left    ? TextAlignH::Left
               : text.horizontalAlignment() == H::Right ? TextAlignH::Right
                                                        : TextAlignH::Center;
    o.alignV = text.verticalAlignment() == V::Top      ? TextAlignV::Top
               : text.verticalAlignment() == V::Bottom ? TextAlignV::Bottom
                                                       : TextAlignV::Middle;
    return o;
}

void drawImage(const Image& image, const RectTransform& rt, const glm::vec4& color,
               RenderQueue& queue) {
    const Rect r = rt.rect();
    const glm::mat4 toScreen = rt.localToScreenMatrix();
    // The corners run around the rect from its minimum, x first.
    const glm::vec2 local[4] = {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
    std::array<glm::vec3, 4> corners;
    for (int i = 0; i < 4; ++i)
        corners[i] = glm::vec3(glm::vec2(toScreen * glm::vec4(local[i], 0.0f, 1.0f)), 0.0f);
    // Half size and radius stay in the rect's local units, while the corners are already on
    // screen.
    queue.addRoundedRect(corners, r.size() * 0.5f, image.cornerRadius(), 0.0f, color);
}

} // namespace

namespace {
// Texts come and go; past this many remembered layouts the memory starts afresh.
constexpr std::size_t kMaxRememberedLayouts = 1024;
} // namespace

void UiRenderer::drawText(const Text& text, const RectTransform& rt, const glm::vec4& color,
                          RenderQueue& queue) const {
    Font* font = queue.font();
    if (!font || text.text().empty())
        return;
    const TextLayoutOptions options = optionsOf(text, rt.rect());
    auto it = m_layouts.find(text.id());
    if (it == m_layouts.end()) {
        // Clearing would invalidate an iterator, so it comes before the new entry is placed. A new
        // id arriving at 1024 entries leaves a map of one.
        if (m_layouts.size() >= kMaxRememberedLayouts)
            m_layouts.clear();
        // A new entry has a null font, which cannot equal the font checked above, so the
        // comparison below always lays it out.
        it = m_layouts.emplace(text.id(), Layout{}).first;
    }
    Layout& l = it->second;
    if (l.font != font || l.text != text.text() || !(l.options == options)) {
        l = {text.text(), options, font, font->layout(text.text(), options)};
    }
    queue.addGlyphs(rt.localToScreenMatrix(), l.glyphs, color);
}

void UiRenderer::draw(const Scene& scene, RenderQueue& queue) const {
    queue.beginOverlay();
    Canvas::itemsBackToFront(scene, m_drawOrder);
    for (const Canvas::Item& item : m_drawOrder) {
        if (item.world) {
            // World objects skip drawnColor, so the group alpha is looked up here and passed
            // along.
            const float alpha = CanvasGroup::alphaAt(*item.world);
            if (m_world && alpha > 0.0f)
                m_world->emitProjected(*item.world, alpha, queue);
            continue;
        }
        const Graphic* g = item.graphic;
        const RectTransform* rt = g->rectTransform();
        const glm::vec4 color = drawnColor(*g);
        if (!rt || color.a <= 0.0f)
            continue;
        // The kind bits decide which static_cast is valid; a graphic with neither bit draws
        // nothing.
        if (g->kinds() & ComponentKind::kImage)
            drawImage(static_cast<const Image&>(*g), *rt, color, queue);
        else if (g->kinds() & ComponentKind::kText)
            drawText(static_cast<const Text&>(*g), *rt, color, queue);
    }
}

} // namespace engine
