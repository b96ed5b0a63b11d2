#pragma once

#include "game/screens/GUIScreenType.hpp"

#include "engine/ui/Text.hpp"

#include <glm/glm.hpp>

#include <string>

class GUIScreen;

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
} // namespace engine

// The pieces the screen templates are made of, so that every screen shares one look: soft
// cards with rounded corners, bold labels, large pill-shaped buttons. Lengths are given for the
// 540 x 960 reference screen and scaled to the real one when a template is built.
class ScreenLayout {
public:
    // Colours of the screens.
    static constexpr glm::vec4 Ink{0.23f, 0.19f, 0.32f, 1.0f};
    static constexpr glm::vec4 MutedInk{0.45f, 0.41f, 0.55f, 1.0f};
    static constexpr glm::vec4 Card{1.0f, 0.985f, 0.97f, 1.0f};
    static constexpr glm::vec4 Bar{1.0f, 1.0f, 1.0f, 0.9f};
    static constexpr glm::vec4 Shadow{0.25f, 0.15f, 0.35f, 0.12f};
    static constexpr glm::vec4 Dim{0.14f, 0.10f, 0.22f, 0.45f};
    static constexpr glm::vec4 White{1.0f};

    // Where an element sits in its parent: anchors and pivot as fractions, offset and size in
    // reference pixels. Equal anchors pin it to a point; a stretched axis takes size as the
    // difference to the parent's span.
    struct Place {
        glm::vec2 anchorMin{0.5f};
        glm::vec2 anchorMax{0.5f};
        glm::vec2 pivot{0.5f};
        glm::vec2 offset{0.0f};
        glm::vec2 size{0.0f};
    };
    [[nodiscard]] static Place fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
    [[nodiscard]] static Place at(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
        return {anchor, anchor, anchor, offset, size};
    }

    // Makes root a screen: canvas, canvas group, GUIScreen of the type and sort order.
    static GUIScreen& screen(engine::SceneObject& root, GUIScreenType type, int sortOrder);

    static engine::RectTransform& rect(engine::SceneObject& object, const Place& place);
    // A rounded panel with a shadow under it.
    static engine::Image& panel(engine::SceneObject& parent, const std::string& name,
                                const Place& place, const glm::vec4& colour, float cornerRadius,
                                const glm::vec4& shadowColour = Shadow);
    static engine::Text&
    label(engine::SceneObject& parent, const std::string& name, const Place& place,
          const std::string& text, float fontSize, const glm::vec4& colour,
          engine::Text::HorizontalAlignment align = engine::Text::HorizontalAlignment::Center);
    // A pill-shaped button with a bold white caption; it also shuts UI input off for a moment
    // after each tap, through the scene's screen manager.
    static engine::Button& button(engine::SceneObject& parent, const std::string& name,
                                  const Place& place, const std::string& caption,
                                  const glm::vec4& colour);
    // A modal card over a dimmed game: the dim, the card, its title. Returns the card.
    static engine::SceneObject& modalCard(engine::SceneObject& root, const std::string& title,
                                          glm::vec2 size);

    // The card of the win and lose screens: title, score, best score and one large button.
    struct ResultCard {
        engine::SceneObject* card;
        engine::Text* score;
        engine::Text* best;
        engine::Button* button;
    };
    static ResultCard resultCard(engine::SceneObject& root, const std::string& title,
                                 const std::string& caption, const glm::vec4& buttonColour);
    // Writes the two lines of a result card.
    static void showScores(engine::Text& score, engine::Text& best, int points, int bestPoints);

    // Reference pixels to real ones for the screen of the object's scene.
    [[nodiscard]] static float scale(const engine::SceneObject& object);
};
