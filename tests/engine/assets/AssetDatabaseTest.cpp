/*
 * Writes small JSON files into a temporary folder and checks what an asset database makes of them:
 * which files it lists, which objects it hands out again, and what it reports when a file is
 * broken. The fixture registers a reader for each of two asset types, one plain and one that
 * refers to other assets by path. Asset paths are relative to the folder and carry no extension.
 * Several tests depend on the order of loads, because a loaded asset is kept and a failure is
 * reported at the first attempt.
 */
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/platform/Log.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Sample : Asset {
    int Count = 0;
};

struct Holder : Asset {
    std::vector<Sample*> Items;
};

// The reader notes a mismatch itself, so nothing is checked here. The object is returned even when
// Count was of the wrong type, and the database is expected to drop it.
std::unique_ptr<Asset> readSample(AssetReader& in) {
    auto sample = std::make_unique<Sample>();
    in.read("Count", sample->Count);
    return sample;
}

class AssetDatabaseTest : public ::testing::Test {
protected:
    AssetDatabaseTest() : database(folder.path()) {
        database.registerType("Sample", readSample);
        // readAssets turns each path in the list into a pointer to the loaded asset, so reading a
        // Holder loads other files along the way.
        database.registerType("Holder", [](AssetReader& in) {
            auto holder = std::make_unique<Holder>();
            in.readAssets("Items", holder->Items);
            return holder;
        });
    }

    [[nodiscard]] static int countOf(Asset* asset) {
        // The cast to a reference throws std::bad_cast for an asset of another type, which fails
        // the test instead of reading a wrong object.
        return dynamic_cast<const Sample&>(*asset).Count;
    }
    [[nodiscard]] std::string file(const std::string& relative) const {
        return (folder.path() / relative).generic_string();
    }

    // Must stay above database: members are made in the order declared, and the constructor passes
    // folder.path() to the database.
    TempFolder folder;
    AssetDatabase database;
};

TEST_F(AssetDatabaseTest, ListsATypeInFileNameOrderAndReadsEachFileOnce) {
    // b is written before a, so a listing in the order of writing would fail the checks below.
    folder.write("F/b.json", R"({"type": "Sample", "Count": 2})");
    folder.write("F/a.json", R"({"type": "Sample", "Count": 1})");
    // This file and the next two must stay out of the list: one has another type, one another
    // extension, and one lies in a subfolder.
    folder.write("F/c.json", R"({"type": "Holder"})");
    folder.write("F/d.txt", R"({"type": "Sample", "Count": 4})");
    folder.write("F/Sub/e.json", R"({"type": "Sample", "Count": 5})");

    const auto first = database.loadAll("F", "Sample");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(countOf(first[0]), 1);
    EXPECT_EQ(countOf(first[1]), 2);
    EXPECT_EQ(first[0]->assetPath(), "F/a");

    // Changing or removing the files does not change what was loaded.
    folder.write("F/a.json", R"({"type": "Sample", "Count": 10})");
    std::filesystem::remove(folder.path() / "F/b.json");
    // Compares pointers, so the same objects must come back even though a.json now says 10 and
    // b.json is gone.
    EXPECT_EQ(database.loadAll("F", "Sample"), first);
    EXPECT_EQ(database.load("F/a"), first[0]);
    EXPECT_EQ(countOf(database.load("F/a")), 1);

    // A file added later is found.
    folder.write("F/0.json", R"({"type": "Sample", "Count": 0})");
    const auto later = database.loadAll("F", "Sample");
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(countOf(later[0]), 0);
    // The new file sorts before a.json and shifts the known assets by one place, but they are
    // still the same objects.
    EXPECT_EQ(later[1], first[0]);
    EXPECT_EQ(later[2], first[1]);
    EXPECT_TRUE(database.errors().empty());
}

TEST_F(AssetDatabaseTest, AbsentAssetsAreNoErrorAndAreLookedForAgain) {
    EXPECT_TRUE(database.loadAll("Nowhere", "Sample").empty());
    // The failed lookup must not be remembered, or the file written next would never be found.
    EXPECT_EQ(database.load("F/late"), nullptr);
    folder.write("F/late.json", R"({"type": "Sample", "Count": 3})");
    ASSERT_NE(database.load("F/late"), nullptr);
    EXPECT_EQ(countOf(database.load("F/late")), 3);
    EXPECT_TRUE(database.errors().empty());
}

