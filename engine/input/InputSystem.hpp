#pragma once

namespace engine {

// Device state (mouse, primary touch, keyboard) and the input-action assets of one scene.
// The platform writes raw events between frames; update() turns them into this frame's edges
// and action events.
class InputSystem {
public:
    void update();
};

} // namespace engine
