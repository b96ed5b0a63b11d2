#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A request the driver cannot carry out as written. Its text is the reply's "error"; the
// session answers it and goes on.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments of one driver command (the request object's members besides "cmd"), read
// through checked accessors. A missing or ill-typed argument throws a CommandError whose text
// names the command and the argument, such as "advance: seconds must be a number from 0 to
// 3600", so that a script author sees at once what to fix.
class CommandArgs {
public:
    // request must be a JSON object; it is kept by reference.
    CommandArgs(std::string command, const nlohmann::json& request);

    [[nodiscard]] const std::string& command() const { return m_command; }
    [[nodiscard]] bool has(std::string_view key) const;

    // Screen points lie within this many pixels of the origin on each axis: far enough
    // outside any window for a finger that slides off it, near enough for the camera's rays.
    static constexpr double PointLimit = 10000.0;

    // A number from 0 to max.
    [[nodiscard]] double number(std::string_view key, double max) const;
    [[nodiscard]] double number(std::string_view key, double max, double fallback) const;
    // A whole number from 0 to max (2 and 2.0 alike).
    [[nodiscard]] int count(std::string_view key, int max) const;
    // A whole number from 0 to 4294967295.
    [[nodiscard]] std::uint32_t seed(std::string_view key) const;
    // A JSON object, or null.
    [[nodiscard]] const nlohmann::json& objectOrNull(std::string_view key) const;
    [[nodiscard]] std::string text(std::string_view key) const;
    // [x, y] with whole numbers.
    [[nodiscard]] glm::ivec2 cell(std::string_view key) const;
    // [px, py], each from -PointLimit to PointLimit.
    [[nodiscard]] glm::vec2 point(std::string_view key) const;
    // [[x, y], ...], at least one cell.
    [[nodiscard]] std::vector<glm::ivec2> cells(std::string_view key) const;
    // An array of columns, each an array of whole numbers; the lengths are not checked here.
    [[nodiscard]] std::vector<std::vector<int>> board(std::string_view key) const;

    [[noreturn]] void fail(std::string_view message) const;

private:
    [[nodiscard]] const nlohmann::json& require(std::string_view key, std::string_view what) const;
    [[noreturn]] void failArgument(std::string_view key, std::string_view what) const;

    std::string m_command;
    const nlohmann::json& m_request;
};
