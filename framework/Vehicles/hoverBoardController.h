#pragma once

#include "engine/Core/Curve.h"
#include "framework/Vehicles/hoverEngines.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleSelfRighting.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace Velmora {

class hoverBoardAnimationSystem;
class hoverBoardWayPoints;

/// A hoverboard: it floats on its hover engines, its main engines push it along, it steers by turning and leaning
/// into the turn, and a torque keeps it level with the vehicle camera's up. It jumps, rides rails and rights itself
/// after a fall; the rider's body follows it through its `hoverBoardAnimationSystem`.
class hoverBoardController : public vehicleController {
public:
    struct hoverCraftSettings {
        LayerMask layer;  ///< What every engine ray finds.
        float steeringTorque = 120;  ///< For each unit of steering.
        float brakingTorque = 200;  ///< Damps the turning without steering.
        float maxSpeed = 30;  ///< Metres a second.
        float maxForwardAcceleration = 20;
        float maxReverseAcceleration = 15;
        float maxBrakingDeceleration = 30;  ///< Against the motion; also scales the automatic braking.
        float autoBrakingDeceleration = 20;  ///< Without throttle; 0 lets the board coast.
        float rollOnTurns = 10;  ///< Degrees of lean for each unit of steering.
        float rollOnTurnsTorque = 10;
        float timeToFlip = 2;  ///< Seconds tilted before the board rights itself.
        float audioEngineSpeed = 0.5f;
        float engineMinVolume = 0.5f;
        float engineMaxVolume = 1;
        float minAudioPitch = 0.4f;
        float maxAudioPitch = 1;
        engine::Curve accelerationCurve;  ///< The push against the forward speed over `maxSpeed`.
        float maxSurfaceVerticalReduction = 10;
        float maxSurfaceAngle = 110;  ///< Degrees; 90 or more never weakens the push on a climb.
        Vec3 extraRigidbodyForce{2, 0.1f, 0.2f};  ///< Damping of the velocity along the board's own axes.
        Vec3 centerOfMassOffset;  ///< Given to the body every frame.
        float inAirMovementMultiplier = 0;  ///< The push while a main engine finds no ground.
    };
    struct OtherCarParts {
        Shared<engine::AudioClip> engineClip;
        Audio::AudioElement engineAudioElement;
        List<Shared<engine::AudioClip>> crashClips;
        List<Audio::AudioElement> crashAudioElements;  ///< Made from the clips at creation.
        Ref<engine::AudioSource> engineAudio;
        Ref<engine::AudioSource> crashAudio;
        List<Ref<engine::ParticleSystem>> boostingParticles;
        Ref<engine::Collider> gravityCenterCollider;  ///< Enabled only while the board is driven.
    };

    List<hoverEngineSettings> hoverEngineList;
    OtherCarParts otherCarParts;
    hoverCraftSettings settings;
    float stabilityForce = 1;
    float stabilitySpeed = 2;
    float minSteerInputIdle = 0.4f;  ///< Camera steering below this is ignored while standing...
    float minSteerInputMoving = 0.4f;  ///< ...and while moving.
    Ref<hoverBoardAnimationSystem> mainHoverBoardAnimationSystem;
    bool firstPersonActive = false;  ///< The rider looks from the eyes; the rider's body is then left alone.
    int collisionForceLimit = 5;  ///< Metres a second of crash before a crash sound.

    // Run-time state
    float audioPower = 0;
    float maxEnginePower = 0;  ///< The largest engine power of this frame.
    vehicleSelfRighting selfRighting{.clearTimeWhenUpright = true};
    float originalJumpPower = 0;
    bool anyOnGround = false;
    bool usingHoverBoardWaypoint = false;  ///< A rail carries the board.
    float lastTimeReleasedFromWaypoint = 0;  ///< Game time of the last release from a rail.
    Ref<hoverBoardWayPoints> wayPointsManager;
    Vec3 gravityForce;  ///< The gravity's up, as the engines saw it last.
    int hoverEngineListCount = 0;
    Vec3 transformForward;
    Vec3 transformUp;

    static constexpr float jumpDuration = 0.5f;  ///< Seconds that the engines are off after a jump.

    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void updateCameraSteerState() override;
    void setCollisionDetected(const engine::Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override { braking = true; }
    void endBrakeVehicleToStopCompletely() override { braking = false; }
    void changeVehicleState() override;
    void disableVehicle() override;
    float getCurrentSpeed() override { return currentSpeed; }
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void usingBoosting() override;

    // The rail's messages
    /// Riding a rail (true) makes the board kinematic and leaves its gravity to the rail.
    void enterOrExitFromWayPoint(bool state);
    void receiveWayPoints(Ref<hoverBoardWayPoints> rail) { wayPointsManager = rail; }
    float getLastTimeReleasedFromWaypoint() const { return lastTimeReleasedFromWaypoint; }
    bool isUsingHoverBoardWaypoint() const { return usingHoverBoardWaypoint; }

    // Jump platforms, bound by name to the hub's jump platform events
    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float newJumpPower) { vehicleControllerSettings.jumpPower = newJumpPower; }
    void setOriginalJumpPower() { vehicleControllerSettings.jumpPower = originalJumpPower; }
    void setCanJumpState(bool state) { vehicleControllerSettings.canJump = state; }

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void hoverAndPush();
    void setRiderDriving(bool state);
    Routine jumpRoutine();
    Routine rotateVehicle();

    RoutineHandle jumpCoroutine;
    RoutineHandle rotationCoroutine;
};

}  // namespace Velmora
