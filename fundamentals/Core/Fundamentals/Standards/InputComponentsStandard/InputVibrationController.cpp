/*
 * Asks the machine for a buzz one frame long, provided that the hub's input is in touchscreen
 * mode. The nested class passes calls on to the device service and brings 64-bit lengths into the
 * range of an `int` on the way.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputVibrationController.h"

#include "engine/Scene/Scene.h"
#include "engine/Services/Device.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputHubController.h"

using namespace engine;

namespace Fundamentals {

namespace {

constexpr int usualBuzzMilliseconds = 400;

int toMilliseconds(std::int64_t milliseconds) {
    // Clamping comes before the narrowing cast: -5 becomes 0, and 3,000,000,000 becomes
    // 2,147,483,647 instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void InputVibrationController::AndroidVibration::Vibrate() {
    Device::vibrate(usualBuzzMilliseconds);
}

void InputVibrationController::AndroidVibration::Vibrate(std::int64_t milliseconds) {
    Device::vibrate(toMilliseconds(milliseconds));
}

void InputVibrationController::AndroidVibration::Vibrate(const List<std::int64_t>& pattern, int repeat) {
    List<int> lengths;
    for (const std::int64_t milliseconds : pattern) lengths.add(toMilliseconds(milliseconds));
    Device::vibratePattern(std::move(lengths), repeat);
}

void InputVibrationController::AndroidVibration::Cancel() {
    Device::stopVibrating();
}

bool InputVibrationController::AndroidVibration::HasVibrator() {
    return Device::hasVibrator();
}

void InputVibrationController::Vibrate(float lowFrequency, float highFrequency) {
    if (Hub->inputMode() != InputHubController::Mode::Touchscreen) return;
    // `Power` is only a gate: 0.1 and 1 shake alike.
    if ((lowFrequency <= 0 && highFrequency <= 0) || Power <= 0) return;
    // The cast drops fractions: a frame of 0.0167 s asks for 16 ms.
    AndroidVibration::Vibrate(static_cast<std::int64_t>(Time::delta() * 1000));
}

}  // namespace Fundamentals
