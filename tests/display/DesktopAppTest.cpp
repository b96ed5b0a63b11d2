/*
 * Runs the desktop app on a temporary folder and judges it by what it leaves behind: the exit
 * code, the screenshot file and the captured error lines. One test builds a scene of known colours
 * and samples the saved picture at three points. The other two make start-up fail, through the
 * assets folder or an exception from the scene callback, and expect code 1 with a single error
 * line.
 */
#include "app/DesktopApp.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include "tests/display/Picture.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace engine;

namespace {

// The material is handed to the renderer by pointer, so it lives at namespace scope and outlasts
// the scene.
const engine::Material kRed{{1.0f, 0.0f, 0.0f, 1.0f}, "red"};
// Used both to place the square and to sample the picture, which keeps the two in step.
constexpr glm::vec2 kImageCentre{400.0f, 150.0f};

class DesktopAppTest : public ::testing::Test {
protected:
    app::DesktopOptions options() const {
        app::DesktopOptions o;
        o.assetsFolder = NUMCHAIN_SOURCE_DIR "/assets";
        o.dataFolder = folder / "data";
        o.screenshotPath = folder / "shot.png";
        o.screenshotAfter = 0.1f;
        return o;
    }
    // Reads the path that options() sets as screenshotPath, so it is useful only after a run that
    // took the screenshot.
    Picture read() const { return Picture::load(folder / "shot.png"); }
    TempFolder folder;
};

// A red box straight ahead of the camera and a green UI square beside its centre, over it.
bool buildKnownScene(Scene& scene, glm::vec2& boxCentre) {
    scene.load([&](Scene& s) {
        SceneObject& camera = s.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<Camera>();
        SceneObject& box = s.createObject("box");
        box.transform().setPosition({0.5f, -1.0f, 0});
        auto& body = box.addComponent<MeshRenderer>();
        body.setMesh(MeshKind::Box);
        body.setSize(glm::vec3(4.0f));
        body.setSharedMaterial(&kRed);
        SceneObject& canvas = s.createObject("canvas");
        canvas.addComponent<Canvas>();
        SceneObject& square = canvas.createChild("square");
        auto& rt = square.addComponent<RectTransform>();
        rt.setAnchors({0, 0}, {0, 0});
        rt.setAnchoredPosition(kImageCentre);
        rt.setSizeDelta({40, 40});
        square.addComponent<Image>().setColor({0, 1, 0, 1});
    });
    // The box is 4 deep around z = 0, so the face toward the camera at z = -10 lies at z = -2; its
    // centre is projected. This waits until load has created the camera.
    boxCentre = glm::vec2(Camera::main(scene)->worldToScreenPoint({0.5f, -1.0f, -2.0f}));
    return true;
}

TEST_F(DesktopAppTest, ScreenshotShowsTheLitBoxAndTheUiOverIt) {
    // Filled in by the callback during runDesktop and read after it returns.
    glm::vec2 boxCentre{0};
    const int code = app::runDesktop(
        options(), [&](Scene& s, Container&) { return buildKnownScene(s, boxCentre); });
    ASSERT_EQ(code, 0);
    const Picture p = read();
    ASSERT_TRUE(p.pixels);
    EXPECT_EQ(p.width, 540);
    EXPECT_EQ(p.height, 960);

    // The front face is lit red: mostly red, a little darker than full where the light glances.
    const glm::ivec3 box = p.at(boxCentre);
    EXPECT_GT(box.r, 150);
    EXPECT_LT(box.g, 60);
    EXPECT_LT(box.b, 60);
    // The UI square sits over the box and is drawn exactly in its colour.
    ASSERT_GT(kImageCentre.x, boxCentre.x - 100.0f) << "the square must lie over the box";
    const glm::ivec3 ui = p.at(kImageCentre);
    // Sums the error over the three channels: (1, 253, 0) gives 3 and passes, (2, 253, 0) gives 4
    // and fails.
    EXPECT_LE(std::abs(ui.r - 0) + std::abs(ui.g - 255) + std::abs(ui.b - 0), 3);
    // Far from both, the backdrop: light, not red.
    const glm::ivec3 corner = p.at({10, 950});
    EXPECT_GT(corner.g, 180);
}

TEST_F(DesktopAppTest, MissingFontStopsWithOneLine) {
    LogCapture log;
    app::DesktopOptions o = options();
    // Nothing creates this subfolder, and the callback below reports success, so the failure has
    // to come from the assets.
    o.assetsFolder = folder / "no-assets";
    EXPECT_EQ(app::runDesktop(o, [](Scene&, Container&) { return true; }), 1);
    ASSERT_EQ(log.errorLines().size(), 1u);
    EXPECT_NE(log.errorLines()[0].find("DejaVuSans-Bold.ttf"), std::string::npos);
}

TEST_F(DesktopAppTest, SceneThatFailsToLoadStopsStartUp) {
    LogCapture log;
    EXPECT_EQ(app::runDesktop(options(),
                              [](Scene&, Container&) -> bool {
                                  // Throws instead of returning false: runDesktop has to turn the
                                  // exception into code 1 and log its message.
                                  throw std::runtime_error(
                                      "assets/_Configuration/Gameplay.json: member \"GridSize\"");
                              }),
              1);
    // Stops the test unless there is exactly one line, so that index 0 below exists.
    ASSERT_EQ(log.errorLines().size(), 1u);
    EXPECT_NE(log.errorLines()[0].find("GridSize"), std::string::npos);
}

} // namespace
