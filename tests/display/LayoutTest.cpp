#include "game/board/GridController.hpp"
#include "game/board/Number.hpp"
#include "game/chain/InputManager.hpp"
#include "game/chain/LevelController.hpp"
#include "game/config/GameplayConfiguration.hpp"
#include "game/flow/GameManager.hpp"
#include "game/menu/GameMenu.hpp"
#include "game/templates/FigureTemplate.hpp"
#include "game/templates/TutorialHandTemplate.hpp"
#include "game/tutorial/TutorialController.hpp"

#include "engine/platform/HeadlessPlatform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

#include "tests/display/GameWindow.hpp"
#include "tests/game/GameFixture.hpp"
#include "tests/game/TutorialFixture.hpp"
#include "tests/game/screens/GameScreens.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// Every phone shape, portrait and landscape: the board, the header and the open panels lie in
// the safe area with a margin and apart from each other, as the renderer projects them. The
// pictures go to build/layout-shots for people to look at.
namespace {

namespace fs = std::filesystem;

struct Shape {
    const char* name;
    glm::ivec2 size;
    // Insets of the safe area from the left, bottom, right and top (notches, bars).
    glm::vec4 insets{0.0f};
};

const Shape kShapes[] = {
    {"360x800", {360, 800}},        {"390x844", {390, 844}},
    {"412x915", {412, 915}},        {"450x1000", {450, 1000}},
    {"540x960", {540, 960}},        {"1080x2400 notch", {1080, 2400}, {0, 60, 0, 110}},
    {"360x840 (9:21)", {360, 840}}, {"844x390", {844, 390}},
    {"960x540", {960, 540}},        {"2400x1080 cut-outs", {2400, 1080}, {110, 0, 60, 0}},
    {"840x360 (21:9)", {840, 360}}, {"1280x1024", {1280, 1024}},
};

struct Box {
    std::string name;
    engine::Rect r;
};

engine::Rect bounds(const std::vector<glm::vec2>& points) {
    glm::vec2 low(1e9f), high(-1e9f);
    for (const glm::vec2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

glm::vec2 project(const engine::RenderView& view, const glm::vec3& world) {
    const glm::vec4 clip = view.viewProjection * glm::vec4(world, 1.0f);
    return (glm::vec2(clip) / clip.w + 1.0f) * 0.5f * glm::vec2(view.screen);
}

// The tile bodies as the renderer drew them: every corner of every body, projected.
std::vector<Box> tiles(const engine::RenderQueue& frame) {
    std::vector<Box> out;
    for (const engine::MeshBatch& batch : frame.meshes())
        for (const engine::MeshInstance& body : batch.instances) {
            std::vector<glm::vec2> corners;
            for (int i = 0; i < 8; ++i) {
                const glm::vec3 sign{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f,
                                     i & 4 ? 0.5f : -0.5f};
                corners.push_back(
                    project(frame.view(),
                            glm::vec3(body.model * glm::vec4(sign * batch.shape.size, 1.0f))));
            }
            out.push_back({"tile " + std::to_string(out.size()), bounds(corners)});
        }
    return out;
}

// A screen's figure in any pose: its bounds from the feet, projected by the frame's view.
Box figure(const engine::RenderQueue& frame, const engine::SceneObject& figure) {
    const glm::vec3 feet = figure.transform().position();
    const float height = figure.transform().localScale().y;
    const float w = FigureTemplate::HalfWidth * height;
    return {figure.name(),
            bounds({project(frame.view(), feet + glm::vec3(-w, 0, 0)),
                    project(frame.view(), feet + glm::vec3(w, FigureTemplate::Top * height, 0))})};
}

// The hand's sprite, unturned, where it stands to show the cell: the box its glyph turns in.
Box handAt(const engine::RenderQueue& frame, const engine::Scene& scene, glm::ivec2 cell) {
    const glm::vec3 at = scene.findComponent<TutorialController>()->HandPosition(cell);
    const glm::vec3 half(TutorialHandTemplate::Size * 0.5f, TutorialHandTemplate::Size * 0.5f, 0);
    return {"hand over (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")",
            bounds({project(frame.view(), at - half), project(frame.view(), at + half)})};
}

Box element(const GUIScreen& screen, const char* name) {
    return {name,
            GameScreens::element(screen, name).getComponent<engine::RectTransform>()->screenRect()};
}

bool inside(const engine::Rect& a, const engine::Rect& in) {
    constexpr float e = 0.5f;
    return a.x >= in.x - e && a.y >= in.y - e && a.xMax() <= in.xMax() + e &&
           a.yMax() <= in.yMax() + e;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float e = 0.5f;
    return a.x < b.xMax() - e && b.x < a.xMax() - e && a.y < b.yMax() - e && b.y < a.yMax() - e;
}

// Where the pictures for people go: build/layout-shots/NAME.png.
std::string shot(const std::string& name) {
    const fs::path folder = fs::path(NUMCHAIN_BINARY_DIR) / "layout-shots";
    fs::create_directories(folder);
    std::string file = name;
    std::replace_if(
        file.begin(), file.end(), [](char ch) { return !std::isalnum(ch); }, '_');
    return (folder / (file + ".png")).string();
}

class LayoutTest : public GameFixture {
protected:
    void shape(const Shape& s) {
        platform().setScreenSize(s.size);
        const glm::vec2 size(s.size);
        platform().setSafeArea({s.insets.x, s.insets.y, size.x - s.insets.x - s.insets.z,
                                size.y - s.insets.y - s.insets.w});
        frames(1);
    }
    // The safe area less 2 % of the screen's short side: thin margins leave the board's tiles
    // as wide as a finger.
    [[nodiscard]] engine::Rect content() const {
        const engine::ScreenRect safe = platform().safeArea();
        const glm::vec2 size(platform().screenSize());
        const float m = 0.02f * std::min(size.x, size.y);
        return {safe.x + m, safe.y + m, safe.width - 2 * m, safe.height - 2 * m};
    }
    void expectLaidOut(const std::vector<Box>& boxes) const {
        const engine::Rect c = content();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(inside(boxes[i].r, c))
                << boxes[i].name << " at (" << boxes[i].r.x << ", " << boxes[i].r.y << ") size ("
                << boxes[i].r.width << ", " << boxes[i].r.height << ") leaves the safe area";
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(overlap(boxes[i].r, boxes[j].r))
                    << boxes[i].name << " covers " << boxes[j].name;
        }
    }
    // The hand stands in the safe area over every cell of the block of cells at `from`: it
    // reaches right of and below the tile it shows.
    void expectHandsShown(const engine::RenderQueue& frame, glm::ivec2 block, glm::ivec2 from,
                          bool right = true) const {
        const engine::ScreenRect s = platform().safeArea();
        const engine::Rect safe{s.x, s.y, s.width, s.height};
        for (int x = from.x; x < from.x + block.x; ++x)
            for (int y = from.y; y < from.y + block.y; ++y) {
                const Box hand = handAt(frame, scene(), {x, y});
                EXPECT_TRUE((!right || hand.r.xMax() <= safe.xMax() + 0.5f) &&
                            hand.r.y >= safe.y - 0.5f)
                    << hand.name << " at (" << hand.r.x << ", " << hand.r.y << ") size ("
                    << hand.r.width << ", " << hand.r.height << ") leaves the safe area";
            }
    }
    [[nodiscard]] GUIScreen& open(GUIScreenType type) const {
        GUIScreen* s = GameScreens(scene()).open(type);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // The game reshaped to s, drawn in the window and saved under the name; none without a
    // window.
    const engine::RenderQueue* drawIn(const Shape& s, const std::string& name) {
        GameWindow& window = GameWindow::shared();
        if (!window.ok())
            return nullptr;
        shape(s);
        return &window.draw(scene(), s.size, shot(name));
    }
    // A 5 x 6 board whose only move is the chain it returns: three 3s with a diagonal step.
    std::vector<glm::ivec2> threeThrees() {
        board({5, 6});
        Rows rows = quietBoard(11);
        const std::vector<glm::ivec2> chain{{0, 0}, {1, 0}, {2, 1}};
        for (const glm::ivec2 cell : chain)
            put(rows, cell, 3);
        setBoard(rows);
        return chain;
    }
    // A fresh board of the size, settled.
    void board(glm::ivec2 cells) {
        GameplayConfiguration::Instance()->Mode(game().Mode().Name).GridSize = cells;
        grid().RestartLevel();
        settle();
        advance(4.5); // the old tiles have tumbled away
    }
};

TEST_F(LayoutTest, BoardAndHeaderFitEveryShapeForEveryBoardSize) {
    for (const glm::ivec2 cells :
         {glm::ivec2(7, 8), glm::ivec2(5, 6), glm::ivec2(8, 10), glm::ivec2(3, 3)}) {
        board(cells);
        for (const Shape& s : kShapes) {
            const std::string name = std::string(s.name) + " board " + std::to_string(cells.x) +
                                     "x" + std::to_string(cells.y);
            SCOPED_TRACE(name);
            const engine::RenderQueue* drawn = drawIn(s, name);
            if (!drawn)
                return;
            const engine::RenderQueue& frame = *drawn;
            std::vector<Box> boxes = tiles(frame);
            ASSERT_EQ(boxes.size(), static_cast<std::size_t>(cells.x * cells.y));
            const engine::Rect board = bounds({boxes.front().r.min(), boxes.back().r.max()});
            const GUIScreen& gameplay = open(GUIScreenType::Gameplay);
            boxes.push_back(element(gameplay, "TopBar"));
            // The goal and best score show in portrait over the board, in landscape under the
            // card: apart from the tiles and the bar.
            const bool goalShown = GameScreens::element(gameplay, "Goal").activeSelf();
            if (s.size.x > s.size.y) {
                EXPECT_TRUE(goalShown) << "no goal line under the card";
            }
            if (goalShown)
                boxes.insert(boxes.end() - 1, element(gameplay, "Goal"));
            expectLaidOut(boxes);

            // As large as the room beside or under the header allows: the board reaches across
            // most of that room along the direction that limits it.
            const engine::Rect bar = boxes.back().r;
            const engine::Rect c = content();
            const glm::vec2 room = s.size.x > s.size.y ? glm::vec2(c.xMax() - bar.xMax(), c.height)
                                                       : glm::vec2(c.width, bar.y - c.y);
            EXPECT_GT(std::max(board.width / room.x, board.height / room.y), 0.85f);
        }
    }
}

// Tiles as wide as a fingertip (44 CSS pixels, the touch targets of the phones' guidelines) on
// a 360 x 800 phone, for boards of up to 7 columns (every mode's: Relaxed 7 x 10, Classic 7 x 8,
// Expert 5 x 10); 8 columns come close. On tall phones the board sits at the foot of the screen,
// over the button row, where a thumb reaches.
TEST_F(LayoutTest, TilesAreAsWideAsAFingerAndWhereAThumbReaches) {
    struct Case {
        glm::ivec2 cells;
        Shape shape;
        float narrowest;
    } cases[] = {
        {{7, 8}, kShapes[0], 44.0f},  {{7, 8}, kShapes[1], 47.5f},  {{5, 6}, kShapes[0], 58.0f},
        {{8, 8}, kShapes[0], 38.0f},  {{6, 7}, kShapes[0], 51.0f},  {{7, 8}, kShapes[7], 40.0f},
        {{7, 10}, kShapes[0], 44.0f}, {{5, 10}, kShapes[0], 44.0f}, {{7, 10}, kShapes[7], 30.0f},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.shape.name) + " fingers " +
                                 std::to_string(c.cells.x) + "x" + std::to_string(c.cells.y);
        SCOPED_TRACE(name);
        board(c.cells);
        const engine::RenderQueue* drawn = drawIn(c.shape, name);
        if (!drawn)
            return;
        const std::vector<Box> boxes = tiles(*drawn);
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(c.cells.x * c.cells.y));
        float narrowest = 1e9f;
        float lowest = 1e9f;
        for (const Box& b : boxes) {
            narrowest = std::min(narrowest, b.r.width);
            lowest = std::min(lowest, b.r.y);
        }
        EXPECT_GE(narrowest, c.narrowest);
        const bool portrait = c.shape.size.y > c.shape.size.x;
        if (portrait) {
            const engine::Rect bar = element(open(GUIScreenType::Gameplay), "TopBar").r;
            EXPECT_LT(lowest, 0.25f * static_cast<float>(c.shape.size.y))
                << "the board's foot is out of the thumb's reach";
            EXPECT_GT(bar.y - lowest, 0.0f);
            // The hint hand showing a tile of the bottom row stays over the screen's foot.
            expectHandsShown(*drawn, {c.cells.x, 1}, {0, 0}, false);
        }
    }
}

