#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A small key-value store for settings: ints, floats and strings, kept in memory and written
// to "preferences.json" in the data folder by save(). A key holds one type at a time; reading
// it as another type gives the fallback. A missing or damaged file starts an empty store, so
// settings never stop the game: what stands at the file's place and cannot be read (a damaged
// or oversized file, a directory, a FIFO) is kept beside it (KeptCopies) with one log line.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";
    // A few dozen settings take a few hundred bytes; a larger file is not one this game wrote.
    static constexpr std::size_t kMaxFileBytes = 64u << 10;

    // Reads the store from the folder's file, if there is one.
    explicit Preferences(std::string dataFolder);

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float getFloat(std::string_view key, float fallback = 0.0f) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string fallback = {}) const;

    [[nodiscard]] bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the store to its file; false (and a log line) when it cannot. A data folder that
    // could not be searched at start has had its line: its failed saves add none.
    bool save() const;
    [[nodiscard]] const std::string& filePath() const { return m_filePath; }

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Nothing when the text is not a JSON object of ints, floats and strings.
    [[nodiscard]] static std::optional<Values> parse(const std::string& text);
    void load();
    template <class T> [[nodiscard]] const T* find(std::string_view key) const;

    std::string m_filePath;
    Values m_values;
    bool m_folderUnreachable = false;
};

} // namespace engine
