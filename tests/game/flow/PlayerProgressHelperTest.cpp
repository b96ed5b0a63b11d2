/*
 * Checks how a player's record is stored on disk and read back, including when the file is
 * damaged, incomplete or cannot be written. The fixture points the helper's static data folder at
 * a temporary folder, where the record lives in "krelpp" as the Base64 text Encryptor makes from
 * JSON. Tests either save a record through the helper or plant file text themselves, then read it
 * and compare the result through storedFields. A LogCapture created before the read or save under
 * test shows which errors it reports.
 */
#include "game/flow/PlayerProgressHelper.hpp"
#include "engine/platform/KeptCopies.hpp"
#include "engine/platform/Log.hpp"
#include "game/flow/Encryptor.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

namespace {

// Compared as exact text, so the member order, the missing spaces and the "0.0" of the time all
// count. The two literals join into one line, and the values are those of a default
// PlayerProgress.
const char* const kFreshJson =
    R"({"Winned":false,"Points":0,"BestPoints":0,"Level":0,)"
    R"("tutorialLevel":0,"SaveExists":false,"Grid":[],"appQuitTime":0.0})";

GridSave column(std::vector<int> rows) {
    GridSave save;
    save.RowInt = std::move(rows);
    return save;
}

// The eight members the file holds, comparable in one check.
auto storedFields(const PlayerProgress& p) {
    // The columns are unwrapped into plain vectors, so that the tuple's == compares the board cell
    // by cell.
    std::vector<std::vector<int>> grid;
    for (const GridSave& column : p.Grid)
        grid.push_back(column.RowInt);
    // The order is fixed: ARecordLackingAMemberKeepsEveryMemberItHas picks defaults by index, 0
    // for Winned up to 7 for appQuitTime. appQuitDateTime is left out because FillData derives it
    // from appQuitTime.
    return std::make_tuple(p.Winned, p.Points, p.BestPoints, p.Level, p.tutorialLevel, p.SaveExists,
                           grid, p.appQuitTime);
}

class PlayerProgressHelperTest : public ::testing::Test {
protected:
    // The folder member is constructed before this body runs, though it is declared last, so its
    // path exists here. The helper keeps the path in static state, which each new fixture object
    // overwrites with its own.
    PlayerProgressHelperTest() { PlayerProgressHelper::SetDataFolder(folder.path()); }

    // Writes the text as given. Callers do the Base64 encoding, which lets them plant text that is
    // not Base64 at all.
    void writeSave(const std::string& text) const { folder.write("krelpp", text); }
    [[nodiscard]] std::string savedJson() const {
        return Encryptor::DecryptBase64(folder.read("krelpp"));
    }
    static void expectFresh(const PlayerProgress& p) {
        EXPECT_EQ(storedFields(p), storedFields(PlayerProgress()));
    }

    TempFolder folder;
};

// The folder starts empty, so a single read has to return the defaults and also create the file. A
// missing file is no error, hence the empty log.
TEST_F(PlayerProgressHelperTest, TheFirstStartWritesAFreshRecordAsOneLineOfBase64) {
    EXPECT_EQ(PlayerProgressHelper::SaveFilePath(), folder.path().string() + "/krelpp");
    engine::LogCapture log;
    expectFresh(PlayerProgressHelper::ReadPlayerProgress());
    const std::string text = folder.read("krelpp");
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos)
        << "plain Base64: no byte-order mark, no line break";
    EXPECT_EQ(savedJson(), kFreshJson);
    EXPECT_TRUE(log.errorLines().empty());
    // The temporary file a save goes through must not stay behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "krelpp.tmp"));
}

