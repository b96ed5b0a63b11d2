// The save file and the data folder around it, damaged or out of reach: the reader keeps what
// it can, keeps aside what it cannot read, and the game, the driver and the bot go on.
#include "game/board/GridController.hpp"
#include "game/flow/Encryptor.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/PlayerProgressHelper.hpp"

#include "engine/platform/KeptCopies.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Preferences.hpp"

#include "tests/game/GameFixture.hpp"
#include "tests/support/ChildProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;
using Found = PlayerProgressHelper::Found;

namespace {

// A record with something of everything: a board, a score, wins and tutorial progress.
nlohmann::ordered_json recordWithGrid(const nlohmann::json& grid) {
    // Points and Level belong to the board in play and are dropped with it; Winned, BestPoints and
    // tutorialLevel outlast it. The tests below rely on these values and on there being eight
    // members.
    return {{"Winned", true},     {"Points", 40},       {"BestPoints", 90}, {"Level", 2},
            {"tutorialLevel", 5}, {"SaveExists", true}, {"Grid", grid},     {"appQuitTime", 12.5}};
}

class HostileSaveTest : public ::testing::Test {
protected:
    // The data folder is set through a static function and so is shared by the process; each test
    // points it at its own folder. Members are built before the constructor's body runs, so folder
    // is ready here although it is declared last.
    HostileSaveTest() { PlayerProgressHelper::SetDataFolder(folder.path()); }

    [[nodiscard]] std::string path() const { return PlayerProgressHelper::SaveFilePath(); }
    // Reads the file from disk on each call. Text that does not parse throws, which fails the
    // test.
    [[nodiscard]] nlohmann::json storedJson() const {
        return nlohmann::json::parse(Encryptor::DecryptBase64(folder.read("krelpp")));
    }

