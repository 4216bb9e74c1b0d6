#pragma once

#include <chrono>

/// The clocks, in seconds. All but `date` start at 0, and all stand still within a frame.
namespace engine::Time {

/// Game time; inside a physics step, the time of that step.
float now();
/// Game time that this frame took: exactly 0 at scale 0, and the step inside a physics hook.
float delta();
/// Real time since the start, whatever the scale.
float real();
/// Real time that this frame took.
float realDelta();
/// `now` and `real` without the rounding that a float suffers after some hours.
double preciseNow();
double preciseReal();
/// Frames begun so far.
int frame();
/// The calendar time. Without a window it starts from a fixed day and follows the real-time clock.
std::chrono::system_clock::time_point date();

/// Game seconds for each real second. A change holds from the next frame on.
float scale();
void setScale(float scale);

/// Game seconds between physics steps, 0.02 at first. At 0 no step runs.
float physicsStep();
void setPhysicsStep(float step);
bool isInPhysicsStep();
/// How far this frame lies past the last physics step, as a part of a step: for drawing between two steps.
float physicsStepFraction();

/// For the frame loop alone.
namespace Loop {
/// With `gameStands` (the application is in the background, where a phone would not run it at all) only real time
/// passes.
void beginFrame(double realSeconds, bool gameStands = false);
/// Enters the next physics step that this frame owes; false when there is none.
bool beginPhysicsStep();
void endPhysicsStep();
/// Makes `date` start from the system's clock.
void useCalendar();
}  // namespace Loop

}  // namespace engine::Time
