#include "engine/bus/MessageBus.hpp"

#include <algorithm>

namespace engine {

void MessageBus::removeAllOf(const void* object) {
    for (auto& [name, ch] : m_channels)
        for (Listener& l : ch.listeners)
            if (l.object == object && !l.removed) {
                l.removed = true;
                m_dirty = true;
            }
    sweep();
}

std::size_t MessageBus::listenerCount(std::string_view name) const {
    const auto it = m_channels.find(name);
    if (it == m_channels.end())
        return 0;
    return static_cast<std::size_t>(std::count_if(it->second.listeners.begin(),
                                                  it->second.listeners.end(),
                                                  [](const Listener& l) { return !l.removed; }));
}

void MessageBus::sweep() {
    // Removal during a broadcast only marks the listener; the list shrinks once no broadcast
    // is walking it.
    if (m_depth > 0 || !m_dirty)
        return;
    for (auto& [name, ch] : m_channels)
        std::erase_if(ch.listeners, [](const Listener& l) { return l.removed; });
    m_dirty = false;
}

} // namespace engine
