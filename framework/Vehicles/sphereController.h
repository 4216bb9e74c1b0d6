#pragma once

#include "framework/Vehicles/vehicleController.h"

namespace Velmora {

/// Rolls a ball as a vehicle: every physics step it sets the body's velocity from input along the camera's right
/// and forward, against its own gravity. It tells ground, steep and climbable contacts apart, snaps back to the
/// ground after small bumps, takes stairs more steeply, climbs walls of the climb layers while climbing is asked
/// for, swims and floats in water volumes, rides moving bodies, jumps, and rolls its ball model as far as it went.
/// Place it on the vehicle's controller object with a sphere collider and a body without gravity of its own;
/// `framework/vehicles/sphere.yaml` is one. Its up is the vehicle gravity's normal, or the world's up without one.
class sphereController : public vehicleController {
public:
    struct otherVehicleParts {
        Ref<Transform> COM;  ///< Kept for authored spheres; no rule reads it.
        Ref<SceneObject> chassis;
    };
    struct vehicleSettings {
        LayerMask layer;  ///< Kept for authored spheres; no rule reads it.
        Ref<SceneObject> vehicleCamera;  ///< Its right and forward steer the input.
        float brakeForce = 5;
    };

    otherVehicleParts vehicleParts;
    vehicleSettings settings;
    float maxSpeed = 10;  ///< Metres a second, times the boost.
    float maxClimbSpeed = 4;
    float maxBoostClimbSpeed = 4;
    float maxSwimSpeed = 5;
    float maxAcceleration = 10;  ///< Metres a second squared.
    float maxAirAcceleration = 1;
    float maxClimbAcceleration = 40;
    float maxSwimAcceleration = 5;
    int maxAirJumps = 0;
    float maxGroundAngle = 25;  ///< Degrees.
    float maxStairsAngle = 50;
    float maxClimbAngle = 140;
    float maxSnapSpeed = 100;
    float probeDistance = 1;  ///< Metres of the snapping ray.
    float submergenceOffset = 0.5f;
    float submergenceRange = 1;
    float buoyancy = 1;  ///< 1 cancels gravity when fully under.
    float waterDrag = 1;
    float swimThreshold = 0.5f;
    LayerMask probeMask = LayerMask::all;
    LayerMask stairsMask = LayerMask::all;
    LayerMask climbMask = LayerMask::all;
    LayerMask waterMask = LayerMask::none;
    Ref<Transform> sphereTransform;  ///< The ball model.
    float sphereRadius = 0.5f;
    float sphereAlignSpeed = 45;  ///< Degrees for each metre rolled; 0 leaves the model's up alone.
    float sphereAirRotation = 0.5f;
    float sphereSwimRotation = 2;
    bool useClimbEnabled = true;

    // Derived from the angles
    float minGroundDotProduct = 0;
    float minStairsDotProduct = 0;
    float minClimbDotProduct = 0;

    // Run-time state
    bool anyOnGround = false;
    int stepsSinceLastJump = 0;
    int stepsSinceLastGrounded = 0;
    int groundContactCount = 0;
    int steepContactCount = 0;
    int climbContactCount = 0;
    bool desiresClimbing = false;
    bool desiredJump = false;
    int jumpPhase = 0;
    Vec3 velocity;
    Vec3 moveInput;
    Vec3 upAxis{0, 1, 0};
    Vec3 rightAxis;
    Vec3 forwardAxis;
    Vec3 contactNormal;
    Vec3 steepNormal;
    Vec3 climbNormal;
    Vec3 lastClimbNormal;
    Vec3 lastContactNormal;
    Vec3 lastSteepNormal;
    float submergence = 0;
    Ref<engine::Rigidbody> connectedBody;
    Ref<engine::Rigidbody> previousConnectedBody;
    Vec3 connectionVelocity;
    Vec3 lastConnectionVelocity;
    Vec3 connectionWorldPosition;
    Vec3 connectionLocalPosition;
    Ref<Transform> vehicleCameraTransform;

    bool isOnGround() const { return groundContactCount > 0; }
    bool isOnSteep() const { return steepContactCount > 0; }
    bool isClimbingActive() const { return climbContactCount > 0 && stepsSinceLastJump > 2; }
    bool insideWater() const { return submergence > 0; }
    bool isSwimmingActive() const { return submergence >= swimThreshold; }
    void preventSnapToGround() { stepsSinceLastJump = -1; }
    void setDesiresClimbingState(bool state);
    void calculateDotProducts();

    // Slots of the base
    void vehicleUpdate() override;
    void updateMovingState() override { moving = verticalAxis != 0 || horizontalAxis != 0; }
    void changeVehicleState() override;
    void inputJump() override;
    void inputHoldOrReleaseBrake(bool holdingButton) override;
    void setTurnOnState() override {}
    bool isDrivingActive() override { return driving; }

    void inputSetClimbState(bool state);
    void inputToggleClimbState() { inputSetClimbState(!desiresClimbing); }
    void useVehicleJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void setNewJumpPower(float newJumpPower);
    void setOriginalJumpPower();

protected:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const engine::Collision& collision) override { evaluateCollision(collision); }
    void onCollisionStay(const engine::Collision& collision) override { evaluateCollision(collision); }
    void onTriggerEnter(engine::Collider& other) override { evaluateSubmergence(other); }
    void onTriggerStay(engine::Collider& other) override { evaluateSubmergence(other); }

private:
    void evaluateCollision(const engine::Collision& collision);
    void evaluateSubmergence(engine::Collider& other);
    void updateState(float dt);
    bool checkClimbing();
    bool checkSwimming();
    bool snapToGround();
    bool checkSteepContacts();
    void adjustVelocity(float dt);
    void jump(Vec3 gravity);
    void applyGravity(Vec3 gravity, float dt);
    void clearState();
    void rollModel(float dt);
    float groundLimitOf(int layer) const;
    Vec3 gravityVector() const;

    float originalJumpPower = 0;
};

}  // namespace Velmora
