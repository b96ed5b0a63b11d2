/*
 * Checks how screens are looked up by type, which values stay at their defaults, and that an
 * unknown screen type makes the whole asset fail to load.
 */
#include "game/config/GUIConfiguration.hpp"

#include "tests/support/ConfigurationFixture.hpp"

namespace {

using GUIConfigurationTest = ConfigurationFixture;

// Type 1 is listed twice, and the lookup keeps the earlier entry, First. A type without an entry,
// here Tutorial, gives null, so a caller has to check the result.
TEST_F(GUIConfigurationTest, TheFirstTemplateOfATypeIsUsedAndDefaultsStayForAbsentFields) {
    writeConfiguration("GUI", R"({"type": "GUIConfiguration", "AllGUIScreens": [
        {"Template": "First", "ScreenType": 1}, {"Template": "Second", "ScreenType": 1},
        {"Template": "Play", "ScreenType": 0}], "SafeAreaPadding": {"top": 44}})");
    const GUIConfiguration* gui = GUIConfiguration::Instance();
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(gui->GetGUIScreen(GUIScreenType::GameoverWin), nullptr);
    EXPECT_EQ(gui->GetGUIScreen(GUIScreenType::GameoverWin)->Template, "First");
    EXPECT_EQ(gui->GetGUIScreen(GUIScreenType::Gameplay)->Template, "Play");
    EXPECT_EQ(gui->GetGUIScreen(GUIScreenType::Tutorial), nullptr);
    EXPECT_EQ(gui->SafeAreaPadding.top, 44);
    // The asset gives neither of these members, so both keep the defaults of the class.
    EXPECT_FLOAT_EQ(gui->winPanelDelay, 1.5f);
    EXPECT_FLOAT_EQ(gui->hidePopusTime, 0.7f);
}

TEST_F(GUIConfigurationTest, AScreenTypeMustBeOneOfTheNamedTypes) {
    writeConfiguration("GUI", R"({"type": "GUIConfiguration", "AllGUIScreens": [
        {"Template": "Play", "ScreenType": 0}, {"Template": "Odd", "ScreenType": 42}]})");
    // One bad entry is enough to refuse the asset: Play is valid, but no instance is made. The
    // error gives the entry's index, counted from 0.
    EXPECT_EQ(GUIConfiguration::Instance(), nullptr);
    expectTheOneErrorContains("member \"AllGUIScreens[1].ScreenType\": expected a GUIScreenType");
}

} // namespace
