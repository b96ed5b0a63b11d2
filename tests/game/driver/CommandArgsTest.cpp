/*
 * Checks how a command's JSON arguments are read into numbers, counts, cells, points, boards and
 * text. A bad argument raises a CommandError whose text starts with the command's name and names
 * the argument, and the first test compares that text in full. The second test reads one
 * well-formed request through the same readers, with several values lying exactly on a bound.
 */
#include "game/driver/CommandArgs.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs one read against a parsed request and turns the thrown error into its text. An empty result
// means nothing was thrown; since each rejecting case expects some text, a wrongly accepted
// argument shows up as a mismatch.
std::string errorOf(const char* request, const std::function<void(const CommandArgs&)>& read) {
    const nlohmann::json j = nlohmann::json::parse(request);
    try {
        read(CommandArgs("cmd", j));
    } catch (const CommandError& e) {
        return e.what();
    }
    return "";
}

TEST(CommandArgsTest, RejectsMissingAndIllTypedArgumentsByName) {
    using A = const CommandArgs&;
    struct Case {
        const char* name;
        const char* request;
        // The read is stored as a function so that one loop can drive readers with different
        // signatures and return types; the lambdas drop the value because the error is what counts
        // here.
        std::function<void(A)> read;
        std::string error;
    } cases[] = {
        {"missing", "{}", [](A a) { (void)a.number("seconds", 60); },
         "cmd: seconds is missing (a number from 0 to 60)"},
        {"negative", R"({"seconds":-0.1})", [](A a) { (void)a.number("seconds", 60); },
         "cmd: seconds must be a number from 0 to 60"},
        {"above the bound", R"({"seconds":60.5})", [](A a) { (void)a.number("seconds", 60); },
         "cmd: seconds must be a number from 0 to 60"},
        {"number as text", R"({"seconds":"1"})", [](A a) { (void)a.number("seconds", 60); },
         "cmd: seconds must be a number from 0 to 60"},
        {"fractional count", R"({"count":2.5})", [](A a) { (void)a.count("count", 9); },
         "cmd: count must be a whole number from 0 to 9"},
        {"negative count", R"({"count":-1})", [](A a) { (void)a.count("count", 9); },
         "cmd: count must be a whole number from 0 to 9"},
        {"count above the bound", R"({"count":10})", [](A a) { (void)a.count("count", 9); },
         "cmd: count must be a whole number from 0 to 9"},
        {"count beyond an int", R"({"count":1e300})", [](A a) { (void)a.count("count", 9); },
         "cmd: count must be a whole number from 0 to 9"},
        {"short cell", R"({"cell":[1]})", [](A a) { (void)a.cell("cell"); },
         "cmd: cell must be a cell [x, y] of whole numbers"},
        {"fractional cell", R"({"cell":[1, 0.5]})", [](A a) { (void)a.cell("cell"); },
         "cmd: cell must be a cell [x, y] of whole numbers"},
        {"point of text", R"({"screen":[1, "2"]})", [](A a) { (void)a.point("screen"); },
         "cmd: screen must be a point [px, py] of numbers from -10000 to 10000"},
        // A ray through a point this far out has no direction left in a float.
        {"point far outside", R"({"screen":[1e30, 0]})", [](A a) { (void)a.point("screen"); },
         "cmd: screen must be a point [px, py] of numbers from -10000 to 10000"},
        {"point just beyond the bound", R"({"screen":[0, -10000.5]})",
         [](A a) { (void)a.point("screen"); },
         "cmd: screen must be a point [px, py] of numbers from -10000 to 10000"},
        {"no cells", R"({"cells":[]})", [](A a) { (void)a.cells("cells"); },
         "cmd: cells must be a non-empty array of cells [x, y] of whole numbers"},
        {"bad cell among cells", R"({"cells":[[0,0],[1]]})", [](A a) { (void)a.cells("cells"); },
         "cmd: cells must be a non-empty array of cells [x, y] of whole numbers"},
        {"board with null", R"({"board":[[1,null]]})", [](A a) { (void)a.board("board"); },
         "cmd: board must be an array of columns, each an array of whole numbers"},
        {"text", R"({"screen":1})", [](A a) { (void)a.text("screen"); },
         "cmd: screen must be a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(c.request, c.read), c.error);
    }
}

TEST(CommandArgsTest, ReadsWellFormedArguments) {
    // The values probe the edges of what is accepted: 3.0 is a whole number although written with
    // a fraction, 60 and both 10000s lie on their inclusive bounds, and the columns of the board
    // differ in length.
    const nlohmann::json j = nlohmann::json::parse(
        R"({"count":3.0,"cell":[2,-1],"screen":[-10000,10000],"seconds":60,"cells":[[0,0],[1,1]],"board":[[1,2],[3]],"name":"Gameplay"})");
    const CommandArgs a("cmd", j);
    EXPECT_EQ(a.count("count", 3), 3);
    EXPECT_EQ(a.number("seconds", 60), 60.0);
    // A negative coordinate is well formed at this level. Whether a cell lies on the board is for
    // the command to check, as it depends on the board in play.
    EXPECT_EQ(a.cell("cell"), glm::ivec2(2, -1));
    EXPECT_EQ(a.point("screen"), glm::vec2(-10000.0f, 10000.0f));
    EXPECT_EQ(a.cells("cells"), (std::vector<glm::ivec2>{{0, 0}, {1, 1}}));
    EXPECT_EQ(a.board("board"), (std::vector<std::vector<int>>{{1, 2}, {3}}));
    EXPECT_EQ(a.text("name"), "Gameplay");
    // The request has no such member, so the third argument stands in; without one, a missing
    // number is an error.
    EXPECT_EQ(a.number("missing", 60, 30.0), 30.0);
}

} // namespace
