#include "engine/render/SceneRenderer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderQueue.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

namespace {
RenderView viewOf(const Scene& scene, glm::ivec2 screen) {
    RenderView v;
    v.screen = screen;
    const Camera* camera = Camera::main(scene);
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

// `renderers` is scratch space shared by the whole walk, so no object allocates its own.
void emitHierarchy(const SceneObject& object, const glm::mat4& parentWorld, RenderQueue& queue,
                   std::vector<const Renderer*>& renderers) {
    if (!object.activeSelf())
        return;
    // One pass over the components: type tests are the bulk of this walk's cost.
    const Animator* animator = nullptr;
    const std::size_t first = renderers.size();
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled())
            continue;
        if (const auto* r = dynamic_cast<const Renderer*>(c.get()))
            renderers.push_back(r);
        else if (const auto* a = dynamic_cast<const Animator*>(c.get()))
            animator = a;
    }
    glm::mat4 world = parentWorld * object.transform().localMatrix();
    if (animator)
        world *= animator->offsetMatrix();
    for (std::size_t i = first; i < renderers.size(); ++i)
        renderers[i]->emitTo(queue, world);
    renderers.resize(first);
    for (std::size_t i = 0; i < object.childCount(); ++i)
        emitHierarchy(object.child(i), world, queue, renderers);
}
} // namespace

void SceneRenderer::build(const Scene& scene, glm::ivec2 screen, RenderQueue& out) const {
    out.reset(viewOf(scene, screen), m_font);
    if (out.view().hasCamera) {
        std::vector<const Renderer*> renderers;
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            emitHierarchy(scene.root(i), glm::mat4(1.0f), out, renderers);
    }
    out.beginOverlay();
    for (const OverlayDrawer& draw : m_overlays)
        draw(scene, out);
    out.finish();
}

} // namespace engine
