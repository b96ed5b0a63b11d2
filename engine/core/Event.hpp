#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks owned by one source (a button's click, an input action's phase). Each
// listener is filed under an owner, usually the object whose method it calls, so that the owner
// can take all of its listeners off again with one call. Listeners run in the order they were
// added. Adding or removing while the event is being invoked is safe: a listener removed during
// an invocation is not called any more, one added waits for the next invocation.
template <class... Args> class Event {
public:
    using Callback = std::function<void(Args...)>;

    void addListener(const void* owner, Callback callback) {
        m_listeners.push_back(Listener{owner, std::move(callback), false});
    }
    template <class T> void addListener(T* object, void (T::*method)(Args...)) {
        addListener(object, [object, method](Args... args) { (object->*method)(args...); });
    }

    // Drops every listener that owner added.
    void removeListener(const void* owner) {
        for (Listener& l : m_listeners)
            if (l.owner == owner)
                l.removed = true;
        sweep();
    }
    void clear() {
        for (Listener& l : m_listeners)
            l.removed = true;
        sweep();
    }

    [[nodiscard]] std::size_t listenerCount() const {
        return static_cast<std::size_t>(std::count_if(
            m_listeners.begin(), m_listeners.end(), [](const Listener& l) { return !l.removed; }));
    }

    void invoke(Args... args) {
        const Depth depth(*this);
        for (std::size_t i = 0, n = m_listeners.size(); i < n; ++i) {
            if (m_listeners[i].removed)
                continue;
            // A copy: the listener may add others, which can move the stored one.
            const Callback callback = m_listeners[i].callback;
            callback(args...);
        }
    }

private:
    struct Listener {
        const void* owner;
        Callback callback;
        bool removed;
    };

    // Keeps removal deferred while invoking, also when a listener throws.
    struct Depth {
        explicit Depth(Event& e) : event(e) { ++event.m_depth; }
        ~Depth() {
            --event.m_depth;
            event.sweep();
        }
        Event& event;
    };

    void sweep() {
        if (m_depth == 0)
            std::erase_if(m_listeners, [](const Listener& l) { return l.removed; });
    }

    std::vector<Listener> m_listeners;
    int m_depth = 0;
};

} // namespace engine
