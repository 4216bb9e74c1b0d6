#pragma once

#include "engine/Core/Curve.h"
#include "framework/Vehicles/hoverEngines.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleKindEffects.h"
#include "framework/Vehicles/vehicleSelfRighting.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Velmora {

/// A hovercraft with turbines and twin handlebars. It floats and pushes on the hoverboard's engines, tuned far
/// stronger, and holds its attitude with a pitch and roll torque at each main engine instead of the board's pull
/// toward the camera's up; it brakes its turning while braking, has exhausts and a horn, and rides no rails.
class hoverCraftController : public vehicleController {
public:
    struct hoverCraftSettings {
        LayerMask layer;  ///< What every engine ray finds.
        float steerAngleLimit = 0;  ///< Degrees of handlebar for each unit of their input, halved.
        float inAirMovementMultiplier = 0;  ///< The push while a main engine finds no ground.
    };
    struct OtherCarParts : vehicleHandlebarParts {};

    /// An engine of the craft: the board's engine with the craft's defaults, far stronger and steadier.
    struct hoverEngineSettings : Velmora::hoverEngineSettings {
        hoverEngineSettings() {
            maxEngineAngle = 10;
            maxEmission = 250;
            engineForce = 4000;
            damping = 150;
            maxRPM = 150;
        }
    };

    List<hoverEngineSettings> hoverEngineList;  ///< Each carries a turbine.
    OtherCarParts otherCarParts;
    hoverCraftSettings settings;
    float maxSteeringTorque = 1400;  ///< For each unit of steering.
    float steerBrakingTorque = 1400;  ///< Damps the turning without steering.
    float brakingTorque = 0;  ///< Damps the turning while braking.
    float rollOnTurns = 10;  ///< Degrees of lean for each unit of steering.
    float rollOnTurnsTorque = 20;
    float rollCompensationTorque = 10;  ///< Of the roll attitude torque; the pitch part has no gain.
    float maxForwardAcceleration = 20;
    float maxReverseAcceleration = 15;
    float maxBrakingDeceleration = 30;
    float autoBrakingDeceleration = 0;
    float maxSpeed = 30;  ///< Metres a second.
    engine::Curve accelerationCurve;  ///< The push against the forward speed over `maxSpeed`.
    float verticalReduction = 10;  ///< How much a climb steeper than `maxPitchAngle` weakens the push.
    float maxPitchAngle = 45;
    Vec3 extraRigidbodyForce;  ///< Damping of the velocity along the craft's own axes.
    float minSteerInputIdle = 0.4f;
    float minSteerInputMoving = 0.4f;
    float timeToFlip = 2;  ///< Seconds tilted, counted over all spells, before the craft rights itself.
    float audioEngineSpeed = 0;
    float engineMinVolume = 0.5f;
    float engineMaxVolume = 1;
    float minAudioPitch = 0.5f;
    float maxAudioPitch = 1.2f;
    int collisionForceLimit = 5;

    // Run-time state
    bool anyOnGround = false;
    float audioPower = 0;
    float maxEnginePower = 0;
    vehicleSelfRighting selfRighting;
    vehicleHandlebarInputs handlebars;
    float currentMinSteerInput = 0;
    float originalJumpPower = 0;

    static constexpr float jumpDuration = 0.5f;
    static constexpr float normalExhaustMaxSpeed = 20;
    static constexpr float heavyExhaustMinSpeed = 10;
    static constexpr float heavyExhaustMinThrottle = 0.1f;
    static constexpr float jumpPowerScale = 100;  ///< A jump platform's power is given in hundreds.

    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void updateCameraSteerState() override;
    void setCollisionDetected(const engine::Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override { braking = true; }
    void endBrakeVehicleToStopCompletely() override { braking = false; }
    void disableVehicle() override;
    float getCurrentSpeed() override { return currentSpeed; }
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputHorn() override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void usingBoosting() override;

    // Jump platforms, bound by name to the hub's jump platform events
    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float newJumpPower) { vehicleControllerSettings.jumpPower = newJumpPower * jumpPowerScale; }
    void setOriginalJumpPower() { vehicleControllerSettings.jumpPower = originalJumpPower; }
    void setCanJumpState(bool state) { vehicleControllerSettings.canJump = state; }

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void hoverHoldAndPush();
    void holdAttitude(engine::Rigidbody& body);
    void showExhausts();
    Routine jumpRoutine();
    Routine rotateVehicle();

    RoutineHandle jumpCoroutine;
    RoutineHandle rotationCoroutine;
};

}  // namespace Velmora
