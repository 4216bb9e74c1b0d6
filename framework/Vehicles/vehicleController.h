#pragma once

#include <string>

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class Rigidbody;
struct Collision;
}  // namespace engine

namespace Velmora {

class IKDrivingSystem;
class inputActionManager;
class vehicleCameraController;
class vehicleGravityControl;
class vehicleHUDManager;

/// The base of every drivable vehicle kind, and of the creatures that are ridden like vehicles. It turns the driver's
/// movement input into the axes every kind drives with, keeps the engine on or off, and runs boost, the hold-jump
/// impulse, fuel use and the brake after the driver gets off. It never moves the vehicle: each kind's physics step
/// does that from `motorInput`, `horizontalAxis`, `boostInput`, `braking`, `steering`, `jumpInputPressed` and
/// `usingImpulse`. The hub beside it runs `vehicleUpdate` every frame and forwards the driver's input.
class vehicleController : public engine::Component {
public:
    struct vehicleControllerSettingsInfo {
        float maxForwardSpeed = 0;  ///< Also shown after the speed in the HUD.
        bool canUseBoost = false;
        bool canUseBoostWithoutVerticalInput = false;  ///< While boosting, the throttle axis reads full forward.
        float maxBoostMultiplier = 0;  ///< `boostInput` while boost is granted.
        bool useBoostCameraShake = true;
        bool moveCameraAwayOnBoost = true;
        std::string boostCameraShakeStateName = "Boost";
        bool canJump = false;
        float jumpPower = 0;  ///< Read by the kinds that jump.
        bool canImpulseHoldingJump = false;  ///< Holding jump pushes the vehicle along its up axis.
        float impulseForce = 0;  ///< Per frame, times the body's mass.
        bool impulseUseEnergy = false;
        float impulseUseEnergyRate = 0;  ///< Seconds between two drains.
        float impulseUseEnergyAmount = 0;  ///< Energy taken by each drain.
        bool autoBrakeOnGetOff = false;  ///< Read by the hub when the driver gets off.
    };

    vehicleControllerSettingsInfo vehicleControllerSettings;
    bool callVehicleUpdateEachFrame = true;  ///< The hub runs `vehicleUpdate` every frame.
    bool updatePassengersAngularDirection = false;  ///< The seats sway with the input direction.
    /// When false, platforms without touch input steer with the raw horizontal axis.
    bool useHorizontalInputLerp = true;

    // Filled when the vehicle is assembled, and stored with it
    Ref<vehicleHUDManager> mainVehicleHUDManager;
    Ref<vehicleCameraController> mainVehicleCameraController;
    Ref<vehicleGravityControl> mainVehicleGravityControl;  ///< May be absent.
    Ref<engine::Rigidbody> mainRigidbody;
    Ref<IKDrivingSystem> mainIKDrivingSystem;
    Ref<inputActionManager> mainInputActionManager;  ///< Carries the driver's axes while someone drives.

    // Run-time state, read and written by the kinds
    bool driving = false;  ///< A player or an AI controls the vehicle.
    bool isTurnedOn = false;
    bool vehicleDestroyed = false;  ///< Never cleared.
    bool usingGravityControl = false;  ///< The gravity control has taken over; movement input is ignored.
    bool braking = false;
    bool usingImpulse = false;
    bool jumpInputPressed = false;  ///< The kind consumes and clears it.
    Vec3 currentNormal = Vec3::up;  ///< The up of the vehicle's gravity: the world's until a gravity control turns it.
    float lastTimeJump = 0;  ///< Game time, written by the kinds.
    float currentSpeed = 0;  ///< Written by the kinds; shown in the HUD.
    bool autobrakeActive = false;
    float horizontalAxis = 0;
    float verticalAxis = 0;
    Vec2 axisValues;  ///< Smoothed movement input; kept when the driver leaves.
    Vec2 rawAxisValues;
    float motorInput = 0;
    bool moving = false;
    bool usingBoost = false;
    float boostInput = 1;  ///< The settings' `maxBoostMultiplier` while boost is granted, else 1.
    bool touchPlatform = false;
    bool changingGear = false;  ///< Written by geared kinds; the throttle can then only be 0 or negative.
    float steering = 0;
    Vec3 localLook;  ///< The camera's look direction in the vehicle's own space.
    float lastTimeImpulseUsed = 0;