TEST_F(PlayerProgressHelperTest, ARecordWithABoardComesBackFieldForField) {
    // The numbers all differ, so two swapped members would show. The quarter minute is exact in a
    // double, which lets the time be compared with ==.
    PlayerProgress written{.Winned = true,
                           .Points = 1234,
                           .BestPoints = 5678,
                           .Level = 3,
                           .tutorialLevel = 7,
                           .SaveExists = true,
                           .Grid = {},
                           .appQuitTime = 1064393165.25};
    for (int x = 0; x < 5; ++x) {
        GridSave& column = written.Grid.emplace_back(6);
        // Puts a 0 wherever x + y is a multiple of 4 and x * 10 + y elsewhere, so a value tells
        // its place. Column 4, row 5 has the sum 9 and holds 45; column 1, row 3 has the sum 4 and
        // holds 0.
        for (int y = 0; y < 6; ++y)
            column.RowInt[static_cast<std::size_t>(y)] = (x + y) % 4 == 0 ? 0 : x * 10 + y;
    }
    ASSERT_TRUE(PlayerProgressHelper::SavePlayerProgress(written));

    PlayerProgress read = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_EQ(storedFields(read), storedFields(written));
    EXPECT_EQ(read.Grid[4].RowInt[5], 45);
    EXPECT_EQ(read.Grid[1].RowInt[3], 0) << "an empty cell is stored as 0";
    // storedFields does not cover appQuitDateTime, so both records derive it before it is
    // compared.
    read.FillData();
    written.FillData();
    EXPECT_EQ(read.appQuitDateTime, written.appQuitDateTime);
}

