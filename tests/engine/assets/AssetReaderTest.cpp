/*
 * Feeds short JSON texts to the asset reader and checks the values that land in a struct and the
 * exact wording of errors. The first three tests share readFields, which asks for every member in
 * a fixed order, then rejects whatever no call asked for, and returns the error text. An absent
 * member keeps the value it had, while the first mismatch decides the error. The last test drives
 * a reader directly to check required members.
 */
#include "engine/assets/AssetReader.hpp"
#include "engine/assets/IntGrid.hpp"
#include "engine/tween/AnimationCurve.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Step {
    float Time = 0.0f;
};

// One field of every kind the reader knows.
struct Fields {
    // Many of the starting values are ones a reader would not leave by accident, such as -1 and
    // "unset", so a member that was wrongly cleared shows up.
    bool Flag = false;
    int Count = -1;
    float Speed = -1.0f;
    std::string Name = "unset";
    std::vector<std::string> Names;
    glm::ivec2 Size{-1};
    glm::vec3 Offset{-1.0f};
    glm::vec4 Tint{-1.0f};
    AnimationCurve Curve;
    IntGrid Board;
    int PaddingLeft = 0;
    std::vector<Step> Steps;
};

// Reads json into fields; returns the reader's error ("" when it succeeded).
std::string readFields(const char* json, Fields& f) {
    // The reader's constructor wants a database, but no member read here refers to another asset.
    AssetDatabase database(".");
    const auto object = nlohmann::json::parse(json);
    AssetReader in(object, database);
    in.read("Flag", f.Flag);
    in.read("Count", f.Count);
    in.read("Speed", f.Speed);
    in.read("Name", f.Name);
    in.read("Names", f.Names);
    in.read("Size", f.Size);
    in.read("Offset", f.Offset);
    in.readColor("Tint", f.Tint);
    // Types read this way bring their own parser, whose error path is joined to the member's name:
    // "[1]: expected an array of 2 integers" from an IntGrid becomes member "Board[1]".
    in.readParsed("Curve", f.Curve);
    in.readParsed("Board", f.Board);
    // The callback does not reject unread members itself, yet a misspelt one inside is still
    // reported, as "Padding.rigth".
    in.readObject("Padding", [&](AssetReader& p) { p.read("left", f.PaddingLeft); });
    // The callback runs once for each element, and the element's index becomes part of the error
    // path, as in "Steps[1].Time".
    in.readArray("Steps", f.Steps, [](AssetReader& s, Step& step) { s.read("Time", step.Time); });
    // Has to come after all the reads: a member counts as unknown when none of them asked for it.
    in.rejectUnreadMembers();
    return in.error();
}

