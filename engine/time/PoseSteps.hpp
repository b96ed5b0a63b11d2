#pragma once

namespace engine {

// A tween stepped at a lower rate than the frames shows a new pose only at the scene
// clock's multiples of 1 / rate, whatever time it started: motions at one rate (or at a rate
// that divides it) change the picture in the same frames, so a screen with two of them draws
// no more frames than the faster one needs.

// Of a motion stepped at `rate` poses a second that started at clock time `start`: the time
// into it that its pose shows at clock time `now` (never below 0). It holds exactly between
// steps, so the picture does not change there.
[[nodiscard]] double steppedElapsed(double start, double now, double rate);
// Clock seconds from `now` to the next pose at `rate`.
[[nodiscard]] double secondsToNextStep(double now, double rate);

// Stepped motions wake the frame loop only on one grid, the clock's multiples of
// 1 / kPoseGridRate: a pose due between two of its ticks shows at the next one, at most 1/30 s
// late, so motions stepped at other rates, at times of their own or at uneven steps change the
// picture in the frames of the fastest one rather than each in frames of its own.
inline constexpr double kPoseGridRate = 30.0;
// Clock seconds from `now` to the first tick of the grid at or after `now + seconds` (a tick
// within a hair of it counts), never the tick that `now` stands on: the frame it was asked in.
[[nodiscard]] double secondsToPoseGrid(double now, double seconds);

} // namespace engine
