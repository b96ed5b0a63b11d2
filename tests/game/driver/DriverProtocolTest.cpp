/*
 * Feeds request lines to a small protocol with two commands and compares the reply text. A line
 * goes through the checks on its raw bytes, then the JSON parse, then the lookup of the command
 * and its argument names, and at last the handler, whose results follow "ok" in the reply. An
 * error at any of these stages becomes a reply with "ok" false, and the protocol stays usable for
 * the next line.
 */
#include "game/driver/DriverProtocol.hpp"

#include <gtest/gtest.h>

namespace {

// The list after the command's name holds the arguments it accepts; others are refused before the
// result is built. "waited" is set before "after", against alphabetical order, so a reply that
// sorted its keys would fail the text comparison.
DriverProtocol makeProtocol() {
    DriverProtocol p;
    p.add("wait", {"seconds"}, [](const CommandArgs& a) {
        DriverProtocol::Reply r;
        r["waited"] = a.number("seconds", 60, 0.5);
        r["after"] = "x";
        return r;
    });
    p.add("nothing", {}, [](const CommandArgs&) { return DriverProtocol::Reply{}; });
    return p;
}

TEST(DriverProtocolTest, AnswersEveryLineWithOneObjectAndGoesOnAfterErrors) {
    struct Case {
        const char* name;
        // A std::string and not a C string, because a NUL inside a line has to survive; it is
        // appended as a char since a literal would end there. Columns count bytes from 1:
        // {"cmd":"wait"} takes 14, so the NUL after it is at 15. {"cmd":"nothing"} takes 17, so
        // padding it with MaxLineBytes - 17 spaces gives exactly the longest line allowed.
        std::string line;
        std::string reply;
    } cases[] = {
        {"results follow ok in order", R"({"cmd":"wait","seconds":2})",
         R"({"ok":true,"waited":2.0,"after":"x"})"},
        {"default argument, CRLF line", "{\"cmd\":\"wait\"}\r",
         R"({"ok":true,"waited":0.5,"after":"x"})"},
        {"no results", R"({"cmd":"nothing"})", R"({"ok":true})"},
        {"empty line", "  ", R"({"ok":false,"error":"malformed line: empty"})"},
        {"not an object", "[1, 2]",
         R"({"ok":false,"error":"malformed line: a request is a JSON object"})"},
        {"no cmd", R"({"seconds":1})",
         R"({"ok":false,"error":"malformed line: \"cmd\" must name a command"})"},
        {"cmd not a string", R"({"cmd":3})",
         R"({"ok":false,"error":"malformed line: \"cmd\" must name a command"})"},
        {"unknown command", R"({"cmd":"jump"})", R"({"ok":false,"error":"unknown command: jump"})"},
        {"misspelt argument", R"({"cmd":"wait","second":1})",
         R"({"ok":false,"error":"wait: unknown argument second"})"},
        {"bad argument", R"({"cmd":"wait","seconds":-1})",
         R"({"ok":false,"error":"wait: seconds must be a number from 0 to 60"})"},
        // Beyond a double: the parser's range error is a malformed line like any other.
        {"number too large for a double", R"({"cmd":"wait","seconds":1e400})",
         R"({"ok":false,"error":"malformed line: number overflow parsing '1e400'"})"},
        {"too large in another member", R"({"cmd":"wait","x":[-1e999]})",
         R"({"ok":false,"error":"malformed line: number overflow parsing '-1e999'"})"},
        // The parser would run what comes before a NUL and pass over a leading byte-order mark;
        // one inside a string is a character of it.
        {"NUL byte", std::string(R"({"cmd":"wait"})") + '\0' + "junk",
         R"({"ok":false,"error":"malformed line: a NUL byte at column 15"})"},
        {"leading byte-order mark", "\xEF\xBB\xBF{\"cmd\":\"nothing\"}",
         R"({"ok":false,"error":"malformed line: a byte-order mark at column 1"})"},
        {"byte-order mark inside", "{\"cmd\":\"nothing\xEF\xBB\xBF\"}",
         "{\"ok\":false,\"error\":\"unknown command: nothing\xEF\xBB\xBF\"}"},
        {"NUL after a byte-order mark", std::string("{\"cmd\":\"\xEF\xBB\xBF\"}") + '\0',
         R"({"ok":false,"error":"malformed line: a NUL byte at column 14"})"},
        {"longest line",
         R"({"cmd":"nothing"})" + std::string(DriverProtocol::MaxLineBytes - 17, ' '),
         R"({"ok":true})"},
        {"longer line",
         R"({"cmd":"nothing"})" + std::string(DriverProtocol::MaxLineBytes - 16, ' '),
         R"({"ok":false,"error":"malformed line: longer than 1048576 bytes"})"},
    };
    const DriverProtocol p = makeProtocol();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(p.handle(c.line), c.reply);
    }
}

TEST(DriverProtocolTest, ReportsParseErrorsAsOneValidLine) {
    const DriverProtocol p = makeProtocol();
    // The samples are a cut-off object, a byte that is not valid UTF-8 and a raw line break. If
    // the parser's message carried such input into the reply unescaped, the reply would be split
    // in two or would not parse.
    for (const std::string line : {R"({"cmd": "wait",)", "{\"cmd\":\"\xff\"}", "hello\nworld"}) {
        SCOPED_TRACE(line);
        const std::string reply = p.handle(line);
        EXPECT_EQ(reply.find('\n'), std::string::npos);
        const nlohmann::json parsed = nlohmann::json::parse(reply);
        EXPECT_EQ(parsed["ok"], false);
        // rfind with position 0 tests for a prefix, which leaves the parser's own wording after it
        // open.
        EXPECT_EQ(parsed["error"].get<std::string>().rfind("malformed line: parse error", 0), 0u)
            << parsed["error"];
    }
}

} // namespace