TEST(AssetReaderTest, ReadsEveryKindAndLeavesAbsentMembersAlone) {
    Fields f;
    ASSERT_EQ(readFields(R"({"Flag": true, "Count": -7, "Speed": 3, "Names": ["a", "b"],
        "Size": [5, 6], "Offset": [0, 0.5, -0.3], "Tint": "#FF8000",
        "Curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]},
        "Board": [[1, 2], [3, 4]], "Padding": {"left": 9}, "Steps": [{"Time": 0.5}, {}]})",
                         f),
              "");
    EXPECT_TRUE(f.Flag);
    EXPECT_EQ(f.Count, -7);
    // The JSON holds the integer 3, which a float member accepts. The reverse does not hold: 2.5
    // is refused for an int.
    EXPECT_FLOAT_EQ(f.Speed, 3.0f);
    // The text has no "Name", so the starting value stays.
    EXPECT_EQ(f.Name, "unset");
    EXPECT_EQ(f.Names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(f.Size, glm::ivec2(5, 6));
    EXPECT_EQ(f.Offset, glm::vec3(0.0f, 0.5f, -0.3f));
    // #FF8000 has no alpha digits, so alpha becomes 1. Its green is 0x80 = 128, giving 128 / 255.
    EXPECT_EQ(f.Tint, glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(f.Curve.evaluate(1.0f), 2.0f);
    EXPECT_EQ(f.Board.at(1, 1), 4);
    EXPECT_EQ(f.PaddingLeft, 9);
    ASSERT_EQ(f.Steps.size(), 2u);
    EXPECT_FLOAT_EQ(f.Steps[0].Time, 0.5f);
    // An empty object still adds a step, with Time at its default.
    EXPECT_FLOAT_EQ(f.Steps[1].Time, 0.0f);
}

TEST(AssetReaderTest, ColoursAreHexWithOptionalAlphaOrArraysOfThreeOrFour) {
    struct Case {
        const char* json;
        glm::vec4 color;
    } cases[] = {
        {R"({"Tint": "#00FF0080"})", {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
        {R"({"Tint": "#ff0000"})", {1.0f, 0.0f, 0.0f, 1.0f}},
        {R"({"Tint": [0.5, 0.25, 1]})", {0.5f, 0.25f, 1.0f, 1.0f}},
        {R"({"Tint": [0.5, 0.25, 1, 0.1]})", {0.5f, 0.25f, 1.0f, 0.1f}},
    };
    // Upper and lower case hex digits are both accepted. Three numbers get alpha 1 just as six
    // digits do.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Fields f;
        ASSERT_EQ(readFields(c.json, f), "");
        // Compares exactly, so a hex pair must come out as the very float that n / 255 gives.
        EXPECT_EQ(f.Tint, c.color);
    }
}

TEST(AssetReaderTest, TheFirstMismatchNamesItsMemberPath) {
    const std::string colour =
        "expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or an array of 3 or 4 numbers from 0 to 1";
    // Some cases sit on an edge. 3000000000 is a whole number but above the largest int,
    // 2147483647. "#12345" is one digit short and "#GG0000" has the right length but no hex
    // digits. With both "Count" and "Name" wrong, the error names Count, which readFields asks for
    // first.
    struct Case {
        const char* json;
        std::string error;
    } cases[] = {
        {R"({"Flag": 1})", "member \"Flag\": expected true or false"},
        {R"({"Count": 2.5})", "member \"Count\": expected an integer"},
        {R"({"Count": 3000000000})", "member \"Count\": expected an integer"},
        {R"({"Speed": "fast"})", "member \"Speed\": expected a number"},
        {R"({"Name": 3})", "member \"Name\": expected a string"},
        {R"({"Names": ["a", 2]})", "member \"Names\": expected an array of strings"},
        {R"({"Size": [1, 2, 3]})", "member \"Size\": expected an array of 2 integers"},
        {R"({"Size": [1, 2.5]})", "member \"Size\": expected an array of 2 integers"},
        {R"({"Offset": [0, 0]})", "member \"Offset\": expected an array of 3 numbers"},
        {R"({"Tint": "#12345"})", "member \"Tint\": " + colour},
        {R"({"Tint": "#GG0000"})", "member \"Tint\": " + colour},
        {R"({"Tint": [1, 1]})", "member \"Tint\": " + colour},
        {R"({"Curve": {"keys": [{"time": 0}]}})", "member \"Curve.keys[0].value\": missing"},
        {R"({"Board": [[1, 2], [3]]})", "member \"Board[1]\": expected an array of 2 integers"},
        {R"({"Board": 5})",
         "member \"Board\": expected an array of rows, each an array of integers"},
        {R"({"Padding": [1]})", "member \"Padding\": expected an object"},
        {R"({"Padding": {"rigth": 2}})",
         "member \"Padding.rigth\": not a field of this asset (misspelt?)"},
        {R"({"Steps": [{"Time": 1}, {"Time": true}]})",
         "member \"Steps[1].Time\": expected a number"},
        {R"({"Steps": [3]})", "member \"Steps[0]\": expected an object"},
        {R"({"Count": "x", "Name": 3})", "member \"Count\": expected an integer"},
        {R"({"Extra": 1})", "member \"Extra\": not a field of this asset (misspelt?)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Fields f;
        EXPECT_EQ(readFields(c.json, f), c.error);
    }
}

TEST(AssetReaderTest, RequireNamesTheFirstAbsentMember) {
    AssetDatabase database(".");
    const auto object = nlohmann::json::parse(R"({"A": 1})");
    AssetReader in(object, database);
    // B and C are both absent, but the error names B alone, the first in the order given.
    in.require({"A", "B", "C"});
    EXPECT_EQ(in.error(), "member \"B\": missing");
}

} // namespace
