/*
 * Runs the built game as a child process that takes a screenshot, then judges it by its exit
 * status, its error output and the picture it leaves. One test compares pictures taken with and
 * without the hand overlay; the other feeds in faulty assets and expects no picture at all.
 */
#include "tests/display/Picture.hpp"
#include "tests/support/AssetFault.hpp"
#include "tests/support/ChildProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The window game of the real executable, through its screenshot mode.
namespace {

// The hand is 12 % of the 960-pixel screen high; its pale shadow lies a few pixels beside it.
constexpr int kHandBox = 130;
// The hand's lines, dark violet (0.16, 0.13, 0.22).
constexpr glm::ivec3 kHandLine{41, 33, 56};

// The fixed seed makes separate runs comparable; extra arguments go after the fixed ones.
ChildProcess runGame(const TempFolder& folder, std::vector<std::string> more) {
    std::vector<std::string> args{
        "--seed",  "3", "--data-dir", folder / "data", "--screenshot", folder / "shot.png",
        "--after", "1"};
    args.insert(args.end(), more.begin(), more.end());
    return ChildProcess::run(NUMCHAIN_EXECUTABLE, args, "");
}

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
int difference(glm::ivec3 a, glm::ivec3 b) {
    const glm::ivec3 d = glm::abs(a - b);
    return d.r + d.g + d.b;
}

TEST(MainTest, HandOverlayDrawsOnlyTheHandOverTheGame) {
    const TempFolder plain;
    const TempFolder overlay;
    ASSERT_EQ(runGame(plain, {}).status, 0);
    ASSERT_EQ(runGame(overlay, {"--hand-overlay"}).status, 0);
    const Picture without = Picture::load(plain / "shot.png");
    const Picture with = Picture::load(overlay / "shot.png");
    ASSERT_TRUE(without.pixels && with.pixels);
    ASSERT_EQ(with.width, without.width);
    ASSERT_EQ(with.height, without.height);

    // Same seed, same fresh data: the pictures differ only where the hand is.
    glm::ivec2 lowest(with.width, with.height);
    // The corners start inside out, so the first differing pixel sets both; highest stays at -1 if
    // none differs.
    glm::ivec2 highest(-1);
    int nearestToLine = 3 * 255;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const glm::vec2 p(x, y);
            // Small differences are let through: 2 in each channel adds up to 6 and still counts
            // as equal.
            if (difference(with.at(p), without.at(p)) <= 6)
                continue;
            lowest = glm::min(lowest, glm::ivec2(x, y));
            highest = glm::max(highest, glm::ivec2(x, y));
            nearestToLine = std::min(nearestToLine, difference(with.at(p), kHandLine));
        }
    ASSERT_GE(highest.x, 0) << "no hand drawn";
    // 12 % of 960 is about 115 pixels, which leaves some 15 for the shadow.
    EXPECT_LE(highest.x - lowest.x, kHandBox);
    EXPECT_LE(highest.y - lowest.y, kHandBox);
    // One pixel close to the line colour is enough, for example 10 off in each channel.
    EXPECT_LE(nearestToLine, 30) << "the hand's dark lines are missing";
}

TEST(MainTest, AnUnreadableConfigurationAssetStopsTheWindowGameWithOneLine) {
    for (const AssetFault& fault : kGameplayFaults) {
        for (const bool hand : {false, true}) {
            SCOPED_TRACE(std::string(fault.name) + (hand ? ", hand overlay" : ""));
            const FaultyAssets assets(fault);
            // New for every run, so a picture from an earlier run cannot be mistaken for this
            // one's.
            const TempFolder folder;
            std::vector<std::string> more{"--assets", assets.path().string()};
            if (hand)
                more.push_back("--hand-overlay");
            const ChildProcess child = runGame(folder, more);
            EXPECT_EQ(child.status, 1);
            EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
            EXPECT_TRUE(child.err.starts_with("[error] ")) << child.err;
            assets.expectTheOneLine(child.err);
        }
    }
}

} // namespace
