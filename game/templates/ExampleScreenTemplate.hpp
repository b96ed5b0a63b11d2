#pragma once

namespace engine {
class SceneObject;
}

// A small screen for trying the screen flow by hand: a card with a close button.
class ExampleScreenTemplate {
public:
    static constexpr const char* Name = "ExampleScreen";
    static constexpr int SortOrder = 300;

    static void Build(engine::SceneObject& root);
};
