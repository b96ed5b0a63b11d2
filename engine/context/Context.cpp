#include "engine/context/Context.hpp"

#include <algorithm>

namespace engine {

namespace {
thread_local Context* t_current = nullptr;
} // namespace

Context::Context(Context* parent) : m_parent(parent) {}

Context::~Context() {
    while (!m_slots.empty())
        m_slots.pop_back();
}

Context& Context::current() {
    if (t_current)
        return *t_current;
    // Made on first use and kept to the end of the process, like the code that uses it.
    static Context outside(nullptr);
    return outside;
}

void* Context::lookUp(const void* kind) const {
    const auto it = std::find_if(m_slots.begin(), m_slots.end(),
                                 [kind](const Slot& s) { return s.kind == kind; });
    return it == m_slots.end() ? nullptr : it->value.get();
}

void* Context::add(const void* kind, Owned value) {
    m_slots.push_back({kind, std::move(value)});
    return m_slots.back().value.get();
}

Context::Scope::Scope(Context& context) : m_previous(t_current) {
    t_current = &context;
}

Context::Scope::~Scope() {
    t_current = m_previous;
}

} // namespace engine
