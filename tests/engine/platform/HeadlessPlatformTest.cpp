/*
 * Checks the platform that runs without a display: screen, safe area and frame settings are plain
 * values a test can set, haptics are recorded instead of played, and preferences go to real files
 * in the data folder it is given. Each test uses a temporary folder, so nothing outlasts it.
 */
#include "engine/platform/HeadlessPlatform.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

using namespace engine;

namespace {

// Compares exactly, which works because the rectangles hold whole numbers that a float stores
// without rounding.
void expectRect(const ScreenRect& r, float x, float y, float w, float h) {
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.width, w);
    EXPECT_EQ(r.height, h);
}

TEST(HeadlessPlatformTest, ScreenAndSafeAreaAreSettable) {
    TempFolder root;
    HeadlessPlatform platform(root.path().string());
    EXPECT_EQ(platform.screenSize(), glm::ivec2(540, 960));
    expectRect(platform.safeArea(), 0, 0, 540, 960);
    EXPECT_EQ(platform.refreshRate(), 60);

    // Until a safe area is set it is the whole screen, whatever its size.
    platform.setScreenSize({1080, 2400});
    expectRect(platform.safeArea(), 0, 0, 1080, 2400);
    platform.setSafeArea({0, 80, 1080, 2200});
    platform.setScreenSize({1080, 2340});
    // Once set, the safe area no longer follows the screen: the new size leaves it as it was.
    expectRect(platform.safeArea(), 0, 80, 1080, 2200);

    platform.setRefreshRate(120);
    platform.setVSync(false);
    platform.setTargetFrameRate(120);
    EXPECT_EQ(platform.refreshRate(), 120);
    EXPECT_FALSE(platform.vsync());
    EXPECT_EQ(platform.targetFrameRate(), 120);
}

TEST(HeadlessPlatformTest, KeepsPreferencesInItsDataFolderWhichItCreates) {
    TempFolder root;
    // Neither this folder nor its parent exists yet, so the constructor has to create both.
    const std::string folder = root / "data/numchain";
    {
        HeadlessPlatform platform(folder);
        EXPECT_EQ(platform.dataFolder(), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        platform.preferences().setInt("volume", 3);
        // The value has to be saved explicitly here; the platform goes at the end of the block,
        // before the file is looked at.
        ASSERT_TRUE(platform.preferences().save());
    }
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "preferences.json"));
    // A second platform on the same folder has only the file to read from, so 3 must have come
    // from disk.
    EXPECT_EQ(HeadlessPlatform(folder).preferences().getInt("volume"), 3);
}

TEST(HeadlessPlatformTest, RecordsHapticsInOrderAndKeepsOnlyTheLatest) {
    TempFolder root;
    HeadlessPlatform platform(root.path().string());
    platform.haptic(HapticImpulse::Light);
    platform.haptic(HapticImpulse::Warning);
    platform.haptic(HapticImpulse::Light);
    EXPECT_EQ(platform.haptics(),
              (std::deque<HapticImpulse>{HapticImpulse::Light, HapticImpulse::Warning,
                                         HapticImpulse::Light}));
    platform.clearHaptics();
    EXPECT_TRUE(platform.haptics().empty());

    // A run that never reads them keeps the last kMaxHaptics, the newest at the back.
    for (std::size_t i = 0; i < 3 * HeadlessPlatform::kMaxHaptics; ++i)
        platform.haptic(HapticImpulse::Medium);
    // Differs from the impulses before it, so back and front show which end is the newest. It
    // arrives when the record is already full, so an older entry has to make way.
    platform.haptic(HapticImpulse::Warning);
    ASSERT_EQ(platform.haptics().size(), HeadlessPlatform::kMaxHaptics);
    EXPECT_EQ(platform.haptics().back(), HapticImpulse::Warning);
    EXPECT_EQ(platform.haptics().front(), HapticImpulse::Medium);
}

} // namespace
