/*
 * Checks the PNG writer by a round trip: pixels go to a file in a temporary folder and stb_image
 * reads them back. A write that cannot succeed has to return false and log one error line.
 */
#include "engine/render/PngWriter.hpp"

#include "engine/platform/Log.hpp"

#include "tests/support/TempFolder.hpp"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(PngWriterTest, BottomRowFirstPixelsBecomeAnUprightPicture) {
    TempFolder folder;
    // Two rows: red at the bottom (first in memory), blue at the top.
    const std::vector<std::uint8_t> pixels = {255, 0, 0,   255, 255, 0, 0,   255,
                                              0,   0, 255, 255, 0,   0, 255, 255};
    const std::string path = folder / "shot.png";
    ASSERT_TRUE(writePng(path, {2, 2}, pixels));
    int w = 0, h = 0, n = 0;
    stbi_uc* read = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    // With four bytes a pixel and two pixels a row, byte 2 is the blue of the upper left pixel,
    // and byte 8 (2 * 4) is the red of the lower left one.
    EXPECT_EQ(read[2], 255) << "top row is blue";
    EXPECT_EQ(read[8], 255) << "bottom row is red";
    stbi_image_free(read);
}

TEST(PngWriterTest, UnwritablePathIsReported) {
    LogCapture log;
    const std::vector<std::uint8_t> pixel = {0, 0, 0, 255};
    EXPECT_FALSE(writePng("/nonexistent/folder/shot.png", {1, 1}, pixel));
    EXPECT_EQ(log.errorLines().size(), 1u);
}

} // namespace