TEST_F(AssetDatabaseTest, ABrokenFileIsLeftOutAndReportedOnceWithFileAndMember) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"syntax", R"({"type": "Sample", "Count": )", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"array", "[1, 2]", "expected a JSON object with a \"type\" member"},
        {"untyped", R"({"Count": 1})",
         "member \"type\": expected a string naming the asset's type"},
        {"unknown type", R"({"type": "Nope"})",
         "member \"type\": no reader for asset type \"Nope\""},
        {"mistyped", R"({"type": "Sample", "Count": "3"})",
         "member \"Count\": expected an integer"},
        {"misspelt", R"({"type": "Sample", "Cuont": 3})",
         "member \"Cuont\": not a field of this asset (misspelt?)"},
    };
    // Each case gets its own folder and database, so the error list can be compared with exactly
    // one line. The good file next to the broken one shows that the rest of the folder still
    // loads.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        root.write("F/Bad.json", c.text);
        root.write("F/Good.json", R"({"type": "Sample", "Count": 7})");
        AssetDatabase fresh(root.path());
        fresh.registerType("Sample", readSample);
        // Made before the first load, so that it catches the line logged when the broken file is
        // read.
        LogCapture log;
        const auto all = fresh.loadAll("F", "Sample");
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(countOf(all[0]), 7);
        EXPECT_EQ(fresh.load("F/Bad"), nullptr);
        // Second and third attempts at the broken file: the single line expected below shows that
        // they add no further report.
        EXPECT_TRUE(fresh.loadAll("F", "Sample") == all);

        const std::string line = (root.path() / "F/Bad.json").generic_string() + ": " + c.error;
        EXPECT_EQ(fresh.errors(), std::vector<std::string>{line});
        EXPECT_EQ(log.errorLines(), std::vector<std::string>{line});
    }
}

TEST_F(AssetDatabaseTest, ReferencesLoadOtherAssetsByPathAndMustHaveTheirType) {
    folder.write("F/One.json", R"({"type": "Sample", "Count": 1})");
    folder.write("F/Two.json", R"({"type": "Sample", "Count": 2})");
    folder.write("H/Good.json", R"({"type": "Holder", "Items": ["F/Two", "F/One"]})");
    // Items[0] loads and Items[1] does not exist, so the error must carry index 1 and the whole
    // holder fails.
    folder.write("H/Missing.json", R"({"type": "Holder", "Items": ["F/One", "F/Three"]})");
    folder.write("H/Wrong.json", R"({"type": "Holder", "Items": ["H/Good"]})");
    // Names itself while it is still being read. The load has to end with an error instead of
    // calling itself without end.
    folder.write("H/Self.json", R"({"type": "Holder", "Items": ["H/Self"]})");
    folder.write("F/Bad.json", R"({"type": "Sample", "Count": "1"})");
    // F/Bad has not been loaded before this holder asks for it, so its error line appears at this
    // point in the order.
    folder.write("H/Broken.json", R"({"type": "Holder", "Items": ["F/One", "F/Bad"]})");

    const auto* good = dynamic_cast<const Holder*>(database.load("H/Good"));
    ASSERT_NE(good, nullptr);
    ASSERT_EQ(good->Items.size(), 2u);
    EXPECT_EQ(good->Items[0]->Count, 2);
    // A reference and a direct load give the same object, not two copies of it.
    EXPECT_EQ(good->Items[1], database.load("F/One"));

    LogCapture log;
    EXPECT_EQ(database.load("H/Missing"), nullptr);
    EXPECT_EQ(database.load("H/Wrong"), nullptr);
    EXPECT_EQ(database.load("H/Self"), nullptr);
    // A broken item has a line of its own; the holder that names it adds none.
    EXPECT_EQ(database.load("H/Broken"), nullptr);
    // The lines stand in the order of the loads above. The last one names F/Bad.json, though the
    // load that caused it was of H/Broken.
    const std::vector<std::string> lines{
        file("H/Missing.json") + ": member \"Items[1]\": \"F/Three\" could not be loaded",
        file("H/Wrong.json") + ": member \"Items[0]\": \"H/Good\" is not a Sample",
        file("H/Self.json") + ": member \"Items[0]\": \"H/Self\" could not be loaded",
        file("F/Bad.json") + ": member \"Count\": expected an integer",
    };
    EXPECT_EQ(database.errors(), lines);
    EXPECT_EQ(log.errorLines(), lines);
    for (const char* path : {"H/Missing", "H/Wrong", "H/Self", "H/Broken", "F/Bad"})
        EXPECT_TRUE(database.failed(path)) << path;
    // F/Three is merely absent, which does not count as failed. The holder that needed it does.
    for (const char* path : {"H/Good", "F/One", "F/Three"})
        EXPECT_FALSE(database.failed(path)) << path;
}

TEST_F(AssetDatabaseTest, LoadAsyncHandsOutACompletedRequest) {
    folder.write("F/a.json", R"({"type": "Sample", "Count": 1})");
    // The request is complete as soon as the call returns, with no frame or wait in between.
    const AssetRequest request = database.loadAsync("F/a");
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.path, "F/a");
    EXPECT_EQ(request.asset, database.load("F/a"));
    // An absent file gives a null asset in the request.
    EXPECT_EQ(database.loadAsync("F/none").asset, nullptr);
}

} // namespace
