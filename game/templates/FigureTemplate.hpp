#pragma once

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

// The little character that cheers on the win screen: a round head with hair, a dress, arms
// and legs of flat rounded shapes, drawn in the world in front of the board. Its animator's
// "State" picks the pose: 0 stands still, 1 waves (the tutorial), 2 cheers (a win).
class FigureTemplate {
public:
    static constexpr int IdleState = 0;
    static constexpr int WaveState = 1;
    static constexpr int CheerState = 2;

    // Builds the figure into root, about `height` world units tall, and returns its animator.
    static engine::Animator& Build(engine::SceneObject& root, float height);
};
