#include "game/tutorial/TutorialController.hpp"

#include "game/board/GridController.hpp"
#include "game/chain/InputManager.hpp"
#include "game/chain/LevelController.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/flow/PlayerProgressHelper.hpp"
#include "game/templates/TutorialHandTemplate.hpp"

#include "engine/core/Template.hpp"
#include "engine/tween/TweenManager.hpp"

#include "tests/game/tutorial/TutorialGuideFixture.hpp"

#include <optional>

namespace {

constexpr float Pressed = TutorialController::PressedAngle;
constexpr float Released = TutorialController::ReleasedAngle;
constexpr float Visible = TutorialController::VisibleAlpha;

// One value everywhere, so that every path the hand walks is a chain a player can draw.
const std::vector<std::vector<int>> TwoByTwo = {{4, 4}, {4, 4}};

using TutorialControllerTest = TutorialGuideFixture;

// A move starts in the frame in which the previous one ends, from where that one stood a frame
// before its end, so the hand may lie a hair off the cell.
constexpr float Near = 1e-3f;

void expectAt(const glm::vec3& p, const glm::vec3& q) {
    EXPECT_LT(glm::distance(p, q), Near)
        << "at (" << p.x << ", " << p.y << ", " << p.z << "), expected (" << q.x << ", " << q.y
        << ", " << q.z << ")";
}

// Strictly between a and b on every axis where they differ, equal where they agree.
void expectBetween(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    for (int i = 0; i < 3; ++i) {
        if (a[i] == b[i]) {
            EXPECT_NEAR(p[i], a[i], Near) << "axis " << i;
            continue;
        }
        EXPECT_GT(p[i], std::min(a[i], b[i])) << "axis " << i;
        EXPECT_LT(p[i], std::max(a[i], b[i])) << "axis " << i;
    }
}

TEST_F(TutorialControllerTest, TheHandStandsBelowRightOfTheCellInFrontOfTheBoard) {
    addBoardLevel(TwoByTwo, {{{0, 0}, 0.5f, false}});
    startGame();
    for (const glm::ivec2 cell : {glm::ivec2{0, 0}, glm::ivec2{1, 1}}) {
        const glm::vec3 rest = grid().Positions()(cell.x, cell.y);
        const glm::vec3 expected{rest.x + 0.5f, rest.y - 1.0f, -10.0f};
        EXPECT_EQ(controller().HandPosition(cell), expected);
    }
    // A 2 x 2 board centred on the origin: cell (0, 0) rests at (-0.5, -0.5, -0.25).
    EXPECT_EQ(controller().HandPosition({0, 0}), glm::vec3(0.0f, -1.5f, -10.0f));
}

// Path: (0, 0) 0.5 s released, (0, 1) 0.6 s pressed, (1, 1) 0.6 s pressed. After 0.3 s the
// hand fades in over (0, 0) (0.5 s), rests 0.5 s, presses (0.4 s), moves to (0, 1) and on to
// (1, 1) in 0.6 s each, lifts (0.4 s) and starts again with a 0.5 s move back to (0, 0).
TEST_F(TutorialControllerTest, TheHandWalksThePathWithItsTimings) {
    addBoardLevel(TwoByTwo, {{{0, 0}, 0.5f, false}, {{0, 1}, 0.6f, true}, {{1, 1}, 0.6f, true}});
    startGame();
    struct Sample {
        double t;
        std::optional<glm::ivec2> at;       // resting over this cell
        std::optional<glm::ivec2> from, to; // or on its way between two cells
        std::optional<float> alpha;
        std::optional<float> angle;
        bool isTap;
    } samples[] = {
        {0.15, glm::ivec2{0, 0}, {}, {}, 0.0f, Released, false},
        {1.0, glm::ivec2{0, 0}, {}, {}, Visible, Released, false},
        {1.4, glm::ivec2{0, 0}, {}, {}, Visible, {}, true},
        {1.65, glm::ivec2{0, 0}, {}, {}, Visible, Pressed, true},
        {2.0, {}, glm::ivec2{0, 0}, glm::ivec2{0, 1}, Visible, Pressed, true},
        {2.6, {}, glm::ivec2{0, 1}, glm::ivec2{1, 1}, Visible, Pressed, true},
        {3.1, glm::ivec2{1, 1}, {}, {}, Visible, {}, false},
        {3.28, glm::ivec2{1, 1}, {}, {}, Visible, Released, false},
        {3.55, {}, glm::ivec2{1, 1}, glm::ivec2{0, 0}, Visible, Released, false},
        {3.95, glm::ivec2{0, 0}, {}, {}, Visible, {}, true},
        {4.15, glm::ivec2{0, 0}, {}, {}, Visible, Pressed, true},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(testing::Message() << "at " << s.t << " s");
        runTo(s.t);
        if (s.at)
            expectAt(handPosition(), handAt(*s.at));
        else
            expectBetween(handPosition(), handAt(*s.from), handAt(*s.to));
        if (s.alpha) {
            EXPECT_FLOAT_EQ(handAlpha(), *s.alpha);
        }
        if (s.angle) {
            EXPECT_NEAR(handAngle(), *s.angle, 0.01f);
        }
        EXPECT_EQ(controller().IsTap(), s.isTap);
    }
}

TEST_F(TutorialControllerTest, APathOfOnePointKeepsTheHandOverItsCell) {
    struct Case {
        const char* name;
        bool pressed;
        // Seconds between one press and the next: the pause, the lift and the press.
        double pressEvery;
    } cases[] = {{"released", false, 0.0}, {"pressed", true, 0.7 + 0.4 + 0.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLevels();
        addBoardLevel(TwoByTwo, {{{1, 0}, 0.7f, c.pressed}});
        startGame();
        std::vector<double> presses;
        bool wasTap = controller().IsTap();
        while (scene().time().time < levelStart() + 6.0) {
            frames(1);
            expectAt(handPosition(), handAt({1, 0}));
            if (controller().IsTap() && !wasTap)
                presses.push_back(scene().time().time);
            wasTap = controller().IsTap();
        }
        EXPECT_TRUE(controller().GuideRunning());
        EXPECT_FLOAT_EQ(handAlpha(), Visible);
        if (!c.pressed) {
            EXPECT_TRUE(presses.empty());
            EXPECT_NEAR(handAngle(), Released, 0.01f);
            continue;
        }
        // The first press comes right after the fade-in.
        ASSERT_GE(presses.size(), 3u);
        EXPECT_NEAR(presses[0] - levelStart(), 0.8, 0.02);
        for (std::size_t i = 1; i < presses.size(); ++i)
            EXPECT_NEAR(presses[i] - presses[i - 1], c.pressEvery, 0.02);
    }
}

TEST_F(TutorialControllerTest, TheHandFadesFromTheTemplatesAlphaToItsOwn) {
    struct Case {
        const char* name;
        float templateAlpha;
    } cases[] = {{"invisible", 0.0f}, {"opaque", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLevels();
        addBoardLevel(TwoByTwo, {{{0, 0}, 1.0f, false}});
        startGame();
        // The first level started in the first frame, with the shipped hand; this one uses the
        // test's hand, a template of this game.
        engine::TemplateRegistry::global().add(
            "TestHand", [alpha = c.templateAlpha](engine::SceneObject& root) {
                TutorialHandTemplate::Build(root);
                auto& sprite = *root.getComponent<engine::SpriteRenderer>();
                sprite.setColor({glm::vec3(sprite.color()), alpha});
            });
        AssetsConfiguration::Instance()->HandPrefab = "TestHand";
        game().StartLevel();

        runTo(0.25);
        EXPECT_FLOAT_EQ(handAlpha(), c.templateAlpha);
        runTo(0.55);
        // Half way through the fade, half way to 0.8.
        EXPECT_NEAR(handAlpha(), c.templateAlpha + (Visible - c.templateAlpha) * 0.5f, 0.05f);
        float previous = handAlpha();
        while (scene().time().time < levelStart() + 0.78) {
            frames(1);
            const float alpha = handAlpha();
            // Every frame of the fade goes the same way, towards 0.8.
            if (c.templateAlpha < Visible)
                EXPECT_GE(alpha, previous);
            else
                EXPECT_LE(alpha, previous);
            previous = alpha;
        }
        EXPECT_GT(std::abs(previous - c.templateAlpha), 0.5f * std::abs(Visible - c.templateAlpha));
        runTo(0.9);
        EXPECT_FLOAT_EQ(handAlpha(), Visible);
    }
}

TEST_F(TutorialControllerTest, ThePressedPoseCarriesOverToTheNextLevel) {
    // The first level is stopped while its hand is pressed; the next level's path starts
    // pressed, so its guide runs no press before the first point: the new hand keeps the
    // template's released angle through the first pass.
    addBoardLevel(TwoByTwo, {{{0, 0}, 0.2f, false}, {{1, 0}, 5.0f, true}});
    addBoardLevel(TwoByTwo, {{{0, 1}, 1.0f, true}});
    startGame();
    runTo(2.0);
    ASSERT_TRUE(controller().IsTap());
    game().Progress.tutorialLevel = 1;
    game().StartLevel();
    EXPECT_TRUE(controller().IsTap());
    runTo(1.5);
    EXPECT_NEAR(handAngle(), Released, 0.01f);
    expectAt(handPosition(), handAt({0, 1}));
    // The pass ends with a lift, and the next pass presses before its first point.
    runTo(2.0);
    EXPECT_FALSE(controller().IsTap());
    runTo(2.55);
    EXPECT_TRUE(controller().IsTap());
    EXPECT_NEAR(handAngle(), Pressed, 0.01f);
}

TEST_F(TutorialControllerTest, ANewLevelRemovesTheRunningGuideAndItsHandFirst) {
    struct Case {
        const char* name;
        double at;
    } cases[] = {{"while fading in", 0.5}, {"while moving", 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLevels();
        addBoardLevel(TwoByTwo, {{{0, 0}, 0.3f, false}, {{1, 1}, 2.0f, true}});
        addBoardLevel(TwoByTwo, {{{1, 0}, 1.0f, false}});
        startGame();
        runTo(c.at);
        engine::SceneObject* old = &hand();
        const std::uint64_t oldId = old->id();
        const glm::vec3 stoppedAt = old->transform().position();

        game().Progress.tutorialLevel = 1;
        game().StartLevel();
        // Killed, not completed: the old hand stays where it was until it goes at the frame's
        // end; nothing of the old guide runs on, only the new guide's first wait.
        EXPECT_EQ(scene().tweens().activeCount(*old), 0u);
        expectAt(old->transform().position(), stoppedAt);
        EXPECT_EQ(scene().routines().runningCount(controller()), 1u);
        ASSERT_NE(&hand(), old);
        expectAt(handPosition(), handAt({1, 0}));
        frames(1);
        EXPECT_FALSE(scene().isAlive(oldId));
    }
}

TEST_F(TutorialControllerTest, ATextPageRemovesTheHandAndMakesNone) {
    addBoardLevel(TwoByTwo, {{{0, 0}, 0.3f, false}, {{1, 1}, 2.0f, true}});
    addTextPage("done");
    startGame();
    runTo(2.0);

    const std::uint64_t handId = hand().id();
    game().Progress.tutorialLevel = 1;
    game().StartLevel();
    frames(1);
    EXPECT_EQ(controller().Hand(), nullptr);
    EXPECT_FALSE(scene().isAlive(handId));
    EXPECT_FALSE(controller().GuideRunning());
}

TEST_F(TutorialControllerTest, APathTheHandCannotWalkShowsNoHandButTheLevelIsPlayed) {
    struct Case {
        const char* name;
        Path path;
    } cases[] = {{"no points", {}},
                 {"off the board", {{{0, 0}, 0.5f, false}, {{2, 0}, 0.5f, true}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLevels();
        addBoardLevel(TwoByTwo, c.path);
        log.clear();
        startGame();
        advance(2.0);
        EXPECT_EQ(controller().Hand(), nullptr);
        EXPECT_FALSE(controller().GuideRunning());
        ASSERT_EQ(log.errorLines().size(), 1u);
        EXPECT_TRUE(log.errorLines().front().ends_with(
            ".json: member \"HandPathPoints\": empty or leaves the board; no hand is shown"))
            << log.errorLines().front();
        EXPECT_NE(tile({1, 1}), nullptr);
    }
}

TEST_F(TutorialControllerTest, DestroyingTheControllerStopsTheHandWhereItIs) {
    addBoardLevel(TwoByTwo, {{{0, 0}, 0.3f, false}, {{1, 1}, 2.0f, true}});
    startGame();
    runTo(2.0);
    engine::SceneObject& theHand = hand();
    const glm::vec3 stoppedAt = theHand.transform().position();
    scene().destroyImmediate(controller().object());
    EXPECT_EQ(scene().tweens().activeCount(theHand), 0u);
    frames(10);
    expectAt(theHand.transform().position(), stoppedAt);
}

TEST_F(TutorialControllerTest, ALegalStartPointIgnoresPressesOnOtherTiles) {
    TutorialLevelSO& rules = addBoardLevel({{3, 4, 3}, {2, 2, 1}}, {{{1, 0}, 1.0f, false}});
    rules.IsLegalStartPoint = true;
    rules.LegalStartPoint = {1, 0};
    startGame();
    settle();
    press({0, 0});
    EXPECT_TRUE(level().SelectedNumberTiles.empty());
    moveTo({1, 0});
    ASSERT_EQ(level().SelectedNumberTiles.size(), 1u);
    EXPECT_EQ(level().SelectedNumberTiles.front(), tile({1, 0}));
    moveTo({0, 0});
    EXPECT_EQ(level().SelectedNumberTiles.size(), 2u);
}

TEST_F(TutorialControllerTest, AChainShorterThanTheMinimumMergesButDoesNotEndTheLevel) {
    addBoardLevel({{3, 4, 3}, {2, 2, 1}}, {{{0, 0}, 1.0f, false}}, 3);
    startGame();
    settle();
    drag({{0, 0}, {1, 0}});
    settle();
    // The 2 at (0, 0) merged into (1, 0), which keeps its value; nothing fell or came in.
    EXPECT_EQ(boardValues(), (Rows{{3, 4, 3}, {0, 2, 1}}));
    EXPECT_EQ(game().Progress.tutorialLevel, 0);
    EXPECT_EQ(count("BuildNewTutorialLevel"), 1);
    EXPECT_TRUE(input().InputEnabled());
}

TEST_F(TutorialControllerTest, ARejectedChainAsLongAsTheMinimumEndsTheLevel) {
    // Three 4s: a chain one tile short of its value.
    addBoardLevel({{3, 1, 3}, {4, 4, 4}}, {{{0, 0}, 1.0f, false}}, 3);
    addTextPage("next");
    startGame();
    settle();
    drag({{0, 0}, {1, 0}, {2, 0}});
    settle();
    EXPECT_EQ(game().Points(), 0);
    EXPECT_EQ(game().Progress.tutorialLevel, 1);
    EXPECT_EQ(count("BuildNewTutorialLevel"), 2);
    EXPECT_EQ(grid().Numbers().width(), 0);
}

TEST_F(TutorialControllerTest, AResolvedChainRaisesItsLastTileOnlyWhenTheLevelMerges) {
    struct Case {
        const char* name;
        bool merge;
        int raises;
    } cases[] = {{"merging", true, 1}, {"removing", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLevels();
        addBoardLevel({{1, 4, 1}, {3, 3, 3}}, {{{0, 0}, 1.0f, false}}, 3).MergeNumbers = c.merge;
        addTextPage("next");
        startGame();
        settle();
        clearEvents();
        drag({{0, 0}, {1, 0}, {2, 0}});
        settle();
        EXPECT_EQ(count("IncreaseNumber"), c.raises);
        EXPECT_EQ(game().Progress.tutorialLevel, 1);
    }
}

TEST_F(TutorialControllerTest, QuittingDuringTheTutorialResumesAtTheStoredLevel) {
    struct Case {
        const char* name;
        int stored;
    } cases[] = {{"first start", 0}, {"stored later level", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(saveFile());
        clearLevels();
        for (const char* page : {"one", "two", "three", "four", "five"})
            addTextPage(page);
        if (c.stored > 0) {
            PlayerProgress stored;
            stored.tutorialLevel = c.stored;
            PlayerProgressHelper::SetDataFolder(dataFolder.path());
            ASSERT_TRUE(PlayerProgressHelper::SavePlayerProgress(stored));
        }
        startGame();
        EXPECT_EQ(game().Progress.tutorialLevel, c.stored);
        game().Progress.tutorialLevel += 1; // what the continue button does
        game().StartLevel();
        restartGame();
        EXPECT_EQ(game().Progress.tutorialLevel, c.stored);
        EXPECT_TRUE(game().TutorialLevel().isTutorial);
        EXPECT_EQ(game().TutorialLevel().level,
                  tutorial.AllLevels[static_cast<std::size_t>(c.stored)]);
    }
}

} // namespace
