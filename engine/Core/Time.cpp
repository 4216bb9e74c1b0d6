/*
 * Advances the game, real and physics clocks and answers every time query from one shared record.
 * Each frame calls beginFrame once, then beginPhysicsStep until it returns false, with
 * endPhysicsStep after each step entered. While a step runs, now and delta switch to the physics
 * clock.
 */
#include "engine/Core/Time.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Scalar.h"
#include "engine/Core/StateReset.h"

namespace engine::Time {
namespace {

using namespace std::chrono;

/// A longer frame slows the game down instead of making it jump.
constexpr double longestFrame = 0.1;
// Bounds the catch-up work: a 0.1 second frame with steps of 0.001 owes 100 and runs 64.
constexpr int mostStepsInFrame = 64;
/// Keeps a sum of frames that should meet a step from missing it by a rounding error.
constexpr double slack = 1e-7;

struct Clocks {
    double game = 0;
    double real = 0;
    double physics = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    float step = 0.02f;
    // A copy of the step, so that changing the step size during a step leaves delta alone.
    float runningStep = 0;  ///< Above 0 inside a physics step.
    int frame = 0;
    int stepsInFrame = 0;
    system_clock::time_point startDate = sys_days(2025y / January / 1) + 12h;
};

Clocks clocks;
const StateReset reset([] { clocks = {}; });

}  // namespace

float now() {
    return static_cast<float>(preciseNow());
}

float delta() {
    return isInPhysicsStep() ? clocks.runningStep : clocks.gameDelta;
}

float real() {
    return static_cast<float>(clocks.real);
}

float realDelta() {
    return clocks.realDelta;
}

double preciseNow() {
    return isInPhysicsStep() ? clocks.physics : clocks.game;
}

double preciseReal() {
    return clocks.real;
}

int frame() {
    return clocks.frame;
}

system_clock::time_point date() {
    return clocks.startDate + duration_cast<system_clock::duration>(duration<double>(clocks.real));
}

float scale() {
    return clocks.scale;
}

void setScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) return Log::error("{} is no time scale", scale);
    clocks.scale = scale;
}

float physicsStep() {
    return clocks.step;
}

void setPhysicsStep(float step) {
    if (!std::isfinite(step) || step < 0) return Log::error("{} is no physics step", step);
    clocks.step = step;
}

bool isInPhysicsStep() {
    return clocks.runningStep > 0;
}

float physicsStepFraction() {
    // Physics may lead the game clock by the slack, hence the clamp. With a step of 0, once
    // beginPhysicsStep has levelled the clocks, 0 / 0 is NaN and gives 0.
    return clamp01(static_cast<float>(clocks.game - clocks.physics) / clocks.step);
}

void Loop::beginFrame(double realSeconds, bool gameStands) {
    // Capped before scaling: half a second at scale 2 adds 0.2 game seconds, while the real clock
    // takes the full 0.5.
    const double gameSeconds = gameStands ? 0 : std::min(realSeconds, longestFrame) * clocks.scale;
    clocks.real += realSeconds;
    clocks.game += gameSeconds;
    clocks.realDelta = static_cast<float>(realSeconds);
    clocks.gameDelta = static_cast<float>(gameSeconds);
    clocks.stepsInFrame = 0;
    ++clocks.frame;
}

bool Loop::beginPhysicsStep() {
    if (clocks.step == 0 || clocks.stepsInFrame == mostStepsInFrame) {
        clocks.physics = clocks.game;  // The steps that are owed are dropped, not saved up.
        return false;
    }
    // With steps of 0.02, a first frame of 0.05 enters two steps and leaves 0.01 for the next
    // frame, a fraction of 0.5.
    if (clocks.physics + clocks.step > clocks.game + slack) return false;

    clocks.physics += clocks.step;
    clocks.runningStep = clocks.step;
    ++clocks.stepsInFrame;
    return true;
}

void Loop::endPhysicsStep() {
    // Until this runs, isInPhysicsStep stays true and now keeps reading the physics clock.
    clocks.runningStep = 0;
}

void Loop::useCalendar() {
    // Shifts the start by the gap between the two dates, so date agrees with the system now and
    // still advances with the real clock.
    clocks.startDate += system_clock::now() - date();
}

}  // namespace engine::Time
