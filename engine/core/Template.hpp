#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Context;
class SceneObject;

// A template is what an editor would have saved as a prefab: a builder that fills an empty
// root object with children and components. Builders are registered by name so that data
// assets can name them.
using Template = std::function<void(SceneObject& root)>;

// The templates a game knows: its own, and those of the code that started it (registered
// before the game, as the program's start-up does).
class TemplateRegistry {
public:
    // The running game's registry (see Context::current).
    static TemplateRegistry& global();

    TemplateRegistry() = default;
    explicit TemplateRegistry(Context& context);

    // Registers in this registry only; a name registered here hides the starter's.
    void add(std::string name, Template builder);
    [[nodiscard]] bool contains(std::string_view name) const;
    // Throws std::out_of_range naming the template when it is not registered.
    [[nodiscard]] const Template& get(std::string_view name) const;

private:
    [[nodiscard]] const Template* find(std::string_view name) const;

    std::map<std::string, Template, std::less<>> m_templates;
    const TemplateRegistry* m_starter = nullptr;
};

} // namespace engine