TEST_F(LayoutTest, TheTutorialsPresenterBubbleAndBoardFitEveryShape) {
    tutorialFromAssets = true;
    startGame();
    settle();
    // The welcome page, then the first board.
    for (const bool withBoard : {false, true}) {
        if (withBoard) {
            tap(GameScreens::centre(open(GUIScreenType::Tutorial), "NextButton"));
            settle();
        }
        for (const Shape& s : kShapes) {
            const std::string name =
                std::string(s.name) + (withBoard ? " tutorial board" : " tutorial welcome");
            SCOPED_TRACE(name);
            const engine::RenderQueue* drawn = drawIn(s, name);
            if (!drawn)
                return;
            const engine::RenderQueue& frame = *drawn;
            const GUIScreen& screen = open(GUIScreenType::Tutorial);
            std::vector<Box> boxes = tiles(frame);
            EXPECT_EQ(boxes.empty(), !withBoard);
            boxes.push_back(element(screen, "Bubble"));
            boxes.push_back(figure(frame, GameScreens::element(screen, "Woman")));
            if (!withBoard)
                boxes.push_back(element(screen, "NextButton"));
            expectLaidOut(boxes);
            if (withBoard)
                expectHandsShown(frame, grid().Cells(), {0, 0});
        }
    }
}

