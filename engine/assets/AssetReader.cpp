/*
 * Turns the members of one JSON object into typed fields. Reads fetch their value through find,
 * which yields nothing once a failure is kept, so a caller can list its reads in a row and check
 * ok() at the end. A value is checked in full before its field is assigned, so a failed read
 * leaves the field as it was. find also notes the members it hands out; rejectUnreadMembers
 * compares these with the object, so it has to run after the last read.
 */
#include "engine/assets/AssetReader.hpp"

#include "engine/assets/JsonInt.hpp"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace engine {

// The object is held by reference and find returns pointers into it, so it must outlive the
// reader. The prefix carries its own dot: with "Grid." the member "Size" is reported as
// "Grid.Size".
AssetReader::AssetReader(const nlohmann::json& object, AssetDatabase& database, std::string prefix)
    : m_object(object), m_database(database), m_prefix(std::move(prefix)) {}

const nlohmann::json* AssetReader::find(std::string_view member) {
    if (!ok())
        return nullptr;
    const auto it = m_object.find(member);
    // A member holding null is found like any other and then fails its kind check; only an absent
    // one leaves the field alone.
    if (it == m_object.end())
        return nullptr;
    m_read.emplace(member);
    return &*it;
}

std::string AssetReader::qualified(std::string_view member) const {
    return m_prefix + std::string(member);
}

void AssetReader::fail(std::string_view member, std::string_view why) {
    if (ok())
        m_error = "member \"" + qualified(member) + "\": " + std::string(why);
}

void AssetReader::warn(std::string_view member, std::string_view why) {
    m_warnings.push_back("member \"" + qualified(member) + "\": " + std::string(why));
}

void AssetReader::adopt(AssetReader& nested) {
    // Must come before the error is copied, or a misspelt nested member would go unnoticed.
    nested.rejectUnreadMembers();
    if (ok() && !nested.ok()) {
        // Copied as it stands instead of through fail: the nested prefix has already given the
        // message its full member name.
        m_error = nested.error();
        // The flag describes the kept failure, so it moves only together with that failure's text.
        m_failedOnBrokenAsset = nested.m_failedOnBrokenAsset;
    }
    m_warnings.insert(m_warnings.end(), nested.m_warnings.begin(), nested.m_warnings.end());
}

void AssetReader::require(std::initializer_list<std::string_view> members) {
    for (std::string_view member : members)
        if (!m_object.contains(member))
            fail(member, "missing");
}

void AssetReader::rejectUnreadMembers() {
    // The object keeps its keys sorted, so the member named is the first unread one in key order,
    // not in file order.
    for (const auto& [key, value] : m_object.items())
        if (!m_read.contains(key))
            fail(key, "not a field of this asset (misspelt?)");
}

void AssetReader::read(std::string_view member, bool& out) {
    if (const nlohmann::json* value = find(member)) {
        if (!value->is_boolean())
            return fail(member, "expected true or false");
        out = value->get<bool>();
    }
}

void AssetReader::read(std::string_view member, int& out) {
    if (const nlohmann::json* value = find(member)) {
        if (!isInt32(*value))
            return fail(member, "expected an integer");
        out = value->get<int>();
    }
}

void AssetReader::read(std::string_view member, float& out) {
    if (const nlohmann::json* value = find(member)) {
        if (!isFloat(*value))
            return fail(member, "expected a number");
        out = value->get<float>();
    }
}

namespace {

std::string numberText(float value) {
    // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

void AssetReader::read(std::string_view member, float& out, float low, float high) {
    const nlohmann::json* value = find(member);
    if (!value)
        return;
    // Both ends are allowed. The test is on the double, before rounding to float: with high at 1,
    // 1.00000001 is refused although it would round to 1. The negated form also refuses NaN, which
    // fails both comparisons.
    if (!value->is_number() || !(value->get<double>() >= low && value->get<double>() <= high))
        return fail(member,
                    "expected a number from " + numberText(low) + " to " + numberText(high));
    out = value->get<float>();
}

void AssetReader::read(std::string_view member, std::string& out) {
    if (const nlohmann::json* value = find(member)) {
        if (!value->is_string())
            return fail(member, "expected a string");
        out = value->get<std::string>();
    }
}

void AssetReader::read(std::string_view member, std::vector<std::string>& out) {
    const nlohmann::json* value = find(member);
    if (!value)
        return;
    const auto isString = [](const nlohmann::json& element) { return element.is_string(); };
    if (!value->is_array() || !std::all_of(value->begin(), value->end(), isString))
        return fail(member, "expected an array of strings");
    // Replaces what the field held; an empty array passes the check and empties it.
    out.assign(value->begin(), value->end());
}

void AssetReader::read(std::string_view member, glm::ivec2& out) {
    const nlohmann::json* value = find(member);
    if (!value)
        return;
    // The size is tested before the elements are indexed, since indexing a const array past its
    // end is undefined.
    if (!value->is_array() || value->size() != 2 || !isInt32((*value)[0]) || !isInt32((*value)[1]))
        return fail(member, "expected an array of 2 integers");
    out = {(*value)[0].get<int>(), (*value)[1].get<int>()};
}

void AssetReader::read(std::string_view member, glm::vec3& out) {
    const nlohmann::json* value = find(member);
    if (!value)
        return;
    if (!value->is_array() || value->size() != 3 || !isFloat((*value)[0]) ||
        !isFloat((*value)[1]) || !isFloat((*value)[2]))
        return fail(member, "expected an array of 3 numbers");
    out = {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
}

namespace {

bool parseHexColor(const std::string& text, glm::vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    // strtol would accept a sign or a space and stop quietly at a bad digit, so the digits are
    // checked first, from just after the '#'.
    if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return false;
    // Alpha stays 1 when the text has only six digits.
    glm::vec4 color{1.0f};
    // Two digits per channel: "#FF8000" runs i = 0 to 2 and gives 255/255, 128/255 and 0/255; nine
    // characters add i = 3 for alpha.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i)
        color[static_cast<int>(i)] =
            static_cast<float>(std::strtol(text.substr(1 + i * 2, 2).c_str(), nullptr, 16)) /
            255.0f;
    out = color;
    return true;
}

bool parseColorArray(const nlohmann::json& value, glm::vec4& out) {
    if (!value.is_array() || value.size() < 3 || value.size() > 4)
        return false;
    glm::vec4 color{1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number() ||
            !(value[i].get<double>() >= 0.0 && value[i].get<double>() <= 1.0))
            return false;
        color[static_cast<int>(i)] = value[i].get<float>();
    }
    out = color;
    return true;
}

} // namespace

void AssetReader::readColor(std::string_view member, glm::vec4& out) {
    const nlohmann::json* value = find(member);
    if (!value)
        return;
    // Whatever is not a string goes to the array parser, which refuses other kinds.
    const bool parsed = value->is_string() ? parseHexColor(value->get<std::string>(), out)
                                           : parseColorArray(*value, out);
    if (!parsed)
        fail(member, "expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or an array of 3 or 4 "
                     "numbers from 0 to 1");
}

} // namespace engine
