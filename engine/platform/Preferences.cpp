/*
 * Keeps settings as ints, floats and strings in m_values and stores them as one JSON object. The
 * constructor loads the file once; from then on getters, setters and deletions work on memory
 * alone, and changes reach the disk only through save(). Loading takes the whole file or nothing
 * of it: one value of another kind leaves the map empty and has the file moved aside.
 */
#include "engine/platform/Preferences.hpp"

#include "engine/platform/KeptCopies.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/ReadFile.hpp"
#include "engine/platform/ReplaceFile.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <limits>

namespace engine {

namespace {

// Expects an integer value. The parser stores non-negative integers as unsigned, and these are
// compared as such: read as signed, 18446744073709551615 would become -1 and pass.
bool fitsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    const std::int64_t i = v.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

} // namespace

Preferences::Preferences(std::string dataFolder)
    : m_filePath((std::filesystem::path(dataFolder) / kFileName).string()) {
    load();
}

std::optional<Preferences::Values> Preferences::parse(const std::string& text) {
    // With exceptions off, a syntax error yields a discarded value, which is no object either, so
    // one test covers both.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object())
        return std::nullopt;
    Values values;
    for (const auto& [key, v] : doc.items()) {
        // An integer outside int's range, such as 3000000000, matches none of the branches and
        // refuses the document rather than being cut short.
        if (v.is_number_integer() && fitsInt(v))
            values.emplace(key, v.get<int>());
        else if (v.is_number_float())
            values.emplace(key, v.get<float>());
        else if (v.is_string())
            values.emplace(key, v.get<std::string>());
        else
            return std::nullopt;
    }
    return values;
}

void Preferences::load() {
    const FileText file = readFile(m_filePath, kMaxFileBytes);
    if (file.status == FileText::Status::Missing)
        return; // no file yet: a first run
    // The data folder's own line (ensureFolder) has said it cannot be used.
    m_folderUnreachable = file.status == FileText::Status::Unreachable;
    if (m_folderUnreachable)
        return;
    // When reading itself failed, the reader's reason stands; text that was read but did not parse
    // gets its own below.
    std::string why = file.why;
    if (file.status == FileText::Status::Read) {
        if (auto values = parse(file.text)) {
            m_values = std::move(*values);
            return;
        }
        why = "not an object of ints, floats and strings";
    }
    // Kept aside, as a damaged save file is: the next save() must not destroy it.
    std::string keepWhy;
    const std::optional<std::string> kept = KeptCopies::keep(m_filePath, keepWhy);
    Log::error("Preferences: " + m_filePath + " is unreadable (" + why + "); " +
               (kept ? "kept it as " + *kept : "could not keep it (" + keepWhy + ")") +
               "; starting empty");
}

bool Preferences::save() const {
    // Starts as an object because a default json value is null: with no settings that would write
    // "null", which parse() refuses, instead of "{}".
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& entry : m_values)
        std::visit([&](const auto& v) { doc[entry.first] = v; }, entry.second);
    // Bytes that are not UTF-8 are written as replacement characters rather than failing.
    std::string why;
    if (!replaceFile(m_filePath, doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                     why)) {
        // Silent when load() found the folder unreachable, so repeated saves don't fill the log;
        // the caller still gets false.
        if (!m_folderUnreachable)
            Log::error("Preferences: cannot save " + m_filePath + ": " + why);
        return false;
    }
    return true;
}

// Null both for a missing key and for a value of another type. Nothing is converted: after
// setFloat("x", 2.0f), getInt("x", 7) returns 7.
template <class T> const T* Preferences::find(std::string_view key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Preferences::setInt(std::string_view key, int value) {
    // Replaces the type along with the value, so a key holds one entry whichever setter wrote it
    // last.
    m_values.insert_or_assign(std::string(key), value);
}

void Preferences::setFloat(std::string_view key, float value) {
    m_values.insert_or_assign(std::string(key), value);
}

void Preferences::setString(std::string_view key, std::string value) {
    m_values.insert_or_assign(std::string(key), std::move(value));
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* v = find<int>(key);
    return v ? *v : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const float* v = find<float>(key);
    return v ? *v : fallback;
}

std::string Preferences::getString(std::string_view key, std::string fallback) const {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::move(fallback);
}

bool Preferences::hasKey(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

void Preferences::deleteKey(std::string_view key) {
    if (const auto it = m_values.find(key); it != m_values.end())
        m_values.erase(it);
}

void Preferences::deleteAll() {
    m_values.clear();
}

} // namespace engine