// A 10 on a board whose only move is the pair of 1s (which any refill keeps).
const std::vector<std::vector<int>> kWinningBoard = {
    {1, 1, 6, 7, 6}, {8, 9, 8, 9, 8}, {6, 7, 10, 7, 6},
    {8, 9, 8, 9, 8}, {6, 7, 6, 7, 6}, {8, 9, 8, 9, 8},
};

TEST_F(LayoutTest, TheWinCardAndItsFigureFitEveryShape) {
    board({5, 6});
    setBoard(kWinningBoard);
    tap();
    settle();
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        const engine::RenderQueue* frame = drawIn(s, std::string(s.name) + " win");
        if (!frame)
            return;
        const GUIScreen& win = open(GUIScreenType::GameoverWin);
        expectLaidOut({element(win, "Card"), figure(*frame, GameScreens::element(win, "Figure"))});
    }
}

// The tallest menu panel, on the shortest screens too.
TEST_F(LayoutTest, ThePauseMenuFitsEveryShape) {
    settle();
    scene().findComponent<GameMenu>()->Open();
    advance(0.5);
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        if (!drawIn(s, std::string(s.name) + " pause"))
            return;
        const GUIScreen& pause = open(GUIScreenType::Pause);
        expectLaidOut({element(pause, "Card")});
        for (const char* last : {"Vibration", "DarkLook"})
            EXPECT_TRUE(inside(element(pause, last).r, element(pause, "Card").r))
                << "the last button stays on its card";
    }
    // The dark look's switch under the open menu: the card turns dark where it stands.
    scene().findComponent<GameMenu>()->ToggleDarkLook();
    frames(1);
    ASSERT_TRUE(drawIn(kShapes[1], "390x844 pause dark"));
    expectLaidOut({element(open(GUIScreenType::Pause), "Card")});
}

