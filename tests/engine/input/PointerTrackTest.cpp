/*
 * Checks the path a pointer leaves within a frame: reports add points, and update() publishes them
 * as a trail. The trail begins at the last frame's position, at the point of a press or at the new
 * place after a resize, and ends at the current position, so a still pointer gives a single point.
 */
#include "engine/input/PointerTrack.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// What arrives between two frames: a position, a button going down there, or a resize that
// gives the same place new coordinates.
struct Report {
    enum Kind { Move, Down, Relocate } kind;
    // Read for Move and Relocate only; a Down happens where the pointer already is, so its rows
    // leave this out.
    glm::vec2 at{0.0f};
};

TEST(PointerTrackTest, TheTrailRunsFromLastFrameOrTheDownPointThroughEveryReport) {
    struct Case {
        const char* name;
        std::vector<Report> reports; // after a frame that left the pointer at (5, 5)
        std::vector<glm::vec2> trail;
    } cases[] = {
        {"still", {}, {{5, 5}}},
        {"moves", {{Report::Move, {6, 5}}, {Report::Move, {9, 9}}}, {{5, 5}, {6, 5}, {9, 9}}},
        {"down where it is and on", {{Report::Down}, {Report::Move, {8, 5}}}, {{5, 5}, {8, 5}}},
        {"moves, goes down and on: the way before the press is dropped",
         {{Report::Move, {1, 1}}, {Report::Down}, {Report::Move, {2, 1}}},
         {{1, 1}, {2, 1}}},
        {"a resize starts again at the new place",
         {{Report::Move, {6, 5}}, {Report::Relocate, {5, 20}}, {Report::Move, {6, 20}}},
         {{5, 20}, {6, 20}}},
        {"a resize after the press keeps the press's start",
         {{Report::Down}, {Report::Relocate, {5, 20}}},
         {{5, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointerTrack track;
        track.moveTo({5, 5});
        // Closes the setup frame, so that each row's trail can start from (5, 5).
        track.update();
        for (const Report& r : c.reports) {
            if (r.kind == Report::Move)
                track.moveTo(r.at);
            else if (r.kind == Report::Down)
                track.startHere();
            else
                track.relocate(r.at);
        }
        track.update();
        EXPECT_EQ(std::vector<glm::vec2>(track.trail().begin(), track.trail().end()), c.trail);
        EXPECT_EQ(track.position(), c.trail.back());
    }
}

TEST(PointerTrackTest, AFloodOfReportsIsCappedAndStillEndsWhereThePointerIs) {
    PointerTrack track;
    for (int i = 0; i < 1000; ++i)
        track.moveTo({static_cast<float>(i), 0.0f});
    track.update();
    // The trail stops growing at this size, yet its last point is the newest position, (999, 0),
    // so the cap costs points on the way and not the end.
    ASSERT_EQ(track.trail().size(), PointerTrack::kMaxTrail + 1);
    EXPECT_EQ(track.trail().back(), glm::vec2(999.0f, 0.0f));
    track.update();
    // Nothing carries over from the flood: without new reports the next trail is just the resting
    // point.
    ASSERT_EQ(track.trail().size(), 1u);
    EXPECT_EQ(track.trail().front(), glm::vec2(999.0f, 0.0f));
}

} // namespace
