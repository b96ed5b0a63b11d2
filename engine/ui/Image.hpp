#pragma once

#include "engine/ui/Graphic.hpp"

namespace engine {

// A filled rect, with rounded corners when cornerRadius (pixels) is above zero. It catches
// pointer hits by default, so it blocks taps on whatever lies behind it.
class Image : public Graphic {
public:
    static constexpr KindBits<Image> kKinds{Graphic::kKinds | ComponentKind::kImage};

    Image() : Graphic(kKinds, true) {}

    [[nodiscard]] float cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(float pixels) { m_cornerRadius = pixels; }

private:
    float m_cornerRadius = 0.0f;
};

} // namespace engine
