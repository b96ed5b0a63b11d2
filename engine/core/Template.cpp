#include "engine/core/Template.hpp"

#include <stdexcept>

namespace engine {

TemplateRegistry& TemplateRegistry::global() {
    static TemplateRegistry registry;
    return registry;
}

void TemplateRegistry::add(std::string name, Template builder) {
    m_templates[std::move(name)] = std::move(builder);
}

bool TemplateRegistry::contains(std::string_view name) const {
    return m_templates.find(name) != m_templates.end();
}

const Template& TemplateRegistry::get(std::string_view name) const {
    const auto it = m_templates.find(name);
    if (it == m_templates.end())
        throw std::out_of_range("TemplateRegistry::get: no template named \"" + std::string(name) +
                                "\"; register it with TemplateRegistry::add first");
    return it->second;
}

} // namespace engine