// The new-game question: each mode's button with its note under it, and Cancel, on the card.
TEST_F(LayoutTest, TheNewGameQuestionFitsEveryShape) {
    settle();
    scene().findComponent<GameMenu>()->Open();
    advance(0.5);
    scene().findComponent<GameMenu>()->AskNewGame();
    advance(0.5);
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        if (!drawIn(s, std::string(s.name) + " new game"))
            return;
        const GUIScreen& question = open(GUIScreenType::NewGameConfirm);
        const engine::Rect card = element(question, "Card").r;
        expectLaidOut({element(question, "Card")});
        std::vector<Box> rows;
        for (const GameMode& mode : GameplayConfiguration::Instance()->Modes) {
            rows.push_back(element(question, mode.Name.c_str()));
            rows.push_back({mode.Name + "Note", GameScreens::element(question, mode.Name + "Note")
                                                    .getComponent<engine::RectTransform>()
                                                    ->screenRect()});
        }
        rows.push_back(element(question, "Cancel"));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_TRUE(inside(rows[i].r, card)) << rows[i].name << " leaves the card";
            for (std::size_t j = i + 1; j < rows.size(); ++j)
                EXPECT_FALSE(overlap(rows[i].r, rows[j].r))
                    << rows[i].name << " covers " << rows[j].name;
        }
    }
}

