/*
 * Turns a TrueType file into positioned, textured quads for text. Text is decoded to code points,
 * split into lines and walked glyph by glyph; the first request for a code point bakes its
 * distance field into the shared atlas and caches the outcome, failures included. Measuring and
 * placing share one walk, so alignment widths match the quads, and either may change the atlas.
 * Baked areas are not moved or overwritten, so texture coordinates handed out earlier stay valid.
 */
#include "engine/render/Font.hpp"

#include "engine/platform/Log.hpp"
#include "engine/platform/ReadFile.hpp"
#include "engine/render/DistanceField.hpp"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <iterator>

namespace engine {

namespace {
// Glyphs are baked this many pixels per em; the distance field keeps them sharp when drawn
// larger or smaller.
constexpr float kBakePixels = 64.0f;
// The value on the outline. Each field pixel outward lowers it by 128 / kPadding, about 21.3, so
// it reaches 0 just as the 6 pixels of padding end.
constexpr unsigned char kOnEdge = 128;
// The filled glyph is rasterised this many times finer than its distance field.
constexpr int kSupersample = 4;
constexpr float kLineAdvance = 1.18f; // baseline to baseline, in ems

stbtt_fontinfo& info(std::vector<unsigned char>& bytes) {
    return *reinterpret_cast<stbtt_fontinfo*>(bytes.data());
}
const stbtt_fontinfo& info(const std::vector<unsigned char>& bytes) {
    return *reinterpret_cast<const stbtt_fontinfo*>(bytes.data());
}

// Decodes UTF-8; a malformed byte becomes U+FFFD so bad text still shows something.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits tell how many bytes follow: 0xC3 >> 5 is 6, so one does. A
        // stray continuation byte such as 0xA9 fits no pattern and gives -1.
        int extra = c < 0x80           ? 0
                    : (c >> 5) == 0x6  ? 1
                    : (c >> 4) == 0xE  ? 2
                    : (c >> 3) == 0x1E ? 3
                                       : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps only the lead byte's payload bits. For 0xC3 0xA9 that is 3, and the loop then
        // makes (3 << 6) | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp =
                (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}
} // namespace

std::optional<Font> Font::load(const std::string& path) {
    const FileText file = readFile(path, kMaxFileBytes);
    if (file.status != FileText::Status::Read) {
        Log::error("Font: cannot open " + path +
                   (file.why.empty() ? std::string() : " (" + file.why + ")"));
        return std::nullopt;
    }
    Font font;
    // stb_truetype keeps a pointer into these bytes, not a copy, so m_data must not be resized
    // once the font is initialised. Moving a Font hands over the vector's buffer, which keeps that
    // pointer valid.
    font.m_data.assign(file.text.begin(), file.text.end());
    font.m_info.resize(sizeof(stbtt_fontinfo));
    const int offset = stbtt_GetFontOffsetForIndex(font.m_data.data(), 0);
    if (font.m_data.empty() || offset < 0 ||
        !stbtt_InitFont(&info(font.m_info), font.m_data.data(), offset)) {
        Log::error("Font: " + path + " is not a TrueType font");
        return std::nullopt;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info(font.m_info), &ascent, &descent, &gap);
    // Descent is negative, so this is the whole height from ascent to descent, used as the em
    // here. With 1500 and -500 it is 2000: scale 64 / 2000 = 0.032, ascent 0.75, descent -0.25.
    const float em = static_cast<float>(ascent - descent);
    font.m_scale = kBakePixels / em;
    font.m_ascent = static_cast<float>(ascent) / em;
    font.m_descent = static_cast<float>(descent) / em;
    font.m_atlas.assign(static_cast<std::size_t>(kAtlasSize * kAtlasSize), 0);
    return font;
}

bool Font::hasGlyph(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&info(m_info), static_cast<int>(codepoint)) != 0;
}

// A refused code point is stored as an empty optional, so it is not baked or logged again. The
// pointer survives later insertions because unordered_map does not move its elements when it
// grows; walk() relies on this for the previous glyph.
const Font::Glyph* Font::glyph(char32_t codepoint) {
    auto it = m_glyphs.find(codepoint);
    if (it == m_glyphs.end())
        it = m_glyphs.emplace(codepoint, bake(codepoint)).first;
    return it->second ? &*it->second : nullptr;
}

