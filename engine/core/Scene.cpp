/*
 * Runs one game: it owns the object tree, takes attached components through their lifecycle, and
 * drives input, physics, updates, routines and tweens from frame(). New components gather in a
 * batch, which flush() creates, injects and enables phase by phase; they join the update list at
 * the next refreshUpdaters(). The work lists hold plain pointers into the tree, so teardown()
 * nulls a dying component's entries instead of erasing them, and the loops skip the holes.
 * Requests made through destroy() wait for processDeferred(), near the end of the frame.
 */
#include "engine/core/Scene.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Random.hpp"
#include "engine/inject/Container.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <atomic>
#include <utility>

namespace engine {

namespace {
// More fixed steps than this in one frame means the game cannot keep up; drop the rest
// rather than spiral.
constexpr int kMaxFixedStepsPerFrame = 8;

// Relaxed order is enough: the atomic add alone makes the numbers distinct, and no other data is
// published with them. Serials start at 1.
std::uint64_t nextSceneSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

// Members are built in the order the class declares them, so m_time exists before m_routines takes
// it. The tweens and physics receive a scene whose later members are not built yet, so their
// constructors must not use those.
Scene::Scene()
    : m_serial(nextSceneSerial()), m_routines(m_time), m_bus(std::make_unique<MessageBus>()),
      m_tweens(std::make_unique<TweenManager>(*this)),
      m_physics(std::make_unique<PhysicsWorld>(*this)), m_input(std::make_unique<InputSystem>()) {}

Scene::~Scene() {
    // Makes this game's context current, so that destroy hooks calling Context::current(), as
    // Random::global() does, reach this scene's services.
    Context::Scope scope(m_context);
    // Tear down while the services still exist, roots last-created first.
    while (!m_roots.empty())
        destroyImmediate(*m_roots.back());
}

Random& Scene::random() {
    return m_context.get<Random>();
}

TemplateRegistry& Scene::templates() {
    return m_context.get<TemplateRegistry>();
}

void Scene::load(const std::function<void(Scene&)>& build,
                 const std::function<void(Scene&)>& install) {
    Context::Scope scope(m_context);
    beginBatch();
    build(*this);
    std::vector<Component*> batch = endBatch();
    flush(batch,
          [&] {
              if (install)
                  install(*this);
          },
          {});
}

// The object is owned through a unique_ptr, so the reference, the pointer in m_live and the parent
// link stay valid when the owning vector grows.
SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    registerObject(ref);
    if (parent) {
        ref.m_parent = parent;
        parent->m_children.push_back(std::move(object));
    } else {
        m_roots.push_back(std::move(object));
    }
    return ref;
}

SceneObject& Scene::instantiate(const Template& t, SceneObject* parent,
                                const std::function<void(SceneObject&)>& configure) {
    Context::Scope scope(m_context);
    beginBatch();
    // The template fills in this new object, already placed under its parent. Components it
    // attaches only gather in the batch until flush() below.
    SceneObject& root = createObject("Object", parent);
    t(root);
    std::vector<Component*> batch = endBatch();
    flush(batch, {}, [&] {
        if (configure)
            configure(root);
    });
    return root;
}

SceneObject& Scene::instantiate(std::string_view templateName, SceneObject* parent,
                                const std::function<void(SceneObject&)>& configure) {
    return instantiate(templates().get(templateName), parent, configure);
}

// Only the outermost batch hands over its components. With an instantiate inside the build of a
// load, the depth goes from 2 to 1 and the inner call gets an empty vector; its components stay in
// m_batch for the outer flush, while the inner flush still calls its own callbacks.
std::vector<Component*> Scene::endBatch() {
    --m_batchDepth;
    if (m_batchDepth > 0)
        return {};
    std::vector<Component*> batch;
    batch.swap(m_batch);
    return batch;
}

void Scene::onComponentAttached(Component& c) {
    Context::Scope scope(m_context);
    // Ids only grow, so appending keeps m_components sorted by id, the order the updates follow.
    c.m_id = m_nextComponentId++;
    m_components.push_back(&c);
    // Queued whether or not it updates; refreshUpdaters() drops the ones with m_updates off.
    m_updaterJoins.push_back(&c);
    if (m_batchDepth > 0) {
        m_batch.push_back(&c);
        return;
    }
    std::vector<Component*> one{&c};
    flush(one, {}, {});
}

// Each phase finishes for the whole batch before the next begins, so a component being injected or
// enabled finds its batch mates already created. The batch is a vector of the caller's, so
// components attached by these hooks do not change it; they go through a batch or flush of their
// own.
void Scene::flush(std::vector<Component*>& batch, const std::function<void()>& afterCreate,
                  const std::function<void()>& beforeEnable) {
    for (Component* c : batch)
        c->runCreate();
    if (afterCreate)
        afterCreate();
    // Read only after afterCreate, so a container that load's install step sets already injects
    // this same batch.
    if (m_container)
        for (Component* c : batch)
            c->runInject(*m_container);
    if (beforeEnable)
        beforeEnable();
    for (Component* c : batch)
        c->refreshEnabled();
}

bool Scene::isAlive(std::uint64_t objectId) const {
    return m_live.count(objectId) != 0;
}

SceneObject* Scene::findObject(std::uint64_t objectId) const {
    const auto it = m_live.find(objectId);
    return it == m_live.end() ? nullptr : it->second;
}

SceneObject* Scene::findObjectByName(std::string_view name) const {
    for (const auto& r : m_roots) {
        if (r->name() == name)
            return r.get();
        if (SceneObject* d = r->findDescendant(name))
            return d;
    }
    return nullptr;
}

void Scene::destroy(SceneObject& object) {
    if (object.m_pendingDestroy)
        return;
    object.m_pendingDestroy = true;
    // Kept by id, not by pointer: if a parent is destroyed first and frees this object, the later
    // lookup finds nothing and the request lapses.
    m_deferredObjects.push_back(object.id());
}

void Scene::destroy(Component& component) {
    if (component.m_pendingDestroy)
        return;
    component.m_pendingDestroy = true;
    m_deferredComponents.push_back(&component);
}

bool Scene::executingIn(const SceneObject& object) const {
    for (const auto& c : object.m_components)
        if (m_routines.isExecuting(*c))
            return true;
    for (const auto& child : object.m_children)
        if (executingIn(*child))
            return true;
    return false;
}

// Takes the object out of its parent's list, or the roots, and passes ownership to the caller. It
// must be in that list, as the search result is used unchecked.
std::unique_ptr<SceneObject> Scene::detach(SceneObject& object) {
    auto& list = object.m_parent ? object.m_parent->m_children : m_roots;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    object.m_parent = nullptr;
    return owned;
}

void Scene::destroyImmediate(SceneObject& object) {
    Context::Scope scope(m_context);
    // The whole subtree is checked, since freeing the object would also free a descendant whose
    // routine is on the call stack.
    if (executingIn(object)) {
        destroy(object);
        return;
    }
    // Teardown comes before detaching, so destroy hooks still see the object under its parent.
    teardown(object);
    std::unique_ptr<SceneObject> owned = detach(object);
    // owned goes out of scope here: children and components are freed with it.
}

void Scene::teardown(SceneObject& object) {
    // Children go first, and the object leaves m_live last: while its own components' hooks run,
    // isAlive() is still true for it but already false for the children torn down here.
    for (std::size_t i = 0; i < object.m_children.size(); ++i)
        teardown(*object.m_children[i]);
    for (const auto& c : object.m_components)
        teardown(*c);
    m_tweens->onObjectDestroyed(object);
    unregisterObject(object);
}

void Scene::teardown(Component& component) {
    // The hook runs before the lists are cleared, so entries it adds for this component are nulled
    // too.
    component.runDestroy();
    m_bus->removeAll(&component);
    for (auto& c : m_components)
        if (c == &component)
            c = nullptr;
    for (auto& c : m_pendingStart)
        if (c == &component)
            c = nullptr;
    std::replace(m_updaters.begin(), m_updaters.end(), &component,
                 static_cast<Component*>(nullptr));
    std::replace(m_updaterJoins.begin(), m_updaterJoins.end(), &component,
                 static_cast<Component*>(nullptr));
    // Forces the next refreshUpdaters() to remove the null left above before it compares ids.
    m_updatersLeft = true;
    for (auto& c : m_deferredComponents)
        if (c == &component)
            c = nullptr;
    m_compactNeeded = true;
}

void Scene::destroyImmediate(Component& component) {
    Context::Scope scope(m_context);
    if (m_routines.isExecuting(component)) {
        destroy(component);
        return;
    }
    teardown(component);
    auto& list = component.m_object->m_components;
    list.erase(std::find_if(list.begin(), list.end(),
                            [&](const auto& p) { return p.get() == &component; }));
}

void Scene::runStarts() {
    // Starts queued while starting (a start that creates objects) run in the same pass.
    for (std::size_t i = 0; i < m_pendingStart.size(); ++i)
        if (Component* c = m_pendingStart[i])
            c->runStart();
    m_pendingStart.clear();
}

void Scene::updatingChanged(Component& c) {
    if (c.m_updates)
        m_updaterJoins.push_back(&c);
    else
        m_updatersLeft = true;
}

bool Scene::updaterJoining() const {
    // Switched on after the update pass (particles played by a routine or a tween's callback):
    // its onUpdate has not run yet, so it has had no chance to ask for the frame it needs.
    return std::any_of(m_updaterJoins.begin(), m_updaterJoins.end(),
                       [](const Component* c) { return c && c->m_updates; });
}

void Scene::refreshUpdaters() {
    // This pass must precede the merge, because byId dereferences its arguments and nulls may be
    // in the list. Clearing m_listed lets a dropped component join again later.
    if (std::exchange(m_updatersLeft, false))
        std::erase_if(m_updaters, [](Component* c) {
            if (c && c->m_updates)
                return false;
            if (c)
                c->m_listed = false;
            return true;
        });
    if (m_updaterJoins.empty())
        return;
    const auto joined = static_cast<std::ptrdiff_t>(m_updaters.size());
    // m_listed prevents duplicates: a component switched off and on between passes is still in
    // m_updaters and also waits here, and must not be added twice.
    for (Component* c : m_updaterJoins)
        if (c && c->m_updates && !std::exchange(c->m_listed, true))
            m_updaters.push_back(c);
    m_updaterJoins.clear();
    const auto byId = [](const Component* a, const Component* b) { return a->m_id < b->m_id; };
    // Joins arrive in the order they were switched on, so the new tail is sorted by id and then
    // merged into the part already in order. With 2, 7 listed and 5, 3 joining, the tail becomes
    // 3, 5 and the result 2, 3, 5, 7.
    std::sort(m_updaters.begin() + joined, m_updaters.end(), byId);
    std::inplace_merge(m_updaters.begin(), m_updaters.begin() + joined, m_updaters.end(), byId);
}

void Scene::runUpdates() {
    refreshUpdaters();
    // Components made during the pass wait for the next frame, as they are not in the list.
    for (std::size_t i = 0, n = m_updaters.size(); i < n; ++i) {
        Component* c = m_updaters[i];
        if (c && c->m_started && c->m_effectiveEnabled)
            c->runUpdate();
    }
}

void Scene::runFixedSteps() {
    m_fixedAccumulator += m_time.deltaTime;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the sum just short of it. With a
    // 0.02 s step, 0.05 s of time runs two steps and carries 0.01 s into the next frame.
    while (m_fixedAccumulator + 1e-9 >= m_time.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        m_fixedAccumulator -= m_time.fixedDeltaTime;
        ++m_time.fixedStepCount;
        m_time.fixedTime += m_time.fixedDeltaTime;
        m_physics->step(m_time.fixedDeltaTime);
        m_routines.resumeAfterFixedStep();
        ++steps;
    }
    // At the limit the backlog is dropped: with a 0.02 s step, a 0.5 s frame simulates 0.16 s and
    // forgets the rest.
    if (steps == kMaxFixedStepsPerFrame)
        m_fixedAccumulator = 0.0;
}

void Scene::processDeferred() {
    for (std::size_t i = 0; i < m_deferredComponents.size(); ++i)
        if (Component* c = m_deferredComponents[i])
            destroyImmediate(*c);
    m_deferredComponents.clear();
    // Destroying can queue more destruction (onDestroy hooks); take turns until it settles.
    while (!m_deferredObjects.empty()) {
        std::vector<std::uint64_t> ids;
        ids.swap(m_deferredObjects);
        for (std::uint64_t id : ids)
            if (SceneObject* o = findObject(id))
                destroyImmediate(*o);
    }
}

void Scene::frame(float unscaledDelta) {
    Context::Scope scope(m_context);
    // Reset before any game code runs, so only requests made from this frame on count.
    m_frameRequestedIn = kNoFrameRequested;
    m_time.advance(unscaledDelta);
    m_input->update();
    runFixedSteps();
    // Starts precede updates because runUpdates() skips components not yet started; one enabled
    // before this point can start and update in the same frame.
    runStarts();
    runUpdates();
    m_routines.resumeDue(m_input->arrived());
    m_tweens->update(m_time);
    processDeferred();
    // Holes are closed only here, after the passes, because forEachComponent() walks m_components
    // by index.
    if (m_compactNeeded) {
        std::erase(m_components, nullptr);
        m_compactNeeded = false;
    }
}

double Scene::secondsUntilNextFrame() const {
    if (!m_pendingStart.empty() || !m_deferredObjects.empty() || !m_deferredComponents.empty() ||
        updaterJoining() || m_physics->moving())
        return 0.0;
    // The earliest wish wins: a routine due in 0.4 s, a tween call in 1.2 s and a requested frame
    // in 0.1 s give 0.1.
    const double timers = std::min(m_routines.secondsUntilDue(), m_tweens->secondsUntilDue(m_time));
    return m_frameRequestedIn < timers ? m_frameRequestedIn : timers;
}

void Scene::pause(bool paused) {
    Context::Scope scope(m_context);
    forEachComponent([&](Component& c) { c.onPause(paused); });
}

void Scene::quit() {
    Context::Scope scope(m_context);
    // Set before the hooks, so onQuit code already sees quitting() as true. Nothing is destroyed
    // here.
    m_quitting = true;
    forEachComponent([&](Component& c) { c.onQuit(); });
}

} // namespace engine
