#pragma once

#include <optional>

#include "engine/Physics/RayHit.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleKindEffects.h"
#include "framework/Vehicles/vehicleSelfRighting.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Velmora {

/// A hovering flyer with two swivelling engine arms. Turned on it does not fall: near the ground a spring holds it
/// up, in the air its gravity pauses and it floats with a slow bob. The driver sets its velocity forward, sideways,
/// up and down, turns it about its up with the roll buttons, and a torque keeps it upright against the vehicle
/// camera's up. It rights itself after lying tilted for a while.
class flyingController : public vehicleController {
public:
    struct vehicletSettings {
        LayerMask layer;  ///< What every ray finds.
        float steerAngleLimit = 0;  ///< Degrees of handlebar for each unit of their input, halved.
    };
    struct otherVehicleParts : vehicleHandlebarParts {};

    vehicletSettings settings;
    float maxSpeed = 30;  ///< Shown by the hub's speed text as the top speed.
    float velocityChangeSpeed = 10;  ///< How fast the velocity turns to what the input asks.
    float forwardSpeed = 15;  ///< Metres a second at full input...
    float rightSpeed = 15;
    float upSpeed = 15;
    float rollRotationSpeed = 5;  ///< Degrees a physics step about the up at full roll input.
    float stabilityForce = 2;
    float stabilitySpeed = 2;
    float groundRaycastDistance = 0;  ///< Metres of hover ray; 0 never finds ground.
    float hoverForce = 5;  ///< The spring near the ground.
    float hoverFoeceOnAir = 2;  ///< The bob in the air.
    float extraHoverSpeed = 2;  ///< Radians a second of game time of the bob.
    bool increaseHeightIfSurfaceBelowFound = false;  ///< Climbs over what comes close below by itself.
    float raycastDistanceToCheckSurfaceBelow = 5;
    float minDistanceToIncreaseHeight = 4;
    float engineArmRotationAmountForward = 0;  ///< Degrees of arm tilt for the throttle and height...
    float engineArmRotationAmountRight = 0;  ///< ...and for the steering and roll.
    float engineArmExtraRotationAmount = 0;  ///< Degrees of leeway beyond those.
    float engineArmRotationSpeed = 0;
    float engineRotationSpeed = 10;  ///< Degrees a second of the engines' spin.
    float timeToFlip = 2;  ///< Seconds tilted, counted over all spells, before the flyer rights itself.
    float audioEngineSpeed = 0;
    float engineMinVolume = 0.5f;
    float engineMaxVolume = 1;
    float minAudioPitch = 0.5f;
    float maxAudioPitch = 1.2f;
    int collisionForceLimit = 5;
    Ref<Transform> surfaceBelowRaycastPosition;
    Ref<Transform> groundRaycastPosition;
    Ref<Transform> leftEngineTransform;
    Ref<Transform> rightEngineTransform;
    Ref<Transform> leftEngineArmTransform;
    Ref<Transform> rightEngineArmTransform;
    otherVehicleParts otherCarParts;

    // Run-time state
    float heightInput = 0;  ///< -1, 0 or 1.
    float rollDirection = 0;  ///< -1 to 1.
    bool usingRollInput = false;
    bool groundFound = false;
    bool surfaceDetected = false;
    bool increasingHeightFromSurfaceDetected = false;
    float currentHitDistance = 0;
    Vec3 appliedHoverForce;
    std::optional<engine::RayHit> hit;
    vehicleHandlebarInputs handlebars;
    float audioPower = 0;
    float maxEnginePower = 0;
    vehicleSelfRighting selfRighting;
    bool checkVehicleTurnedOn = false;
    Vec3 leftEngineArmTargetRotation;  ///< Euler degrees.
    Vec3 rightEngineArmTargetRotation;
    Ref<Transform> vehicleCameraTransform;

    static constexpr float normalExhaustMaxSpeed = 20;
    static constexpr float heavyExhaustMinSpeed = 10;
    static constexpr float heavyExhaustMinThrottle = 0.1f;

    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void setCollisionDetected(const engine::Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override {}
    void endBrakeVehicleToStopCompletely() override {}
    void changeVehicleState() override;
    void disableVehicle() override;
    float getCurrentSpeed() override { return currentSpeed; }
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputHorn() override;
    void turnOnOrOff(bool state, bool previouslyTurnedOn) override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void usingBoosting() override;

    void inputIncreaseHeightState(bool state);
    void inputDecreaseHeightState(bool state);
    void inputSetRotateToLeftState(bool state);
    void inputSetRotateToRightState(bool state);
    void stopVehicleParticles();

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void readDriverInput();
    void fly();
    void liftOverSurfaceBelow();
    void hoverOrFloat();
    void keepUpright();
    void turnEngines();
    void showExhausts();
    Vec3 cameraUp() const;
    Routine rotateVehicle();

    RoutineHandle rotationCoroutine;
};

}  // namespace Velmora
