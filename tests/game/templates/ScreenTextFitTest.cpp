#include "game/screens/GUIManager.hpp"
#include "game/screens/GUIScreen.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/render/Font.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include "tests/game/GameFixture.hpp"

#include <sstream>

namespace {

// A one-line label runs on past its box when it is too long for it, over the card's edge; every
// such label of a screen, as the screen fills it in when it opens, fits its box.
class ScreenTextFitTest : public GameFixture, public ::testing::WithParamInterface<GUIScreenType> {
protected:
    // The widest line of the text in the box's units.
    static float widest(engine::Font& font, const engine::Text& text) {
        float width = 0.0f;
        std::istringstream lines(text.text());
        for (std::string line; std::getline(lines, line);)
            width = std::max(width, font.measure(std::u32string(line.begin(), line.end())) *
                                        text.fontSize());
        return width;
    }
};

TEST_P(ScreenTextFitTest, EveryOneLineLabelFitsItsBox) {
    std::optional<engine::Font> font =
        engine::Font::load(NUMCHAIN_SOURCE_DIR "/assets/fonts/DejaVuSans-Bold.ttf");
    ASSERT_TRUE(font.has_value());
    settle();
    GUIScreen* screen = scene().findComponent<GUIManager>()->GetGUIScreen(GetParam(), true, true);
    ASSERT_NE(screen, nullptr);
    advance(0.5);
    int checked = 0;
    for (const engine::Text* text : screen->object().getComponentsInChildren<engine::Text>(true)) {
        if (text->wrap() || text->text().empty())
            continue;
        const float box = text->getComponent<engine::RectTransform>()->rect().width;
        EXPECT_LE(widest(*font, *text), box)
            << '"' << text->text() << "\" (" << text->object().name() << ") is wider than its box";
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no label on the screen";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTextFitTest,
                         ::testing::Values(GUIScreenType::Pause, GUIScreenType::NewGameConfirm,
                                           GUIScreenType::Records, GUIScreenType::GameoverLose,
                                           GUIScreenType::GameoverWin, GUIScreenType::Gameplay),
                         [](const auto& info) { return guiScreenTypeName(info.param); });

} // namespace
