/*
 * Picks the gear to change to and derives engine speed and torque factor from the current gear.
 * Apart from the audio setup, which writes into the gears, the functions change nothing: the
 * caller keeps the gear index and applies the answer.
 */
#include "framework/Vehicles/vehicleGearbox.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene/Scene.h"

namespace Velmora::vehicleGearbox {

int gearToShiftTo(const List<Gears>& gears, int currentGear, float currentSpeed, const shiftRule& rule) {
    const int count = gears.count();
    if (count == 0) return -1;
    const int gear = std::clamp(currentGear, 0, count - 1);
    // The rules are tried in order and each may start a shift; the shifts all take as long, so the last one wins.
    int result = -1;
    if (gear + 1 < count && currentSpeed >= gears[gear].gearSpeed && rule.wheelsTurnForward) result = currentGear + 1;
    // With gear speeds 20, 40 and 60, gear 1 drops below 20, holds from 20 up to 40, and shifts up
    // from 40 if the wheels turn forward.
    if (gear > 0 && currentSpeed < gears[gear - 1].gearSpeed) result = currentGear - 1;
    if (rule.dropToFirstBelowSpeed >= 0 && currentSpeed < rule.dropToFirstBelowSpeed &&
        currentGear > rule.dropToFirstAboveGear)
        result = 0;
    return result;
}

float engineRPM(float wheelRPM, float gearShiftRate, float minRPM, float maxRPM, int currentGear) {
    const float rpm = (std::abs(wheelRPM) * gearShiftRate + minRPM) / static_cast<float>(currentGear + 1);
    // The inner max keeps the bounds in order, because std::clamp is undefined when the upper one
    // is smaller.
    return std::clamp(rpm, minRPM, std::max(minRPM, maxRPM));
}

float torqueFactor(const List<Gears>& gears, int currentGear, float currentSpeed, bool useCurves) {
    if (!useCurves || currentGear < 0 || currentGear >= gears.count()) return 1;
    return gears[currentGear].engineTorqueCurve.evaluate(currentSpeed);
}

void initializeAudioElements(List<Gears>& gears, Ref<engine::AudioSource> gearShiftingSound) {
    for (Gears& gear : gears) {
        if (gear.gearShiftingClip) gear.gearShiftingAudioElement.clip = gear.gearShiftingClip;
        if (gearShiftingSound) gear.gearShiftingAudioElement.audioSource = gearShiftingSound;
    }
}

}  // namespace Velmora::vehicleGearbox
