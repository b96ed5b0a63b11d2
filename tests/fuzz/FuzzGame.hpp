#pragma once

#include "game/config/Configuration.hpp"
#include "game/driver/HeadlessGame.hpp"

#include <memory>
#include <string>

// The headless game on the shipped assets, quiet: no log on standard error, no event record.
inline HeadlessGame::Settings fuzzGameSettings(const std::string& dataFolder, int fps) {
    HeadlessGame::Settings settings;
    settings.dataFolder = dataFolder;
    settings.assetsFolder = NUMCHAIN_SOURCE_DIR "/assets";
    settings.fps = fps;
    settings.recording.recordEvents = false;
    settings.recording.echoLog = false;
    return settings;
}

inline std::unique_ptr<HeadlessGame> makeFuzzGame(const std::string& dataFolder, int fps) {
    return std::make_unique<HeadlessGame>(fuzzGameSettings(dataFolder, fps));
}
