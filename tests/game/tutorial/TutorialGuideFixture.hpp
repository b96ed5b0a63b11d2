#pragma once

#include "game/config/TutorialLevelSO.hpp"
#include "game/flow/GameManager.hpp"
#include "game/tutorial/TutorialController.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include "tests/game/GameFixture.hpp"

#include <deque>
#include <string>
#include <vector>

// The game with a tutorial of the test's own making: levels are added before startGame(), and
// the hand and the tutorial's clock can be read at any moment.
class TutorialGuideFixture : public GameFixture {
protected:
    using Path = std::vector<HandPathPositionAndTime>;

    // Tests add their levels first and start the game themselves.
    void SetUp() override {}

    // A level with a board (rows from the top) whose hand walks path.
    TutorialLevelSO& addBoardLevel(const Rows& rowsFromTop, Path path, int minSelectionLength = 2) {
        TutorialLevelSO& level = addLevel();
        level.GenerateBoard = true;
        level.MergeNumbers = true;
        level.MinSelectionLength = minSelectionLength;
        level.Board = engine::IntGrid(static_cast<int>(rowsFromTop.front().size()),
                                      static_cast<int>(rowsFromTop.size()));
        for (std::size_t r = 0; r < rowsFromTop.size(); ++r)
            for (std::size_t x = 0; x < rowsFromTop[r].size(); ++x)
                level.Board.set(static_cast<int>(x), static_cast<int>(r), rowsFromTop[r][x]);
        level.HandPathPoints = std::move(path);
        return level;
    }
    TutorialLevelSO& addTextPage(const std::string& description) {
        TutorialLevelSO& level = addLevel();
        level.ContinueButton = true;
        level.Description = description;
        return level;
    }

    // For a table of cases: the next case's levels replace this one's.
    void clearLevels() {
        tutorial.AllLevels.clear();
        levels.clear();
    }

    [[nodiscard]] TutorialController& controller() const {
        return *scene().findComponent<TutorialController>();
    }
    [[nodiscard]] engine::SceneObject& hand() const {
        engine::SceneObject* h = controller().Hand();
        EXPECT_NE(h, nullptr) << "no tutorial hand";
        return *h;
    }
    [[nodiscard]] float handAlpha() const {
        return hand().getComponent<engine::SpriteRenderer>()->color().a;
    }
    // The hand's turn about z in (-180, 180] degrees.
    [[nodiscard]] float handAngle() const {
        const float z = engine::quatToEuler(hand().transform().rotation()).z;
        return z > 180.0f ? z - 360.0f : z;
    }
    [[nodiscard]] glm::vec3 handPosition() const { return hand().transform().position(); }
    [[nodiscard]] glm::vec3 handAt(glm::ivec2 cell) const {
        return controller().HandPosition(cell);
    }

    // Game time of the latest level start (its "BuildNewTutorialLevel").
    [[nodiscard]] double levelStart() const {
        for (auto it = events().rbegin(); it != events().rend(); ++it)
            if (it->name == "BuildNewTutorialLevel")
                return it->time;
        ADD_FAILURE() << "no tutorial level has started";
        return 0.0;
    }
    // Runs frames until `seconds` have passed since the latest level start.
    void runTo(double seconds) {
        const double until = levelStart() + seconds;
        while (scene().time().time < until - 1e-6)
            frames(1);
    }

    std::deque<TutorialLevelSO> levels; // stable addresses for tutorial.AllLevels

private:
    TutorialLevelSO& addLevel() {
        levels.emplace_back();
        tutorial.AllLevels.push_back(&levels.back());
        return levels.back();
    }
};
