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

} // namespace engine
