/*
 * Builds JSON snapshots of a running game from what a GameView hands out, without changing the
 * game. state is the full report: it gathers the flow, the player's progress and the chain itself,
 * and takes the board, the open screens and the clock from the other methods, which can also be
 * called alone. Members appear in the order they are assigned, because the JSON type keeps
 * insertion order. The scene must be loaded, since state asks for components that the view asserts
 * to exist.
 */
#include "game/driver/GameReport.hpp"

#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/InputManager.hpp"
#include "game/chain/LevelController.hpp"
#include "game/chain/UndoController.hpp"
#include "game/config/GameMode.hpp"
#include "game/config/TutorialLevelSO.hpp"
#include "game/driver/GameView.hpp"
#include "game/flow/GameManager.hpp"
#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"
#include "game/templates/SaveNotice.hpp"
#include "game/tutorial/HintController.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"

#include <cctype>
#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

Json cellJson(glm::ivec2 cell) {
    return Json::array({cell.x, cell.y});
}

// Screen templates name a text element's object after the behaviour's field, capitalised as an
// inspector shows it: "Score" holds the field score.
std::string fieldName(std::string objectName) {
    // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
    // An empty name has no first character to change and is returned as it is.
    if (!objectName.empty())
        objectName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(objectName[0])));
    return objectName;
}

Json screenJson(const GUIScreen& screen) {
    const auto* group = screen.getComponent<engine::CanvasGroup>();
    Json texts = Json::object();
    // Texts are keyed by name alone, so of two objects with the same name on one screen the later
    // one replaces the earlier.
    for (const engine::Text* text : screen.object().getComponentsInChildren<engine::Text>(true))
        texts[fieldName(text->object().name())] = text->text();
    Json j;
    j["type"] = guiScreenTypeName(screen.GUIScreenType);
    // A screen without a CanvasGroup is reported as fully opaque and interactable.
    j["alpha"] = group ? group->alpha() : 1.0f;
    j["interactable"] = group ? group->interactable() : true;
    j["texts"] = std::move(texts);
    return j;
}

} // namespace

DriverProtocol::Reply GameReport::clock(const GameView& game) {
    Json j;
    // Scaling, rounding and scaling back drops digits past the sixth decimal: 1.23456789 becomes
    // 1.234568.
    j["time"] = std::round(game.time() * 1e6) / 1e6;
    j["frame"] = game.frameCount();
    return j;
}

Json GameReport::board(const GameView& game) {
    const auto& numbers = game.grid().Numbers();
    Json columns = Json::array();
    for (int x = 0; x < numbers.width(); ++x) {
        // A reference into columns, good only until the next column is appended, so each column is
        // filled before the outer loop goes on. The result is indexed [x][y], like the grid
        // itself.
        Json& rows = columns.emplace_back(Json::array());
        for (int y = 0; y < numbers.height(); ++y) {
            const Number* tile = numbers(x, y);
            // A default-constructed Json is null, which keeps an empty cell's place so that later
            // rows do not shift down.
            rows.push_back(tile ? Json(tile->Value()) : Json());
        }
    }
    return columns;
}

Json GameReport::screens(const GameView& game) {
    Json list = Json::array();
    for (const GUIScreen* screen : game.guiManager().AllOpenedUIScreens)
        list.push_back(screenJson(*screen));
    return list;
}

DriverProtocol::Reply GameReport::state(const GameView& game) {
    const GameManager& manager = game.gameManager();
    const PlayerProgress& progress = manager.Progress;
    const auto tutorial = manager.TutorialLevel();
    const auto best = game.grid().BestNumber();

    // Starts as an array, so that with nothing selected the reply holds [] and not null.
    Json chain = Json::array();
    for (const Number* tile : game.levelController().SelectedNumberTiles)
        chain.push_back(cellJson(tile->Position));

    Json j;
    j["gameState"] = gameStateName(manager.GetGameState());
    j["previousGameState"] = gameStateName(manager.PreviousGameState());
    j["inputEnabled"] = game.inputManager().InputEnabled();
    j["settled"] = game.settled();
    j["tutorial"] = tutorial.isTutorial;
    // Null outside the tutorial, and also in a tutorial that has no level asset.
    j["tutorialLevel"] =
        tutorial.isTutorial && tutorial.level ? Json(tutorial.level->assetPath()) : Json();
    j["tutorialIndex"] = progress.tutorialLevel;
    j["mode"] = manager.Mode().Name;
    j["points"] = progress.Points;
    j["bestPoints"] = progress.BestPoints;
    j["level"] = progress.Level;
    j["winned"] = progress.Winned;
    j["saveExists"] = progress.SaveExists;
    j["board"] = board(game);
    j["bestNumber"] = Json::array({best.bestNumber, best.Count});
    j["chain"] = std::move(chain);
    const UndoController& undo = game.undoController();
    // Both must hold: undoing is allowed now and there is a move to take back.
    j["canUndo"] = undo.Allowed() && undo.HasMove();
    // Unlike chain, this starts as null and becomes an array with the first push_back, so no shown
    // hint is reported as null.
    Json hint;
    for (const glm::ivec2 cell : game.hintController().Shown())
        hint.push_back(cellJson(cell));
    j["hint"] = std::move(hint);
    j["screens"] = screens(game);
    const SaveNotice* notice = game.saveNotice();
    // Null both when no notice component is found and when its text is empty.
    j["notice"] = notice && !notice->shown().empty() ? Json(notice->shown()) : Json();
    // Merged last, so time and frame close the reply.
    j.update(clock(game));
    return j;
}
