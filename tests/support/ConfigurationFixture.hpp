#pragma once

#include "game/config/Configuration.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Points the configuration loader at an empty temporary assets folder for one test and drops
// every loaded asset afterwards, so no test sees another's assets.
class ConfigurationFixture : public ::testing::Test {
protected:
    ConfigurationFixture() { game::Configuration::SetAssetsFolder(folder.path()); }
    ~ConfigurationFixture() override { game::Configuration::SetAssetsFolder("assets"); }

    // Writes _Configuration/<name>.json.
    void writeConfiguration(const std::string& name, const std::string& json) const {
        folder.write("_Configuration/" + name + ".json", json);
    }
    // A complete gameplay asset with the given board size.
    [[nodiscard]] static std::string gameplayJson(int columns, int rows,
                                                  const std::string& randRange = "[1, 6]") {
        return R"({"type": "GameplayConfiguration",
            "NumbersFallDown": {"keys": []}, "NumbersFallDownTime": 0.25,
            "NewNumbersFallDown": {"keys": []}, "NewNumbersFallDownTime": 0.45,
            "MergeTime": 0.12, "lineOffset": [0, 0, -0.3], "GridSize": [)" +
               std::to_string(columns) + ", " + std::to_string(rows) + R"(], "RandRange": )" +
               randRange + "}";
    }

    TempFolder folder;
};

} // namespace testsupport
