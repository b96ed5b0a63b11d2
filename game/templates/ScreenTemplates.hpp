#pragma once

namespace engine {
class TemplateRegistry;
}

// Registers the screen templates under the names the GUI configuration lists (again is
// harmless).
class ScreenTemplates {
public:
    static void Register(engine::TemplateRegistry& templates);
};