    // The operations through which the hub, the seats, the cameras, gravity and AI talk to any kind
    virtual void InitializeAudioElements() {}
    /// The per-frame step: the axes while driven, camera steering, the impulse, boost, fuel and the auto brake.
    virtual void vehicleUpdate();
    virtual void updateCameraSteerState();
    virtual void updateMovingState() { moving = verticalAxis != 0; }
    virtual void vehicleFixedUpdate() {}
    /// What the HUD's speed text reads while driven: `currentSpeed`, unless a kind keeps something else there.
    virtual float speedShownOnHUD() { return currentSpeed; }
    virtual void setCollisionDetected(const engine::Collision& /*collision*/) {}
    /// Asked for before a passenger steps out.
    virtual void startBrakeVehicleToStopCompletely() {}
    virtual void endBrakeVehicleToStopCompletely() {}
    /// Toggles `driving`; the hub calls it whenever the driver seat changes hands.
    virtual void changeVehicleState();
    virtual void passengerGettingOnOff() {}
    virtual void disableVehicle();
    /// A kind that does not measure its speed reports 100.
    virtual float getCurrentSpeed() { return 100; }
    virtual void inputJump();
    virtual void inputHoldOrReleaseJump(bool holdingButton);
    virtual void inputHoldOrReleaseTurbo(bool holdingButton);
    virtual void inputSetTurnOnState();
    virtual void inputHorn();
    virtual void inputHoldOrReleaseBrake(bool holdingButton);
    virtual void pressHorn();
    /// Toggles the engine, while there is fuel.
    virtual void setEngineOnOrOffState();
    virtual void turnOnOrOff(bool state, bool previouslyTurnedOn);
    virtual void setTurnOnState() {}
    virtual void setTurnOffState(bool previouslyTurnedOn);
    virtual void changeGravityControlUse(bool state);
    virtual void setNormal(Vec3 normal) { currentNormal = normal; }
    virtual Vec3 getNormal() { return currentNormal; }
    /// Called whenever boost is granted, refused or released, so that a kind can react.
    virtual void usingBoosting() {}
    virtual bool isUseOfGravityActive();
    virtual bool isDrivingActive() { return driving; }
    virtual Vec3 getCurrentNormal();
    virtual void setNewMainCameraTransform(Ref<Transform> /*newTransform*/) {}
    virtual void setNewPlayerCameraTransform(Ref<Transform> /*newTransform*/) {}
    virtual void setUseForwardDirectionForCameraDirectionState(bool /*state*/) {}
    virtual void setUseRightDirectionForCameraDirectionState(bool /*state*/) {}
    virtual void setAddExtraRotationPausedState(bool /*state*/) {}
    virtual void activateAutoBrakeOnGetOff();
    /// Ends the auto brake once the body is slower than `autoBrakeStopSpeed`.
    virtual void checkAutoBrakeOnGetOffState();
    virtual bool isVehicleOnGround() { return false; }

    /// Sets up one of the kind's sounds as fully spatial, then plays or stops it on this object.
    void setAudioState(Audio::AudioElement& source, float distance, float volume, bool loop, bool play, bool stop);
    bool isPlayerUsingInput() const { return rawAxisValues.x != 0 || rawAxisValues.y != 0; }
    float getHorizontalAxis() const { return horizontalAxis; }
    float getVerticalAxis() const { return verticalAxis; }
    Vec2 getPlayerMouseAxis() const;
    Vec2 getPlayerMovementAxis() const;
    /// Finds the hub, the vehicle camera, the gravity control, the seats and the input action set among the
    /// children of the vehicle, and takes the hub's body. Run when the vehicle is put together.
    void getVehicleComponents(Ref<SceneObject> mainVehicleObject);

    static constexpr float jumpImpulseDelay = 0.2f;  ///< Seconds after a jump before holding jump pushes.
    static constexpr float autoBrakeStopSpeed = 0.5f;  ///< Metres a second.

protected:
    void onCreate() override;
    /// Asks the hub for this frame's boost, and ends the boost when it is refused.
    void checkBoost();
    /// The same for a kind that keeps `moving` by its own rule: the hub is asked with `moving` as it stands.
    void askForBoost();
    void endBoostOnCamera();

private:
    bool canTakeInput() const;  ///< Input counts while driven and not under the gravity control.
    void readDriverAxes();
    void applyHoldJumpImpulse();
};

}  // namespace Velmora