std::vector<unsigned char> Font::fieldOf(int index, int& w, int& h, int& xoff, int& yoff) const {
    const stbtt_fontinfo& font = info(m_info);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font, index, m_scale, m_scale, &x0, &y0, &x1, &y1);
    w = x1 - x0 + 2 * kPadding;
    h = y1 - y0 + 2 * kPadding;
    xoff = x0 - kPadding;
    yoff = y0 - kPadding;
    // The filled glyph, finer: its box starts at or right of the field's own, padding inside.
    const float fine = m_scale * static_cast<float>(kSupersample);
    int fx0 = 0, fy0 = 0, fx1 = 0, fy1 = 0;
    stbtt_GetGlyphBitmapBox(&font, index, fine, fine, &fx0, &fy0, &fx1, &fy1);
    const int stride = w * kSupersample;
    std::vector<unsigned char> coverage(static_cast<std::size_t>(stride * h * kSupersample), 0);
    // Where the fine box starts within the coverage, in samples. With x0 = 2, xoff is -4, and a
    // fine box starting at 9 gives 9 + 16 = 25: the 24 samples of padding and one more.
    const int left = fx0 - xoff * kSupersample;
    const int top = fy0 - yoff * kSupersample;
    stbtt_MakeGlyphBitmap(&font, coverage.data() + top * stride + left,
                          std::min(fx1 - fx0, stride - left),
                          std::min(fy1 - fy0, h * kSupersample - top), stride, fine, fine, index);
    return distanceField(coverage, {w, h}, kSupersample, kPadding, kOnEdge);
}

std::optional<Font::Glyph> Font::bake(char32_t codepoint) {
    const int index = stbtt_FindGlyphIndex(&info(m_info), static_cast<int>(codepoint));
    if (index == 0 && codepoint != U' ')
        return std::nullopt;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info(m_info), index, &advance, &bearing);
    Glyph g{};
    g.index = index;
    g.advance = static_cast<float>(advance) * m_scale / kBakePixels;
    if (stbtt_IsGlyphEmpty(&info(m_info), index))
        return g; // a blank glyph such as the space: it only advances
    int w = 0, h = 0, xoff = 0, yoff = 0;
    const std::vector<unsigned char> sdf = fieldOf(index, w, h, xoff, yoff);
    // Glyphs fill the atlas in shelves from left to right; one too wide for the rest of a shelf
    // opens a new one below the tallest glyph of the current shelf.
    if (m_shelf.x + w > kAtlasSize) {
        m_shelf = {0, m_shelf.y + m_shelfHeight};
        m_shelfHeight = 0;
    }
    if (m_shelf.y + h > kAtlasSize) {
        Log::error("Font: the glyph atlas is full");
        return std::nullopt;
    }
    for (int row = 0; row < h; ++row)
        std::copy_n(sdf.begin() + row * w, w,
                    m_atlas.begin() + (m_shelf.y + row) * kAtlasSize + m_shelf.x);
    const float size = static_cast<float>(kAtlasSize);
    g.uvMin = glm::vec2(m_shelf) / size;
    g.uvMax = glm::vec2(m_shelf + glm::ivec2(w, h)) / size;
    // stb_truetype measures y downwards from the baseline, so the box's bottom is negated. An
    // outline from -40 to 10 has yoff = -46 and h = 62, which puts the bottom at -16 / 64 = -0.25
    // em.
    g.offset = glm::vec2(static_cast<float>(xoff), -static_cast<float>(yoff + h)) / kBakePixels;
    g.size = glm::vec2(static_cast<float>(w), static_cast<float>(h)) / kBakePixels;
    // The spare column and row keep filtered sampling at a glyph's edge from picking up its
    // neighbour.
    m_shelf.x += w + 1;
    m_shelfHeight = std::max(m_shelfHeight, h + 1);
    ++m_atlasVersion;
    return g;
}

float Font::kerning(const Glyph& a, const Glyph& b) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&info(m_info), a.index, b.index)) *
           m_scale / kBakePixels;
}

