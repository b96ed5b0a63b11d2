/*
 * Checks that replaceFile swaps a file's text as a whole: the new text goes to a neighbour with a
 * suffix, which is then renamed over the file. The failing tests block one of these two steps
 * each, and expect a reason in why and the old content untouched.
 */
#include "engine/platform/ReplaceFile.hpp"

#include "engine/platform/Log.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

TEST(ReplaceFileTest, ANewTextTakesTheFilesPlaceAndLeavesNothingBeside) {
    TempFolder folder;
    const std::string path = folder / "file";
    // The shorter text after the longer one shows that nothing of the old text stays behind, and
    // the empty one that an empty file is a valid result.
    for (const char* text : {"first", "second, longer", ""}) {
        SCOPED_TRACE(text);
        LogCapture log;
        std::string why;
        ASSERT_TRUE(replaceFile(path, text, why));
        EXPECT_EQ(folder.read("file"), text);
        EXPECT_FALSE(std::filesystem::exists(path + kReplacementSuffix));
        EXPECT_TRUE(log.errorLines().empty());
    }
}

TEST(ReplaceFileTest, ABlockedWriteLeavesTheOldText) {
    TempFolder folder;
    const std::string path = folder / "file";
    folder.write("file", "old");
    // A folder where the new text should go.
    std::filesystem::create_directories(folder.path() / "file.tmp" / "inside");
    std::string why;
    EXPECT_FALSE(replaceFile(path, "new", why));
    // The reason names the neighbour, not the file itself, since that is where writing failed.
    EXPECT_NE(why.find("cannot write \"" + path + kReplacementSuffix + "\""), std::string::npos)
        << why;
    EXPECT_EQ(folder.read("file"), "old");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "file.tmp" / "inside"));
}

TEST(ReplaceFileTest, AFailedRenameLeavesNoNewTextBeside) {
    TempFolder folder;
    const std::string path = folder / "file";
    // A folder that is not empty cannot be replaced by a file.
    std::filesystem::create_directories(folder.path() / "file" / "inside");
    std::string why;
    EXPECT_FALSE(replaceFile(path, "new", why));
    EXPECT_FALSE(why.empty());
    // Here the neighbour was written before the rename failed, so replaceFile has to remove it
    // again.
    EXPECT_FALSE(std::filesystem::exists(path + kReplacementSuffix));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "file" / "inside"));
}

} // namespace
