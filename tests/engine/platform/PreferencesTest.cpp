/*
 * Checks that typed values set in memory reach the file through save and come back in a new object
 * on the same folder. Loading happens in the constructor, so the tests reread the disk by making
 * another Preferences. The later tests cover what goes wrong: a damaged or missing file, a folder
 * that is not there, and a save that fails halfway.
 */
#include "engine/platform/Preferences.hpp"

#include "engine/platform/Log.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void writeFile(const std::string& text) const {
        // The temporary stream truncates the file, and closes at the end of the statement, so the
        // next Preferences reads the new text in full.
        std::ofstream(folder / Preferences::kFileName) << text;
    }
    TempFolder folder;
    // Has to follow folder, from which it is initialised.
    std::string dir = folder.path().string();
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndReload) {
    {
        Preferences prefs(dir);
        prefs.setInt("best", 1234);
        prefs.setInt("negative", -7);
        prefs.setFloat("volume", 0.1f);
        prefs.setFloat("whole", 3.0f);
        prefs.setString("name", "Zoë \"the\" player\n");
        // The byte 0xff cannot occur in UTF-8. Saving still succeeds, and the byte comes back as
        // U+FFFD, the bytes ef bf bd.
        prefs.setString("not utf-8", "a\xff");
        prefs.setInt("replaced", 1);
        // Setting a key again replaces its type along with its value, so reading it as an int
        // gives the fallback later.
        prefs.setString("replaced", "now text");
        ASSERT_TRUE(prefs.save());
    }
    Preferences prefs(dir);
    EXPECT_EQ(prefs.getInt("best"), 1234);
    EXPECT_EQ(prefs.getInt("negative"), -7);
    EXPECT_EQ(prefs.getFloat("volume"), 0.1f);
    // A whole float has to stay a float through the file: written as a bare 3 it could come back
    // as an int.
    EXPECT_EQ(prefs.getFloat("whole"), 3.0f);
    EXPECT_EQ(prefs.getString("name"), "Zoë \"the\" player\n");
    EXPECT_EQ(prefs.getString("replaced"), "now text");
    EXPECT_EQ(prefs.getString("not utf-8"), "a\xef\xbf\xbd");
    // A key read as another type than it holds gives the fallback.
    EXPECT_EQ(prefs.getInt("whole", -1), -1);
    EXPECT_EQ(prefs.getFloat("best", -1.0f), -1.0f);
    EXPECT_EQ(prefs.getInt("replaced", -1), -1);
    EXPECT_EQ(prefs.getString("missing", "none"), "none");
}

TEST_F(PreferencesTest, DeletedKeysStayDeletedOnDisk) {
    Preferences prefs(dir);
    prefs.setInt("a", 1);
    prefs.setInt("b", 2);
    prefs.setString("c", "3");
    prefs.deleteKey("a");
    // Deleting an absent key does nothing.
    prefs.deleteKey("never there");
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_TRUE(prefs.hasKey("b"));
    ASSERT_TRUE(prefs.save());
    EXPECT_FALSE(Preferences(dir).hasKey("a"));
    EXPECT_TRUE(Preferences(dir).hasKey("c"));

    prefs.deleteAll();
    EXPECT_FALSE(prefs.hasKey("b"));
    EXPECT_FALSE(prefs.hasKey("c"));
    ASSERT_TRUE(prefs.save());
    const Preferences reloaded(dir);
    EXPECT_FALSE(reloaded.hasKey("b"));
    EXPECT_FALSE(reloaded.hasKey("c"));
}

// One bad member discards the whole file: the rows with a good "best" beside it still start
// without that key. The huge number is valid JSON but above 2147483647, the largest 32-bit int.
TEST_F(PreferencesTest, DamagedFileStartsEmptyAndIsLogged) {
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"not JSON", "best=3"},
        {"cut short", R"({"best": 3, "name": "ab)"},
        {"empty", ""},
        {"an array", "[1, 2]"},
        {"a member of another type", R"({"best": 3, "sound": true})"},
        {"an int out of range", R"({"best": 3, "huge": 99999999999})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.text);
        // Must be in place before the next line, as the constructor reads the file and logs. Being
        // new in each row, it counts that row's error alone.
        LogCapture log;
        Preferences prefs(dir);
        EXPECT_FALSE(prefs.hasKey("best"));
        ASSERT_EQ(log.errorLines().size(), 1u);
        EXPECT_NE(log.errorLines()[0].find(prefs.filePath()), std::string::npos);
        // The damaged file is replaced by the next save.
        prefs.setInt("best", 5);
        ASSERT_TRUE(prefs.save());
        EXPECT_EQ(Preferences(dir).getInt("best"), 5);
    }
}

TEST_F(PreferencesTest, MissingFileIsAFirstRunAndUnwritableFolderFailsToSave) {
    LogCapture log;
    Preferences prefs(folder / "not-created");
    EXPECT_TRUE(log.errorLines().empty());
    prefs.setInt("a", 1);
    // Preferences does not create its folder, so the save has nowhere to write.
    EXPECT_FALSE(prefs.save());
    EXPECT_EQ(log.errorLines().size(), 1u);
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheSavedValues) {
    Preferences prefs(dir);
    prefs.setInt("a", 1);
    ASSERT_TRUE(prefs.save());
    // A folder where the new text should go makes the save fail.
    std::filesystem::create_directories(folder.path() /
                                        (Preferences::kFileName + std::string(".tmp")) / "x");
    prefs.setInt("a", 2);
    LogCapture log;
    EXPECT_FALSE(prefs.save());
    EXPECT_EQ(log.errorLines().size(), 1u);
    // A fallback of 0 tells a lost value from the kept 1 and from the 2 that failed to save.
    EXPECT_EQ(Preferences(dir).getInt("a", 0), 1);
}

} // namespace
