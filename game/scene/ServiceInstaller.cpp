/*
 * Checks that the scene holds exactly one of each game-wide component, binds those to the
 * container, and then builds the narrower interfaces and the tile factory on top of them. The four
 * components have to be bound first, because the later bindings fetch them back with get. A failed
 * check throws at once, so bindings made before it stay in the container and those after it are
 * never made.
 */
#include "game/scene/ServiceInstaller.hpp"

#include "game/board/GridController.hpp"
#include "game/board/NumberFactory.hpp"
#include "game/chain/LevelController.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/SavedBoard.hpp"
#include "game/flow/ScreenRequests.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreenRequests.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/TypeName.hpp"
#include "engine/inject/Container.hpp"

#include <stdexcept>
#include <string>

namespace {

// Everyone shares the one instance, so two of them would split the game in halves.
template <class T> void bindSingle(engine::Scene& scene, engine::Container& container) {
    // Zero and two are both refused: the message carries the number found, which tells a forgotten
    // component from a duplicated one.
    const std::size_t count = scene.findComponents<T>(true).size();
    if (count != 1)
        throw std::logic_error("ServiceInstaller: the scene must hold exactly one " +
                               engine::typeName<T>() + ", it holds " + std::to_string(count));
    container.bindFromScene<T>(scene);
}

} // namespace

void ServiceInstaller::InstallBindings(engine::Scene& scene, engine::Container& container) {
    bindSingle<GameManager>(scene, container);
    bindSingle<GridController>(scene, container);
    bindSingle<LevelController>(scene, container);
    bindSingle<GUIManager>(scene, container);
    // What the flow and the board ask of each other's neighbours, through the ones that answer.
    container.bindInstance<SavedBoard>(container.get<GridController>());
    // The adapter keeps a reference to the screen manager, so it can only be made after GUIManager
    // is bound. The next binding publishes this same adapter under its abstract type.
    container.bindOwned<GUIScreenRequests>(container.get<GUIManager>());
    container.bindInstance<ScreenRequests>(container.get<GUIScreenRequests>());

    const std::string& tile = AssetsConfiguration::Instance()->NumberPrefab;
    // Checked here so that a wrong template name stops the installation instead of surfacing when
    // the first tile is made.
    if (!scene.templates().contains(tile))
        throw std::logic_error("ServiceInstaller: no template \"" + tile +
                               "\" for AssetsConfiguration.NumberPrefab");
    container.bindOwned<NumberFactory>(scene, container, tile);
}
