#include "game/driver/CommandArgs.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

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
        std::function<void(A)> read;
        std::string error;
    } cases[] = {
        {"missing", "{}", [](A a) { (void)a.nonNegativeNumber("seconds"); },
         "cmd: seconds is missing (a non-negative number)"},
        {"negative", R"({"seconds":-0.1})", [](A a) { (void)a.nonNegativeNumber("seconds"); },
         "cmd: seconds must be a non-negative number"},
        {"number as text", R"({"seconds":"1"})", [](A a) { (void)a.nonNegativeNumber("seconds"); },
         "cmd: seconds must be a non-negative number"},
        {"fractional count", R"({"count":2.5})", [](A a) { (void)a.count("count"); },
         "cmd: count must be a whole number >= 0"},
        {"negative count", R"({"count":-1})", [](A a) { (void)a.count("count"); },
         "cmd: count must be a whole number >= 0"},
        {"short cell", R"({"cell":[1]})", [](A a) { (void)a.cell("cell"); },
         "cmd: cell must be a cell [x, y] of whole numbers"},
        {"fractional cell", R"({"cell":[1, 0.5]})", [](A a) { (void)a.cell("cell"); },
         "cmd: cell must be a cell [x, y] of whole numbers"},
        {"point of text", R"({"screen":[1, "2"]})", [](A a) { (void)a.point("screen"); },
         "cmd: screen must be a point [px, py] of numbers"},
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
    const nlohmann::json j = nlohmann::json::parse(
        R"({"count":3.0,"cell":[2,-1],"screen":[10.5,20],"cells":[[0,0],[1,1]],"board":[[1,2],[3]],"name":"Gameplay"})");
    const CommandArgs a("cmd", j);
    EXPECT_EQ(a.count("count"), 3);
    EXPECT_EQ(a.cell("cell"), glm::ivec2(2, -1));
    EXPECT_EQ(a.point("screen"), glm::vec2(10.5f, 20.0f));
    EXPECT_EQ(a.cells("cells"), (std::vector<glm::ivec2>{{0, 0}, {1, 1}}));
    EXPECT_EQ(a.board("board"), (std::vector<std::vector<int>>{{1, 2}, {3}}));
    EXPECT_EQ(a.text("name"), "Gameplay");
    EXPECT_EQ(a.nonNegativeNumber("missing", 30.0), 30.0);
}

} // namespace
