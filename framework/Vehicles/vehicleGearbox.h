#pragma once

#include <string>

#include "engine/Core/Curve.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace Velmora {

/// One gear of a geared vehicle, lowest first in the vehicle's list.
struct Gears {
    std::string Name;
    engine::Curve engineTorqueCurve;  ///< From the current speed to a factor of the engine torque.
    float gearSpeed = 0;  ///< The speed at which this gear shifts up, in the vehicle's speed unit.
    Shared<engine::AudioClip> gearShiftingClip;
    Audio::AudioElement gearShiftingAudioElement;
};

/// The automatic gearbox that the car and the motorbike share: when to shift, the engine speed and the torque
/// factor of a gear. The shift itself is a routine of the vehicle, which lasts `shiftSeconds`.
namespace vehicleGearbox {

inline constexpr float shiftSeconds = 0.5f;
inline constexpr float shiftVolume = 0.3f;

/// What each kind's rule differs in.
struct shiftRule {
    bool wheelsTurnForward = false;  ///< The driven wheels turn forward, so that a shift up may happen.
    /// Below this speed a gear above `dropToFirstAboveGear` goes back to the first (negative: never).
    float dropToFirstBelowSpeed = -1;
    int dropToFirstAboveGear = 0;
};

/// The gear to change to now, or -1 to stay: up past the current gear's speed, down below the lower gear's, and
/// back to the first below `dropToFirstBelowSpeed`.
int gearToShiftTo(const List<Gears>& gears, int currentGear, float currentSpeed, const shiftRule& rule);
/// Engine turns a minute from the driven wheels' turns: faster in a low gear, within the engine's range.
float engineRPM(float wheelRPM, float gearShiftRate, float minRPM, float maxRPM, int currentGear);
/// The torque factor of the current gear at this speed: its curve with `useCurves`, else 1.
float torqueFactor(const List<Gears>& gears, int currentGear, float currentSpeed, bool useCurves);
/// Gives every gear's shift sound its clip and, when there is one, the vehicle's gear source.
void initializeAudioElements(List<Gears>& gears, Ref<engine::AudioSource> gearShiftingSound);

}  // namespace vehicleGearbox
}  // namespace Velmora
