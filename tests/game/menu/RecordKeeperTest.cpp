#include "game/menu/RecordKeeper.hpp"

#include "game/board/GridController.hpp"
#include "game/chain/InputManager.hpp"
#include "game/config/GameMode.hpp"
#include "game/flow/GameManager.hpp"

#include "engine/platform/HeadlessPlatform.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace {

class RecordKeeperTest : public GameFixture {
protected:
    [[nodiscard]] const PlayerRecords& records() const {
        return scene().findComponent<RecordKeeper>()->Records();
    }
};

TEST_F(RecordKeeperTest, AWonAndALostGameAreCountedAndKeptAcrossStarts) {
    settle();
    EXPECT_EQ(records().GamesPlayed, 1) << "the first board dealt is a game";
    // Nine 9s in a row of cells that chain: the merge makes a 10.
    Rows rows = quietBoard(1);
    for (int x = 0; x < 5; ++x)
        put(rows, {x, 0}, 9);
    for (int x = 0; x < 4; ++x)
        put(rows, {4 - x, 1}, 9);
    setBoard(rows);
    drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {1, 1}});
    settle();
    ASSERT_NE(GameScreens(scene()).open(GUIScreenType::GameoverWin), nullptr);
    EXPECT_EQ(records().GamesWon, 1);
    EXPECT_EQ(records().HighestTile, 10);
    EXPECT_EQ(records().LongestChain, 9);
    EXPECT_EQ(records().BestScore, 28); // 0 + 1 + ... + 7

    restartGame();
    settle();
    EXPECT_EQ(records().GamesPlayed, 1) << "a restored board is the same game";
    EXPECT_EQ(records().GamesWon, 1);
    setBoard(quietBoard(5));
    endChecks(); // no move is left: the game is lost
    advance(2.0);
    ASSERT_NE(GameScreens(scene()).open(GUIScreenType::GameoverLose), nullptr);
    tap(GameScreens::centre(*GameScreens(scene()).open(GUIScreenType::GameoverLose),
                            "RestartButton"));
    settle();
    EXPECT_EQ(records().GamesPlayed, 2);
    EXPECT_EQ(records().GamesWon, 1);
    EXPECT_EQ(records().LongestChain, 9);
}

