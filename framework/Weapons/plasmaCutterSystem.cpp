/*
 * Turns a rotor about its local forward axis, at once for manual steps and over several frames for
 * a toggled or set angle. `rotating` spans the timed turn and blocks another until the routine
 * ends or is stopped.
 */
#include "framework/Weapons/plasmaCutterSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float fullTurn = 360;
constexpr float fixedTurn = 90;
constexpr float reachedAngle = 0.2f;  ///< Degrees from the target at which a rotation ends.
constexpr float longestRotation = 1;  ///< Seconds after which a rotation ends anyway.

}  // namespace

void plasmaCutterSystem::onStart() {
    if (mainRotor) mainRotor->setLocalRotation(Quat::euler(0, 0, initialRotorRotation));
}

void plasmaCutterSystem::firePlasmaCutter() {
    eventOnFireWeapon();
}

void plasmaCutterSystem::rotateRotorToRight() {
    turnRotor(manualRotationAmount);
}

void plasmaCutterSystem::rotateRotorToLeft() {
    turnRotor(-manualRotationAmount);
}

void plasmaCutterSystem::turnRotor(float degrees) {
    if (mainRotor) mainRotor->setLocalRotation(mainRotor->localRotation() * Quat::euler(0, 0, degrees));
}

void plasmaCutterSystem::changeRotorRotation() {
    if (rotating) return;
    float targetAngle = 0;
    if (useFixedVerticalHorizontalRotations) {
        // The first press gives 90 degrees, the second 0, the third 90 again.
        targetAngle = rotationToggleState ? 0 : fixedTurn;
        rotationToggleState = !rotationToggleState;
    } else {
        // An amount of 30 stays 30, while 400 becomes -40.
        targetAngle = angleRotationAmount > fullTurn ? fullTurn - angleRotationAmount : angleRotationAmount;
    }
    eventOnRotateWeapon();
    restart(rotationRoutine, rotateRotor(targetAngle));
}

void plasmaCutterSystem::stopChangeRotorRotation() {
    rotationRoutine.stop();
    // A stopped rotation has ended: the next press may turn the rotor again.
    rotating = false;
}

Routine plasmaCutterSystem::rotateRotor(float targetAngle) {
    rotating = true;
    const Quat target = Quat::euler(0, 0, targetAngle);
    // The blend factor itself grows: at speed 2 with frames of 0.1 s it is 0.2, 0.4, then 0.6 of
    // the remaining angle, so the turn closes ever faster.
    float t = 0;
    float timer = 0;
    while (mainRotor) {
        t += Time::delta() * rotationSpeed;
        mainRotor->setLocalRotation(slerp(mainRotor->localRotation(), target, clamp01(t)));
        timer += Time::delta();
        if (angle(mainRotor->localRotation(), target) < reachedAngle || timer > longestRotation) break;
        co_await nextFrame();
    }
    rotating = false;
}

}  // namespace Velmora
