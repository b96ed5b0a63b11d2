#include "game/templates/ScreenPaint.hpp"

#include "game/config/AssetsConfiguration.hpp"
#include "game/templates/ScreenLayout.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <array>
#include <utility>

namespace {

using L = ScreenLayout;

// Dark cards and bar a step above the dark background, light ink on them (at least 7:1 for the
// ink, 4.5:1 for the muted ink).
const std::array<std::pair<glm::vec4, glm::vec4>, 4> kPairs = {{
    {L::Card, {0.17f, 0.16f, 0.25f, 1.0f}},
    {L::Bar, {0.19f, 0.18f, 0.27f, 1.0f}},
    {L::Ink, {0.94f, 0.92f, 0.97f, 1.0f}},
    {L::MutedInk, {0.72f, 0.69f, 0.80f, 1.0f}},
}};

// The colour's partner in the look, or the colour itself when it has none.
glm::vec4 dressed(const glm::vec4& colour, bool dark) {
    for (const auto& [light, darkColour] : kPairs) {
        if (dark && colour == light)
            return darkColour;
        if (!dark && colour == darkColour)
            return light;
    }
    return colour;
}

} // namespace

void ScreenPaint::onEnable() {
    scene().bus().addListener(Message::LookChanged, this, &ScreenPaint::Paint);
}

void ScreenPaint::onDisable() {
    scene().bus().removeListener(Message::LookChanged, this, &ScreenPaint::Paint);
}

void ScreenPaint::Paint() {
    const AssetsConfiguration* assets = AssetsConfiguration::Instance();
    const bool dark = assets && assets->DarkShown();
    for (engine::Image* image : object().getComponentsInChildren<engine::Image>(true))
        image->setColor(dressed(image->color(), dark));
    for (engine::Text* text : object().getComponentsInChildren<engine::Text>(true))
        text->setColor(dressed(text->color(), dark));
}