// A chain half drawn when the screen turns: the board moves, and the next cell the finger
// reaches on the new screen joins the chain; the line to the finger ends under it.
TEST_F(LayoutTest, TurningTheScreenMidChainKeepsTheChainUnderTheFinger) {
    const std::vector<glm::ivec2> chain = threeThrees();
    press(chain[0]);
    moveTo(chain[1]);
    const glm::vec2 before = screenPoint(chain[1]);
    shape(kShapes[7]); // 844 x 390
    EXPECT_GT(glm::distance(before, screenPoint(chain[1])), 10.0f) << "the board did not move";
    moveTo(chain[2]);
    EXPECT_EQ(level().SelectedNumberTiles.size(), chain.size());

    const engine::LineRenderer& toFinger = *input().pointerLineRenderer;
    ASSERT_TRUE(toFinger.enabled());
    const glm::vec3 end = engine::Camera::main(scene())->worldToScreenPoint(toFinger.position(1));
    EXPECT_NEAR(end.x, screenPoint(chain[2]).x, 1.0f);
    EXPECT_NEAR(end.y, screenPoint(chain[2]).y, 1.0f);
    // The finger halfway to the next cell: the thin line leads there from the chain.
    movePointer((screenPoint(chain[2]) + screenPoint({3, 2})) * 0.5f);
    drawIn(kShapes[7], "chain after a turn");
    release();
    settle();
}

// Pictures of a merge while the window is resized frame by frame, for people to look at; the
// board still fits once it has settled.
TEST_F(LayoutTest, ResizingDuringAMergeLaysEverythingOutOnTheNextFrame) {
    const std::vector<glm::ivec2> chain = threeThrees();
    drag(chain);
    const Shape steps[] = {{"resize 0", {540, 960}},
                           {"resize 1", {700, 800}},
                           {"resize 2", {900, 600}},
                           {"resize 3", {960, 540}}};
    for (const Shape& s : steps)
        if (!drawIn(s, std::string("merge ") + s.name))
            return;
    settle();
    std::vector<Box> boxes = tiles(GameWindow::shared().draw(scene(), steps[3].size));
    boxes.push_back(element(open(GUIScreenType::Gameplay), "TopBar"));
    expectLaidOut(boxes);
}

} // namespace

namespace {

class TutorialToPlayTest : public TutorialFixture {
protected:
    TutorialToPlayTest()
        : TutorialFixture({R"("MergeNumbers": true, "GenerateBoard": false,
            "MinSelectionLength": 2, "IsLegalStartPoint": false, "LegalStartPoint": [0, 0],
            "Board": [], "HandPathPoints": [], "ContinueButton": true, "ButtonText": "GO",
            "Description": "Welcome!")"}) {}
};

// From the last tutorial page into play: the presenter fades out with her screen (her parts
// drawn no more opaque than the screen) over the board dropping in. Pictures of the fade go to
// build/layout-shots.
TEST_F(TutorialToPlayTest, ThePresenterFadesWithHerScreen) {
    settle();
    GUIScreen* tutorial = GameScreens(scene()).open(GUIScreenType::Tutorial);
    ASSERT_NE(tutorial, nullptr);
    const engine::CanvasGroup& group = *tutorial->object().getComponent<engine::CanvasGroup>();
    const glm::vec4 skin =
        GameScreens::element(*tutorial, "Head").getComponent<engine::SpriteRenderer>()->color();
    tap(GameScreens::centre(*tutorial, "NextButton"));
    GameWindow& window = GameWindow::shared();
    if (!window.ok())
        return;
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        frames(4);
        const float alpha = group.alpha();
        const engine::RenderQueue& frame =
            window.draw(scene(), {540, 960}, shot("tutorial to play " + std::to_string(step)));
        int skinVertices = 0;
        for (const engine::RenderVertex& v : frame.overlay().vertices)
            if (glm::vec3(v.color) == glm::vec3(skin)) {
                ++skinVertices;
                EXPECT_NEAR(v.color.a, skin.a * alpha, 1e-4f);
            }
        EXPECT_EQ(skinVertices > 0, alpha > 0.0f);
    }
}

} // namespace
