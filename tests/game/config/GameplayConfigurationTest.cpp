/*
 * Tests which gameplay assets are accepted, how a mode is looked up and drawn from, and how all
 * stored data is cleared. The helpers start from the fixture's valid 5 x 6 asset and replace one
 * member, so that a rejected asset has a single thing wrong with it. The tables of bad and good
 * assets run through the same cycle of writing the file, clearing the caches, capturing the log
 * and reading Instance(). The limits they check are inclusive, except that the upper end of a
 * value range is one above the highest value dealt.
 */
#include "game/config/GameplayConfiguration.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Preferences.hpp"
#include "game/flow/PlayerProgressHelper.hpp"

#include "tests/support/ConfigurationFixture.hpp"

#include <nlohmann/json.hpp>

#include <set>

namespace {

// Shared by every bad range below. The upper end may be 10 because it is exclusive, so 9 is the
// highest value that can be dealt.
constexpr const char* kRangeError =
    "member \"Modes[0].RandRange\": expected [lowest, one above the highest] "
    "with 1 <= lowest < highest <= 10";

class GameplayConfigurationTest : public ConfigurationFixture {
protected:
    // The fixture's 5 x 6 asset with one member's value replaced.
    static std::string withMember(const std::string& member, const std::string& value) {
        // The value is itself JSON text, so a string needs its own quotes, and malformed text
        // throws here before any asset is written. Only top-level members can be replaced; to
        // change one field of a mode, the whole Modes array is given.
        nlohmann::json json = nlohmann::json::parse(gameplayJson(5, 6));
        json[member] = nlohmann::json::parse(value);
        return json.dump();
    }
    // Modes of the fixture's board, one of each name.
    static std::string modes(const std::vector<std::string>& names) {
        // Created as an array explicitly, so that no names give "[]"; a default json value would
        // be written as "null".
        nlohmann::json list = nlohmann::json::array();
        // In this brace form, pairs that begin with a string become an object's members, while {5,
        // 6} becomes an array.
        for (const std::string& name : names)
            list.push_back({{"Name", name}, {"GridSize", {5, 6}}, {"RandRange", {1, 6}}});
        return list.dump();
    }
    // Classic and count - 1 more modes.
    static std::string withModes(int count) {
        // Classic is always among them, so an asset with too many modes breaks no other rule:
        // withModes(6) gives Classic and Mode1 to Mode5.
        std::vector<std::string> names{"Classic"};
        for (int i = 1; i < count; ++i)
            names.push_back("Mode" + std::to_string(i));
        return withMember("Modes", modes(names));
    }
};

// Relaxed stands first and could only yield 1, so a set without 1 shows that Classic is found by
// name and not by position. Its range {2, 9} must yield 2 to 8 and never 9. The fixed seed makes
// the 2000 draws repeatable, and they are plenty for all seven values to turn up.
TEST_F(GameplayConfigurationTest, RandomDrawsFromClassicsHalfOpenRange) {
    engine::Random random;
    random.seed(7);
    GameplayConfiguration config;
    config.Modes = {{"Relaxed", {5, 6}, {1, 2}}, {GameMode::Classic, {5, 6}, {2, 9}}};
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(config.Random(random));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
}

// Each asset here must be refused with one line that names the member at fault. Several cases sit
// just past a limit, such as 201 rows or an offset of -11. Others overflow: 50000 * 50000 is
// 2,500,000,000, more than an int holds, while 1e300 and 1e39 fit a double but not a float. The
// asset with only a type shows that NumbersFallDown is the first missing member to be reported.
TEST_F(GameplayConfigurationTest, BoardSizeAndValueRangeMustMakeABoard) {
    struct Case {
        const char* name;
        std::string json;
        const char* error;
    } cases[] = {
        {"no columns", gameplayJson(0, 6),
         "member \"Modes[0].GridSize\": expected 1 to 200 columns and rows"},
        // An int overflow in the board's array, and a board of gigabytes.
        {"too many columns", gameplayJson(50000, 50000),
         "member \"Modes[0].GridSize\": expected 1 to 200 columns and rows"},
        {"too many rows", gameplayJson(8, 201),
         "member \"Modes[0].GridSize\": expected 1 to 200 columns and rows"},
        {"empty range", gameplayJson(5, 6, "[3, 3]"), kRangeError},
        {"only zeros: neither won nor lost", gameplayJson(5, 6, "[0, 1]"), kRangeError},
        {"negative values", gameplayJson(5, 6, "[-5, 0]"), kRangeError},
        {"a dealt 10 wins without a move", gameplayJson(5, 6, "[1, 11]"), kRangeError},
        {"a fall that never ends", withMember("NumbersFallDownTime", "1e9"),
         "member \"NumbersFallDownTime\": expected a number from 0 to 5"},
        {"a negative drop", withMember("NewNumbersFallDownTime", "-0.1"),
         "member \"NewNumbersFallDownTime\": expected a number from 0 to 5"},
        {"a merge step beyond a float", withMember("MergeTime", "1e300"),
         "member \"MergeTime\": expected a number from 0 to 5"},
        {"a line far off its tiles", withMember("lineOffset", "[0, 0, -11]"),
         "member \"lineOffset\": expected 3 numbers from -10 to 10"},
        {"a curve key beyond a float",
         withMember("NumbersFallDown", R"({"keys": [{"time": 0, "value": 1e39}]})"),
         "member \"NumbersFallDown.keys[0].value\": expected a number"},
        {"no curve", R"({"type": "GameplayConfiguration"})", "member \"NumbersFallDown\": missing"},
        {"no modes", withMember("Modes", "[]"), "member \"Modes\": expected 1 to 5 modes"},
        {"more modes than the panel has buttons for", withModes(6),
         "member \"Modes\": expected 1 to 5 modes"},
        {"a mode named twice", withMember("Modes", modes({"Classic", "Classic"})),
         "member \"Modes\": expected each name once, not \"Classic\" again"},
        {"no Classic for a game with no mode stored", withMember("Modes", modes({"Relaxed"})),
         "member \"Modes\": expected a mode named Classic"},
        {"a nameless mode", withMember("Modes", modes({""})),
         "member \"Modes[0].Name\": expected 1 to 12 characters"},
        {"a mode without a board",
         withMember("Modes", R"([{"Name": "Classic", "RandRange": [1, 6]}])"),
         "member \"Modes[0].GridSize\": missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeConfiguration("Gameplay", c.json);
        // Needed between writing and reading: a failed read is remembered, so without it the next
        // case would log nothing.
        Configuration::ClearCaches();
        // A new capture for each case keeps its count of lines apart from the cases before it.
        engine::LogCapture log;
        EXPECT_EQ(GameplayConfiguration::Instance(), nullptr);
        // Stops the test before the lines below index into an empty list.
        ASSERT_EQ(log.errorLines().size(), 1u);
        // A search rather than an equality, since the logged line begins with the path of the
        // file.
        EXPECT_NE(log.errorLines()[0].find(c.error), std::string::npos) << log.errorLines()[0];
    }
}

// The counterpart to the refused assets: each limit itself is allowed. A board may be 1 x 1 or 200
// x 200, a time may be 0 or 5, an offset may be 10 either way, and [1, 10] deals values up to 9.
TEST_F(GameplayConfigurationTest, ValuesAtTheBoundsAreRead) {
    struct Case {
        const char* name;
        std::string json;
    } cases[] = {
        {"one tile", gameplayJson(1, 1)},
        {"the largest board", gameplayJson(200, 200)},
        {"a tall board, values 1 to 8", gameplayJson(8, 10, "[1, 9]")},
        {"values up to 9", gameplayJson(5, 6, "[1, 10]")},
        {"instant falls", withMember("NumbersFallDownTime", "0")},
        {"the slowest merge", withMember("MergeTime", "5")},
        {"the farthest line", withMember("lineOffset", "[10, -10, 10]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeConfiguration("Gameplay", c.json);
        Configuration::ClearCaches();
        engine::LogCapture log;
        EXPECT_NE(GameplayConfiguration::Instance(), nullptr);
        // The message is only evaluated when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.errorLines().empty()) << log.errorLines().front();
    }
}

// Relaxed is listed first, so an unknown name that yields Classic's 7 x 8 board proves the
// fallback goes by name and not to the first entry.
TEST_F(GameplayConfigurationTest, AModeIsFoundByNameAndAnUnknownNameIsClassic) {
    writeConfiguration("Gameplay", withMember("Modes", R"([
        {"Name": "Relaxed", "GridSize": [6, 7], "RandRange": [3, 7]},
        {"Name": "Classic", "GridSize": [7, 8], "RandRange": [4, 8]},
        {"Name": "Expert", "GridSize": [5, 9], "RandRange": [5, 9]}])"));
    const GameplayConfiguration* config = GameplayConfiguration::Instance();
    ASSERT_NE(config, nullptr);
    struct Case {
        const char* asked;
        const char* found;
        glm::ivec2 size;
        glm::ivec2 range;
    } cases[] = {
        {"Relaxed", "Relaxed", {6, 7}, {3, 7}},
        {"Expert", "Expert", {5, 9}, {5, 9}},
        {"Classic", "Classic", {7, 8}, {4, 8}},
        {"relaxed", "Classic", {7, 8}, {4, 8}}, // names are matched as written
        {"", "Classic", {7, 8}, {4, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const GameMode& mode = config->Mode(c.asked);
        EXPECT_EQ(mode.Name, c.found);
        EXPECT_EQ(mode.GridSize, c.size);
        EXPECT_EQ(mode.RandRange, c.range);
        // HasMode is what tells a real match from the fallback: "relaxed" is given Classic, the
        // names differ, and so it must answer false.
        EXPECT_EQ(config->HasMode(c.asked), std::string(c.asked) == c.found);
    }
}

// Clearing must work with a save file and without one. The passes run in this order because the
// first deletes the file, which leaves the second with none and no extra preparation.
TEST_F(GameplayConfigurationTest, ClearAllGameFilesDeletesTheSaveAndThePreferences) {
    PlayerProgressHelper::SetDataFolder(folder.path());
    for (const bool fileThere : {true, false}) {
        SCOPED_TRACE(fileThere);
        if (fileThere) {
            ASSERT_TRUE(PlayerProgressHelper::SavePlayerProgress(PlayerProgress()));
        }
        engine::Preferences preferences(folder.path().string());
        preferences.setInt("volume", 3);
        preferences.setString("name", "x");
        // Saved to disk first, so that the later check on a newly opened store has something that
        // could wrongly survive.
        ASSERT_TRUE(preferences.save());

        // Begun after the preparation, so that only lines logged by the clearing itself are
        // compared.
        engine::LogCapture log;
        // The deletion of the save is handed in as a function, and the preferences as an object,
        // so the configuration works on what its caller chooses.
        GameplayConfiguration().ClearAllGameFiles(preferences,
                                                  &PlayerProgressHelper::DeleteSaveFiles);
        EXPECT_FALSE(std::filesystem::exists(PlayerProgressHelper::SaveFilePath()));
        EXPECT_FALSE(preferences.hasKey("volume"));
        // A second store opened on the same folder reads what is on disk, where the check above
        // saw only the object in memory.
        EXPECT_FALSE(engine::Preferences(folder.path().string()).hasKey("name"))
            << "the emptied store is stored";
        EXPECT_EQ(log.debugLines(), std::vector<std::string>{"All data cleared!"});
    }
}

} // namespace
