#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A glyph placed by a layout: its box in layout units (y up) and its atlas rectangle.
struct GlyphQuad {
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 uvMin;
    glm::vec2 uvMax;
};

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct TextLayoutOptions {
    // Height of a line (ascent to descent), in layout units.
    float size = 1.0f;
    // The box the text is aligned in, in layout units (y up); a zero box aligns on a point.
    glm::vec2 boxMin{0.0f};
    glm::vec2 boxMax{0.0f};
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    // Breaks lines between words to fit the box's width.
    bool wrap = false;
    // Each glyph's quad reaches only Font::kTightPadding bake pixels past the outline's box
    // instead of the whole field around it: fewer pixels to shade and to redraw when it moves.
    // The same picture wherever the glyph is drawn at least 32 screen pixels an em (half its
    // bake size); smaller, its smoothed edge reaches farther and would be cut.
    bool tight = false;
    bool operator==(const TextLayoutOptions&) const = default;
};

// A TrueType font with a distance-field glyph atlas, so one atlas draws crisp text at any
// size and pixel density. Glyphs are baked into the atlas the first time they are asked for;
// atlasVersion() changes when the atlas does, so a backend knows to upload it again.
class Font {
public:
    struct Glyph {
        glm::vec2 uvMin;
        glm::vec2 uvMax;
        glm::vec2 offset; // bottom-left of the glyph's box from the pen, in ems
        glm::vec2 size;   // in ems
        float advance;    // in ems
        int index;        // the font's own glyph number
    };

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    Font(Font&&) = default;
    Font& operator=(Font&&) = default;

    // Null (and a logged reason) when the file is missing or not a font.
    [[nodiscard]] static std::optional<Font> load(const std::string& path);
    // The largest font file read: the shipped bold face is under 1 MB.
    static constexpr std::size_t kMaxFileBytes = 32u << 20;

    // Null when the font has no such glyph (and it is not a space).
    [[nodiscard]] const Glyph* glyph(char32_t codepoint);
    [[nodiscard]] bool hasGlyph(char32_t codepoint) const;
    // Ascent and descent in ems (ascent - descent = 1).
    [[nodiscard]] float ascent() const { return m_ascent; }
    [[nodiscard]] float descent() const { return m_descent; }

    [[nodiscard]] std::vector<GlyphQuad> layout(std::string_view utf8,
                                                const TextLayoutOptions& options);
    [[nodiscard]] std::vector<GlyphQuad> layout(std::u32string_view text,
                                                const TextLayoutOptions& options);
    // Width of one line of text at size 1.
    [[nodiscard]] float measure(std::u32string_view line);

    // Bake pixels of field around a glyph's outline box in the atlas, and in a tight quad.
    static constexpr int kPadding = 6;
    static constexpr int kTightPadding = 2;

    [[nodiscard]] int atlasSize() const { return kAtlasSize; }
    [[nodiscard]] const std::vector<std::uint8_t>& atlas() const { return m_atlas; }
    [[nodiscard]] std::uint64_t atlasVersion() const { return m_atlasVersion; }

private:
    static constexpr int kAtlasSize = 1024;

    Font() = default;
    [[nodiscard]] std::optional<Glyph> bake(char32_t codepoint);
    // The glyph's distance field from its filled shape, and its box in bake pixels (y down).
    [[nodiscard]] std::vector<unsigned char> fieldOf(int index, int& w, int& h, int& xoff,
                                                     int& yoff) const;
    [[nodiscard]] float kerning(const Glyph& a, const Glyph& b) const;
    // Cuts a glyph's quad, laid out at the given size, to kTightPadding around its outline.
    static void tighten(GlyphQuad& quad, float size);
    // Calls place(glyph, pen x in ems) along one line; returns the line's width in ems.
    template <class F> float walk(std::u32string_view line, F&& place);
    [[nodiscard]] std::vector<std::u32string> breakLines(std::u32string_view text, float width);

    std::vector<unsigned char> m_data;
    std::vector<unsigned char> m_info; // stbtt_fontinfo, kept opaque so no stb header leaks
    float m_scale = 1.0f;              // font units -> bake pixels
    float m_ascent = 0.8f;
    float m_descent = -0.2f;
    std::vector<std::uint8_t> m_atlas;
    std::uint64_t m_atlasVersion = 1;
    glm::ivec2 m_shelf{0, 0};
    int m_shelfHeight = 0;
    std::unordered_map<char32_t, std::optional<Glyph>> m_glyphs;
};

} // namespace engine
