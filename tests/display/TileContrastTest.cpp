/*
 * Measures how well each digit stands out from its tile in pixels the game really drew. For each
 * look, the preference is written first and the game restarted, then a fixed board is drawn to a
 * PNG and read back. The digit's colour comes from its text object and the face's from the
 * picture, and their contrast must reach 4.5 for values 1 to 10.
 */
#include "game/board/Number.hpp"
#include "game/config/GameSettings.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/TextMesh.hpp"

#include "tests/display/GameWindow.hpp"
#include "tests/display/Picture.hpp"
#include "tests/game/GameFixture.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Takes sRGB channels from 0 to 1 and undoes their gamma before weighting them, so black gives 0
// and white 1.
double luminance(glm::vec3 c) {
    const auto channel = [](double s) {
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The order of the arguments does not matter; luminances 0.45 and 0.05 give 0.50 / 0.10 = 5.
double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class TileContrastTest : public GameFixture {
protected:
    void expectReadableDigits();
};

// The digits (white on dark tiles, dark on light ones) against the lit faces of their tiles as
// drawn, for every value: the face is read between the digit and the tile's edge, where the
// light and shade are strongest, and the worst of those places counts.
TEST_F(TileContrastTest, DigitsReachFourAndAHalfToOneOnEveryTileInBothLooks) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark look" : "light look");
        GameSettings::SetDarkOn(platform().preferences(), dark);
        restartGame();
        expectReadableDigits();
    }
}

void TileContrastTest::expectReadableDigits() {
    settle();
    setBoard({{11, 12, 11, 12, 11},
              {13, 14, 13, 14, 13},
              {11, 12, 11, 12, 11},
              {13, 14, 13, 14, 13},
              {6, 7, 8, 9, 10},
              {1, 2, 3, 4, 5}});
    settle();
    GameWindow& window = GameWindow::shared();
    if (!window.ok())
        return;
    const TempFolder folder;
    const std::string png = folder / "tiles.png";
    window.draw(scene(), {540, 960}, png);
    const Picture picture = Picture::load(png);
    ASSERT_TRUE(picture.pixels);
    const engine::Camera& camera = *engine::Camera::main(scene());
    for (int value = 1; value <= 10; ++value) {
        SCOPED_TRACE(value);
        // Matches the last two rows set above: value 7 lies at column 1, row 1, counted from the
        // bottom.
        const glm::ivec2 cell{(value - 1) % 5, (value - 1) / 5};
        const glm::vec3 centre = camera.worldToScreenPoint(tile(cell)->transform().position());
        // Pixels per world unit along x, which scales the sample offsets below to the drawn size.
        const float cellPixels =
            camera.worldToScreenPoint(tile(cell)->transform().position() + glm::vec3(1, 0, 0)).x -
            centre.x;
        const double digit = luminance(glm::vec3(tile(cell)->numberText->color()));
        // 21 is the highest ratio possible, white on black: 1.05 / 0.05.
        double worst = 21.0;
        for (const float dx : {-0.37f, 0.37f})
            for (const float dy : {-0.2f, 0.0f, 0.2f}) {
                const glm::vec2 at = glm::vec2(centre) + cellPixels * glm::vec2(dx, dy);
                const double face = luminance(glm::vec3(picture.at(at)) / 255.0f);
                worst = std::min(worst, contrast(digit, face));
            }
        EXPECT_GE(worst, 4.5);
    }
}

} // namespace
