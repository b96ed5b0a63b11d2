#pragma once

#include "app/SceneLoader.hpp"

#include <string>

namespace app {

struct DesktopOptions {
    std::string assetsFolder;   // holds fonts/
    std::string dataFolder;     // empty: the desktop's default
    std::string screenshotPath; // set: run `screenshotAfter` seconds of game time, save, exit
    float screenshotAfter = 1.0f;
    int windowWidth = 540; // window points, also the screenshot's size
    int windowHeight = 960;
};

// Opens the window and runs the scene until it quits (or takes the screenshot). Returns the
// process exit code: 0, or 1 after one error line (no display, no font, a shader or the scene
// failed).
int runDesktop(const DesktopOptions& options, const SceneLoader& load);

} // namespace app
