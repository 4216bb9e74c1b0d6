#pragma once

#include <optional>
#include <string>

#include "engine/Physics/WheelCollider.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleGearbox.h"
#include "framework/Vehicles/vehicleKindEffects.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Velmora {

class shipInterfaceInfo;
class skidsManager;

/// Drives a wheeled car on the engine's wheel colliders: steering, an automatic gearbox, motor and brake torque per
/// wheel, anti-roll, drift and chassis lean, turning upright after lying on its side, the wheels and suspension
/// drawn where they stand, engine, skid, gear, crash and horn sounds, exhausts, boost particles and skid marks.
/// Place it on the vehicle's controller object beside the hub and the body; `framework/vehicles/car.yaml` is one.
class carController : public vehicleController {
public:
    /// A wheel: its collider, its model and what moves with it.
    struct Wheels {
        std::string Name;
        Ref<engine::WheelCollider> wheelCollider;
        Ref<SceneObject> wheelMesh;
        Ref<SceneObject> mudGuard;  ///< Optional.
        Ref<SceneObject> suspension;  ///< Optional.
        bool steerable = false;
        bool powered = false;
        bool leftSide = false;
        bool rightSide = false;
        bool reverseSteer = false;
        Ref<engine::ParticleSystem> wheelParticleSystem;  ///< Optional; plays while the wheel slips.

        // Found at start
        bool hasMudGuard = false;
        bool hasSuspension = false;
        bool hasParticles = false;
        Vec3 mudGuardOriginalLocalEuler;
        Vec3 mudGuardOffset;
        Vec3 suspensionOffset;

        // Each step
        float lastWheelColliderRotationValue = 0;
        float rotationValue = 0;  ///< Spin angle, degrees.
        float wheelSlipAmountSideways = 0;
        float wheelSlipAmountForward = 0;
        int lastSkidmark = -1;  ///< -1: no strip of marks is running.
    };

    /// The transforms, sounds and particles of the car.
    struct OtherCarParts : wheeledVehicleParts {
        Ref<Transform> SteeringWheel;  ///< Optional.
    };

    /// The car's tuning. Speeds are in the car's unit, the body's metres a second times 3.
    struct carSettings {
        float engineTorque = 2500;  ///< Newton metres at full throttle.
        float rearEngineTorque = 2500;  ///< In reverse; also part of the reverse limit.
        float maxRPM = 6000;
        float minRPM = 1000;
        float steerAngleLimit = 0;  ///< Degrees; rewritten every step by the speed rule.
        float highSpeedSteerAngle = 10;  ///< Degrees, reached at `highSpeedSteerAngleAtSpeed`.
        float highSpeedSteerAngleAtSpeed = 100;
        Vec2 driftAngleLimit{-35, 35};  ///< Clamp of the sideways slip fed into the drift angle.
        float steerWheelRotationPercentage = 8000;  ///< Wheel load, in newtons, that gives full wheel tilt.
        int steeringAssistanceDivider = 5;  ///< Divides the drift angle before it turns the models.
        float steerInputSpeed = 10;  ///< Smoothing rate of the steering.
        float brake = 4000;  ///< Newton metres.
        float maxBackWardSpeed = 0;
        float antiRoll = 10000;  ///< Newtons per unit of travel difference.
        Vec2 chassisLean;  ///< x: roll factor, y: pitch factor.
        float chassisLeanLimit = 0;  ///< Degrees.
        LayerMask layer;  ///< What the wheel-placement ray hits.
        float gearShiftRate = 10;  ///< From wheel turns to engine turns.
        bool preserveDirectionWhileInAir = false;
        bool useCurves = false;  ///< Scales the torque by the gear's curve.
        float horizontalLeanPassengerAmount = 0;  ///< Degrees of the bounce when somebody gets on or off.
        float verticalLeanPassengerAmount = 0;
        float leanPassengerSpeed = 0;
    };

