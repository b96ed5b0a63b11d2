/*
 * Builds a sample scene in one callback handed to the scene: the camera first, then the board,
 * then two UI canvases. The board comes from two constant tables, one holding the tile values and
 * one the chained cells, and cellPosition turns a cell into world coordinates for tiles, chain
 * line and particles alike. The camera stands on the negative z side, so a smaller z means nearer
 * to the viewer in all the offsets. Tiles and the chain line take the addresses of entries in the
 * material table, which lives as long as the program.
 */
#include "app/DemoScene.hpp"

#include "engine/core/Rotation.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <array>
#include <cmath>
#include <string>

namespace app {

using engine::SceneObject;

namespace {
constexpr int kColumns = 5;
constexpr int kRows = 6;

// Colours of the values 1 to 10.
const std::array<engine::Material, 10> kMaterials = {{
    {{0.33f, 0.67f, 0.98f, 1.0f}, "1"},
    {{0.38f, 0.80f, 0.50f, 1.0f}, "2"},
    {{1.00f, 0.66f, 0.25f, 1.0f}, "3"},
    {{0.96f, 0.42f, 0.45f, 1.0f}, "4"},
    {{0.66f, 0.47f, 0.93f, 1.0f}, "5"},
    {{0.22f, 0.78f, 0.78f, 1.0f}, "6"},
    {{0.98f, 0.50f, 0.72f, 1.0f}, "7"},
    {{0.93f, 0.78f, 0.22f, 1.0f}, "8"},
    {{0.45f, 0.52f, 0.92f, 1.0f}, "9"},
    {{0.95f, 0.35f, 0.25f, 1.0f}, "10"},
}};

// Written top row first, while cells count rows from the bottom; buildBoard does the flip. Values
// must stay within 1 to 10, because each one minus 1 indexes kMaterials.
constexpr int kBoard[kRows][kColumns] = {
    {3, 1, 2, 2, 4}, {1, 3, 3, 2, 1}, {2, 3, 1, 4, 2},
    {5, 2, 4, 1, 3}, {1, 4, 2, 3, 1}, {2, 1, 5, 2, 4},
};
const glm::ivec2 kChain[] = {{0, 5}, {1, 4}, {1, 3}}; // three 3s, rows counted from the bottom

// Centres the grid on the origin with cells one unit apart: column 0 of 5 lands at x = -2 and row
// 5 of 6 at y = 2.5.
glm::vec3 cellPosition(glm::ivec2 cell) {
    return {static_cast<float>(cell.x) - (kColumns - 1) * 0.5f,
            static_cast<float>(cell.y) - (kRows - 1) * 0.5f, -0.25f};
}

// State 2 is the rejected tile's shake: a quick wobble about z that dies out.
engine::AnimatorController tileAnimations() {
    engine::AnimatorController c;
    c.addState(2, {[](float t) {
                       engine::Pose p;
                       // The sine is 0 at t = 0 and the last factor is 0 at t = 0.4, so the tile
                       // starts and ends without a jump. Halfway, at t = 0.2, the swing is limited
                       // to 6 instead of 12.
                       p.rotation.z = 12.0f * std::sin(t * 40.0f) * (1.0f - t / 0.4f);
                       return p;
                   },
                   0.4f, false});
    return c;
}

void buildTile(engine::Scene& scene, glm::ivec2 cell, int value, bool selected) {
    SceneObject& tile = scene.createObject("Tile");
    tile.transform().setPositionAndRotation(cellPosition(cell) +
                                                glm::vec3(0, 0, selected ? -0.2f : 0),
                                            engine::eulerToQuat({10.0f, 0.0f, 0.0f}));
    // The body is 1.2 wide, so a plain tile measures 0.9 and leaves a gap of 0.1 to a plain
    // neighbour, while a selected one grows to 1.02.
    tile.transform().setLocalScale(glm::vec3(selected ? 0.85f : 0.75f));
    auto& body = tile.addComponent<engine::MeshRenderer>();
    body.setSize({1.2f, 1.2f, 0.5f});
    body.setCornerRadius(0.24f);
    body.setSharedMaterial(&kMaterials[static_cast<std::size_t>(value - 1)]);
    tile.addComponent<engine::Animator>().setController(tileAnimations());
    // The number must match the state id registered in tileAnimations. The board holds two 5s, and
    // both get the shake.
    if (value == 5)
        tile.getComponent<engine::Animator>()->setInteger("State", 2);

    SceneObject& text = tile.createChild("Text");
    // The body is 0.5 deep, so its front face lies at -0.25; the label needs the extra 0.02 to
    // stay out of it.
    text.transform().setLocalPosition({0.0f, 0.0f, -0.27f});
    auto& label = text.addComponent<engine::TextMesh>();
    label.setText(std::to_string(value));
    label.setFontSize(0.78f);

    SceneObject& shadow = tile.createChild("Shadow");
    // Behind the back face at 0.25, and shifted so that the soft edge shows past the tile.
    shadow.transform().setLocalPosition({0.05f, -0.14f, 0.3f});
    auto& shade = shadow.addComponent<engine::SpriteRenderer>();
    shade.setShape(engine::SpriteShape::RoundedRectangle);
    shade.setSize({1.25f, 1.25f});
    shade.setCornerRadius(0.3f);
    shade.setSoftness(0.35f);
    shade.setColor({0.25f, 0.1f, 0.2f, 0.28f});

    if (selected) {
        SceneObject& outline = tile.createChild("Outline");
        // The ring's centre lies inside the body, but its 1.42 square reaches 0.11 past the 1.2
        // body on each side, so it still shows around the tile.
        outline.transform().setLocalPosition({0.0f, 0.0f, 0.05f});
        auto& rim = outline.addComponent<engine::SpriteRenderer>();
        rim.setShape(engine::SpriteShape::RoundedRectangle);
        rim.setSize({1.42f, 1.42f});
        rim.setCornerRadius(0.34f);
        rim.setRimWidth(0.09f);
        rim.setColor(kMaterials[static_cast<std::size_t>(value - 1)].color);
    }
}

void buildBoard(engine::Scene& scene) {
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            // Table row 0 becomes cell row 5: kBoard[0][0], a 3, is cell {0, 5}, the first link of
            // kChain.
            const glm::ivec2 cell{x, kRows - 1 - y};
            bool selected = false;
            for (glm::ivec2 c : kChain)
                selected = selected || c == cell;
            buildTile(scene, cell, kBoard[y][x], selected);
        }
    SceneObject& line = scene.createObject("ChainLine");
    auto& chain = line.addComponent<engine::LineRenderer>();
    chain.setWidth(0.22f);
    // Index 2 is the material of value 3, the value of the chained tiles; a chain of another value
    // needs another index here.
    chain.setSharedMaterial(&kMaterials[2]);
    for (glm::ivec2 c : kChain) {
        // The count grows first so that the last index exists when the point is set. The line ends
        // up at z = -0.95, in front of the selected tiles, whose centres are at -0.45.
        chain.setPositionCount(chain.positionCount() + 1);
        chain.setPosition(chain.positionCount() - 1, cellPosition(c) + glm::vec3(0, 0, -0.7f));
    }

