#pragma once

#include <optional>
#include <string>

#include "engine/Physics/RayHit.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleKindEffects.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace Velmora {

class shipInterfaceInfo;

/// An aeroplane. Turned on, it still stands on the ground until the driver asks it to take off: an upward push, the
/// gear folds, and after `waitTimeToTakeOff` the engines run. It flies by one of two models: a realistic one
/// (throttle, lift that fades toward a speed, the velocity aligned with the nose, banked turns that level out) or an
/// arcade one (a speed reached at a fixed rate, direct torques, the velocity set outright). Landing needs ground
/// within `distanceToLand`. It plays its gear and wing clips, fades its trails, drives its exhausts, marks where it
/// would land, tilts its two joysticks and feeds its cockpit display.
class airCraftController : public vehicleController {
public:
    struct airCraftSettings {
        LayerMask layer;  ///< What the landing ray finds.
        bool useAnimations = true;
        std::string wingsAnimation;  ///< The clip of the `wings` object.
        std::string landingGearAnimation;  ///< The clip of the `landingGear` object.
        Ref<SceneObject> vehicleCamera;  ///< The camera rig whose frame the vertical camera steering is read in.
        bool canRoll = false;
        float extraTakeOffForce = 10;  ///< Metres a second of upward push at take-off.
        float waitTimeToTakeOff = 2;  ///< Seconds from the push to full flight.
        Vec2 joystickClamps{30, 30};  ///< The joysticks' angles stay within [-x, y] degrees.
        float joysticksSensitivity = 5;  ///< Degrees for each unit of input a frame, and the return rate.
        float trailsTime = 5;  ///< Seconds of trail while the trails show.
        float distanceToLand = 0;  ///< Metres of landing ray; 0 never finds ground to land on.
        bool useLandMark = false;
        bool rotateToSurfaceInLand = false;
    };
    struct airCraftNonRealisticSettings {
        float maxForwardSpeed = 50;  ///< Metres a second.
        float maxBoostSpeed = 200;
        float brakeSpeed = 0;
        float boostAccelerationSpeed = 20;
        float pitchForce = 4;
        float yawForce = 4;
        float rollForce = 2;
        float initialDrag = 0;
        float initialAngularDrag = 0;
    };
    struct airCraftRealisticSettings {
        float initialDrag = 0;
        float initialAngularDrag = 0;
    };
    struct otherVehicleParts : vehicleEngineSounds {
        Ref<SceneObject> wings;  ///< Carries a clip player.
        Ref<SceneObject> landingGear;  ///< Carries a clip player.
        Ref<Transform> rightJoystick;
        Ref<Transform> leftJoystick;
        Shared<engine::AudioClip> windClip;
        Audio::AudioElement windAudioElement;
        Ref<engine::AudioSource> windAudio;
        Ref<SceneObject> exhausts;  ///< Its particle systems, and those below it, are the exhausts.
        List<Ref<engine::TrailRenderer>> trails;
        Ref<SceneObject> landMark;  ///< Shows where the aeroplane would land.
        Ref<Transform> landMarkRaycasPosition;  ///< Where the landing ray starts.
    };
    struct exhaustsParticlesInfo {
        Ref<engine::ParticleSystem> particles;
        float startSpeed = 0;  ///< The system's authored speed.
        float currentSpeed = 0;  ///< The speed given to it now.
    };

    airCraftSettings settings;
    airCraftNonRealisticSettings nonRealisticSettings;
    airCraftRealisticSettings realisticSettings;
    otherVehicleParts vehicleParts;
    bool realisticMovements = false;
    float accelerationSpeed = 0;  ///< Metres a second squared toward the arcade model's speed.
    float maxEnginePower = 40;
    float liftAmount = 0.002f;
    float stopLiftAtSpeed = 300;  ///< Metres a second at which the lift has faded out.
    float pitchForce = 0.75f;
    float yawForce = 0.75f;
    float rollForce = 0.75f;
    float bankedTurnForce = 0.5f;
    float aeroDynamicForce = 0.02f;
    float bankedTurnPitch = 0.5f;
    float bankedRollForce = 0.1f;
    float bankedPitchForce = 0.1f;
    float brakesForce = 20;  ///< Multiplies the drag while braking.
    float throttleChangeSpeed = 0.3f;
    float dragIncreaseFactor = 0.001f;
    float boostMultiplier = 0;
    float boostAccelerationSpeed = 0;
    float engineMasterVolume = 0.5f;
    float windMasterVolume = 0.5f;
    int collisionForceLimit = 5;
    float m_EngineMinThrottlePitch = 0.4f;
    float m_EngineMaxThrottlePitch = 2;
    float m_EngineFwdSpeedMultiplier = 0.002f;
    float m_WindBasePitch = 0.2f;
    float m_WindSpeedPitchFactor = 0.004f;
    float m_WindMaxSpeedVolume = 100;
    Ref<shipInterfaceInfo> interfaceInfo;  ///< Optional: the cockpit display.
    List<Ref<engine::ParticleSystem>> boostingParticles;

    // Run-time state
    bool enginesOn = false;  ///< Flying.
    bool landing = false;
    bool takeOff = false;
    bool canLand = false;
    List<exhaustsParticlesInfo> exhaustParticles;
    Vec3 airCraftVelocity;
    Vec2 rightJoystickAngle;  ///< Degrees.
    Vec2 leftJoystickAngle;
    float currentVelocity = 0;
    float rollInput = 0;
    float pitchInput = 0;
    float yawInput = 0;
    float rollDirection = 0;  ///< -1, 0 or 1.
    float originalDrag = 0;
    float originalAngularDrag = 0;
    std::optional<engine::RayHit> hit;  ///< The last landing ray.
    float Throttle = 0;
    float ForwardSpeed = 0;
    float EnginePower = 0;
    float RollAngle = 0;  ///< Radians.
    float PitchAngle = 0;  ///< Radians.
    float ThrottleInput = 0;
    float m_AeroFactor = 0;
    float m_BankedTurnAmount = 0;
    float currentBoost = 0;

    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void setCollisionDetected(const engine::Collision& collision) override;
    void changeVehicleState() override;
    void disableVehicle() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputSetTurnOnState() override;
    void inputHoldOrReleaseBrake(bool holdingButton) override;
    void turnOnOrOff(bool state, bool previouslyTurnedOn) override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void usingBoosting() override;

    void inputSetRotateToLeftState(bool state);
    void inputSetRotateToRightState(bool state);
    /// Lands when flying, or takes off from the ground.
    void inputLandOrTakeOff();
    void landingOrTakeOffAirCraft();
    /// Plays the named clip of the object forwards, or backwards from its end.
    void playAnimation(bool forward, Ref<SceneObject> animated, const std::string& clip);
    void resetInputValues();
    void setTurnOnStateSound();
    void setTurnOffStateSound(bool previouslyTurnedOn);

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void readDriverInput();
    void steerByCamera();
    void moveJoysticks(float frameTime);
    void mixSounds(float frameTime);
    void findLandingPlace();
    void flyRealistic();
    void flyArcade();
    void driveExhausts();
    void startExhausts();
    void stopExhaustsLooping();
    void beginFlight();
    void showTrails(bool state);
    Routine enableOrDisableTrailsState(bool state);
    Routine placeOnGroundOrOnAir(bool state);
    Routine stopShip();

    RoutineHandle trailsCoroutine;
    RoutineHandle placeCoroutine;
    RoutineHandle stopCoroutine;
};

}  // namespace Velmora
