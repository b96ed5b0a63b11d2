#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// What one running game owns beside its objects: its random generator, its templates, its log
// sink, its cameras, and whatever the game keeps once per game (configuration, data folder,
// single instances). A scene owns one. Each kind of thing is a slot made on first use, so the
// engine need not know the game's kinds.
//
// Code that reads as if there were one of a thing (Random::global(), a configuration's
// Instance()) asks Context::current(): the context of the game whose code is running. A scene
// makes its context current while it runs its objects' code (a frame, loading, pausing,
// quitting, destroying), so two games can take turns in one process.
class Context {
public:
    // A context whose slots start from those of parent where a slot's kind says so (a new
    // game's log goes where its starter's goes, it reads the same assets folder unless told
    // otherwise). The parent must outlive it.
    explicit Context(Context* parent = &current());
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    // Slots go in the reverse order of their making.
    ~Context();

    // The context made current by the innermost Scope on this thread; outside any game, the
    // process's own (start-up, tools, tests of one class).
    [[nodiscard]] static Context& current();

    [[nodiscard]] Context* parent() const { return m_parent; }

    // The slot of kind T, made on first use: T(Context&) when T has that constructor (to start
    // from the parent's), else T().
    template <class T> [[nodiscard]] T& get();
    // The slot of kind T when it has been made; nullptr otherwise.
    template <class T> [[nodiscard]] T* find() const;
    // The parent's slot of kind T when it has been made, to start a slot from.
    template <class T> [[nodiscard]] const T* starter() const {
        return m_parent ? m_parent->find<T>() : nullptr;
    }

    // Makes a context current for its lifetime; the previous one is current again after it.
    class Scope {
    public:
        explicit Scope(Context& context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Context* m_previous;
    };

private:
    template <class T> static constexpr char kKind = 0;
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Slot {
        const void* kind;
        Owned value;
    };

    [[nodiscard]] void* lookUp(const void* kind) const;
    void* add(const void* kind, Owned value);

    Context* m_parent;
    std::vector<Slot> m_slots;
};

template <class T> T* Context::find() const {
    return static_cast<T*>(lookUp(&kKind<T>));
}

template <class T> T& Context::get() {
    if (T* found = find<T>())
        return *found;
    const auto destroy = [](void* p) { delete static_cast<T*>(p); };
    Owned made(nullptr, destroy);
    if constexpr (std::is_constructible_v<T, Context&>)
        made.reset(new T(*this));
    else
        made.reset(new T());
    return *static_cast<T*>(add(&kKind<T>, std::move(made)));
}

} // namespace engine
