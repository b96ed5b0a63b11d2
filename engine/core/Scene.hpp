#pragma once

#include "engine/context/Context.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/time/Time.hpp"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Container;
class InputSystem;
class MessageBus;
class Platform;
class PhysicsWorld;
class Random;
class TweenManager;

// One running game: the object hierarchy, the frame loop and the per-game services (time,
// routines, message bus, tweens, physics, input) and the game's context (see Context), which
// is current while the scene runs its objects' code. Several scenes can live in one process.
//
// A frame: input -> fixed physics steps due -> onStart/onUpdate -> routines due -> tweens ->
// deferred destruction. Rendering is the platform's business after the frame.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] Context& context() { return m_context; }
    [[nodiscard]] const Context& context() const { return m_context; }
    // The game's generator and templates, which live in its context.
    [[nodiscard]] Random& random();
    [[nodiscard]] TemplateRegistry& templates();
    // Tells this scene from every other one of the process, as long as it runs.
    [[nodiscard]] std::uint64_t serial() const { return m_serial; }
    [[nodiscard]] Time& time() { return m_time; }
    [[nodiscard]] const Time& time() const { return m_time; }
    [[nodiscard]] RoutineScheduler& routines() { return m_routines; }
    [[nodiscard]] MessageBus& bus() { return *m_bus; }
    [[nodiscard]] TweenManager& tweens() { return *m_tweens; }
    [[nodiscard]] PhysicsWorld& physics() { return *m_physics; }
    [[nodiscard]] InputSystem& input() { return *m_input; }

    // The device the game runs on (screen, safe area, data folder, haptics); set by the app.
    void setPlatform(Platform* platform) { m_platform = platform; }
    [[nodiscard]] Platform* platform() const { return m_platform; }

    // The container that injects objects created at run time (see Scene::instantiate).
    void setContainer(const Container* container) { m_container = container; }
    [[nodiscard]] const Container* container() const { return m_container; }

    // Builds the scene's objects with build(), runs onCreate on all of them, then install()
    // (the composition root binds its services), then injects and enables everything.
    void load(const std::function<void(Scene&)>& build,
              const std::function<void(Scene&)>& install = {});

    // An empty object, live at once (during load: part of the load).
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // A copy of a template. Its components are created, injected, passed to configure (for
    // factory arguments) and then enabled, all before this returns. The template's local
    // placement is kept under the parent.
    SceneObject& instantiate(const Template& t, SceneObject* parent = nullptr,
                             const std::function<void(SceneObject&)>& configure = {});
    SceneObject& instantiate(std::string_view templateName, SceneObject* parent = nullptr,
                             const std::function<void(SceneObject&)>& configure = {});

    // Deferred to the end of the frame.
    void destroy(SceneObject& object);
    void destroy(Component& component);
    // At once; a request from a routine of the object itself is deferred instead, since the
    // routine is still executing.
    void destroyImmediate(SceneObject& object);
    void destroyImmediate(Component& component);

    [[nodiscard]] bool isAlive(std::uint64_t objectId) const;
    [[nodiscard]] SceneObject* findObject(std::uint64_t objectId) const;
    [[nodiscard]] SceneObject* findObjectByName(std::string_view name) const;
    [[nodiscard]] std::size_t rootCount() const { return m_roots.size(); }
    [[nodiscard]] SceneObject& root(std::size_t index) const { return *m_roots[index]; }

    template <class T> [[nodiscard]] T* findComponent(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> findComponents(bool includeInactive = false) const;

    void frame(float unscaledDelta);
    // Seconds of unscaled time until the scene next needs a frame when no input arrives: 0
    // while anything moves (a tween, a routine waiting for a frame, a body, a component that
    // asked for one or whose onUpdate was switched on after the update pass), else the time to
    // the next timer (a routine's wait, a delayed call), or infinity when only input can change
    // anything. Asked after a frame.
    [[nodiscard]] double secondsUntilNextFrame() const;
    // Called during a frame by a component whose picture keeps changing (an animation that
    // plays, particles in flight): the next frame is needed at once.
    void requestFrame() { requestFrameIn(0.0); }
    // The same for a picture that next changes after this many seconds of unscaled time.
    void requestFrameIn(double seconds) {
        m_frameRequestedIn = seconds < m_frameRequestedIn ? seconds : m_frameRequestedIn;
    }
    void pause(bool paused);
    void quit();
    [[nodiscard]] bool quitting() const { return m_quitting; }

private:
    friend class SceneObject;
    friend class Component;

    static constexpr double kNoFrameRequested = std::numeric_limits<double>::infinity();

    void onComponentAttached(Component& c);
    void flush(std::vector<Component*>& batch, const std::function<void()>& afterCreate,
               const std::function<void()>& beforeEnable);
    void beginBatch() { ++m_batchDepth; }
    std::vector<Component*> endBatch();
    void queueStart(Component& c) { m_pendingStart.push_back(&c); }
    void registerObject(SceneObject& o) { m_live[o.id()] = &o; }
    void unregisterObject(SceneObject& o) { m_live.erase(o.id()); }
    std::unique_ptr<SceneObject> detach(SceneObject& object);
    void attachRoot(std::unique_ptr<SceneObject> object) { m_roots.push_back(std::move(object)); }
    void teardown(SceneObject& object);
    void teardown(Component& component);
    [[nodiscard]] bool executingIn(const SceneObject& object) const;
    void runStarts();
    void runUpdates();
    // Brings m_updaters up to date: drops the components that stopped updating, merges in the
    // ones that started.
    void refreshUpdaters();
    // Whether a component waits to join m_updaters with its onUpdate on.
    [[nodiscard]] bool updaterJoining() const;
    void updatingChanged(Component& c);
    void runFixedSteps();
    void processDeferred();
    template <class F> void forEachComponent(F&& f) const;

    // First, so that it outlives everything the objects' code may reach it from.
    Context m_context;
    const std::uint64_t m_serial;
    // Components are numbered in the order they join this scene; their updates run in it.
    std::uint64_t m_nextComponentId = 1;
    Time m_time;
    RoutineScheduler m_routines;
    std::unique_ptr<MessageBus> m_bus;
    std::unique_ptr<TweenManager> m_tweens;
    std::unique_ptr<PhysicsWorld> m_physics;
    std::unique_ptr<InputSystem> m_input;
    const Container* m_container = nullptr;
    Platform* m_platform = nullptr;

    std::vector<std::unique_ptr<SceneObject>> m_roots;
    std::unordered_map<std::uint64_t, SceneObject*> m_live;
    std::vector<Component*> m_components;
    // The components whose onUpdate runs, in m_components' order (by id). Changed between
    // passes only: joins wait in m_updaterJoins, a component that stops is dropped when
    // m_updatersLeft says one did.
    std::vector<Component*> m_updaters;
    std::vector<Component*> m_updaterJoins;
    bool m_updatersLeft = false;
    std::vector<Component*> m_pendingStart;
    std::vector<std::uint64_t> m_deferredObjects;
    std::vector<Component*> m_deferredComponents;
    std::vector<Component*> m_batch;
    int m_batchDepth = 0;
    double m_fixedAccumulator = 0.0;
    bool m_quitting = false;
    bool m_compactNeeded = false;
    double m_frameRequestedIn = kNoFrameRequested;
};

template <class F> void Scene::forEachComponent(F&& f) const {
    for (std::size_t i = 0, n = m_components.size(); i < n; ++i)
        if (Component* c = m_components[i])
            f(*c);
}

template <class T> T* Scene::findComponent(bool includeInactive) const {
    for (const auto& r : m_roots)
        if (T* t = r->getComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T> std::vector<T*> Scene::findComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& r : m_roots)
        for (T* t : r->getComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

} // namespace engine
