#include "game/driver/DriverProtocol.hpp"

#include <algorithm>
#include <cassert>

namespace {

// The parser's own message without its "[json.exception...] " tag.
std::string parseErrorText(const nlohmann::json::exception& e) {
    const std::string_view what = e.what();
    const std::size_t tagEnd = what.find("] ");
    return std::string(tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2));
}

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Bytes that the parser would pass over or stop at, so that the request it ran would not be
// the line as sent: a byte-order mark that starts the line is skipped (anywhere else the parser
// reads it, as a character of a string or as an error), a NUL ends the text early. Names the
// first and its column (counted from 1, as the parser counts); empty when there is none.
std::string hiddenByteError(std::string_view line) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (line.starts_with(kByteOrderMark))
        return "a byte-order mark at column 1";
    if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos)
        return "a NUL byte at column " + std::to_string(nul + 1);
    return {};
}

DriverProtocol::Reply failure(std::string error) {
    DriverProtocol::Reply reply;
    reply["ok"] = false;
    reply["error"] = std::move(error);
    return reply;
}

} // namespace

void DriverProtocol::add(std::string name, std::vector<std::string> arguments, Handler handler) {
    assert(handler && "DriverProtocol::add: a command needs a handler");
    const bool added =
        m_commands.emplace(std::move(name), Command{std::move(arguments), std::move(handler)})
            .second;
    assert(added && "DriverProtocol::add: a command of that name exists already");
    (void)added;
}

std::string DriverProtocol::handle(std::string_view line) const {
    // A reply must stay one line of valid UTF-8 whatever the request held.
    return dispatch(withoutCarriageReturn(line))
        .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

DriverProtocol::Reply DriverProtocol::dispatch(std::string_view line) const {
    if (line.size() > MaxLineBytes)
        return failure("malformed line: longer than " + std::to_string(MaxLineBytes) + " bytes");
    if (line.find_first_not_of(" \t") == std::string_view::npos)
        return failure("malformed line: empty");
    if (const std::string hidden = hiddenByteError(line); !hidden.empty())
        return failure("malformed line: " + hidden);
    nlohmann::json request;
    try {
        request = nlohmann::json::parse(line);
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, or a number beyond a double's range.
        return failure("malformed line: " + parseErrorText(e));
    }
    if (!request.is_object())
        return failure("malformed line: a request is a JSON object");
    const auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string())
        return failure("malformed line: \"cmd\" must name a command");
    const std::string& name = cmd->get_ref<const std::string&>();
    const auto command = m_commands.find(name);
    if (command == m_commands.end())
        return failure("unknown command: " + name);

    for (const auto& [key, value] : request.items()) {
        const auto& known = command->second.arguments;
        if (key != "cmd" && std::find(known.begin(), known.end(), key) == known.end())
            return failure(name + ": unknown argument " + key);
    }
    try {
        Reply results = command->second.handler(CommandArgs(name, request));
        Reply reply;
        reply["ok"] = true;
        assert((results.is_null() || results.is_object()) &&
               "DriverProtocol::dispatch: a handler returns an object of results");
        if (results.is_object())
            reply.update(results);
        return reply;
    } catch (const CommandError& e) {
        return failure(e.what());
    }
}
