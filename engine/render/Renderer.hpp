#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"

#include <glm/glm.hpp>

#include <optional>

namespace engine {

class RenderQueue;

// Base of everything that draws itself in the world. It holds the material slot: either a
// shared material owned elsewhere (an asset), or the renderer's own copy of it.
class Renderer : public Component {
public:
    // Draws with the given shared material from now on and drops the own copy, if any. The
    // material must outlive the renderer (assets do); null draws plain white.
    void setSharedMaterial(const Material* material);
    // The material the renderer draws with: its own copy when it has one, else the shared one
    // (null when neither is set).
    [[nodiscard]] const Material* sharedMaterial() const;
    // The renderer's own copy, made from the shared material on first use; changes to it
    // touch this renderer only.
    [[nodiscard]] Material& material();
    [[nodiscard]] bool hasOwnMaterial() const { return m_own.has_value(); }
    // Main colour of the material drawn with (white without one).
    [[nodiscard]] glm::vec4 materialColor() const;

    // Items of higher order are drawn later (in front) among the see-through items.
    [[nodiscard]] int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }

    // Called by the scene renderer with the object's world matrix for this frame (animator
    // offsets included). Only active and enabled renderers are asked.
    void emitTo(RenderQueue& queue, const glm::mat4& world) const { emit(queue, world); }

protected:
    virtual void emit(RenderQueue& queue, const glm::mat4& world) const = 0;

private:
    const Material* m_shared = nullptr;
    std::optional<Material> m_own;
    int m_sortingOrder = 0;
};

} // namespace engine
