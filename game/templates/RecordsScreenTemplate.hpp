#pragma once

namespace engine {
class SceneObject;
}

// The records panel: five lines of records and a close button, over the pause panel.
class RecordsScreenTemplate {
public:
    static constexpr const char* Name = "RecordsScreen";
    static constexpr int SortOrder = 260;

    static void Build(engine::SceneObject& root);
};
