/*
 * Fills the global template registry with the name and builder of eight screens, so that a screen
 * can be built later from its name alone.
 */
#include "game/templates/ScreenTemplates.hpp"

#include "game/templates/ExampleScreenTemplate.hpp"
#include "game/templates/GameplayScreenTemplate.hpp"
#include "game/templates/LoseScreenTemplate.hpp"
#include "game/templates/NewGameConfirmScreenTemplate.hpp"
#include "game/templates/PauseScreenTemplate.hpp"
#include "game/templates/RecordsScreenTemplate.hpp"
#include "game/templates/TutorialScreenTemplate.hpp"
#include "game/templates/WinScreenTemplate.hpp"

#include "engine/core/Template.hpp"

void ScreenTemplates::Register() {
    engine::TemplateRegistry& registry = engine::TemplateRegistry::global();
    // Just the builder's address is handed over, so nothing is built here; registration has to
    // come before the first lookup by name. A new screen needs its own line in this list.
    registry.add(GameplayScreenTemplate::Name, &GameplayScreenTemplate::Build);
    registry.add(WinScreenTemplate::Name, &WinScreenTemplate::Build);
    registry.add(LoseScreenTemplate::Name, &LoseScreenTemplate::Build);
    registry.add(TutorialScreenTemplate::Name, &TutorialScreenTemplate::Build);
    registry.add(ExampleScreenTemplate::Name, &ExampleScreenTemplate::Build);
    registry.add(PauseScreenTemplate::Name, &PauseScreenTemplate::Build);
    registry.add(RecordsScreenTemplate::Name, &RecordsScreenTemplate::Build);
    registry.add(NewGameConfirmScreenTemplate::Name, &NewGameConfirmScreenTemplate::Build);
}
