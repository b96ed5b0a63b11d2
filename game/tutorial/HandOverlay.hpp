#pragma once

namespace engine {
class Scene;
}

class UA_Hand;

// Puts a pointing hand over everything in a running scene, following the mouse, for screen
// recordings of play: the hand glyphs of the game's font, dark lines over a pale fill, its
// fingertip at the pointer. It is shown at once; H hides or shows it, F stops or resumes the
// following. It never catches taps. Returns the hand so that a caller can change its keys or
// poses.
UA_Hand& addHandOverlay(engine::Scene& scene);