    SceneObject& burst = scene.createObject("Burst");
    burst.transform().setPosition(cellPosition({4, 1}) + glm::vec3(0, 0, -0.8f));
    auto& particles = burst.addComponent<engine::ParticleSystem>();
    // A burst and a short trickle; afterwards the picture is still, and the window idles.
    particles.settings().rateOverTime = 20.0f;
    // A particle released at the end of the 1.5 s lives another 0.8 s, so the effect is over after
    // about 2.3 s.
    particles.settings().duration = 1.5f;
    particles.settings().startLifetime = 0.8f;
    particles.settings().burstCount = 16;
    particles.settings().startColor = kMaterials[3].color;
    particles.settings().startSize = 0.22f;
    particles.play();
}

SceneObject& uiElement(engine::Scene& scene, SceneObject& parent, const char* name,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    SceneObject& o = scene.createObject(name, &parent);
    auto& rt = o.addComponent<engine::RectTransform>();
    // One point serves as both anchors and as the pivot, so the position is the offset from that
    // point of the parent to the same point of the element. The score bar uses {0.5, 1} with y =
    // -40 and hangs 40 units below the top edge.
    rt.setAnchors(anchor, anchor);
    rt.setPivot(anchor);
    rt.setAnchoredPosition(position);
    rt.setSizeDelta(size);
    return o;
}

void addLabel(engine::Scene& scene, SceneObject& parent, const std::string& text, float size,
              glm::vec4 color) {
    SceneObject& o = scene.createObject("Label", &parent);
    o.addComponent<engine::RectTransform>().fillParent();
    auto& t = o.addComponent<engine::Text>();
    t.setText(text);
    t.setFontSize(size);
    t.setColor(color);
}

void buildScreens(engine::Scene& scene) {
    const glm::vec4 ink{0.35f, 0.22f, 0.32f, 1.0f};
    SceneObject& top = scene.createObject("GameplayScreen");
    top.addComponent<engine::Canvas>().setSortingOrder(0);
    SceneObject& bar =
        uiElement(scene, top, "ScoreBar", {0.5f, 1.0f}, {0.0f, -40.0f}, {460.0f, 96.0f});
    auto& panel = bar.addComponent<engine::Image>();
    panel.setColor({1.0f, 1.0f, 1.0f, 0.85f});
    panel.setCornerRadius(30.0f);
    addLabel(scene, bar, "Score: 12", 40.0f, ink);

    SceneObject& screen = scene.createObject("MenuScreen");
    screen.addComponent<engine::Canvas>().setSortingOrder(1);
    SceneObject& button =
        uiElement(scene, screen, "Button", {0.5f, 0.0f}, {0.0f, 56.0f}, {300.0f, 92.0f});
    auto& face = button.addComponent<engine::Image>();
    face.setColor({0.96f, 0.42f, 0.45f, 1.0f});
    // Half of the button's height of 92, which makes its ends round.
    face.setCornerRadius(46.0f);
    button.addComponent<engine::Button>();
    addLabel(scene, button, "Restart", 40.0f, glm::vec4(1.0f));
}
} // namespace

// The result is always true, so a failure in here can reach the caller only as an exception, which
// RenderedScene::load turns into false.
bool loadDemoScene(engine::Scene& scene, engine::Container&) {
    scene.load([](engine::Scene& s) {
        SceneObject& camera = s.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({0.0f, -0.2f, -14.0f});
        camera.addComponent<engine::Camera>().setFieldOfView(45.0f);
        buildBoard(s);
        buildScreens(s);
    });
    return true;
}

} // namespace app
