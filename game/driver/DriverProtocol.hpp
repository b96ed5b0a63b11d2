#pragma once

#include "game/driver/CommandArgs.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The driver's line protocol without the game: one JSON object per request line, dispatched by
// its "cmd" member to a registered command, and exactly one JSON object per reply line. Every
// reply starts with "ok"; a failed request carries "error" instead of results, and nothing a
// request holds can stop the session (a CommandError becomes the error text).
class DriverProtocol {
public:
    // Members keep the order in which a command writes them, so replies read naturally.
    using Reply = nlohmann::ordered_json;
    using Handler = std::function<Reply(const CommandArgs&)>;

    // arguments: the members besides "cmd" that the command reads; any other member is an
    // error, so that a misspelt argument does not silently fall back to its default.
    void add(std::string name, std::vector<std::string> arguments, Handler handler);

    // A longer request line is malformed; readers need not keep more than one byte beyond it.
    static constexpr std::size_t MaxLineBytes = 1 << 20;

    // The reply line (without its line break) to one request line.
    [[nodiscard]] std::string handle(std::string_view line) const;

private:
    struct Command {
        std::vector<std::string> arguments;
        Handler handler;
    };

    [[nodiscard]] Reply dispatch(std::string_view line) const;

    std::map<std::string, Command, std::less<>> m_commands;
};
