#include "game/templates/SaveNotice.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"

#include "tests/game/GameFixture.hpp"

#include <algorithm>
#include <filesystem>

namespace {

// The game started on a data folder whose save file is given (none when empty).
class SaveNoticeTest : public GameFixture {
protected:
    void startOn(const std::string& saveText) {
        if (!saveText.empty())
            dataFolder.write("krelpp", saveText);
        startGame();
    }
    // The notice's line when it is among the graphics the canvas draws, else empty.
    [[nodiscard]] std::string drawn() const {
        const auto* notice = scene().findComponent<SaveNotice>();
        if (!notice || notice->shown().empty())
            return {};
        const auto graphics = engine::Canvas::graphicsBackToFront(scene());
        const bool visible = std::any_of(graphics.begin(), graphics.end(), [&](auto* g) {
            const auto* text = dynamic_cast<const engine::Text*>(g);
            return text && text->text() == notice->shown();
        });
        return visible ? notice->shown() : std::string();
    }
    void SetUp() override {}
};

TEST_F(SaveNoticeTest, AnUnreadableSaveIsToldOnceAndTheNoticeGoes) {
    struct Case {
        const char* what;
        std::string save;
        bool told;
    };
    const Case cases[] = {
        {"no save file", "", false},
        {"not Base64", "@@@ not a save @@@", true},
        {"Base64 of no JSON", "bm90IGpzb24=", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOn(c.save);
        EXPECT_EQ(drawn(), c.told ? SaveNotice::Line : "");
        advance(SaveNotice::ShownFor + SaveNotice::FadeFor + 0.5);
        EXPECT_EQ(drawn(), "");
        EXPECT_EQ(scene().findComponent<SaveNotice>() == nullptr, c.told) << "gone once shown";
        // The next start reads the fresh record that replaced the damaged one.
        restartGame();
        EXPECT_EQ(drawn(), "");
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path()))
            std::filesystem::remove_all(entry.path());
    }
}

} // namespace
