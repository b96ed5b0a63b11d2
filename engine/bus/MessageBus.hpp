#pragma once

#include "engine/bus/BusArg.hpp"
#include "engine/core/TypeName.hpp"

#include <array>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// Publish/subscribe by event name with zero to three typed payload arguments. Listeners are
// (object, member function) pairs called synchronously in the order they were added. Every
// listener and broadcast of one name must use the same payload types; a mismatch throws
// std::logic_error naming the event and both type lists.
class MessageBus {
public:
    using Recorder = std::function<void(std::string_view name, std::vector<BusArg> args)>;

    template <class T, class... Args>
    void addListener(std::string_view name, T* object, void (T::*method)(Args...)) {
        Channel& ch = channel<std::decay_t<Args>...>(name, "addListener");
        Listener l{identity(object), keyOf(method), [object, method](const void* args) {
                       std::apply([&](const auto&... a) { (object->*method)(a...); },
                                  *static_cast<const std::tuple<std::decay_t<Args>...>*>(args));
                   }};
        // A broadcast may be walking the list (and running one of its callbacks): new
        // listeners wait beside it until no broadcast runs.
        if (m_depth > 0) {
            ch.added.push_back(std::move(l));
            m_dirty = true;
        } else {
            ch.listeners.push_back(std::move(l));
        }
    }

    template <class T, class... Args>
    void removeListener(std::string_view name, T* object, void (T::*method)(Args...)) {
        const auto it = m_channels.find(name);
        if (it == m_channels.end())
            return;
        const MethodKey key = keyOf(method);
        for (auto* list : {&it->second.listeners, &it->second.added})
            for (Listener& l : *list)
                if (l.object == identity(object) && l.key == key && !l.removed) {
                    l.removed = true;
                    m_dirty = true;
                    sweep();
                    return;
                }
    }

    // Drops every listener of an object (used when it is destroyed).
    template <class T> void removeAll(const T* object) { removeAllOf(identity(object)); }

    template <class... Args> void broadcast(std::string_view name, const Args&... args) {
        if (m_recorder)
            m_recorder(name, std::vector<BusArg>{busArg(args)...});
        const auto it = m_channels.find(name);
        if (it == m_channels.end())
            return;
        check<std::decay_t<Args>...>(it->second, name, "broadcast");
        const std::tuple<std::decay_t<Args>...> packed(args...);
        ++m_depth;
        // Listeners added during the broadcast wait for the next one.
        auto& listeners = it->second.listeners;
        for (std::size_t i = 0, n = listeners.size(); i < n; ++i)
            if (!listeners[i].removed)
                listeners[i].call(&packed);
        --m_depth;
        sweep();
    }

    [[nodiscard]] std::size_t listenerCount(std::string_view name) const;
    void setRecorder(Recorder recorder) { m_recorder = std::move(recorder); }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Listener {
        const void* object;
        MethodKey key;
        std::function<void(const void*)> call;
        bool removed = false;
    };
    struct Channel {
        std::type_index signature;
        std::string types;
        std::vector<Listener> listeners;
        std::vector<Listener> added; // during a broadcast
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    // The most-derived address, so that an object is the same listener whichever base class
    // pointer names it.
    template <class T> static const void* identity(const T* object) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(object);
        else
            return object;
    }

    void removeAllOf(const void* object);

    template <class M> static MethodKey keyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    template <class... Args> Channel& channel(std::string_view name, const char* what) {
        auto it = m_channels.find(name);
        if (it == m_channels.end())
            it = m_channels
                     .emplace(std::string(name),
                              Channel{typeid(std::tuple<Args...>), typeList<Args...>(), {}, {}})
                     .first;
        check<Args...>(it->second, name, what);
        return it->second;
    }

    template <class... Args>
    static void check(const Channel& ch, std::string_view name, const char* what) {
        if (ch.signature != typeid(std::tuple<Args...>))
            throw std::logic_error("MessageBus::" + std::string(what) + ": event \"" +
                                   std::string(name) + "\" carries " + ch.types + ", not " +
                                   typeList<Args...>());
    }

    void sweep();

    std::unordered_map<std::string, Channel, Hash, std::equal_to<>> m_channels;
    Recorder m_recorder;
    int m_depth = 0;
    bool m_dirty = false;
};

} // namespace engine
