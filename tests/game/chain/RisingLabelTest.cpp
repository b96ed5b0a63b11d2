#include "game/chain/RisingLabel.hpp"

#include "game/board/GridController.hpp"
#include "game/config/AssetsConfiguration.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"

#include "tests/game/GameFixture.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace {

class RisingLabelTest : public GameFixture {
protected:
    // The labels over the board now, oldest first.
    [[nodiscard]] std::vector<const RisingLabel*> labels() const {
        std::vector<const RisingLabel*> out;
        for (std::size_t i = 0; i < scene().rootCount(); ++i)
            if (const auto* label = scene().root(i).getComponent<RisingLabel>())
                out.push_back(label);
        return out;
    }
    [[nodiscard]] std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const RisingLabel* label : labels())
            out.push_back(label->Text().text());
        return out;
    }
    // A chain of `length` tiles of `value` along the bottom row of a board with no other move.
    void chainOf(int value, int length) {
        settle();
        Rows rows = quietBoard(11);
        std::vector<glm::ivec2> cells;
        for (int x = 0; x < length; ++x) {
            put(rows, {x, 0}, value);
            cells.push_back({x, 0});
        }
        setBoard(rows);
        drag(cells);
    }
    // The label reads as the tile's digits do: its text in the digit colour on a plate of the
    // tile colour that covers the text.
    static void expectDressedAs(const RisingLabel& label, int value) {
        const engine::Material& material =
            AssetsConfiguration::Instance()->GetApropirateColor(value);
        EXPECT_EQ(glm::vec3(label.Text().color()), glm::vec3(material.textColor));
        EXPECT_EQ(glm::vec3(label.Plate().color()), glm::vec3(material.color));
        EXPECT_EQ(label.Plate().color().a, label.Text().color().a) << "they fade together";
        // Wider than the text's bold characters and taller than its line.
        const glm::vec2 size = label.Plate().size();
        EXPECT_GT(size.x,
                  0.6f * label.Text().fontSize() * static_cast<float>(label.Text().text().size()));
        EXPECT_GT(size.y, label.Text().fontSize());
    }
};

// Each merge step that scores shows its points, rising over the tile in its colours; the labels
// rise, fade and go.
TEST_F(RisingLabelTest, MergeStepsShowTheirPointsAndGo) {
    chainOf(4, 4);
    advance(0.4); // three steps of 0.12 s
    EXPECT_EQ(texts(), (std::vector<std::string>{"+1", "+2"}));
    const RisingLabel& first = *labels().front();
    expectDressedAs(first, 4);
    const float rise = first.transform().position().y;
    const float alpha = first.Text().color().a;
    advance(0.5);
    EXPECT_GT(first.transform().position().y, rise);
    EXPECT_LT(first.Text().color().a, alpha);
    EXPECT_EQ(first.Plate().color().a, first.Text().color().a);
    advance(0.5);
    EXPECT_TRUE(labels().empty());
}

TEST_F(RisingLabelTest, ARejectedChainShowsTheLengthItsValueNeeds) {
    chainOf(3, 2);
    frames(2);
    ASSERT_EQ(texts(), std::vector<std::string>{"needs 3"});
    expectDressedAs(*labels().front(), 3);
    settle();
}

// A label moves on its own: on a board where nothing else moves (a rejected chain's shake
// ends long before its label), the loop stays awake while the label is there, and the label is
// gone once its life is over.
TEST_F(RisingLabelTest, ALabelKeepsTheLoopAwakeUntilItIsGone) {
    settle();
    frames(60);
    ASSERT_GT(scene().secondsUntilNextFrame(), 0.0) << "the board should be still";
    RisingLabel::Spawn(scene(), {0.0f, 0.0f}, "needs 3", engine::Material{});
    const int lifetime = static_cast<int>(std::ceil(RisingLabel::Lifetime / kFrameStep));
    int frame = 0;
    for (; frame <= lifetime && !labels().empty(); ++frame) {
        EXPECT_EQ(scene().secondsUntilNextFrame(), 0.0) << "frame " << frame;
        frames(1);
    }
    EXPECT_TRUE(labels().empty()) << "still there after " << frame << " frames";
}

// A label over an edge column starts or ends at the tile's outer side, so that it stays on the
// board; elsewhere it is centred on the tile.
TEST_F(RisingLabelTest, ALabelOverAnEdgeColumnKeepsToTheBoard) {
    const int last = grid().Positions().width() - 1;
    const float halfCell = 0.5f * (grid().Positions()(1, 0).x - grid().Positions()(0, 0).x);
    struct Case {
        int from, to;
        engine::TextAlignH alignment;
        float offset; // from the last tile's centre, in half cells
    } cases[] = {{1, 0, engine::TextAlignH::Left, -1.0f},
                 {1, 2, engine::TextAlignH::Center, 0.0f},
                 {last - 1, last, engine::TextAlignH::Right, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        settle();
        Rows rows = quietBoard(11);
        put(rows, {c.from, 0}, 3);
        put(rows, {c.to, 0}, 3);
        put(rows, {2, 5}, 1); // a move left, so the rejected chain does not lose the game
        setBoard(rows);
        drag({{c.from, 0}, {c.to, 0}});
        frames(2);
        ASSERT_EQ(labels().size(), 1u);
        const RisingLabel& label = *labels().front();
        EXPECT_EQ(label.Text().alignment(), c.alignment);
        EXPECT_NEAR(label.transform().position().x,
                    grid().Positions()(c.to, 0).x + c.offset * halfCell, 1e-4f);
        settle();
        advance(1.0);
    }
}

} // namespace
