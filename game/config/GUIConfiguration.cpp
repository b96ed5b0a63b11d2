/*
 * Reads the screen templates and the UI settings from an asset, and finds a template by its screen
 * type. Each array element goes through one reader that checks the type number against the known
 * enumerators, so a wrong number is reported while loading and not at a later lookup. The times
 * share one range, from 0 to MaxScreenTime seconds.
 */
#include "game/config/GUIConfiguration.hpp"

#include "engine/assets/AssetReader.hpp"
#include "game/config/ConfigurationBounds.hpp"

#include <algorithm>

const GUIScreenTemplate* GUIConfiguration::GetGUIScreen(GUIScreenType guiScreenType) const {
    const auto it =
        std::find_if(AllGUIScreens.begin(), AllGUIScreens.end(),
                     [&](const auto& screen) { return screen.ScreenType == guiScreenType; });
    // The address points into AllGUIScreens, so it holds only until that vector changes or the
    // configuration is destroyed.
    return it == AllGUIScreens.end() ? nullptr : &*it;
}

namespace {

bool isScreenType(int value) {
    // The known types are not one unbroken range, so a test for lowest and highest would let 9
    // through between 8 and 9999. There is no default label, which lets a compiler warn when a new
    // enumerator is not listed here.
    switch (static_cast<GUIScreenType>(value)) {
    case GUIScreenType::Gameplay:
    case GUIScreenType::GameoverWin:
    case GUIScreenType::GameoverLose:
    case GUIScreenType::CoinsCollection:
    case GUIScreenType::Reshuffle:
    case GUIScreenType::Tutorial:
    case GUIScreenType::Pause:
    case GUIScreenType::Records:
    case GUIScreenType::NewGameConfirm:
    case GUIScreenType::Example:
        return true;
    }
    return false;
}

void readScreen(engine::AssetReader& in, GUIScreenTemplate& screen) {
    // Read as a plain int first, because the asset can hold a number that is no screen type.
    int type = 0;
    in.require({"Template", "ScreenType"});
    in.read("Template", screen.Template);
    in.read("ScreenType", type);
    if (!isScreenType(type))
        in.fail("ScreenType", "expected a GUIScreenType (0 ... 8 or 9999)");
    screen.ScreenType = static_cast<GUIScreenType>(type);
}

void readPadding(engine::AssetReader& in, RectOffset& padding) {
    in.read("left", padding.left);
    in.read("right", padding.right);
    in.read("top", padding.top);
    in.read("bottom", padding.bottom);
}

} // namespace

std::unique_ptr<engine::Asset> GUIConfiguration::Read(engine::AssetReader& in) {
    auto config = std::make_unique<GUIConfiguration>();
    in.readArray("AllGUIScreens", config->AllGUIScreens, readScreen);
    in.read("ForceSafeAreaForIphone", config->ForceSafeAreaForIphone);
    // The padding is a nested object, so its four sides are read through the reader passed to the
    // lambda, not through the outer one.
    in.readObject("SafeAreaPadding", [&](engine::AssetReader& padding) {
        readPadding(padding, config->SafeAreaPadding);
    });
    in.read("AdsEnabled", config->AdsEnabled);
    in.read("winPanelDelay", config->winPanelDelay, 0.0f, ConfigurationBounds::MaxScreenTime);
    in.read("winPanelWithExplosivesDelay", config->winPanelWithExplosivesDelay, 0.0f,
            ConfigurationBounds::MaxScreenTime);
    in.read("privacyPolicyURL", config->privacyPolicyURL);
    in.read("showScreenTime", config->showScreenTime, 0.0f, ConfigurationBounds::MaxScreenTime);
    in.read("hideScreenTime", config->hideScreenTime, 0.0f, ConfigurationBounds::MaxScreenTime);
    in.read("showPopupTime", config->showPopupTime, 0.0f, ConfigurationBounds::MaxScreenTime);
    in.read("hidePopusTime", config->hidePopusTime, 0.0f, ConfigurationBounds::MaxScreenTime);
    return config;
}
