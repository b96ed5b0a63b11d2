/*
 * Follows single tiles of a running game through what they show: value and colours, the rise when
 * selected, the return to rest, the fading of the text and the way a destroyed tile disappears.
 * The tests call the tile's methods directly and then advance game time, because the movements are
 * tweens that need frames to finish. Resting places are read from the grid, and the animator's
 * state tells selected, rejected and resting tiles apart.
 */
#include "game/board/Number.hpp"

#include "game/board/GridController.hpp"
#include "game/config/AssetsConfiguration.hpp"
#include "game/util/Message.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <string>

#include "tests/game/GameFixture.hpp"

class NumberTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Without this the opening fall would still be moving the tiles that the tests measure.
        settle();
    }
};

TEST_F(NumberTest, IncreaseShowsTheNewValueInItsColourOnce) {
    Number* n = tile({1, 1});
    n->SetNumber(9);
    clearEvents();
    n->IncreaseNumber();
    const engine::Material& ten = AssetsConfiguration::Instance()->GetApropirateColor(10);
    EXPECT_EQ(n->Value(), 10);
    EXPECT_EQ(n->numberText->text(), "10");
    // Compared by address: the tile must use the configuration's own material, not a copy with the
    // same colour.
    EXPECT_EQ(n->meshRenderer->sharedMaterial(), &ten);
    EXPECT_EQ(n->trailRenderer->materialColor(), ten.color);
    for (const engine::ParticleSystem* p : n->explosionParticles) {
        EXPECT_EQ(p->startColor(), ten.color);
        EXPECT_TRUE(p->isPlaying());
    }
    // Counted before the second increase, and the record was emptied after SetNumber(), so the one
    // event belongs to the step from 9 to 10.
    EXPECT_EQ(count(Message::IncreaseNumber), 1);
    n->IncreaseNumber(); // past 10 like any other value
    EXPECT_EQ(n->numberText->text(), "11");
}

TEST_F(NumberTest, SelectRisesTowardsThePlayerAndUnselectSettlesOnTheCell) {
    Number* n = tile({2, 3});
    const glm::vec3 rest = grid().Positions()(2, 3);
    n->SelectNumber();
    advance(0.2);
    EXPECT_EQ(n->animator->getInteger("State"), Number::kStateSelected);
    EXPECT_NEAR(n->transform().position().y, rest.y + 0.1f, 1e-4f);
    // A smaller z is nearer to the player, so the tile comes forward as well as up.
    EXPECT_NEAR(n->transform().position().z, rest.z - 0.2f, 1e-4f);
    EXPECT_NEAR(n->transform().localScale().x, 0.85f, 1e-4f);
    n->UnSelectNumber();
    advance(0.2);
    EXPECT_EQ(n->animator->getInteger("State"), Number::kStateRest);
    EXPECT_LT(glm::distance(n->transform().position(), rest), 1e-4f);
    EXPECT_NEAR(n->transform().localScale().x, Number::kRestingScale, 1e-4f);
}

// The trail marks a fall; the rise and return of a selected tile, hidden inside the tile's
// body, leave none.
TEST_F(NumberTest, OnlyAFallLeavesATrailNotTheRiseOfASelectedTile) {
    Number* n = tile({2, 3});
    // Runs a movement for twelve frames, 0.2 s, and returns the highest number of trail points
    // seen. Looking only at the end would miss a trail that had already faded.
    const auto pointsWhile = [&](auto move) {
        move();
        int most = 0;
        for (int i = 0; i < 12; ++i) {
            advance(1.0 / 60.0);
            most = std::max(most, n->trailRenderer->pointCount());
        }
        return most;
    };
    EXPECT_EQ(pointsWhile([&] { n->SelectNumber(); }), 0);
    EXPECT_EQ(pointsWhile([&] { n->UnSelectNumber(); }), 0);
    // One unit straight down in 0.15 s stands in for a fall, and it must leave at least two
    // points.
    const glm::vec3 below = n->transform().position() - glm::vec3(0, 1, 0);
    EXPECT_GT(pointsWhile([&] { scene().tweens().moveTo(n->object(), below, 0.15f); }), 1);
}

