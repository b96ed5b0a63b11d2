#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A damaged data folder written from text, for the fuzz target that starts the game on it.
// The text is a list of entries, each a header line "=NAME KIND" and, for a file, the bytes up
// to the next "\n=" line:
//   NAME  the save file, the preferences, or one beside them: "krelpp", "preferences.json",
//         followed by nothing or a suffix of [A-Za-z0-9._-] (".tmp", ".corrupt-1"); other
//         names are passed over, so nothing is written outside the folder
//   KIND  file (the bytes), dir (a folder, a file inside), fifo, big (a file one byte larger
//         than the reader's cap), link (a symlink to the victim file outside the folder)
// Whatever the game does, the victim must keep its text: no write may go through a link.
class DataFolderLayout {
public:
    static constexpr std::string_view kVictimText = "the victim's own text";

    DataFolderLayout(std::filesystem::path folder, std::filesystem::path victim)
        : m_folder(std::move(folder)), m_victim(std::move(victim)) {}

    void write(std::string_view text) const {
        std::ofstream(m_victim, std::ios::binary) << kVictimText;
        while (!text.empty()) {
            const std::size_t next = text.find("\n=", 1);
            entry(text.substr(0, next));
            text = next == std::string_view::npos ? std::string_view() : text.substr(next + 1);
        }
    }

    [[nodiscard]] bool victimUntouched() const {
        std::ifstream in(m_victim, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        return text == kVictimText;
    }

private:
    static bool safeName(std::string_view name) {
        if (name.size() > 64 ||
            !(name.starts_with("krelpp") || name.starts_with("preferences.json")))
            return false;
        for (const char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
                return false;
        return true;
    }

    void entry(std::string_view text) const {
        if (!text.starts_with('='))
            return;
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view header = text.substr(1, end - 1);
        const std::string_view bytes =
            end < text.size() ? text.substr(end + 1) : std::string_view();
        const std::size_t space = header.find(' ');
        const std::string_view name = header.substr(0, space);
        const std::string_view kind =
            space == std::string_view::npos ? "file" : header.substr(space + 1);
        if (!safeName(name))
            return;
        const std::filesystem::path path = m_folder / std::string(name);
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        if (kind == "dir") {
            std::filesystem::create_directories(path, ignored);
            std::ofstream(path / "inside") << bytes;
        } else if (kind == "fifo") {
            ::mkfifo(path.c_str(), 0644);
        } else if (kind == "link") {
            std::filesystem::create_symlink(m_victim, path, ignored);
        } else if (kind == "big") {
            const std::size_t cap = name.starts_with("krelpp") ? 4u << 20 : 64u << 10;
            std::ofstream(path, std::ios::binary) << bytes;
            std::filesystem::resize_file(path, cap + 1, ignored);
        } else {
            std::ofstream(path, std::ios::binary)
                .write(bytes.data(), std::streamsize(bytes.size()));
        }
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_victim;
};
