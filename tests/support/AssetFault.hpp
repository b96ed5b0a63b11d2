#pragma once

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// One thing wrong in a copy of the shipped assets, and the one error line start-up must give.
struct AssetFault {
    const char* name;
    const char* file; // below the assets folder
    const char* from; // its first occurrence in the file becomes `to`; null: the file is removed
    const char* to;
    const char* line; // how the error line ends, after the assets folder
};

// A bad member and a missing file: what the tests of the executable start every mode with.
inline constexpr AssetFault kGameplayFaults[] = {
    {"bad member", "_Configuration/Gameplay.json", "\"GridSize\": [", "\"GridSize\": [\"five\", ",
     "/_Configuration/Gameplay.json: member \"Modes[0].GridSize\": expected an array of 2 "
     "integers"},
    {"missing file", "_Configuration/Gameplay.json", nullptr, nullptr,
     "/_Configuration/Gameplay.json: missing (the game needs its GameplayConfiguration)"},
};

// A copy of the shipped assets with the fault in it, removed when it goes.
class FaultyAssets : public TempFolder {
public:
    explicit FaultyAssets(const AssetFault& fault) : m_fault(fault) {
        namespace fs = std::filesystem;
        fs::copy(fs::path(NUMCHAIN_SOURCE_DIR) / "assets", path(), fs::copy_options::recursive);
        if (!fault.from) {
            fs::remove(path() / fault.file);
            return;
        }
        std::string text = read(fault.file);
        const auto at = text.find(fault.from);
        if (at == std::string::npos)
            throw std::runtime_error(std::string("FaultyAssets: no ") + fault.from + " in " +
                                     fault.file);
        write(fault.file, text.replace(at, std::string(fault.from).size(), fault.to));
    }

    // The text holds exactly one line: the fault's, naming this copy.
    void expectTheOneLine(const std::string& text) const {
        const std::string line = text.ends_with('\n') ? text.substr(0, text.size() - 1) : text;
        ASSERT_EQ(line.find('\n'), std::string::npos) << "more than one line:\n" << text;
        EXPECT_TRUE(line.ends_with(m_fault.line)) << line;
        EXPECT_NE(line.find(path().generic_string()), std::string::npos) << line;
    }

private:
    AssetFault m_fault;
};
