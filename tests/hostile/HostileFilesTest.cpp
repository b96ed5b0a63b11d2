// What stands at the place of a file the game reads or writes, and what the game makes of it:
// the engine's readers and writers of the data folder, one table a file.
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/platform/KeptCopies.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/ReadFile.hpp"
#include "engine/platform/ReplaceFile.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Something at path that is not the regular file a reader expects.
using StandIn = std::function<void(const std::string& path)>;

// The inner folder keeps the directory from being empty, so a plain remove of it fails.
void makeFolder(const std::string& path) {
    fs::create_directories(fs::path(path) / "inside");
}
// Nobody opens the other end, so a reader that opened it in blocking mode before looking at its
// type would wait forever. A failed ASSERT leaves only this function, not the calling test.
void makeFifo(const std::string& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
}
// One byte is written and the rest is added by resizing, which reads back as zeros; where the file
// system supports sparse files, even 300 MB takes almost no space. The size is captured by value
// because the lambda outlives this call.
StandIn oversized(std::uintmax_t bytes) {
    return [bytes](const std::string& path) {
        std::ofstream(path) << "{";
        fs::resize_file(path, bytes);
    };
}

TEST(HostileFilesTest, AReaderTakesOnlyARegularFileWithinItsCap) {
    TempFolder folder;
    folder.write("victim", "text behind a link");
    struct Case {
        const char* name;
        StandIn make;
        FileText::Status status;
        const char* why;
        // Only the cases that fail on the way to the file name another path. The 300-letter folder
        // name exceeds the 255 bytes common file systems allow for one name.
        std::string file = "file"; // below the folder
    } cases[] = {
        {"nothing", [](const std::string&) {}, FileText::Status::Missing, ""},
        {"a file at the cap", oversized(64), FileText::Status::Read, ""},
        {"a file one byte over", oversized(65), FileText::Status::Refused, "larger than 64 bytes"},
        {"a directory", makeFolder, FileText::Status::Refused, "a directory, not a file"},
        {"a FIFO with no writer (no hang)", makeFifo, FileText::Status::Refused,
         "a FIFO, not a file"},
        {"a link to a file",
         [&](const std::string& p) { fs::create_symlink(folder / "victim", p); },
         FileText::Status::Read, ""},
        {"a link to nothing", [&](const std::string& p) { fs::create_symlink(folder / "gone", p); },
         FileText::Status::Missing, ""},
        {"a path through a file", [](const std::string&) {}, FileText::Status::Unreachable,
         "Not a directory", "victim/file"},
        {"a folder name too long", [](const std::string&) {}, FileText::Status::Unreachable,
         "File name too long", std::string(300, 'n') + "/file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder / c.file;
        // Clears what the case before left. remove_all deletes a link itself and not its target,
        // so "victim" survives for later cases.
        fs::remove_all(folder / "file");
        c.make(path);
        // The cap is inclusive: 64 bytes are read, 65 are refused.
        const FileText file = readFile(path, 64);
        EXPECT_EQ(file.status, c.status);
        EXPECT_EQ(file.why, c.why);
    }
    // Reading this device never reaches an end, so the refusal has to come from its type and not
    // from its content.
    const FileText device = readFile("/dev/zero", 64);
    EXPECT_EQ(device.status, FileText::Status::Refused);
    EXPECT_EQ(device.why, "a device, not a file");
}

// A file planted at the temporary file's name is never written through: a link stays pointing
// at its untouched target, and the new text lands in the file itself.
TEST(HostileFilesTest, AReplacementNeverWritesThroughWhatLiesAtItsTemporaryName) {
    TempFolder folder;
    const std::string path = folder / "file";
    const std::string temporary = path + kReplacementSuffix;
    struct Case {
        const char* name;
        StandIn make;
        // False only for the folder with something in it, which cannot be unlinked the way a file,
        // link or FIFO can.
        bool replaced;
    } cases[] = {
        {"a link to another file",
         [&](const std::string& p) { fs::create_symlink(folder / "victim", p); }, true},
        {"a link to nothing", [&](const std::string& p) { fs::create_symlink(folder / "gone", p); },
         true},
        {"a stale temporary file", [](const std::string& p) { std::ofstream(p) << "stale"; }, true},
        {"a FIFO", makeFifo, true},
        {"a folder with a file in it", makeFolder, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(temporary);
        folder.write("victim", "the victim's text");
        folder.write("file", "old");
        c.make(temporary);
        std::string why;
        LogCapture log;
        EXPECT_EQ(replaceFile(path, "new", why), c.replaced) << why;
        EXPECT_EQ(folder.read("victim"), "the victim's text");
        // The replacement is all or nothing: after a failure the old text is still complete.
        EXPECT_EQ(folder.read("file"), c.replaced ? "new" : "old");
        if (!c.replaced) {
            EXPECT_NE(why.find("cannot write \"" + temporary + "\""), std::string::npos) << why;
        }
        // A failure is reported through why alone; logging it is left to the caller.
        EXPECT_TRUE(log.errorLines().empty());
    }
}

TEST(HostileFilesTest, KeptCopiesAreNeverOverwrittenAndTheNewestFiveStay) {
    TempFolder folder;
    const std::string path = folder / "file";
    folder.write("file.corrupt", "kept by an older build");
    // Kept before the clock was set back: what is kept now must still sort after it.
    folder.write("file.corrupt-29990101-000000-000", "kept in the future");
    // With the two files planted above, nine copies come to exist in all. The five newest are
    // "copy 2" to "copy 6", so both planted ones go, the one stamped 2999 included.
    for (int i = 0; i < 7; ++i) {
        folder.write("file", "copy " + std::to_string(i));
        std::string why;
        ASSERT_TRUE(KeptCopies::keep(path, why)) << why;
        // Keeping moves the file away rather than copying it, which frees the path for the next
        // write.
        EXPECT_FALSE(fs::exists(path));
    }
    const std::vector<std::string> kept = KeptCopies::list(path);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(KeptCopies::kKept));
    // The list runs from oldest to newest: index 0 holds "copy 2" and index 4 holds "copy 6".
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(folder.read(fs::path(kept[i]).filename()), "copy " + std::to_string(i + 2));
    KeptCopies::removeAll(path);
    EXPECT_TRUE(KeptCopies::list(path).empty());
}

// Whatever stands at the preferences' place: one line naming the copy kept of it, an empty
// store, and a save that works.
TEST(HostileFilesTest, PreferencesThatCannotBeReadAreKeptAsideWithOneLine) {
    struct Case {
        const char* name;
        StandIn make;
        const char* why;
    } cases[] = {
        {"a directory", makeFolder, "a directory, not a file"},
        {"a FIFO", makeFifo, "a FIFO, not a file"},
        {"300 MB", oversized(300u << 20), "larger than 65536 bytes"},
        {"damaged text", [](const std::string& p) { std::ofstream(p) << R"({"best": [3]})"; },
         "not an object of ints, floats and strings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder / Preferences::kFileName;
        c.make(path);
        LogCapture log;
        Preferences prefs(folder.path().string());
        // In the damaged case "best" is present but holds an array, and the store still comes up
        // without it.
        EXPECT_FALSE(prefs.hasKey("best"));
        const std::vector<std::string> kept = KeptCopies::list(path);
        ASSERT_EQ(kept.size(), 1u);
        ASSERT_EQ(log.errorLines().size(), 1u);
        // The reason is looked for with its parentheses, so a longer reason that merely contains
        // these words does not match.
        EXPECT_NE(log.errorLines()[0].find(std::string("(") + c.why + ")"), std::string::npos)
            << log.errorLines()[0];
        EXPECT_NE(log.errorLines()[0].find("kept it as " + kept[0]), std::string::npos);
        prefs.setInt("best", 5);
        ASSERT_TRUE(prefs.save());
        // A second store built on the same folder has to get the 5 from disk, not from the memory
        // of the first. That shows the place was free for a regular file again.
        EXPECT_EQ(Preferences(folder.path().string()).getInt("best"), 5);
    }
}

// An asset's place held by something that is no file: the loader says so in one line naming
// the file, and nothing hangs; a folder that cannot be listed holds no assets.
TEST(HostileFilesTest, AnAssetThatIsNoFileIsOneLineAndAFolderThatCannotBeListedHoldsNone) {
    struct Case {
        const char* name;
        StandIn make;
        const char* why;
    } cases[] = {
        {"a directory", makeFolder, "cannot be read (a directory, not a file)"},
        {"a FIFO", makeFifo, "cannot be read (a FIFO, not a file)"},
        {"20 MB", oversized(20u << 20), "cannot be read (larger than 16777216 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fs::create_directories(folder.path() / "F");
        // The file carries the extension, while load and failed take the asset's name without it.
        c.make(folder / "F/a.json");
        AssetDatabase database(folder.path());
        // A bare factory is enough, as reading fails before there is any asset to build.
        database.registerType("Sample", [](AssetReader&) { return std::make_unique<Asset>(); });
        LogCapture log;
        EXPECT_EQ(database.load("F/a"), nullptr);
        EXPECT_TRUE(database.failed("F/a"));
        ASSERT_EQ(log.errorLines().size(), 1u);
        // The whole line is compared, so extra text before the path or after the reason fails too.
        // For the third case, 20 MB is 20971520 bytes against a cap of 16777216.
        EXPECT_EQ(log.errorLines()[0],
                  (folder.path() / "F/a.json").generic_string() + ": " + c.why);
    }
    // A fresh folder and database, so that nothing of the cases above plays a part. The name is
    // too long for the file system to look up, and that error must turn into an empty result and
    // not an exception.
    TempFolder folder;
    AssetDatabase database(folder.path());
    EXPECT_TRUE(database.loadAll(std::string(300, 'n'), "Sample").empty());
}

} // namespace
