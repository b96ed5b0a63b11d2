/*
 * Checks which material AssetsConfiguration picks for a number and which colours that material
 * wears. Each test first writes an Assets JSON through the fixture and only then asks for the
 * configuration, since the shared object is read from that file. A value picks one of eleven named
 * materials by its remainder on division by ten, and ShowLook recolours those materials in place.
 * The materials() helper builds their JSON so that the colour bytes tell both the look and the
 * material they came from.
 */
#include "game/config/AssetsConfiguration.hpp"

#include "tests/support/ConfigurationFixture.hpp"

#include <climits>
#include <cstdio>
#include <string>

namespace {

using AssetsConfigurationTest = ConfigurationFixture;

TEST_F(AssetsConfigurationTest, ColourFollowsTheRemainderWithTheValuesSign) {
    // Asked on another object, the shared instance still answers.
    writeConfiguration("Assets", R"({"type": "AssetsConfiguration", "HandPrefab": "H",
        "NumberPrefab": "N", "NumberOld": {"color": "#000000"}, "Number1": {"color": "#010000"},
        "Number2": {"color": "#020000"}, "Number3": {"color": "#030000"},
        "Number4": {"color": "#040000"}, "Number5": {"color": "#050000"},
        "Number6": {"color": "#060000"}, "Number7": {"color": "#070000"},
        "Number8": {"color": "#080000"}, "Number9": {"color": "#090000"},
        "Number10": {"color": "#0A0000"}})");
    const AssetsConfiguration other;
    // C++ division truncates towards zero, so a remainder has the sign of its value: 11 leaves 1
    // and gives Number1, -3 leaves -3 and gives NumberOld. A remainder of 0 gives Number10
    // whatever the sign, which covers 0, 20 and -10. At the limits, 2147483647 leaves 7 and
    // -2147483648 leaves -8.
    struct Case {
        int value;
        const char* material;
    } cases[] = {
        {1, "Number1"},       {9, "Number9"},         {10, "Number10"},   {11, "Number1"},
        {20, "Number10"},     {0, "Number10"},        {-1, "NumberOld"},  {-3, "NumberOld"},
        {-9, "NumberOld"},    {-10, "Number10"},      {-11, "NumberOld"}, {-20, "Number10"},
        {INT_MAX, "Number7"}, {INT_MIN, "NumberOld"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const engine::Material& material = other.GetApropirateColor(c.value);
        EXPECT_EQ(material.name, c.material);
        // Comparing addresses proves that both objects hand out the same material, not an equal
        // copy.
        EXPECT_EQ(&material, &AssetsConfiguration::Instance()->GetApropirateColor(c.value));
    }
    EXPECT_FLOAT_EQ(other.GetApropirateColor(13).color.r, 3.0f / 255.0f);
}

// Eleven materials written from a colour prefix ("#01" gives "#010000" ... "#0A0000"), each
// with the extra members given.
std::string materials(const std::string& red, const std::string& extra) {
    std::string out;
    // The position in this list becomes the green byte of the colour, so Number7 must stay at
    // index 7 for the checks on its green channel.
    const char* names[] = {"NumberOld", "Number1", "Number2", "Number3", "Number4", "Number5",
                           "Number6",   "Number7", "Number8", "Number9", "Number10"};
    for (int i = 0; i < 11; ++i) {
        // Two hex digits and the terminating zero; the largest index, 10, prints as "0A".
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", i);
        // The comma goes before every entry but the first, so the result can stand between braces
        // or after a comma the caller writes. The extra members must bring their own leading
        // comma.
        out += std::string(i ? ", " : "") + "\"" + names[i] + "\": {\"color\": \"#" + red + hex +
               "00\"" + extra + "}";
    }
    return out;
}

// The materials wear the shown look: its tile colours, digit colours and background. A look
// switch recolours the very materials the tiles point at.
TEST_F(AssetsConfigurationTest, TheShownLookDressesTheMaterials) {
    writeConfiguration("Assets", R"({"type": "AssetsConfiguration", "HandPrefab": "H",
        "NumberPrefab": "N", "Background": {"top": "#102030", "bottom": "#405060"}, )" +
                                     materials("10", "") + R"(, "Dark": {)" +
                                     materials("20", R"(, "digit": "#111111")") + "}}");
    AssetsConfiguration& assets = *AssetsConfiguration::Instance();
    // Taken before any look is shown, so the checks below also prove that a pointer kept by a tile
    // stays valid and sees the new colours.
    const engine::Material* seven = &assets.GetApropirateColor(7);
    struct Case {
        bool dark;
        float red;
        float digit;
        float backgroundTop;
    } cases[] = {{true, 0x20 / 255.0f, 0x11 / 255.0f, 0x10 / 255.0f},
                 {false, 0x10 / 255.0f, 1.0f, 0x10 / 255.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dark ? "dark" : "light");
        assets.ShowLook(c.dark);
        EXPECT_EQ(assets.DarkShown(), c.dark);
        EXPECT_EQ(&assets.GetApropirateColor(7), seven);
        EXPECT_FLOAT_EQ(seven->color.r, c.red);
        EXPECT_FLOAT_EQ(seven->color.g, 7 / 255.0f);
        EXPECT_FLOAT_EQ(seven->textColor.r, c.digit);
        EXPECT_EQ(seven->name, "Number7");
    }
    EXPECT_FLOAT_EQ(assets.Light.backgroundBottom.r, 0x40 / 255.0f);
    // A dark look without a background of its own keeps the light one's.
    EXPECT_EQ(assets.Dark.backgroundTop, assets.Light.backgroundTop);
}

// With no "Dark" member, showing the dark look must still give tile red 0x10 and digit red 0x22,
// the values written for the light one.
TEST_F(AssetsConfigurationTest, ALookWithoutItsOwnDarkOneShowsTheLightColoursInBoth) {
    writeConfiguration("Assets", R"({"type": "AssetsConfiguration", "HandPrefab": "H",
        "NumberPrefab": "N", )" + materials("10", R"(, "digit": "#222222")") +
                                     "}");
    AssetsConfiguration& assets = *AssetsConfiguration::Instance();
    assets.ShowLook(true);
    EXPECT_FLOAT_EQ(assets.GetApropirateColor(4).color.r, 0x10 / 255.0f);
    EXPECT_FLOAT_EQ(assets.GetApropirateColor(4).textColor.r, 0x22 / 255.0f);
}

// Number1 to Number10 are all absent here, yet one error is expected, and it names the first of
// them. The configuration is refused as a whole instead of being handed out half filled.
TEST_F(AssetsConfigurationTest, EveryTemplateAndMaterialMustBeGiven) {
    writeConfiguration("Assets", R"({"type": "AssetsConfiguration", "HandPrefab": "H",
        "NumberPrefab": "N", "NumberOld": {"color": "#000000"}})");
    EXPECT_EQ(AssetsConfiguration::Instance(), nullptr);
    expectTheOneErrorContains("member \"Number1\": missing");
}

} // namespace
