/*
 * Checks that the last digit of a tile value picks its material, and that an asset without all its
 * materials is refused. Each test writes an Assets file through the fixture, and the first read of
 * the shared instance loads it.
 */
#include "game/config/AssetsConfiguration.hpp"

#include "tests/support/ConfigurationFixture.hpp"

#include <climits>

namespace {

using AssetsConfigurationTest = ConfigurationFixture;

// The remainder by ten keeps the value's sign, as % does in C++: 11 leaves 1 and takes Number1, -3
// leaves -3 and takes NumberOld. A remainder of zero takes Number10 for either sign, so 0, 20 and
// -10 share it.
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
    struct Case {
        int value;
        const char* material;
    } cases[] = {
        {1, "Number1"},       {9, "Number9"},         {10, "Number10"},   {11, "Number1"},
        {20, "Number10"},     {0, "Number10"},        {-1, "NumberOld"},  {-3, "NumberOld"},
        {-9, "NumberOld"},    {-10, "Number10"},      {-11, "NumberOld"}, {-20, "Number10"},
        {INT_MAX, "Number7"}, {INT_MIN, "NumberOld"},
    };
    // The last two cases are the ends of int: INT_MAX leaves 7, and INT_MIN leaves -8, hence
    // NumberOld.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const engine::Material& material = other.GetApropirateColor(c.value);
        EXPECT_EQ(material.name, c.material);
        // Comparing addresses shows that both objects hand out the same material, not equal
        // copies.
        EXPECT_EQ(&material, &AssetsConfiguration::Instance()->GetApropirateColor(c.value));
    }
    EXPECT_FLOAT_EQ(other.GetApropirateColor(13).color.r, 3.0f / 255.0f);
}

TEST_F(AssetsConfigurationTest, EveryTemplateAndMaterialMustBeGiven) {
    writeConfiguration("Assets", R"({"type": "AssetsConfiguration", "HandPrefab": "H",
        "NumberPrefab": "N", "NumberOld": {"color": "#000000"}})");
    EXPECT_EQ(AssetsConfiguration::Instance(), nullptr);
    expectTheOneErrorContains("member \"Number1\": missing");
}

} // namespace
