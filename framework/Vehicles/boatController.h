#pragma once

#include "framework/Vehicles/vehicleController.h"

namespace engine {
class Buoyancy;
}

namespace Velmora {

/// Sails a boat that floats on the engine's `Buoyancy`: each physics step it works out a drive force and a turn and
/// hands both to the water, which applies them while the hull is afloat. In engine mode the throttle drives it
/// along its bow; in wind mode the wind pushes it through a sail that the throttle trims. It rights itself, brakes by
/// damping its way through the water, jumps, boosts and changes how deep it floats. Place it on the vehicle's
/// controller object beside a `Buoyancy`; `framework/vehicles/boat.yaml` is one.
class boatController : public vehicleController {
public:
    struct otherVehicleParts {
        Ref<Transform> COM;
        Ref<SceneObject> chassis;
        Ref<Transform> SteeringWheel;  ///< Optional.
        float steerAngleLimit = 0;  ///< Degrees the steering wheel turns at full lock.
        float steerRotationSpeed = 0;
    };
    struct vehicleSettings {
        LayerMask layer;  ///< Kept for authored boats; no rule reads it.
        Ref<SceneObject> vehicleCamera;  ///< Kept for authored boats; no rule reads it.
    };
    /// The wind where the boat is. Set by the scene until wind zones exist.
    struct windState {
        bool windDetected = false;
        Vec3 windDirection{0, 0, 1};  ///< Of the world; need not be normalised.
        float windForce = 0;
    };

    otherVehicleParts vehicleParts;
    vehicleSettings settings;
    float moveForwardSpeedMultiplier = 0;  ///< Newtons of drive at full throttle on the water.
    float moveBackwardSpeedMultiplier = 0;
    float forwardMovementLerpSpeed = 0.8f;  ///< Smoothing rate of the drive; 0 takes it at once.
    float airControlAmount = 0;  ///< Drive per unit of input in the air.
    float airControlRotationAmount = 4;  ///< Turning factor in the air.
    float brakeForce = 5;  ///< Rate at which the brake takes the way off.
    float rollRotationSpeed = 5;  ///< Turning factor on the water, degrees a second squared per unit.
    bool rollRotationReversed = false;
    float rotationExtraForwardMovement = 0.4f;  ///< Throttle used while turning without throttle.
    float rotationLerpSpeed = 0.6f;  ///< Smoothing rate of the turn; 0 takes it at once.
    bool changeDensityEnabled = true;
    float densityChangeAmount = 0.05f;
    Vec2 densityClampValues;  ///< x the lowest, y the highest density.
    float maxAngleRangeForProperOrientationForces = 45;  ///< Degrees of list beyond which it neither drives nor turns.
    bool autoOrientateUpOnWater = false;
    float minAngleToAutoOrientateUpOnWater = 0;
    float autoOrientateUpForceAmountOnWater = 0;  ///< Degrees a second squared of the righting turn.
    bool autoOrientateUpOnAir = false;
    float minAngleToAutoOrientateUpOnAir = 0;
    float autoOrientateUpForceAmountOnAir = 0;

    // Sailing
    bool checkWindState = false;  ///< Wind mode.
    bool sailActive = false;
    bool ignoreWindForcesIfNotDrivingBoat = false;
    bool addWindForceIfSailNotActive = false;
    float windForceMultiplierIfSailNotActive = 0.5f;
    Ref<Transform> sailTransform;
    Ref<Transform> sailDirectionTransform;  ///< The sail's frame of reference.
    float sailWindSpeedMultiplier = 0;
    float sailRotationSpeed = 0;
    float sailRotationClamp = 0;  ///< Degrees either way; 0 leaves the sail without force.
    float sailRotationAmount = 0;  ///< Degrees a frame of trim.
    bool checkBoatOrientationOnWind = false;
    float maxAngleToReduceSpeedOnIncorrectWindDirection = 0;
    float reduceSpeedOnIncorrectWindDirectionMultiplier = 0;
    bool showWindDirectionObject = false;
    float windDirectionRotationSpeed = 0;
    Ref<Transform> windDirectionTransform;
    CallbackList<> eventOnActiveWindDetection;
    CallbackList<> eventOnDeactiveWindDetection;
    CallbackList<> eventOnActiveSail;
    CallbackList<> eventOnDeactiveSail;
    Ref<engine::Buoyancy> mainObjectOnWater;
    windState mainWindOnObjectState;
    Ref<Transform> externalRotationForcePointTransform;

    // Run-time state
    bool anyOnGround = false;  ///< Afloat.
    float normalAngle = 0;
    bool properlyOrientedUp = true;
    float windAirSpeedMultiplier = 0;
    float windAngle = 0;
    float regularWindAngle = 0;
    bool sailLookingRight = false;
    Vec3 forceToApply;
    float reducedSpeedOnIncorrectWindMultiplier = 0;
    float boatAngleWithWind = 0;
    Vec3 moveInput;
    Ref<Transform> vehicleCameraTransform;
    float rotationToApply = 0;
    bool desiredJump = false;
    Vec3 externalRotationForcePoint;
    Vec3 totalForceToApply;
    float totalRotationToApply = 0;
    float forwardInput = 0;
    float currentSteeringWheelZAxisAngle = 0;
    float currentSailYAxisAngle = 0;

    // Slots of the base
    void vehicleUpdate() override;
    void updateMovingState() override { moving = verticalAxis != 0 || horizontalAxis != 0; }
    void inputJump() override;
    void inputHoldOrReleaseBrake(bool holdingButton) override;
    void setTurnOnState() override {}  // a boat has no engine sounds
    bool isDrivingActive() override { return driving; }
    bool isVehicleOnGround() override { return anyOnGround; }
    /// `currentSpeed` holds the drive force: the HUD reads the hull's speed instead, in the car's unit.
    float speedShownOnHUD() override;

    void inputToggleWindCheckState();
    void setWindCheckState(bool state);
    void inputToggleSailActive();
    void setSailActiveState(bool state);
    void inputIncreaseDensity();
    void inputDecreaseDensity();
    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float newJumpPower);
    void setOriginalJumpPower();

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    bool canSteerTheBoat() const;  ///< Driven, not under gravity control, engine on, afloat.
    void turnSteeringWheel(float dt);
    void trimSail(float dt);
    void driveStage(float dt);
    void rightTheBoat();
    void windStage(float dt);
    void handOver(float dt);
    Vec3 cameraUp() const;

    float originalJumpPower = 0;
};

}  // namespace Velmora
