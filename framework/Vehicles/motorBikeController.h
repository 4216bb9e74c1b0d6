#pragma once

#include <optional>
#include <string>

#include "engine/Physics/WheelCollider.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleGearbox.h"
#include "framework/Vehicles/vehicleKindEffects.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
}  // namespace engine

namespace Velmora {

class skidsManager;

/// Drives a two-wheeled bike on the engine's wheel colliders, with the car's gearbox, sounds, exhausts, boost and skid
/// marks. A torque keeps it upright, the chassis leans into turns, and at low speed the rider puts a foot down on
/// the side the bike leans to, with the chassis tilted that way. Place it on the vehicle's controller object;
/// `framework/vehicles/motorbike.yaml` is one.
class motorBikeController : public vehicleController {
public:
    enum class wheelType { front = 0, rear = 1 };

    struct Wheels {
        std::string Name;
        Ref<engine::WheelCollider> wheelCollider;
        Ref<SceneObject> wheelMesh;
        Ref<SceneObject> mudGuard;  ///< Optional; follows the wheel's model.
        Ref<SceneObject> suspension;  ///< Optional; turns to look from the wheel to itself.
        wheelType wheelSide = wheelType::front;
        Ref<engine::ParticleSystem> wheelParticleSystem;  ///< Optional.

        bool hasMudGuard = false;
        bool hasSuspension = false;
        bool hasParticles = false;
        float rotationValue = 0;  ///< Degrees.
        float wheelSlipAmountSideways = 0;
        float wheelSlipAmountForward = 0;
        int lastSkidmark = -1;
    };

    struct OtherCarParts : wheeledVehicleParts {
        Ref<Transform> steeringHandlebar;
    };

    /// The bike's tuning. Speeds are in its unit, the body's metres a second times 3.6.
    struct motorBikeSettings {
        LayerMask layer;  ///< What the wheel and foot rays hit.
        float engineTorque = 1500;  ///< Newton metres, forward and in reverse.
        float maxRPM = 6000;
        float minRPM = 1000;
        float steerInputSpeed = 10;
        float steerAngleLimit = 0;  ///< Degrees; rewritten every step.
        float highSpeedSteerAngle = 5;
        float highSpeedSteerAngleAtSpeed = 80;
        float brake = 0;
        float maxBackwardSpeed = 0;
        float gearShiftRate = 10;
        Vec2 chassisLean;  ///< x: roll factor, y: pitch factor.
        Vec2 chassisLeanLimit;  ///< Degrees: x roll, y pitch.
        bool preserveDirectionWhileInAir = false;
        bool useCurves = false;
    };

    List<Wheels> wheelsList;
    List<Gears> gearsList;
    OtherCarParts otherCarParts;
    motorBikeSettings settings;
    float stabilitySpeed = 220;  ///< Gain of the upright torque (squared), and divisor of the look-ahead.
    float stabilityForce = 36;  ///< How far ahead the upright torque looks.
    bool placeDriverFeetOnGroundOnLowSpeed = false;
    float lowSpeedChassisRotationAmount = 20;  ///< Degrees of tilt with a foot down.
    float minimumLowSpeed = 5;
    float chassisRotationSpeed = 1;
    Ref<Transform> rightRaycastPositionToFeet;
    Ref<Transform> leftRaycastPositionToFeet;
    Vec3 footOnGroundPositionOffset;  ///< Right, along the ground's normal, forward.
    float adjustFeetToGroundSpeed = 4;
    Ref<Transform> rightFootTransform;
    Ref<Transform> lefFootTransform;
    Ref<Transform> originalRightFootPosition;
    Ref<Transform> originalLeftFootPosition;
    Ref<Transform> footPositionOnGroundParent;
    Ref<Transform> footPositionOnGround;
    bool useStandAnimation = false;
    std::string standAnimationName;
    Ref<engine::ClipPlayer> mainAnimation;
    Ref<skidsManager> skidMarksManager;
    int collisionForceLimit = 10;
    bool adjustChassisLean = true;  ///< Cleared while a foot is down.

    // Run-time state
    int currentGear = 0;
    float currentRPM = 0;
    bool anyOnGround = false;
    bool reversing = false;
    bool lowSpeedDetected = false;
    bool previoslyLowSpeedDetected = false;
    bool useRightFootForGround = false;
    Vec3 raycastPositionFoundForFeet;
    float horizontalLean = 0;
    float verticalLean = 0;
    float normalizedLeanAngle = 0;
    float steerInput = 0;
    float defSteerAngle = 0;
    int frontWheel = -1;  ///< Index in `wheelsList`.
    int rearWheel = -1;
    int totalWheelsOnAir = 0;
    bool checkVehicleTurnedOn = false;
    float speedMultiplier = 1;
    Vec3 predictedUp;
    Vec3 torqueVector;
    float currentSkidsVolume = 0;

    // Slots of the base
    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void setCollisionDetected(const engine::Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override { braking = true; }
    void endBrakeVehicleToStopCompletely() override { braking = false; }
    void changeVehicleState() override;
    void disableVehicle() override;
    float getCurrentSpeed() override { return currentSpeed; }
    void inputHorn() override;
    void pressHorn() override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void changeGravityControlUse(bool state) override;
    void usingBoosting() override;
    bool isDrivingActive() override { return driving; }

    Routine changeGear(int gear);
    void playStandAnimation(bool playForward);
    void stopVehicleParticles();
    void setChassisRotation(Vec3 rotation);
    void stopSetChassisRotation();
    void adjustFeetToGround(bool adjustToGround);
    void stopAdjustFeetToGround();
    void checkDriverFootPosition();

    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float newJumpPower);
    void setOriginalJumpPower();
    void setCanJumpState(bool state);

    static constexpr float footRayLength = 20;

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    // Each frame
    void shiftGears();
    void placeWheels(float dt);
    void leanChassis(float dt);
    // Each physics step
    void keepAttitudeInAir(float dt);
    void steer(float dt);
    void updateEngine(float dt);
    void applyMotorTorque();
    void applyBrakes();
    void updateSkidSound(float dt);
    void leaveSkidMarks(float dt);
    void updateExhausts();
    void checkGroundAndJump();
    void keepUpright();

    Routine turnChassis(Vec3 rotation);
    Routine moveFoot(bool adjustToGround);
    Wheels* wheel(int index) { return wheelsList.hasIndex(index) ? &wheelsList[index] : nullptr; }
    Vec3 cameraUp() const;

    float originalJumpPower = 0;
    List<Ref<engine::ParticleSystem>> boostingParticles;
    RoutineHandle chassisTilt;
    RoutineHandle footMove;
};

}  // namespace Velmora
