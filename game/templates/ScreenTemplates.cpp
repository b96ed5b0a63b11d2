/*
 * Puts the screens' builders into the template registry, each under the Name its own class
 * declares. Nothing is built here: the registry receives the address of a Build function, which
 * takes the root object to fill.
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

void ScreenTemplates::Register(engine::TemplateRegistry& templates) {
    // Name and Build must come from the same class in each line; "PauseScreen", for example, leads
    // to PauseScreenTemplate::Build. A new screen needs its own line here.
    templates.add(GameplayScreenTemplate::Name, &GameplayScreenTemplate::Build);
    templates.add(WinScreenTemplate::Name, &WinScreenTemplate::Build);
    templates.add(LoseScreenTemplate::Name, &LoseScreenTemplate::Build);
    templates.add(TutorialScreenTemplate::Name, &TutorialScreenTemplate::Build);
    templates.add(ExampleScreenTemplate::Name, &ExampleScreenTemplate::Build);
    templates.add(PauseScreenTemplate::Name, &PauseScreenTemplate::Build);
    templates.add(RecordsScreenTemplate::Name, &RecordsScreenTemplate::Build);
    templates.add(NewGameConfirmScreenTemplate::Name, &NewGameConfirmScreenTemplate::Build);
}
