#pragma once

#include "engine/ui/Graphic.hpp"

#include <string>

namespace engine {

// A label drawn inside its rect. It lets pointer hits through by default, so a label on a button
// does not stand between the finger and the button.
class Text : public Graphic {
public:
    enum class HorizontalAlignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };

    static constexpr KindBits<Text> kKinds{Graphic::kKinds | ComponentKind::kText};

    Text() : Graphic(kKinds, false) {}

    [[nodiscard]] const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }
    [[nodiscard]] float fontSize() const { return m_fontSize; }
    void setFontSize(float pixels) { m_fontSize = pixels; }
    [[nodiscard]] HorizontalAlignment horizontalAlignment() const { return m_horizontal; }
    [[nodiscard]] VerticalAlignment verticalAlignment() const { return m_vertical; }
    void setAlignment(HorizontalAlignment h, VerticalAlignment v) {
        m_horizontal = h;
        m_vertical = v;
    }
    // Wrapped text breaks lines at the rect's width; unwrapped text runs on past it.
    [[nodiscard]] bool wrap() const { return m_wrap; }
    void setWrap(bool on) { m_wrap = on; }
    [[nodiscard]] bool bold() const { return m_bold; }
    void setBold(bool on) { m_bold = on; }

private:
    std::string m_text;
    float m_fontSize = 36.0f;
    HorizontalAlignment m_horizontal = HorizontalAlignment::Center;
    VerticalAlignment m_vertical = VerticalAlignment::Middle;
    bool m_wrap = true;
    bool m_bold = false;
};

} // namespace engine
