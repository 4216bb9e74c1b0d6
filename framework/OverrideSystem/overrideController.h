#pragma once

#include "engine/Physics/Collision.h"
#include "framework/Framework.h"

namespace engine {
class Rigidbody;
}

namespace Velmora {

class overrideInputManager;

/// Drives a rigid body with the controlling player's stick, relative to the object's own camera: pushes it, or rolls
/// it like a ball, with jump, run, brake and dash, and can hurt what it runs into. A plain body that has no controller
/// of its own is driven by a copy of a default controller that holds the body as its mesh.
class overrideController : public engine::Component {
public:
    engine::LayerMask layer = engine::LayerMask::none;  ///< Not read.
    float moveSpeedMultiplier = 0;  ///< Force factor on ground.
    float airControlAmount = 0;  ///< Force factor in the air.
    float jumpPower = 0;  ///< Jump force per kilogram.
    bool canJump = false;
    float brakeForce = 5;  ///< Braking rate per second.
    float timeToJumpOnCollidingExit = 0.4f;  ///< Seconds after the last ground contact that a jump is still allowed.
    engine::LayerMask layerMask = engine::LayerMask::none;  ///< Ground ray layers.
    float raycastDistance = 0;  ///< Ground ray length, metres.
    bool useAngularVelocity = false;  ///< Roll like a ball instead of being pushed.
    float angularVelocityRotationSpeed = 100;  ///< Spin rate, radians per second.
    float angularVelocityRotationLerpSpeed = 5;  ///< Turn rate of the spin axis.
    bool applyForceOnAngularVelocity = false;  ///< Also push while rolling.
    float forceMultiplierOnAngularVelocity = 0;
    bool canRun = false;
    float runSpeed = 0;  ///< Force factor while running.
    bool canImpulse = false;
    float impulseForce = 0;  ///< Dash force per kilogram.
    float impulseCoolDown = 0.5f;  ///< Seconds between dashes.
    bool damageObjectsEnabled = false;
    float damageObjectsMultiplier = 0;  ///< Damage per metre per second of impact speed.
    bool ignoreShield = false;
    float collisionForceLimit = 0;  ///< Impact speed below which nothing is hurt, metres per second.
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;

    bool controllerEnabled = false;
    bool onGround = false;
    float currentSpeed = 0;
    bool runActive = false;

    Ref<overrideInputManager> overrideInput;
    Ref<Transform> overrideCameraTransform;  ///< Movement is relative to it.
    Ref<Transform> overrideCameraParentTransform;  ///< The dash goes along it when the stick is still.
    Ref<Transform> controllerMeshParent;  ///< Where a driven body hangs.
    Ref<SceneObject> controllerMesh;  ///< The driven body.
    Ref<Transform> raycastPosition;  ///< Origin of the ground ray.
    Ref<engine::Rigidbody> mainRigidbody;  ///< Its own; found on the object when unset.

    // Run time
    float lastTimeImpulse = 0;
    float horizontalAxis = 0;
    float verticalAxis = 0;
    Vec3 moveInput;
    Vec2 axisValues;
    bool braking = false;
    float lastTimeOnGround = 0;
    Vec3 forceToApply;
    bool externalForceActivated = false;
    Vec3 externalForceValue;

    void changeControllerState(bool state);
    void setControllerMesh(Ref<SceneObject> mesh);
    Ref<SceneObject> getControllerMesh() const { return controllerMesh; }
    void removeControllerMesh();

    void inputJump();
    void inputSetBrakeState(bool state);
    void inputImpulse();
    void inputRunState(bool state);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    Routine driveBody();
    void updateOnce();

    RoutineHandle driveRoutine;
    engine::Collision lastContact;
};

}  // namespace Velmora
