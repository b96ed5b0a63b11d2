#pragma once

#include "game/config/Configuration.hpp"
#include "game/config/GUIScreenTemplate.hpp"
#include "game/config/RectOffset.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetReader;
}

// The screen templates and the UI's timings.
class GUIConfiguration : public Configuration {
public:
    static constexpr const char* TypeName = "GUIConfiguration";

    // UI
    std::vector<GUIScreenTemplate> AllGUIScreens;
    // Safe Area debug
    bool ForceSafeAreaForIphone = false;
    RectOffset SafeAreaPadding;
    // Ads
    bool AdsEnabled = false;
    // Standards
    float winPanelDelay = 1.5f;
    float winPanelWithExplosivesDelay = 1.5f;
    std::string privacyPolicyURL = "https://numchain.example/privacy";
    // GUI animations
    float showScreenTime = 0.7f;
    float hideScreenTime = 0.7f;
    float showPopupTime = 0.7f;
    float hidePopusTime = 0.7f;

    [[nodiscard]] static GUIConfiguration* Instance() { return s_instance.get(); }
    static void Instance(GUIConfiguration* value) { s_instance.set(value); }

    // The first template of that type in AllGUIScreens, or nothing.
    [[nodiscard]] const GUIScreenTemplate* GetGUIScreen(GUIScreenType guiScreenType) const;

    static std::unique_ptr<engine::Asset> Read(engine::AssetReader& in);

private:
    static inline InstanceCache<GUIConfiguration> s_instance;
};
