/*
 * Handles listeners without knowing their payload types. Removal marks a listener, and sweep
 * erases it once no broadcast is running, so a callback may remove listeners, itself included,
 * without shifting the list being walked.
 */
#include "engine/bus/MessageBus.hpp"

#include <algorithm>

namespace engine {

void MessageBus::removeAllOf(const void* object) {
    for (auto& [name, ch] : m_channels)
        for (auto* list : {&ch.listeners, &ch.added})
            for (Listener& l : *list)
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
    const auto live = [](const std::vector<Listener>& list) {
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [](const Listener& l) { return !l.removed; }));
    };
    // Counts waiting listeners too, though the running broadcast will not call them.
    return live(it->second.listeners) + live(it->second.added);
}

void MessageBus::sweep() {
    // Removal during a broadcast only marks the listener, and additions wait in `added`; the
    // list changes once no broadcast is walking it.
    if (m_depth > 0 || !m_dirty)
        return;
    for (auto& [name, ch] : m_channels) {
        std::erase_if(ch.listeners, [](const Listener& l) { return l.removed; });
        for (Listener& l : ch.added)
            if (!l.removed)
                ch.listeners.push_back(std::move(l));
        ch.added.clear();
    }
    m_dirty = false;
}

} // namespace engine
