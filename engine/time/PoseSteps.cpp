#include "engine/time/PoseSteps.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A little slack, in steps, so that the frame woken for a step always lands on it.
constexpr double kStepSlack = 1e-3;

double lastStepIndex(double now, double rate) {
    return std::floor(now * rate + kStepSlack);
}

double lastStep(double now, double rate) {
    return lastStepIndex(now, rate) / rate;
}
} // namespace

double steppedElapsed(double start, double now, double rate) {
    return std::max(0.0, lastStep(now, rate) - start);
}

double secondsToNextStep(double now, double rate) {
    return std::max(0.0, lastStep(now, rate) + 1.0 / rate - now);
}

double secondsToPoseGrid(double now, double seconds) {
    const double wanted = std::ceil((now + seconds) * kPoseGridRate - kStepSlack);
    const double tick = std::max(wanted, lastStepIndex(now, kPoseGridRate) + 1.0);
    return std::max(0.0, tick / kPoseGridRate - now);
}

} // namespace engine