    List<Wheels> wheelsList;
    List<Gears> gearsList;  ///< Lowest first.
    OtherCarParts otherCarParts;
    carSettings settings;
    bool rotateVehicleUpward = true;  ///< Turns the car upright after it lay on its side.
    bool bounceVehicleOnPassengerGettingOnOff = false;
    Ref<skidsManager> skidMarksManager;
    Ref<shipInterfaceInfo> interfaceInfo;  ///< Optional: a cockpit display, shown while driven.
    int collisionForceLimit = 5;  ///< Relative impact speed above which a crash sounds.

    // Run-time state
    int currentGear = 0;
    float currentRearRPM = 0;  ///< Sum of the driven wheels' turns a minute.
    float currentRPM = 0;
    bool anyOnGround = false;
    bool externalBrakeActive = false;
    bool reversing = false;
    bool colliding = false;
    bool rotating = false;
    bool bouncingVehicle = false;
    bool interfaceActive = false;  ///< The engine state that the cockpit display shows.
    float horizontalLean = 0;  ///< Degrees.
    float verticalLean = 0;
    float resetTimer = 0;
    float steerInput = 0;  ///< Smoothed, -1 to 1.
    float acceleration = 0;
    float lastVelocity = 0;
    float defSteerAngle = 0;  ///< The authored steer limit.
    float driftAngle = 0;
    float timeToStabilize = 0;
    float currentSkidsVolume = 0;

    // Slots of the base
    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void setCollisionDetected(const engine::Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override;
    void endBrakeVehicleToStopCompletely() override;
    void changeVehicleState() override;
    void passengerGettingOnOff() override;
    void disableVehicle() override;
    float getCurrentSpeed() override { return currentSpeed; }
    /// `currentSpeed`, negative while the car rolls backwards.
    float speedShownOnHUD() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void pressHorn() override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void changeGravityControlUse(bool state) override;
    void usingBoosting() override;
    bool isDrivingActive() override { return driving; }
    bool isVehicleOnGround() override { return anyOnGround; }

    Routine changeGear(int gear);
    /// Turns the car upright over a third of a second, stopping a turn that runs.
    void rotateVehicle();
    void vehicleBounceMovement(float horizontalLeanAmount, float verticalLeanAmount);

    // The hub's jump-platform and tuning targets
    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float newJumpPower);
    void setOriginalJumpPower();
    void setJumpPower(float newJumpPower);
    void setMaxSpeed(float value);
    void setMaxAcceleration(float value);
    void setMaxBrakePower(float value);
    void setMaxTurboPower(float value);
    void setCanJumpState(bool state);

    static constexpr float uprightAfterSeconds = 1.5f;
    static constexpr float sideAngle = 60;  ///< Degrees off the surface beyond which the car lies on its side.

protected:
    void onStart() override;
    void onPhysicsStep() override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;

private:
    // Each frame
    void shiftGears();
    void checkLyingOnSide();
    void turnSteeringWheelModel();
    // Each physics step, in order
    void placeWheels(float dt);
    void updateSkidSound(float dt);
    void leanChassis(float dt);
    void stabiliseInAir(float dt);
    void applyBrakes();
    void applyAntiRoll();
    void applyTurnAndJump();
    void measureSpeed(float dt);
    void updateEngineSound(float dt);
    void applyMotorTorque();
    void holdWhenParked();
    void leaveSkidMarks(float dt);
    void updateExhausts();
    void updateCockpitDisplay();

    Routine turnUpright();
    Routine bounceChassis(float horizontalLeanAmount, float verticalLeanAmount);

    float originalJumpPower = 0;
    List<Ref<engine::ParticleSystem>> boostingParticles;
    std::optional<engine::WheelContact> poweredContact;  ///< The driven right wheel's, as of this step.
    std::optional<engine::WheelContact> steeredContact;  ///< The steered right wheel's.
    RoutineHandle uprightTurn;
    RoutineHandle passengerBounce;
};

}  // namespace Velmora
