#include "game/chain/RisingLabel.hpp"
#include "game/config/GameSettings.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"

#include "tests/display/GameWindow.hpp"
#include "tests/display/Picture.hpp"
#include "tests/game/GameFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

double luminance(glm::vec3 c) {
    const auto channel = [](double s) {
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(glm::vec3 a, glm::vec3 b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class RisingLabelContrastTest : public GameFixture {};

// "needs N" over a rejected chain, in both looks and for chains of every value the board shows:
// the plate is drawn under the words where the text ends, and the words' colour reaches 4.5:1
// against the plate as drawn. The pictures go to build/layout-shots.
TEST_F(RisingLabelContrastTest, NeedsNReadsOnEveryTileColourInBothLooks) {
    for (const bool dark : {false, true}) {
        GameSettings::SetDarkOn(platform().preferences(), dark);
        restartGame();
        settle();
        for (int value = 3; value <= 9; ++value) {
            const std::string name =
                std::string(dark ? "dark" : "light") + " needs " + std::to_string(value);
            SCOPED_TRACE(name);
            Rows rows = quietBoard(11);
            put(rows, {1, 2}, value);
            put(rows, {2, 2}, value);
            // A pair of 1s keeps a move on the board: no lose screen takes the input.
            put(rows, {3, 5}, 1);
            put(rows, {4, 5}, 1);
            setBoard(rows);
            drag({{1, 2}, {2, 2}});
            frames(3);
            const RisingLabel* label = scene().findComponent<RisingLabel>();
            ASSERT_NE(label, nullptr);
            GameWindow& window = GameWindow::shared();
            if (!window.ok())
                return;
            const std::filesystem::path png =
                std::filesystem::path(NUMCHAIN_BINARY_DIR) / "layout-shots" /
                (std::string(dark ? "dark" : "light") + "_needs_" + std::to_string(value) + ".png");
            std::filesystem::create_directories(png.parent_path());
            window.draw(scene(), {540, 960}, png.string());
            const Picture picture = Picture::load(png.string());
            ASSERT_TRUE(picture.pixels);
            const engine::Camera& camera = *engine::Camera::main(scene());
            const engine::SpriteRenderer& plate = label->Plate();
            const glm::vec3 centre = plate.transform().position();
            const glm::vec3 text = glm::vec3(label->Text().color());
            // Just inside the rim at both ends of the words, on the plate's middle line.
            const float reach = plate.size().x * 0.5f - 0.1f;
            for (const float side : {-1.0f, 1.0f}) {
                const glm::vec3 at =
                    camera.worldToScreenPoint(centre + glm::vec3(side * reach, 0, 0));
                const glm::vec3 drawn = glm::vec3(picture.at(glm::vec2(at))) / 255.0f;
                EXPECT_GE(contrast(text, drawn), 4.5) << "at side " << side;
            }
            settle();
            advance(RisingLabel::Lifetime); // the label is gone before the next
        }
    }
}

} // namespace