TEST_F(PlayerProgressHelperTest, AFileWrittenByAnotherProgramIsRead) {
    // The cases spell one and the same record in different ways; only the quit time differs, so
    // the expected record below serves them all.
    struct Case {
        const char* name;
        const char* json;
        double appQuitTime;
        const char* before = ""; // before the Base64 text
    } cases[] = {
        {"byte-order mark",
         R"({"Winned":true,"Points":5,"BestPoints":9,"Level":1,"tutorialLevel":2,)"
         R"("SaveExists":true,"Grid":[{"RowInt":[1,2]},{"RowInt":[0,3]}],"appQuitTime":7})",
         7.0, "\xEF\xBB\xBF"},
        {"exponent",
         R"({"Winned":true,"Points":5,"BestPoints":9,"Level":1,"tutorialLevel":2,)"
         R"("SaveExists":true,"Grid":[{"RowInt":[1,2]},{"RowInt":[0,3]}],)"
         R"("appQuitTime":1.0e6})",
         1.0e6},
        {"integer, other order, spaces, extra member",
         "{ \"appQuitTime\": 42, \"Grid\": [ {\"RowInt\": [1, 2]}, {\"RowInt\": [0, 3]} ],\n"
         "  \"SaveExists\": true, \"tutorialLevel\": 2, \"Level\": 1, \"BestPoints\": 9,\n"
         "  \"Points\": 5, \"Winned\": true, \"Coins\": 3 }\n",
         42.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The byte-order mark stands before the Base64 text, not inside the JSON, and each case
        // also ends in a line break that the reader must accept.
        writeSave(c.before + Encryptor::EncryptBase64(c.json) + "\n");
        engine::LogCapture log;
        const PlayerProgress read = PlayerProgressHelper::ReadPlayerProgress();
        EXPECT_TRUE(log.errorLines().empty());
        const PlayerProgress expected{.Winned = true,
                                      .Points = 5,
                                      .BestPoints = 9,
                                      .Level = 1,
                                      .tutorialLevel = 2,
                                      .SaveExists = true,
                                      .Grid = {column({1, 2}), column({0, 3})},
                                      .appQuitTime = c.appQuitTime};
        EXPECT_EQ(storedFields(read), storedFields(expected));
    }
}

TEST_F(PlayerProgressHelperTest, AnUnreadableFileIsKeptAsideAndAFreshRecordStarts) {
    const std::string good = R"({"Winned":false,"Points":1,"BestPoints":1,"Level":0,)"
                             R"("tutorialLevel":0,"SaveExists":false,"Grid":[],"appQuitTime":0})";
    // Spoils one member of the good record. The opening quote in the searched text matters:
    // "Points":1 with its quote does not match inside "BestPoints":1. A text that is not found
    // makes replace throw, so a mistyped case cannot pass unnoticed.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string json = good;
        json.replace(json.find(from), from.size(), to);
        return Encryptor::EncryptBase64(json);
    };
    // The overlong file has 5 << 20 = 5242880 characters, above the limit of 4194304. It is made
    // of valid Base64 characters in whole groups of four, so its size is what must reject it.
    struct Case {
        const char* name;
        std::string file;
        const char* why;
    } cases[] = {
        {"empty", "", "empty"},
        {"one character", "A", "not Base64"},
        {"not Base64", "{\"Points\": 3}", "not Base64"},
        {"Base64 of text", Encryptor::EncryptBase64("hello"), "not JSON"},
        {"Base64 of an array", Encryptor::EncryptBase64("[1, 2]"), "not a JSON object"},
        {"too long", std::string(5u << 20, 'A'), "larger than 4194304 bytes"},
        {"text for a number", with(R"("Points":1)", R"("Points":"1")"),
         "member \"Points\": expected an integer"},
        {"fraction for an integer", with(R"("Points":1)", R"("Points":1.5)"),
         "member \"Points\": expected an integer"},
        {"number for a flag", with(R"("Winned":false)", R"("Winned":0)"),
         "member \"Winned\": expected true or false"},
        {"text for the time", with(R"("appQuitTime":0)", R"("appQuitTime":"0")"),
         "member \"appQuitTime\": expected a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so copies kept from the previous case would spoil the count
        // of one below.
        engine::KeptCopies::removeAll(PlayerProgressHelper::SaveFilePath());
        writeSave(c.file);
        engine::LogCapture log;
        // Starts at a value the read must change; a read that left it alone would fail the check.
        PlayerProgressHelper::Found found = PlayerProgressHelper::Found::Stored;
        expectFresh(PlayerProgressHelper::ReadPlayerProgress(&found));
        EXPECT_EQ(found, PlayerProgressHelper::Found::Unreadable);
        const auto kept = engine::KeptCopies::list(PlayerProgressHelper::SaveFilePath());
        ASSERT_EQ(kept.size(), 1u);
        // The copy is looked up by its bare file name in the same folder and must hold the
        // rejected text unchanged.
        EXPECT_EQ(folder.read(std::filesystem::path(kept[0]).filename()), c.file);
        EXPECT_EQ(savedJson(), kFreshJson);
        ASSERT_EQ(log.errorLines().size(), 1u);
        // The parentheses make the whole reason match, not just a part of a longer one.
        EXPECT_NE(log.errorLines()[0].find(std::string("(") + c.why + ")"), std::string::npos)
            << log.errorLines()[0];
        EXPECT_NE(log.errorLines()[0].find(kept[0]), std::string::npos);
    }
}

TEST_F(PlayerProgressHelperTest, ARecordLackingAMemberKeepsEveryMemberItHas) {
    const PlayerProgress full{.Winned = true,
                              .Points = 5,
                              .BestPoints = 9,
                              .Level = 1,
                              .tutorialLevel = 2,
                              .SaveExists = true,
                              .Grid = {column({1, 2}), column({4, 3})},
                              .appQuitTime = 7.5};
    ASSERT_TRUE(PlayerProgressHelper::SavePlayerProgress(full));
    // Taking the members from a file the helper wrote makes the loop cover whatever the writer
    // stores, with no second list to keep.
    const nlohmann::json written = nlohmann::json::parse(savedJson());
    const auto defaults = storedFields(PlayerProgress());
    for (const auto& [member, value] : written.items()) {
        SCOPED_TRACE(member);
        nlohmann::json json = written;
        json.erase(member);
        writeSave(Encryptor::EncryptBase64(json.dump()));
        engine::LogCapture log;
        const PlayerProgress read = PlayerProgressHelper::ReadPlayerProgress();
        // The missing member takes its default; all others are as written.
        PlayerProgress expected = full;
        // Built anew in each round because the lambdas refer to that round's expected record; only
        // the one for the missing member is run.
        const std::map<std::string, std::function<void()>> setDefault = {
            {"Winned", [&] { expected.Winned = std::get<0>(defaults); }},
            {"Points", [&] { expected.Points = std::get<1>(defaults); }},
            {"BestPoints", [&] { expected.BestPoints = std::get<2>(defaults); }},
            {"Level", [&] { expected.Level = std::get<3>(defaults); }},
            {"tutorialLevel", [&] { expected.tutorialLevel = std::get<4>(defaults); }},
            {"SaveExists", [&] { expected.SaveExists = std::get<5>(defaults); }},
            {"Grid", [&] { expected.Grid.clear(); }},
            {"appQuitTime", [&] { expected.appQuitTime = std::get<7>(defaults); }},
        };
        // A member added to the save without an entry above stops here with a clear message,
        // before at() would throw.
        ASSERT_EQ(setDefault.count(member), 1u) << "a member the record does not know";
        setDefault.at(member)();
        EXPECT_EQ(storedFields(read), storedFields(expected));
        // A missing member does not make the file unreadable: nothing is set aside, and one logged
        // line names the gap.
        EXPECT_TRUE(engine::KeptCopies::list(PlayerProgressHelper::SaveFilePath()).empty());
        ASSERT_EQ(log.errorLines().size(), 1u);
        EXPECT_NE(log.errorLines()[0].find("lacks " + member), std::string::npos)
            << log.errorLines()[0];
    }
}

TEST_F(PlayerProgressHelperTest, AQuitTimeBeyondTheClockIsReadAsNoneAndTheRestStands) {
    for (const double minutes : {1.0e300, -1.0, 5.26e9 /* after year 9999 */}) {
        SCOPED_TRACE(minutes);
        PlayerProgress stored;
        stored.Points = 4;
        stored.BestPoints = 6;
        stored.tutorialLevel = 5;
        // Saving accepts these times without complaint; the range is checked on reading.
        stored.appQuitTime = minutes;
        ASSERT_TRUE(PlayerProgressHelper::SavePlayerProgress(stored));
        engine::LogCapture log;
        PlayerProgress read = PlayerProgressHelper::ReadPlayerProgress();
        read.FillData();
        // The record is already on disk, so from here it serves as the expectation: the same
        // values with the time set to 0, which FillData turns into ZeroDateTime.
        stored.appQuitTime = 0.0;
        EXPECT_EQ(storedFields(read), storedFields(stored));
        EXPECT_EQ(read.appQuitDateTime, PlayerProgress::ZeroDateTime());
        ASSERT_EQ(log.errorLines().size(), 1u);
        EXPECT_NE(log.errorLines()[0].find("appQuitTime"), std::string::npos);
    }
}

// Only the level is corrected, from -3 to 0. Points keeps its value, and the log names the
// rejected number.
TEST_F(PlayerProgressHelperTest, ANegativeTutorialLevelIsReadAsTheFirst) {
    writeSave(Encryptor::EncryptBase64(
        R"({"Winned":false,"Points":4,"BestPoints":4,"Level":0,"tutorialLevel":-3,)"
        R"("SaveExists":false,"Grid":[],"appQuitTime":0})"));
    engine::LogCapture log;
    const PlayerProgress p = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_EQ(p.tutorialLevel, 0);
    EXPECT_EQ(p.Points, 4);
    ASSERT_EQ(log.errorLines().size(), 1u);
    EXPECT_NE(log.errorLines()[0].find("tutorialLevel -3"), std::string::npos);
}

TEST_F(PlayerProgressHelperTest, AFailedWriteLeavesThePreviousFileReadable) {
    PlayerProgress before;
    before.Points = 7;
    ASSERT_TRUE(PlayerProgressHelper::SavePlayerProgress(before));
    // The raw text is kept so that the file can be compared byte for byte after the failed save.
    const std::string previous = folder.read("krelpp");

    // A folder where the temporary file should go makes every write fail.
    std::filesystem::create_directory(folder.path() / "krelpp.tmp");
    PlayerProgress after;
    after.Points = 8;
    engine::LogCapture log;
    EXPECT_FALSE(PlayerProgressHelper::SavePlayerProgress(after));
    ASSERT_EQ(log.errorLines().size(), 1u);
    EXPECT_NE(log.errorLines()[0].find("the previous file is unchanged"), std::string::npos);
    EXPECT_EQ(folder.read("krelpp"), previous);
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress().Points, 7);

    // With the obstacle gone the same record saves, which shows that a failure does not block
    // later writes.
    std::filesystem::remove(folder.path() / "krelpp.tmp");
    EXPECT_TRUE(PlayerProgressHelper::SavePlayerProgress(after));
    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress().Points, 8);
}

} // namespace
