#pragma once

#include "engine/core/Component.hpp"

#include <glm/glm.hpp>

#include <vector>

class GridController;
class NumberFactory;

namespace engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
class TrailRenderer;
} // namespace engine

// One tile of the board: its cell, its value shown as 3D text on a body coloured by the value,
// and its effects (rise when selected, settle when unselected, shake when rejected, burst when
// raised, tumble away when destroyed, text fade while merged away).
class Number : public engine::Component {
public:
    using Factory = NumberFactory;

    // The tile's cell (column from the left, row from the bottom); the board keeps it equal to
    // the cell of Numbers that holds this tile.
    glm::ivec2 Position{0, 0};

    // Parts of the tile, set by its template.
    engine::TextMesh* numberText = nullptr;
    engine::SceneObject* shadow = nullptr;
    engine::MeshRenderer* meshRenderer = nullptr;
    engine::Animator* animator = nullptr;
    engine::ParticleSystem* selectedParticle = nullptr;
    std::vector<engine::ParticleSystem*> explosionParticles;
    engine::SpriteRenderer* outline = nullptr;
    engine::TrailRenderer* trailRenderer = nullptr;

    [[nodiscard]] int Value() const { return m_value; }

    // Called by the tile factory with its creation arguments and the board.
    void Constructor(const glm::vec3& position, engine::Transform* parent, int number,
                     ::GridController* gridController);
    void SetNumber(int number);
    // Raises the value by one, bursts the explosion particles and broadcasts "IncreaseNumber".
    void IncreaseNumber();
    void SelectNumber();
    // Does nothing while the tile's object is inactive (not yet dropped in) or already at rest.
    void UnSelectNumber();
    void WrongMoveNumber();
    // Frees the tile's cell at once and lets the tile tumble away, shrinking to nothing within
    // the board's cells; it is destroyed 0.6 s later.
    void DestroyGridObject();
    // Fades the text's alpha to value over duration seconds (at once for duration <= 0).
    void SetTextTransparent(float value, float duration);

    // Animator parameter "State": rest, selected, rejected.
    static constexpr int kStateRest = 0;
    static constexpr int kStateSelected = 1;
    static constexpr int kStateRejected = 2;
    // The uniform scale of a tile at rest, to which Unselect returns: nine tenths of its cell, so
    // that the gaps between tiles are thin and the tiles as wide as the board allows.
    static constexpr float kRestingScale = 0.9f;

private:
    engine::Routine Select();
    engine::Routine Unselect();
    engine::Routine DestroyRoutine();
    // A tumbling tile's scale: smaller as the time runs out (progress 0 to 1) and as its centre
    // nears the edge of the board of that half size.
    [[nodiscard]] float VanishingScale(const glm::vec2& boardHalf, float progress) const;
    engine::Routine FadeRoutine(float value, float duration);

    [[nodiscard]] glm::vec4 TileColor() const;
    [[nodiscard]] const glm::vec3& RestingPosition() const;
    // Unmarked, still, and in its resting place and scale: unselecting it would change nothing.
    [[nodiscard]] bool AtRest() const;
    // Tweens world y and z towards the resting place (offset by lift) and the scale to scale.
    void MoveTowardsRest(const glm::vec2& lift, float scale);

    int m_value = 0;
    ::GridController* gridController = nullptr;
};
