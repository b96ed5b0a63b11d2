#pragma once

#include "game/config/GUIScreenType.hpp"

#include "engine/ui/Rect.hpp"
#include "engine/ui/Text.hpp"

#include <glm/glm.hpp>

#include <string>

class GUIScreen;
class ScreenFit;

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
} // namespace engine

// The pieces the screen templates are made of, so that every screen shares one look: soft
// cards with rounded corners, bold labels, large pill-shaped buttons. Lengths are in the units
// of the screens' canvases, whose reference screen is 540 x 960 (960 x 540 in landscape); the
// canvas scales them to the real screen every frame.
class ScreenLayout {
public:
    // Colours of the screens.
    static constexpr glm::vec4 Ink{0.23f, 0.19f, 0.32f, 1.0f};
    static constexpr glm::vec4 MutedInk{0.45f, 0.41f, 0.55f, 1.0f};
    static constexpr glm::vec4 Card{1.0f, 0.985f, 0.97f, 1.0f};
    // Opaque: what moves on the board (falling tiles and their trails) passes under it.
    static constexpr glm::vec4 Bar{1.0f, 0.99f, 0.98f, 1.0f};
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
    // Moves an existing element to a new place.
    static void put(engine::RectTransform& rect, const Place& place);
    // The rect of root's descendant `name`, which the screen's template gave one.
    [[nodiscard]] static engine::RectTransform& rectOf(engine::SceneObject& root, const char* name);
    // The place that covers `pixels` (a screen rect) inside a parent covering `parentPixels`,
    // on a canvas of `unit` pixels per unit.
    [[nodiscard]] static Place over(const engine::Rect& pixels, const engine::Rect& parentPixels,
                                    float unit);
    // Moves a panel made by panel() and its shadow.
    static void movePanel(engine::Image& panel, const Place& place);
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
    // Lays out a result card, and the figure's mark on it when it has one: in portrait the
    // figure stands on the card, in landscape beside it.
    static void arrangeResult(engine::SceneObject& root, const ScreenFit& fit);
    // Centres a modal card (see modalCard) in the room the screen leaves, made smaller where it
    // would not fit (a tall menu on a landscape screen).
    static void fitCard(engine::SceneObject& root, const ScreenFit& fit);
    // The height of the win card's figure, in canvas units.
    static constexpr float ResultFigureHeight = 170.0f;
};
