/*
 * Decides between dark and light and carries a change through the running game. Dress switches the
 * shared assets and the camera background, which is enough at the start; Apply also refreshes what
 * already took colours from the old look, then tells the listeners. The switch message and the
 * return from a pause both lead to Apply, which does nothing when the wanted look already shows.
 */
#include "game/scene/LookKeeper.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/config/GameSettings.hpp"
#include "game/tutorial/TutorialController.hpp"
#include "game/util/Message.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inject/Container.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"

void LookKeeper::Constructor(::GridController* grid) {
    gridController = grid;
}

void LookKeeper::inject(const engine::Container& c) {
    Constructor(&c.get<::GridController>());
}

void LookKeeper::onEnable() {
    scene().bus().addListener(Message::LookSwitched, this, &LookKeeper::Switched);
}

void LookKeeper::onDisable() {
    scene().bus().removeListener(Message::LookSwitched, this, &LookKeeper::Switched);
}

void LookKeeper::onPause(bool paused) {
    if (!paused)
        Apply();
}

bool LookKeeper::DarkWanted() const {
    engine::Platform* platform = scene().platform();
    if (!platform)
        return false;
    // The player's saved switch counts only when the platform gives no answer; an answer of
    // "light" overrules a saved "dark".
    return platform->prefersDarkColours().value_or(GameSettings::DarkOn(platform->preferences()));
}

void LookKeeper::Dress(bool dark) {
    AssetsConfiguration* assets = AssetsConfiguration::Instance();
    if (!assets)
        return;
    // Comes before the background is set, since ShownLook is read back from the same assets.
    assets->ShowLook(dark);
    if (auto* camera = getComponent<engine::Camera>())
        camera->setBackground(assets->ShownLook().backgroundTop,
                              assets->ShownLook().backgroundBottom);
}

void LookKeeper::RecolourHand(const glm::vec4& colour) const {
    const auto* guide = scene().findComponent<TutorialController>();
    engine::SceneObject* hand = guide ? guide->Hand() : nullptr;
    auto* sprite = hand ? hand->getComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite) // its alpha is the guide's fade
        sprite->setColor({glm::vec3(colour), sprite->color().a});
}

void LookKeeper::Apply() {
    const AssetsConfiguration* assets = AssetsConfiguration::Instance();
    const bool dark = DarkWanted();
    // The look shown is kept in the assets alone, so repeated calls neither rewrite the tiles nor
    // broadcast again.
    if (!assets || assets->DarkShown() == dark)
        return;
    Dress(dark);
    // The tiles point at the materials already; their digits and trails take copies.
    const Array2D<Number*>& tiles = gridController->Numbers();
    // Setting a tile to the value it already has renews its digits in the new look; cells without
    // a tile are null and skipped.
    for (int x = 0; x < tiles.width(); ++x)
        for (int y = 0; y < tiles.height(); ++y)
            if (Number* tile = tiles(x, y))
                tile->SetNumber(tile->Value());
    RecolourHand(assets->ShownLook().hand);
    // Sent last, so that listeners asking the assets for colours find the new look in place.
    scene().bus().broadcast(Message::LookChanged);
    scene().bus().broadcast(Message::UpdatePoints);
}
