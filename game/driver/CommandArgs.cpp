/*
 * Reads typed arguments out of one JSON request and turns every mismatch into a CommandError. An
 * accessor first words what it expects, then passes that wording to require, which throws when the
 * member is absent; if the value has the wrong type or range, failArgument uses the same wording.
 * Both end in fail, which puts the command name in front. Nothing is copied from the request at
 * construction, so the JSON object must outlive the CommandArgs and any reference that
 * objectOrNull returns.
 */
#include "game/driver/CommandArgs.hpp"

#include <cassert>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A whole number (2 and 2.0 alike) from low to high, or none.
template <class T>
std::optional<T> wholeNumber(const nlohmann::json& value, T low = std::numeric_limits<T>::min(),
                             T high = std::numeric_limits<T>::max()) {
    if (!value.is_number())
        return std::nullopt;
    // Integers and fractions take the same path through double, which holds every 32-bit bound
    // exactly. The range is tested before the cast, because casting an out-of-range double is
    // undefined: for int, 3000000000 is refused here, and 2.5 is refused because its floor is 2.
    const double d = value.get<double>();
    if (std::floor(d) != d || d < static_cast<double>(low) || d > static_cast<double>(high))
        return std::nullopt;
    return static_cast<T>(d);
}

std::optional<glm::ivec2> wholePair(const nlohmann::json& value) {
    // The size is tested before the elements are read: indexing a const JSON array past its end is
    // undefined.
    if (!value.is_array() || value.size() != 2)
        return std::nullopt;
    const auto x = wholeNumber<int>(value[0]);
    const auto y = wholeNumber<int>(value[1]);
    if (!x || !y)
        return std::nullopt;
    return glm::ivec2(*x, *y);
}

constexpr std::string_view kCell = "a cell [x, y] of whole numbers";

// Bounds are whole numbers; they read best without a fraction.
std::string boundText(double bound) {
    // Printing the double directly would give 3600.000000 where the message wants 3600.
    return std::to_string(static_cast<long long>(bound));
}

bool numberWithin(const nlohmann::json& value, double low, double high) {
    if (!value.is_number())
        return false;
    const double d = value.get<double>();
    return d >= low && d <= high;
}

} // namespace

CommandArgs::CommandArgs(std::string command, const nlohmann::json& request)
    : m_command(std::move(command)), m_request(request) {
    // Checked in debug builds only; the protocol refuses a request that is not an object before it
    // gets here.
    assert(request.is_object() && "CommandArgs::CommandArgs: the request must be an object");
}

bool CommandArgs::has(std::string_view key) const {
    // A member that holds null counts as present, so an optional number sent as null is an error
    // and does not take its fallback.
    return m_request.contains(key);
}

double CommandArgs::number(std::string_view key, double max) const {
    const std::string what = "a number from 0 to " + boundText(max);
    const nlohmann::json& value = require(key, what);
    if (!numberWithin(value, 0.0, max))
        failArgument(key, what);
    return value.get<double>();
}

double CommandArgs::number(std::string_view key, double max, double fallback) const {
    // The fallback is returned as it is, without a check against max.
    return has(key) ? number(key, max) : fallback;
}

int CommandArgs::count(std::string_view key, int max) const {
    const std::string what = "a whole number from 0 to " + boundText(max);
    // The literal 0 and max make this an int search, so a max near the top of int still compares
    // correctly.
    const auto n = wholeNumber(require(key, what), 0, max);
    if (!n)
        failArgument(key, what);
    return *n;
}

std::uint32_t CommandArgs::seed(std::string_view key) const {
    constexpr std::string_view what = "a whole number from 0 to 4294967295";
    const auto n = wholeNumber<std::uint32_t>(require(key, what));
    if (!n)
        failArgument(key, what);
    return *n;
}

const nlohmann::json& CommandArgs::objectOrNull(std::string_view key) const {
    constexpr std::string_view what = "an object or null";
    // A missing member throws in require, so a null that comes back was written by the sender.
    // Callers can therefore give null a meaning of its own, as restart does for its save.
    const nlohmann::json& value = require(key, what);
    if (!value.is_object() && !value.is_null())
        failArgument(key, what);
    return value;
}

std::string CommandArgs::text(std::string_view key) const {
    constexpr std::string_view what = "a string";
    const nlohmann::json& value = require(key, what);
    if (!value.is_string())
        failArgument(key, what);
    return value.get<std::string>();
}

glm::ivec2 CommandArgs::cell(std::string_view key) const {
    const auto c = wholePair(require(key, kCell));
    if (!c)
        failArgument(key, kCell);
    return *c;
}

glm::vec2 CommandArgs::point(std::string_view key) const {
    const std::string what = "a point [px, py] of numbers from -" + boundText(PointLimit) + " to " +
                             boundText(PointLimit);
    const nlohmann::json& value = require(key, what);
    // The order matters: the type and size tests guard the two element reads after them. The
    // limits are tested in double, and only accepted values are narrowed to float below.
    if (!value.is_array() || value.size() != 2 ||
        !numberWithin(value[0], -PointLimit, PointLimit) ||
        !numberWithin(value[1], -PointLimit, PointLimit))
        failArgument(key, what);
    return {value[0].get<float>(), value[1].get<float>()};
}

std::vector<glm::ivec2> CommandArgs::cells(std::string_view key) const {
    constexpr std::string_view what = "a non-empty array of cells [x, y] of whole numbers";
    const nlohmann::json& value = require(key, what);
    // Refusing an empty array here lets drag take the first point without a check of its own.
    if (!value.is_array() || value.empty())
        failArgument(key, what);
    std::vector<glm::ivec2> out;
    for (const nlohmann::json& element : value) {
        const auto c = wholePair(element);
        if (!c)
            failArgument(key, what);
        out.push_back(*c);
    }
    return out;
}

std::vector<std::vector<int>> CommandArgs::board(std::string_view key) const {
    constexpr std::string_view what = "an array of columns, each an array of whole numbers";
    const nlohmann::json& value = require(key, what);
    if (!value.is_array())
        failArgument(key, what);
    std::vector<std::vector<int>> columns;
    for (const nlohmann::json& column : value) {
        if (!column.is_array())
            failArgument(key, what);
        // The reference stays valid while this column fills, since columns grows again only at the
        // next one. An empty column is accepted.
        std::vector<int>& rows = columns.emplace_back();
        for (const nlohmann::json& cellValue : column) {
            const auto n = wholeNumber<int>(cellValue);
            if (!n)
                failArgument(key, what);
            rows.push_back(*n);
        }
    }
    return columns;
}

void CommandArgs::fail(std::string_view message) const {
    throw CommandError(m_command + ": " + std::string(message));
}

const nlohmann::json& CommandArgs::require(std::string_view key, std::string_view what) const {
    const auto it = m_request.find(key);
    // fail does not return, so the iterator below points at a member.
    if (it == m_request.end())
        fail(std::string(key) + " is missing (" + std::string(what) + ")");
    return *it;
}

void CommandArgs::failArgument(std::string_view key, std::string_view what) const {
    // For example, "frames: count must be a whole number from 0 to 1000000".
    fail(std::string(key) + " must be " + std::string(what));
}
