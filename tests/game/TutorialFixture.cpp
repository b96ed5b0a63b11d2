#include "tests/game/TutorialFixture.hpp"

#include "game/config/TutorialLevelSO.hpp"
#include "game/flow/Message.hpp"
#include "game/scene/MainScene.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"

#include <filesystem>

namespace {

class TutorialStandIn : public engine::Component {
protected:
    void onEnable() override {
        scene().bus().addListener(Message::BuildNewTutorialLevel, this, &TutorialStandIn::Build);
    }
    void onDisable() override {
        scene().bus().removeListener(Message::BuildNewTutorialLevel, this, &TutorialStandIn::Build);
    }

private:
    void Build(const TutorialLevelSO*) { scene().bus().broadcast(Message::BuildNewLevel, false); }
};

} // namespace

TutorialFixture::TutorialFixture(std::vector<std::string> levels) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(NUMCHAIN_SOURCE_DIR) / "assets" / "_Configuration";
    fs::create_directories(assetsCopy.path() / "_Configuration");
    for (const auto& file : fs::directory_iterator(source))
        if (file.path().filename() != "Levels.json")
            fs::copy_file(file.path(),
                          assetsCopy.path() / "_Configuration" / file.path().filename());
    std::string list;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string name = "TutorialLevels/Level" + std::to_string(i);
        assetsCopy.write(name + ".json", R"({"type": "TutorialLevelSO", )" + levels[i] + "}");
        list += (i ? ", \"" : "\"") + name + "\"";
    }
    assetsCopy.write("_Configuration/Levels.json",
                     R"({"type": "LevelsConfiguration", "AllLevels": [)" + list + "]}");
    assetsFolder = assetsCopy.path();
}

void TutorialFixture::beforeFirstFrame() {
    if (!scene().findComponent<TutorialStandIn>(true))
        scene().findObjectByName(MainScene::TutorialName)->addComponent<TutorialStandIn>();
}
