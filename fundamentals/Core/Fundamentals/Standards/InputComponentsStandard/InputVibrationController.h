#pragma once

#include <cstdint>

#include "engine/Scene/Component.h"

namespace Fundamentals {

class InputHubController;

/// Shakes the device for the present frame while the player uses the touchscreen. Call `Vibrate` every frame for as
/// long as it should go on.
class InputVibrationController : public engine::Component {
public:
    /// The machine's vibrator, through the engine's vibration service. The name is that of the phones it was made for.
    class AndroidVibration {
    public:
        /// A short buzz of the machine's usual length.
        static void Vibrate();
        static void Vibrate(std::int64_t milliseconds);
        /// Milliseconds of rest and of shaking by turns, rest first; after the last it goes on at `repeat`, unless -1.
        static void Vibrate(const List<std::int64_t>& pattern, int repeat);
        static void Cancel();
        /// False where nothing can shake, and then vibrating does nothing.
        static bool HasVibrator();
        /// This program is built for Debian alone.
        static bool isAndroid() { return false; }
    };

    int DeviceIndex = 0;  ///< Kept; nothing reads it.
    float Power = 1;  ///< From 0 to 1; at 0 nothing shakes.
    Ref<InputHubController> Hub;

    /// Asks for a shake during this frame. The strengths only say whether to shake at all: the machine has one motor.
    void Vibrate(float lowFrequency, float highFrequency);
};

}  // namespace Fundamentals
