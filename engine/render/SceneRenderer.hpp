#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

class Animator;
class Component;
class Font;
class RenderQueue;
class Renderer;
class Scene;
class SceneObject;

// Turns a scene into a frame's draw lists, headless: the main camera's view, every active
// renderer with its world matrix (animator offsets applied on the way down the hierarchy),
// then the overlay drawers (the UI) in the order they were added.
class SceneRenderer {
public:
    using OverlayDrawer = std::function<void(const Scene&, RenderQueue&)>;

    explicit SceneRenderer(Font* font) : m_font(font) {}

    void addOverlay(OverlayDrawer drawer) { m_overlays.push_back(std::move(drawer)); }
    // Without a camera only the overlay is drawn (over the plain backdrop). Objects under a
    // canvas are left to the overlay drawers (see emitProjected).
    void build(const Scene& scene, glm::ivec2 screen, RenderQueue& out) const;
    // The camera's view alone, with nothing in it: a frame of the backdrop, built without laying
    // out any text (which bakes the glyphs it meets for the first time).
    void buildView(const Scene& scene, glm::ivec2 screen, RenderQueue& out) const;
    // Draws a world object that belongs to a canvas, with its subtree, into the overlay where
    // the queue stands, faded by alpha.
    void emitProjected(const SceneObject& object, float alpha, RenderQueue& queue) const;

private:
    // What a component is to the walk, found out once per component (by its unique id): type
    // tests are the bulk of a walk that runs every frame.
    struct Kind {
        const Renderer* renderer = nullptr;
        const Animator* animator = nullptr;
        bool canvas = false;
    };

    [[nodiscard]] Kind kindOf(const Component& component) const;
    void emit(const SceneObject& object, const glm::mat4& parentWorld, RenderQueue& queue,
              std::vector<const Renderer*>& renderers) const;

    Font* m_font;
    std::vector<OverlayDrawer> m_overlays;
    // By component id, which tells components apart within one scene only.
    mutable std::unordered_map<std::uint64_t, Kind> m_kinds;
    mutable std::uint64_t m_kindsScene = 0;
    mutable std::vector<const Renderer*> m_renderers;
};

} // namespace engine
