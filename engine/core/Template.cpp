/*
 * Looks builders up by name along a chain of registries: a registry's own map first, then its
 * starter's, until one has no starter.
 */
#include "engine/core/Template.hpp"

#include "engine/context/Context.hpp"

#include <stdexcept>

namespace engine {

TemplateRegistry& TemplateRegistry::global() {
    return Context::current().get<TemplateRegistry>();
}

// The starter is kept as a plain pointer, so the parent context's registry must outlive this one;
// a context without a parent ends the chain.
TemplateRegistry::TemplateRegistry(Context& context)
    : m_starter(context.parent() ? &context.parent()->get<TemplateRegistry>() : nullptr) {}

void TemplateRegistry::add(std::string name, Template builder) {
    // Adding a name again replaces its builder.
    m_templates[std::move(name)] = std::move(builder);
}

bool TemplateRegistry::contains(std::string_view name) const {
    return find(name) != nullptr;
}

const Template& TemplateRegistry::get(std::string_view name) const {
    if (const Template* found = find(name))
        return *found;
    throw std::out_of_range("TemplateRegistry::get: no template named \"" + std::string(name) +
                            "\"; register it with TemplateRegistry::add first");
}

const Template* TemplateRegistry::find(std::string_view name) const {
    const auto it = m_templates.find(name);
    if (it != m_templates.end())
        return &it->second;
    return m_starter ? m_starter->find(name) : nullptr;
}

} // namespace engine
