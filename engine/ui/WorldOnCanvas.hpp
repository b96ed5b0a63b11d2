#pragma once

#include "engine/core/Component.hpp"

namespace engine {

// Marks an object of the world that belongs to a canvas (a screen's figure, standing in front
// of the board): the canvas draws it and its subtree in this object's place among its
// graphics, projected by the main camera and faded by the canvas groups above it, so it shows
// and dims with its screen. The world pass leaves everything under a canvas alone.
class WorldOnCanvas : public Component {
public:
    static constexpr KindBits<WorldOnCanvas> kKinds{ComponentKind::kWorldOnCanvas};

    WorldOnCanvas() : Component(kKinds) {}
};

} // namespace engine