// The highest tile is the highest a merge made, not one the board was dealt or refilled with.
TEST_F(RecordKeeperTest, TheHighestTileIsTheOneAMergeMade) {
    struct Case {
        const char* what;
        std::vector<glm::ivec2> chain; // of 1s or 2s on a board of 5 to 8
        int made;
    };
    const Case cases[] = {
        {"a lone 1 tapped", {{0, 0}}, 2},
        {"two 2s joined", {{0, 0}, {1, 0}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartGame();
        settle();
        Rows rows = quietBoard(5);
        for (const glm::ivec2 cell : c.chain)
            put(rows, cell, static_cast<int>(c.chain.size()));
        put(rows, {4, 5}, 1); // a move left, so that the game goes on to the next case
        setBoard(rows);
        drag(c.chain);
        advance(3.0);
        EXPECT_EQ(records().HighestTile, c.made);
    }
}

// After the first win of the save file, each game's first 10 is a goal of its own: counted as a
// win, greeted by a banner and a sound, while play goes on without the win screen.
TEST_F(RecordKeeperTest, EachLaterGamesFirstTenCountsAsAWinWithABannerInstead) {
    settle();
    game().Progress.Winned = true; // an earlier game had the win screen
    const GameScreens screens(scene());
    for (const int gameNumber : {1, 2}) {
        SCOPED_TRACE(gameNumber);
        Rows rows = quietBoard(5);
        put(rows, {2, 2}, 10);
        put(rows, {4, 5}, 1); // a move left
        setBoard(rows);
        platform().recordedAudio().clear();
        clearEvents();
        endChecks();
        settle();
        EXPECT_EQ(count("AnotherTen"), 1);
        EXPECT_EQ(count("Win"), 0);
        EXPECT_EQ(screens.open(GUIScreenType::GameoverWin), nullptr) << "play goes on";
        EXPECT_TRUE(input().InputEnabled());
        EXPECT_EQ(records().GamesWon, gameNumber);
        EXPECT_EQ(game().Progress.Level, 1);
        const GUIScreen& bar = *screens.open(GUIScreenType::Gameplay);
        EXPECT_EQ(GameScreens::text(bar, "BannerText"), "Another 10!");
        const auto& heard = platform().recordedAudio().played();
        EXPECT_NE(std::find(heard.begin(), heard.end(), "another-ten"), heard.end());

        endChecks(); // the same game's 10 again counts nothing
        settle();
        EXPECT_EQ(count("AnotherTen"), 1);
        EXPECT_EQ(records().GamesWon, gameNumber);
        advance(3.0);
        EXPECT_EQ(GameScreens::text(bar, "BannerText"), "") << "the banner goes by itself";

        grid().RestartLevel(); // a new game
        settle();
    }
}

// A merge that makes a tile above 10 higher than the records' highest is greeted at the end of
// its move; one that only equals it, or makes a 10, is not.
TEST_F(RecordKeeperTest, ANewHighestTileAboveTenIsGreetedOnce) {
    struct Case {
        int highestBefore;
        int chainOf; // tiles of this value, chained; the merge makes one higher
        bool greeted;
    };
    const Case cases[] = {{0, 10, true}, {10, 10, true}, {11, 10, false}, {0, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.highestBefore) + " before, a chain of " +
                     std::to_string(c.chainOf));
        platform().preferences().setInt("records.highestTile", c.highestBefore);
        platform().preferences().save();
        restartGame();
        settle();
        game().Progress.Winned = true;
        game().Progress.Level = 1; // this game has had its 10
        Rows rows = quietBoard(1);
        std::vector<glm::ivec2> chain;
        for (int i = 0; i < c.chainOf; ++i)
            chain.push_back(i < 5 ? glm::ivec2{i, 0} : glm::ivec2{9 - i, 1});
        for (const glm::ivec2 cell : chain)
            put(rows, cell, c.chainOf);
        put(rows, {4, 5}, 1); // a move left
        setBoard(rows);
        platform().recordedAudio().clear();
        clearEvents();
        drag(chain);
        settle();
        const int made = c.chainOf + 1;
        EXPECT_EQ(records().HighestTile, std::max(c.highestBefore, made));
        EXPECT_EQ(count("NewHighestTile"), c.greeted ? 1 : 0);
        const GUIScreen& bar = *GameScreens(scene()).open(GUIScreenType::Gameplay);
        EXPECT_EQ(GameScreens::text(bar, "BannerText"),
                  c.greeted ? "You made an " + std::to_string(made) + "!" : "");
        const auto& heard = platform().recordedAudio().played();
        EXPECT_EQ(std::find(heard.begin(), heard.end(), "new-tile") != heard.end(), c.greeted);
    }
}

// A store that holds the largest int for the counts (damaged, or played for ever).
class FullRecordsTest : public RecordKeeperTest {
protected:
    static constexpr int kMax = std::numeric_limits<int>::max();
    void SetUp() override {
        engine::Preferences preferences(dataFolder.path().string());
        preferences.setInt("records.gamesPlayed", kMax);
        preferences.setInt("records.gamesWon", kMax);
        preferences.save();
        startGame();
    }
};

TEST_F(FullRecordsTest, CountsStayAtTheLargestInt) {
    settle(); // the first board dealt counts a game
    EXPECT_EQ(records().GamesPlayed, kMax);
    Rows rows = quietBoard(5);
    put(rows, {2, 2}, 10);
    put(rows, {4, 5}, 1); // a move left after the win
    setBoard(rows);
    endChecks(); // the 10 counts a win
    advance(2.0);
    ASSERT_NE(GameScreens(scene()).open(GUIScreenType::GameoverWin), nullptr);
    EXPECT_EQ(records().GamesWon, kMax);
}

TEST(PlayerRecordsTest, DamagedValuesInTheStoreReadAsZero) {
    TempFolder folder;
    engine::Preferences preferences(folder.path().string());
    preferences.setInt("records.gamesPlayed", -5);
    preferences.setString("records.gamesWon", "many");
    preferences.setInt("records.longestChain", 12);
    const PlayerRecords records = PlayerRecords::Load(preferences, GameMode::Classic);
    EXPECT_EQ(records.GamesPlayed, 0);
    EXPECT_EQ(records.GamesWon, 0);
    EXPECT_EQ(records.LongestChain, 12);
}

} // namespace
