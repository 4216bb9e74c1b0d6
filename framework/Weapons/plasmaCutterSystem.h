#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The plasma cutter on the weapon: turns the rotor that carries its shots' cut plane, by fixed or free angles, and
/// forwards the fire signal to scene events.
class plasmaCutterSystem : public engine::Component {
public:
    Ref<Transform> mainRotor;
    float initialRotorRotation = 0;  ///< Degrees about the rotor's local forward axis at start.
    bool useFixedVerticalHorizontalRotations = false;  ///< Presses switch between 90 and 0 degrees.
    float angleRotationAmount = 0;  ///< Degrees of a free rotation; above 360 it becomes 360 minus the value.
    float rotationSpeed = 0;  ///< Of the turn toward the target.
    float manualRotationAmount = 0;  ///< Degrees of a step to either side.
    CallbackList<> eventOnFireWeapon;
    CallbackList<> eventOnRotateWeapon;

    bool rotating = false;  ///< A rotation is under way; presses are ignored meanwhile.
    bool rotationToggleState = false;  ///< Of the fixed rotations: true at 90 degrees.

    void firePlasmaCutter();
    void rotateRotorToRight();
    void rotateRotorToLeft();
    /// Turns the rotor to its next angle, unless it is turning.
    void changeRotorRotation();
    void stopChangeRotorRotation();

protected:
    void onStart() override;

private:
    RoutineHandle rotationRoutine;

    Routine rotateRotor(float targetAngle);
    void turnRotor(float degrees);
};

}  // namespace Velmora
