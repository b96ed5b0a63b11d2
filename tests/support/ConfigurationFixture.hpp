#pragma once

#include "game/config/Configuration.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <string>

// Points the configuration loader at an empty temporary assets folder for one test and drops
// every loaded asset afterwards, so no test sees another's assets.
class ConfigurationFixture : public ::testing::Test {
protected:
    ConfigurationFixture() { Configuration::SetAssetsFolder(folder.path()); }
    ~ConfigurationFixture() override { Configuration::SetAssetsFolder("assets"); }

    // Writes _Configuration/<name>.json.
    void writeConfiguration(const std::string& name, const std::string& json) const {
        folder.write("_Configuration/" + name + ".json", json);
    }
    // A complete gameplay asset whose one mode, Classic, has the given board size.
    [[nodiscard]] static std::string gameplayJson(int columns, int rows,
                                                  const std::string& randRange = "[1, 6]") {
        return R"({"type": "GameplayConfiguration",
            "NumbersFallDown": {"keys": []}, "NumbersFallDownTime": 0.25,
            "NewNumbersFallDown": {"keys": []}, "NewNumbersFallDownTime": 0.45,
            "MergeTime": 0.12, "lineOffset": [0, 0, -0.3],
            "Modes": [{"Name": "Classic", "GridSize": [)" +
               std::to_string(columns) + ", " + std::to_string(rows) + R"(], "RandRange": )" +
               randRange + "}]}";
    }

    // The loader has reported exactly one unreadable asset, and its line contains part.
    static void expectTheOneErrorContains(const std::string& part) {
        const auto& errors = Configuration::Database().errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
    }

    TempFolder folder;
};