// Every release unselects the whole board: a tile that is off its rest in any way goes back,
// one already resting is left alone (no tween, no routine).
TEST_F(NumberTest, UnselectBringsBackADisturbedTileAndLeavesARestingOneAlone) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers and fit in the
        // table.
        void (*disturb)(Number&);
    } cases[] = {
        {"resting", [](Number&) {}},
        {"rejected", [](Number& n) { n.WrongMoveNumber(); }},
        {"a little low",
         [](Number& n) {
             // A hundredth of a unit already counts as off the rest; the depth and scale cases are
             // just as slight.
             n.transform().translate({0, -0.01f, 0});
         }},
        {"a little near",
         [](Number& n) {
             n.transform().translate({0, 0, -0.01f});
         }},
        {"a little small", [](Number& n) { n.transform().setLocalScale(glm::vec3(0.74f)); }},
        {"outlined", [](Number& n) { n.outline->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Number* n = tile({1, 2});
        const glm::vec3 rest = grid().Positions()(1, 2);
        c.disturb(*n);
        n->UnSelectNumber();
        // Counted before a frame runs, while new tweens are still active. A disturbed tile gets
        // all three even if only one thing is off. Making one side a std::string compares the text
        // of the names, not their addresses.
        EXPECT_EQ(scene().tweens().activeCount(n->object()),
                  c.name == std::string("resting") ? 0u : 3u);
        // Also brings the tile back to rest for the next case, which uses the same one.
        advance(0.2);
        EXPECT_EQ(n->animator->getInteger("State"), Number::kStateRest);
        EXPECT_FALSE(n->outline->enabled());
        EXPECT_LT(glm::distance(n->transform().position(), rest), 1e-4f);
        EXPECT_NEAR(n->transform().localScale().x, Number::kRestingScale, 1e-5f);
    }
}

TEST_F(NumberTest, UnselectOnAnInactiveTileChangesNothing) {
    Number* n = tile({0, 0});
    n->WrongMoveNumber();
    // Switched off only after the rejection, so that there is a state for UnSelectNumber() to
    // leave untouched.
    n->object().setActive(false);
    n->UnSelectNumber();
    EXPECT_EQ(n->animator->getInteger("State"), Number::kStateRejected);
}

TEST_F(NumberTest, TextFadesToTheAlphaOverTheDuration) {
    struct Case {
        float duration;
        // At 1/60 s a frame, 0.1 s takes 6 frames. A zero or negative duration sets the alpha
        // within the call, so no frame is needed.
        int framesUntilDone;
    } cases[] = {{0.0f, 0}, {-1.0f, 0}, {0.1f, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        Number* n = tile({3, 3});
        // The case before left the text transparent, so each one starts again from opaque white.
        n->numberText->setColor(glm::vec4(1.0f));
        n->SetTextTransparent(0.0f, c.duration);
        if (c.framesUntilDone > 0) {
            EXPECT_EQ(n->numberText->color().a, 1.0f);
            // After five of the six frames some of the text must still show; the sixth must bring
            // the alpha to exactly 0.
            frames(c.framesUntilDone - 1);
            EXPECT_GT(n->numberText->color().a, 0.0f);
            frames(1);
        }
        EXPECT_EQ(n->numberText->color(), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    }
}

// A destroyed tile tumbles towards the player and shrinks away inside the board's cells, so it
// never flies over the header: tiles of the outer rows and columns too.
TEST_F(NumberTest, DestroyedTileLeavesItsCellAtOnceAndShrinksAwayWithinTheBoard) {
    const glm::ivec2 cells = grid().Cells();
    // Cells are one unit wide around the origin, so a 5 x 6 board reaches 2.5 to each side and 3
    // up and down.
    const glm::vec2 half = glm::vec2(cells) * 0.5f;
    for (const glm::ivec2 cell : {glm::ivec2(cells.x - 1, 2), glm::ivec2(2, cells.y - 1),
                                  glm::ivec2(0, 0), glm::ivec2(2, 2)}) {
        SCOPED_TRACE(testing::Message() << "cell " << cell.x << ", " << cell.y);
        Number* n = tile(cell);
        ASSERT_NE(n, nullptr);
        const std::uint64_t object = n->object().id();
        n->DestroyGridObject();
        // The cell is free before any frame runs, while the tile itself lives on, detached from
        // its parent, until it has shrunk.
        EXPECT_EQ(tile(cell), nullptr);
        EXPECT_EQ(n->transform().parent(), nullptr);
        EXPECT_FALSE(n->shadow->activeSelf());
        const glm::vec3 start = n->transform().position();
        float nearest = start.z;
        int gone = 0; // frames it has been shrunk to nothing
        for (int frame = 0; scene().isAlive(object); ++frame) {
            // Sixty frames are one second; the limit ends the loop if the tile is never destroyed.
            ASSERT_LT(frame, 60) << "still there after a second";
            const glm::vec2 at(n->transform().position());
            // Half the tile's width, taking it as one unit wide at scale 1. Once this is 0 it must
            // stay 0 until the object is gone, and the edges are checked only while something
            // shows.
            const float reach = 0.5f * n->transform().localScale().x;
            if (reach <= 0.0f)
                ++gone;
            else if (gone > 0)
                ADD_FAILURE() << "shows again at frame " << frame;
            if (reach > 0.0f) {
                EXPECT_LE(std::abs(at.x) + reach, half.x + 1e-3f) << "frame " << frame;
                EXPECT_LE(std::abs(at.y) + reach, half.y + 1e-3f) << "frame " << frame;
            }
            nearest = std::min(nearest, n->transform().position().z);
            frames(1);
        }
        EXPECT_LT(nearest, start.z); // towards the player
    }
}