template <class F> float Font::walk(std::u32string_view line, F&& place) {
    float pen = 0.0f;
    const Glyph* previous = nullptr;
    for (char32_t c : line) {
        const Glyph* g = glyph(c);
        if (!g)
            g = glyph(U'?'); // something to show where the font has nothing
        if (!g)
            continue;
        if (previous)
            pen += kerning(*previous, *g);
        place(*g, pen);
        pen += g->advance;
        previous = g;
    }
    return pen;
}

float Font::measure(std::u32string_view line) {
    return walk(line, [](const Glyph&, float) {});
}

// The width is in ems, and 0 turns wrapping off. Empty text still gives one empty line, and a
// trailing newline adds another, so the result is never empty.
std::vector<std::u32string> Font::breakLines(std::u32string_view text, float width) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string_view paragraph = text.substr(start, end - start);
        // Greedy wrapping: take words while they fit, always at least one.
        while (width > 0.0f && measure(paragraph) > width) {
            // The last space whose preceding text still fits. The first space is accepted even
            // when its word is too wide, so each pass removes something; a single word wider than
            // the box overflows unbroken.
            std::size_t cut = std::u32string_view::npos;
            for (std::size_t space = paragraph.find(U' '); space != std::u32string_view::npos;
                 space = paragraph.find(U' ', space + 1)) {
                if (measure(paragraph.substr(0, space)) > width && cut != std::u32string_view::npos)
                    break;
                cut = space;
            }
            if (cut == std::u32string_view::npos)
                break;
            lines.emplace_back(paragraph.substr(0, cut));
            paragraph.remove_prefix(cut + 1);
        }
        lines.emplace_back(paragraph);
        start = end + 1;
    }
    return lines;
}

// Box and texture rectangle shrink by the same 4 bake pixels, so the glyph keeps its scale. At
// size 32 each side moves in by 4 / 64 * 32 = 2 units.
void Font::tighten(GlyphQuad& quad, float size) {
    constexpr float inset = static_cast<float>(kPadding - kTightPadding);
    const glm::vec2 by(inset / kBakePixels * size);
    const glm::vec2 uvBy(inset / static_cast<float>(kAtlasSize));
    quad.min += by;
    quad.max -= by;
    quad.uvMin += uvBy;
    quad.uvMax -= uvBy;
}

std::vector<GlyphQuad> Font::layout(std::string_view utf8, const TextLayoutOptions& options) {
    return layout(decodeUtf8(utf8), options);
}

std::vector<GlyphQuad> Font::layout(std::u32string_view text, const TextLayoutOptions& o) {
    const float boxWidth = o.boxMax.x - o.boxMin.x;
    const std::vector<std::u32string> lines =
        breakLines(text, o.wrap && boxWidth > 0.0f ? boxWidth / o.size : 0.0f);
    // The first line counts its full height and each further one a line advance: two lines at size
    // 10 make 21.8. Centred in a box from 0 to 100, the block's top is at 60.9.
    const float block = (1.0f + kLineAdvance * static_cast<float>(lines.size() - 1)) * o.size;
    float top = o.boxMax.y;
    if (o.alignV == TextAlignV::Middle)
        top = (o.boxMin.y + o.boxMax.y + block) * 0.5f;
    else if (o.alignV == TextAlignV::Bottom)
        top = o.boxMin.y + block;

    std::vector<GlyphQuad> quads;
    glm::vec2 pen{0.0f, top - m_ascent * o.size};
    for (const std::u32string& line : lines) {
        const float width = measure(line) * o.size;
        pen.x = o.alignH == TextAlignH::Left    ? o.boxMin.x
                : o.alignH == TextAlignH::Right ? o.boxMax.x - width
                                                : (o.boxMin.x + o.boxMax.x - width) * 0.5f;
        walk(line, [&](const Glyph& g, float x) {
            if (g.size.x <= 0.0f)
                return;
            const glm::vec2 min = glm::vec2(pen.x + x * o.size, pen.y) + g.offset * o.size;
            quads.push_back({min, min + g.size * o.size, g.uvMin, g.uvMax});
            if (o.tight)
                tighten(quads.back(), o.size);
        });
        pen.y -= kLineAdvance * o.size;
    }
    return quads;
}

} // namespace engine
