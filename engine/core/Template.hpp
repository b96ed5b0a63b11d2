#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// A template is what an editor would have saved as a prefab: a builder that fills an empty
// root object with children and components. Builders are registered by name so that data
// assets can name them.
using Template = std::function<void(SceneObject& root)>;

class TemplateRegistry {
public:
    // The registry of the running program; builders are plain functions, so one is enough.
    static TemplateRegistry& global();

    void add(std::string name, Template builder);
    [[nodiscard]] bool contains(std::string_view name) const;
    // Throws std::out_of_range naming the template when it is not registered.
    [[nodiscard]] const Template& get(std::string_view name) const;

private:
    std::map<std::string, Template, std::less<>> m_templates;
};

} // namespace engine
