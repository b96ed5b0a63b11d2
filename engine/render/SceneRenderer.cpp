/*
 * Walks a scene's object tree and fills a RenderQueue with what its renderers emit. Both build and
 * buildView start the queue from the main camera's view; build then hands the root objects to
 * emit, which carries world matrices down to the children, and lets the overlay drawers add
 * theirs. A drawer can enter the same walk partway down the tree through emitProjected. The walks
 * share m_kinds and m_renderers, which change even in const methods, so one SceneRenderer serves
 * one walk at a time.
 */
#include "engine/render/SceneRenderer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

namespace {
RenderView viewOf(const Scene& scene, glm::ivec2 screen) {
    RenderView v;
    v.screen = screen;
    const Camera* camera = Camera::main(scene);
    // Without a main camera only the screen size is filled in; build and emitProjected check
    // hasCamera before they walk any object.
    if (!camera)
        return v;
    v.hasCamera = true;
    v.viewProjection = camera->viewProjectionMatrix();
    const Transform& t = camera->transform();
    v.cameraPosition = t.position();
    const glm::quat r = t.rotation();
    v.cameraRight = r * glm::vec3(1.0f, 0.0f, 0.0f);
    v.cameraUp = r * glm::vec3(0.0f, 1.0f, 0.0f);
    v.cameraForward = r * glm::vec3(0.0f, 0.0f, 1.0f);
    v.backgroundTop = camera->backgroundTop();
    v.backgroundBottom = camera->backgroundBottom();
    if (const Light* light = scene.findComponent<Light>()) {
        v.lightDirection = light->direction();
        v.lightColor = light->color();
        v.ambient = light->ambient();
    }
    return v;
}

} // namespace

namespace {
// Components come and go; past this many remembered ids the memory starts afresh.
constexpr std::size_t kMaxRememberedKinds = 8192;
} // namespace

SceneRenderer::Kind SceneRenderer::kindOf(const Component& c) const {
    // Another scene may use the same ids, so a kind kept from it could hand back a pointer to the
    // wrong component.
    if (const std::uint64_t scene = c.scene().serial(); scene != m_kindsScene) {
        m_kinds.clear();
        m_kindsScene = scene;
    }
    if (const auto it = m_kinds.find(c.id()); it != m_kinds.end())
        return it->second;
    if (m_kinds.size() >= kMaxRememberedKinds)
        m_kinds.clear();
    const Kind kind{dynamic_cast<const Renderer*>(&c), dynamic_cast<const Animator*>(&c),
                    dynamic_cast<const Canvas*>(&c) != nullptr};
    m_kinds.emplace(c.id(), kind);
    return kind;
}

// `renderers` is scratch space shared by the whole walk (and kept from frame to frame), so no
// object allocates its own.
void SceneRenderer::emit(const SceneObject& object, const glm::mat4& parentWorld,
                         RenderQueue& queue, std::vector<const Renderer*>& renderers) const {
    if (!object.activeSelf())
        return;
    const Animator* animator = nullptr;
    const std::size_t first = renderers.size();
    for (const auto& c : object.components()) {
        const Kind kind = kindOf(*c);
        // Tested before the active check, so even a disabled canvas keeps its object and children
        // out of this walk. Renderers gathered from earlier components are dropped again.
        if (kind.canvas) { // what lies on a canvas is drawn with it
            renderers.resize(first);
            return;
        }
        if (!c->isActiveAndEnabled())
            continue;
        if (kind.renderer)
            renderers.push_back(kind.renderer);
        else if (kind.animator)
            animator = kind.animator;
    }
    // The renderers have waited in the list until now because an animator may come after them
    // among the components. With several active animators the last one counts.
    glm::mat4 world = parentWorld * object.transform().localMatrix();
    if (animator)
        world *= animator->offsetMatrix();
    for (std::size_t i = first; i < renderers.size(); ++i)
        renderers[i]->emitTo(queue, world);
    // Cut back before going down, so the children reuse the same space.
    renderers.resize(first);
    for (std::size_t i = 0; i < object.childCount(); ++i)
        emit(object.child(i), world, queue, renderers);
}

void SceneRenderer::emitProjected(const SceneObject& object, float alpha,
                                  RenderQueue& queue) const {
    if (!queue.view().hasCamera)
        return;
    const SceneObject* parent = object.parent();
    // The walk starts below the root here, so the matrix above the object comes from its parent's
    // transform.
    const glm::mat4 parentWorld = parent ? parent->transform().localToWorld() : glm::mat4(1.0f);
    queue.beginProjected(alpha);
    emit(object, parentWorld, queue, m_renderers);
    queue.endProjected();
}

void SceneRenderer::build(const Scene& scene, glm::ivec2 screen, RenderQueue& out) const {
    out.reset(viewOf(scene, screen), m_font);
    if (out.view().hasCamera)
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            emit(scene.root(i), glm::mat4(1.0f), out, m_renderers);
    out.beginOverlay();
    for (const OverlayDrawer& draw : m_overlays)
        draw(scene, out);
    out.finish();
}

void SceneRenderer::buildView(const Scene& scene, glm::ivec2 screen, RenderQueue& out) const {
    out.reset(viewOf(scene, screen), m_font);
    out.finish();
}

} // namespace engine
