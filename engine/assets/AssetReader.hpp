#pragma once

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/TypeName.hpp"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads the members of one asset's JSON object into its fields. A member that is absent leaves
// its field at the value the asset was created with; a member of the wrong kind fails the read.
// Only the first failure is kept, and it names the member: `member "GridSize": expected an array
// of 2 integers`. Reads after a failure do nothing.
class AssetReader {
public:
    AssetReader(const nlohmann::json& object, AssetDatabase& database, std::string prefix = {});

    [[nodiscard]] AssetDatabase& database() const { return m_database; }

    void read(std::string_view member, bool& out);
    void read(std::string_view member, int& out);
    void read(std::string_view member, float& out);
    // A number from low to high.
    void read(std::string_view member, float& out, float low, float high);
    void read(std::string_view member, std::string& out);
    void read(std::string_view member, std::vector<std::string>& out);
    void read(std::string_view member, glm::ivec2& out);
    void read(std::string_view member, glm::vec3& out);
    // "#RRGGBB", "#RRGGBBAA" or an array of 3 or 4 numbers from 0 to 1 (alpha defaults to 1).
    void readColor(std::string_view member, glm::vec4& out);

    // A value with a reader of its own: static std::optional<T> T::fromJson(const json&,
    // std::string* error), whose error starts with a path inside the value ("keys[1].time: ...").
    template <class T> void readParsed(std::string_view member, T& out);
    // A nested object: readFields(AssetReader&) reads its members with a reader of their own.
    template <class F> void readObject(std::string_view member, F&& readFields);
    // An array of objects: readElement(AssetReader&, T&) reads each into a new element.
    template <class T, class F>
    void readArray(std::string_view member, std::vector<T>& out, F&& readElement);
    // An array of asset paths ("TutorialLevels/First"), each loaded through the database and
    // required to be a T. A named asset that is there but broken fails the read as well; see
    // failedOnBrokenAsset.
    template <class T> void readAssets(std::string_view member, std::vector<T*>& out);

    // Fails on the first of these members that is absent.
    void require(std::initializer_list<std::string_view> members);
    // Fails the read, unless an earlier failure came first.
    void fail(std::string_view member, std::string_view why);
    // A fault that the asset survives (the value is used as corrected, or as it is): the
    // database logs it as one line naming the file and the member once the asset is made.
    void warn(std::string_view member, std::string_view why);
    [[nodiscard]] const std::vector<std::string>& warnings() const { return m_warnings; }
    // A member that no read asked for is most likely a misspelt field name: fails on the first.
    void rejectUnreadMembers();

    [[nodiscard]] bool ok() const { return m_error.empty(); }
    [[nodiscard]] const std::string& error() const { return m_error; }
    // The kept failure is a named asset that is there but broken: the database has reported
    // that asset already, so this failure is a consequence and needs no line of its own.
    [[nodiscard]] bool failedOnBrokenAsset() const { return m_failedOnBrokenAsset; }

private:
    // The member's value, marked as read; null when it is absent or the read has failed.
    [[nodiscard]] const nlohmann::json* find(std::string_view member);
    [[nodiscard]] std::string qualified(std::string_view member) const;
    // Finishes a nested reader and takes over its failure.
    void adopt(AssetReader& nested);

    const nlohmann::json& m_object;
    AssetDatabase& m_database;
    std::string m_prefix;
    std::set<std::string, std::less<>> m_read;
    std::string m_error;
    std::vector<std::string> m_warnings;
    bool m_failedOnBrokenAsset = false;
};

template <class T> void AssetReader::readParsed(std::string_view member, T& out) {
    const nlohmann::json* value = find(member);
    if (!value)
        return;
    std::string error;
    if (auto parsed = T::fromJson(*value, &error)) {
        out = std::move(*parsed);
        return;
    }
    // "keys[1].time: expected a number" -> member "NumbersFallDown.keys[1].time"
    const auto colon = error.find(": ");
    if (colon == std::string::npos)
        return fail(member, error);
    const std::string inner = error.substr(0, colon);
    const std::string joined =
        std::string(member) + (inner.empty() || inner.front() == '[' ? "" : ".") + inner;
    fail(joined, error.substr(colon + 2));
}

template <class F> void AssetReader::readObject(std::string_view member, F&& readFields) {
    const nlohmann::json* value = find(member);
    if (!value)
        return;
    if (!value->is_object())
        return fail(member, "expected an object");
    AssetReader nested(*value, m_database, qualified(member) + ".");
    readFields(nested);
    adopt(nested);
}

template <class T, class F>
void AssetReader::readArray(std::string_view member, std::vector<T>& out, F&& readElement) {
    const nlohmann::json* value = find(member);
    if (!value)
        return;
    if (!value->is_array())
        return fail(member, "expected an array of objects");
    std::vector<T> elements;
    for (std::size_t i = 0; i < value->size() && ok(); ++i) {
        const std::string name = std::string(member) + "[" + std::to_string(i) + "]";
        if (!(*value)[i].is_object())
            return fail(name, "expected an object");
        AssetReader nested((*value)[i], m_database, qualified(name) + ".");
        readElement(nested, elements.emplace_back());
        adopt(nested);
    }
    if (ok())
        out = std::move(elements);
}

template <class T> void AssetReader::readAssets(std::string_view member, std::vector<T*>& out) {
    std::vector<std::string> paths;
    read(member, paths);
    if (!ok() || paths.empty())
        return;
    std::vector<T*> assets;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string name = std::string(member) + "[" + std::to_string(i) + "]";
        Asset* asset = m_database.load(paths[i]);
        if (!asset) {
            m_failedOnBrokenAsset = m_database.failed(paths[i]);
            return fail(name, "\"" + paths[i] + "\" could not be loaded");
        }
        T* typed = dynamic_cast<T*>(asset);
        if (!typed)
            return fail(name, "\"" + paths[i] + "\" is not a " + typeName<T>());
        assets.push_back(typed);
    }
    out = std::move(assets);
}

} // namespace engine