    TempFolder folder;
};

TEST_F(HostileSaveTest, AStoredBoardTheGameCannotHoldIsDroppedAndTheRestOfTheRecordStays) {
    struct Case {
        const char* name;
        // The braces decide the JSON type: a list of pairs that start with a string becomes an
        // object, and one more level around it an array of columns. The last case lacks that level
        // on purpose. 1e12 is a double and is therefore stored as a floating-point number.
        nlohmann::json grid;
        const char* why;
    } cases[] = {
        {"a cell above 99", {{{"RowInt", {99, 100}}}}, "expected cells from 0 (emptied) to 99"},
        {"a negative cell", {{{"RowInt", {3, -1}}}}, "expected cells from 0 (emptied) to 99"},
        {"a cell beyond an int", {{{"RowInt", {3, 1e12}}}}, "expected integer cells"},
        {"a cell that is text", {{{"RowInt", {3, "4"}}}}, "expected integer cells"},
        {"ragged columns",
         {{{"RowInt", {1, 2}}}, {{"RowInt", {1}}}},
         "expected columns {\"RowInt\": [...]} of one height"},
        {"a board that is no array", {{"RowInt", {1, 2}}}, "expected an array of columns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the copies of the case before, so the count of one below belongs to this case
        // alone.
        engine::KeptCopies::removeAll(path());
        const std::string text = Encryptor::EncryptBase64(recordWithGrid(c.grid).dump());
        folder.write("krelpp", text);
        engine::LogCapture log;
        // Starts at a value no case expects, so the check proves that the reader set it.
        Found found = Found::Stored;
        const PlayerProgress p = PlayerProgressHelper::ReadPlayerProgress(&found);
        EXPECT_EQ(found, Found::BoardDropped);
        EXPECT_TRUE(p.Grid.empty());
        // The record said true, but without a board there is no game left to go on with. In the
        // same way 40 points and level 2 come back as 0, while the best of 90 stays.
        EXPECT_FALSE(p.SaveExists);
        EXPECT_EQ(p.Points, 0);
        EXPECT_EQ(p.Level, 0);
        EXPECT_TRUE(p.Winned);
        EXPECT_EQ(p.BestPoints, 90);
        EXPECT_EQ(p.tutorialLevel, 5);
        EXPECT_EQ(p.appQuitTime, 12.5);
        // The file as it was is kept; the one written in its place has the same eight members.
        const auto kept = engine::KeptCopies::list(path());
        ASSERT_EQ(kept.size(), 1u);
        // The copy is compared with the encrypted text as written, so it must be the untouched
        // original and not a record written again.
        EXPECT_EQ(folder.read(fs::path(kept[0]).filename()), text);
        // Nothing here calls for a save: reading alone has already replaced the file with the
        // reduced record.
        const nlohmann::json stored = storedJson();
        EXPECT_EQ(stored.size(), 8u);
        EXPECT_EQ(stored["BestPoints"], 90);
        // The member stays as an empty array and is not left out.
        EXPECT_EQ(stored["Grid"], nlohmann::json::array());
        ASSERT_EQ(log.errorLines().size(), 1u);
        EXPECT_NE(log.errorLines()[0].find(std::string("member \"Grid\": ") + c.why),
                  std::string::npos)
            << log.errorLines()[0];
        EXPECT_NE(log.errorLines()[0].find(kept[0]), std::string::npos);
    }
}

// What stands at the save file's place and is no file: kept aside whole, a fresh record.
TEST_F(HostileSaveTest, SomethingElseAtTheSaveFilesPlaceIsKeptAsideAndAFreshRecordStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* why;
    } cases[] = {
        {"a directory", [](const std::string& p) { fs::create_directories(p + "/inside"); },
         "a directory, not a file"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "a FIFO, not a file"},
        {"300 MB",
         [](const std::string& p) {
             std::ofstream(p) << "e";
             fs::resize_file(p, 300u << 20);
         },
         "larger than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::KeptCopies::removeAll(path());
        // The pass before ended with a regular file at this place, and mkfifo fails on a name that
        // is taken.
        fs::remove_all(path());
        c.make(path());
        engine::LogCapture log;
        Found found = Found::Stored;
        const PlayerProgress p = PlayerProgressHelper::ReadPlayerProgress(&found);
        EXPECT_EQ(found, Found::Unreadable);
        EXPECT_EQ(p.BestPoints, 0);
        EXPECT_TRUE(fs::is_regular_file(path()));
        EXPECT_EQ(engine::KeptCopies::list(path()).size(), 1u);
        ASSERT_EQ(log.errorLines().size(), 1u);
        // For the third case, 300 MB is 314572800 bytes against a cap of 4194304.
        EXPECT_NE(log.errorLines()[0].find(std::string("(") + c.why + ")"), std::string::npos)
            << log.errorLines()[0];
    }
}

TEST_F(HostileSaveTest, ASecondDamagedSaveKeepsTheFirstCopy) {
    // The two reads follow each other at once, so the copies need distinct names even when kept
    // within the same second.
    for (const char* text : {"first damage", "second damage"}) {
        folder.write("krelpp", text);
        engine::LogCapture log;
        (void)PlayerProgressHelper::ReadPlayerProgress();
    }
    const auto kept = engine::KeptCopies::list(path());
    ASSERT_EQ(kept.size(), 2u);
    // The list gives the older copy first.
    EXPECT_EQ(folder.read(fs::path(kept[0]).filename()), "first damage");
    EXPECT_EQ(folder.read(fs::path(kept[1]).filename()), "second damage");
}

// A data folder that cannot be searched: the readers give a fresh start without throwing, and
// the driver and the bot run on it with one line, the data folder's.
TEST(HostileDataFolderTest, AFolderThatCannotBeSearchedStopsNothingAndSaysSoOnce) {
    TempFolder base;
    // A regular file used as a folder in the second case: nothing can be looked up below it.
    base.write("a-file", "");
    struct Case {
        const char* name;
        std::string folder;
        bool needsNonRoot;
    } cases[] = {
        {"a name too long", (base.path() / std::string(300, 'n')).string(), false},
        {"a path through a file", (base.path() / "a-file" / "data").string(), false},
        {"no permission", (base.path() / "locked" / "data").string(), true},
    };
    // With mode 0 on the parent, a lookup of "data" inside it is denied. The folder has to exist
    // before its mode is taken away, and the mode is given back at the end.
    fs::create_directories(base.path() / "locked");
    ::chmod((base.path() / "locked").c_str(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && ::geteuid() == 0)
            continue; // root searches any folder
        {
            // The capture covers only the calls made in this process; the block ends it before the
            // children start, whose output is checked on its own.
            engine::LogCapture log;
            PlayerProgressHelper::SetDataFolder(c.folder);
            Found found = Found::Stored;
            PlayerProgress p;
            EXPECT_NO_THROW(p = PlayerProgressHelper::ReadPlayerProgress(&found));
            EXPECT_EQ(found, Found::FolderUnreachable);
            EXPECT_EQ(p.BestPoints, 0);
            // Saving reports failure by its result and, like the reads around it, logs nothing.
            EXPECT_FALSE(PlayerProgressHelper::SavePlayerProgress(p));
            EXPECT_NO_THROW(engine::Preferences{c.folder});
            // gtest evaluates the streamed part only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(log.errorLines().empty()) << log.errorLines().front();
        }
        // Both modes run the real executable as a process of its own and get the same input lines.
        for (const std::vector<std::string>& mode :
             {std::vector<std::string>{"--driver"}, std::vector<std::string>{"--autoplay", "1"}}) {
            SCOPED_TRACE(mode[0]);
            std::vector<std::string> args = mode;
            args.insert(args.end(), {"--data-dir", c.folder, "--seed", "3"});
            const ChildProcess child =
                ChildProcess::run(NUMCHAIN_EXECUTABLE, args,
                                  "{\"cmd\":\"advance\",\"seconds\":2}\n{\"cmd\":\"state\"}\n");
            EXPECT_EQ(child.status, 0) << child.err;
            EXPECT_FALSE(child.out.empty());
            EXPECT_TRUE(child.err.starts_with("[error] DataFolder: cannot create " + c.folder))
                << child.err;
            // One newline in all, together with the start checked above, means that this error is
            // the whole of stderr.
            EXPECT_EQ(std::count(child.err.begin(), child.err.end(), '\n'), 1) << child.err;
        }
    }
    ::chmod((base.path() / "locked").c_str(), 0755);
}

// A board stored for another size: dealt anew, and the score and level it carried go with it.
class StoredBoardOfAnotherSizeTest : public GameFixture {
protected:
    // Two columns of three cells, all within 0 to 99 and of one height, so the reader has nothing
    // to object to and only the size is wrong. The file must be written before startGame, which is
    // to find it.
    void SetUp() override {
        const nlohmann::json grid = {{{"RowInt", {1, 2, 3}}}, {{"RowInt", {3, 2, 1}}}};
        dataFolder.write("krelpp", Encryptor::EncryptBase64(recordWithGrid(grid).dump()));
        startGame();
    }
};

TEST_F(StoredBoardOfAnotherSizeTest, IsDealtAnewAtScoreAndLevel0) {
    settle();
    // Compared with the configured size, not with the stored two by three.
    EXPECT_EQ(grid().Numbers().width(), boardSize.x);
    EXPECT_EQ(grid().Numbers().height(), boardSize.y);
    EXPECT_EQ(game().Progress.Points, 0);
    EXPECT_EQ(game().Progress.Level, 0);
    // What outlasts a board is still there, so the record was read and not merely replaced by a
    // fresh one.
    EXPECT_EQ(game().Progress.BestPoints, 90);
    EXPECT_TRUE(game().Progress.Winned);
}

} // namespace
