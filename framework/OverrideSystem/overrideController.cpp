/*
 * Pushes, spins, brakes and throws a rigid body from stick input while the controller is switched
 * on. A single endless routine does the physics work in updateOnce; the input methods touch no
 * body, they leave flags and one pending force that the next pass uses up. The stored stick
 * direction links the two sides as well, since a dash reads what the last pass computed.
 * Collisions are handled apart from that loop, as is hanging a driven object below this one.
 */
#include "framework/OverrideSystem/overrideController.h"

#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Gravity/parentAssignedSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/OverrideSystem/overrideInputManager.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float runInterval = 0.0001f;
/// A dash direction shorter than this after normalising means the stick is still.
constexpr float shortestDashDirection = 0.1f;

}  // namespace

void overrideController::onCreate() {
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
}

// An enabled component starts driving by itself only if control was already given; otherwise
// changeControllerState starts the routine.
void overrideController::onEnable() {
    if (controllerEnabled) restart(driveRoutine, driveBody());
}

void overrideController::onDisable() {
    driveRoutine.stop();
}

// Puts the stick values, run and brake back to rest in both directions, so nothing held earlier
// carries over. Without control the body is kinematic and stays put.
void overrideController::changeControllerState(bool state) {
    controllerEnabled = state;
    driveRoutine.stop();
    braking = false;
    runActive = false;
    horizontalAxis = 0;
    verticalAxis = 0;
    axisValues = Vec2{};
    moveInput = Vec3::zero;
    if (mainRigidbody) {
        if (!mainRigidbody->isKinematic()) mainRigidbody->setVelocity(Vec3::zero);
        mainRigidbody->setKinematic(!state);
    }
    // An inactive component starts no routine here, but controllerEnabled is already stored, so
    // onEnable starts it later.
    if (state && isActiveAndEnabled()) driveRoutine = start(driveBody());
}

Routine overrideController::driveBody() {
    while (true) {
        updateOnce();
        co_await realSeconds(runInterval);
    }
}

void overrideController::updateOnce() {
    if (!controllerEnabled || !mainRigidbody) return;
    Rigidbody& body = *mainRigidbody;

    if (raycastPosition) {
        // Without a ray origin this block is skipped, and then neither onGround nor the time of
        // last contact is refreshed.
        if (Physics::castRay(raycastPosition->position(), -raycastPosition->up(), raycastDistance, layerMask)) {
            onGround = true;
            lastTimeOnGround = Time::now();
        } else {
            onGround = false;
        }
    }

    axisValues = overrideInput ? overrideInput->getCustomMovementAxis() : Vec2{};
    horizontalAxis = axisValues.x;
    verticalAxis = axisValues.y;
    const Transform* camera = overrideCameraTransform.get();
    const Vec3 cameraForward = camera ? camera->forward() : transform().forward();
    const Vec3 cameraRight = camera ? camera->right() : transform().right();
    const Vec3 cameraUp = camera ? camera->up() : Vec3::up;
    // The camera's axes are used with their tilt, so a stick pushed forward under a camera that
    // looks down also pushes the body downwards.
    moveInput = cameraForward * verticalAxis + cameraRight * horizontalAxis;
    forceToApply = moveInput * (onGround ? moveSpeedMultiplier : airControlAmount);

    // A jump or dash is spent in one pass. Clearing onGround refuses another jump until the ray
    // finds ground again.
    if (externalForceActivated) {
        body.addForce(externalForceValue);
        body.addForce(forceToApply);
        onGround = false;
        externalForceActivated = false;
    } else if (onGround) {
        currentSpeed = body.velocity().length();
        if (runActive) forceToApply *= runSpeed;
        if (useAngularVelocity) {
            // With no force there is no rolling direction to look along, so the body keeps the
            // spin it has.
            if (forceToApply != Vec3::zero) {
                // The cross product is the axle of the roll. A force along (0, 0, 1) with up (0,
                // 1, 0) gives (-1, 0, 0); once the body's Z points there, spinning about its
                // negative Z turns it about (1, 0, 0), which carries its top towards the force.
                const Quat rolling = Quat::lookRotation(cross(forceToApply, cameraUp), transform().up());
                body.setRotation(lerp(body.rotation(), rolling, Time::delta() * angularVelocityRotationLerpSpeed));
                body.setAngularVelocity(body.rotation() * Vec3(0, 0, -angularVelocityRotationSpeed));
                if (applyForceOnAngularVelocity)
                    body.addForce(forceToApply * forceMultiplierOnAngularVelocity, ForceMode::VelocityChange);
            }
        } else {
            body.addForce(forceToApply, ForceMode::VelocityChange);
        }
    } else {
        body.addForce(forceToApply);
    }

    if (braking) {
        // Horizontal speed decays; what moves along the camera's up stays.
        const float upward = camera ? camera->directionToLocal(body.velocity()).y : body.velocity().y;
        // At brakeForce 5 and a step of 0.02 s, a tenth of the sideways speed goes per pass. The
        // clamp keeps a long step from overshooting into reverse.
        body.setVelocity(lerp(body.velocity(), cameraUp * upward, clamp01(Time::delta() * brakeForce)));
    }
}

void overrideController::inputJump() {
    if (!canJump || !onGround || !mainRigidbody) return;
    if (Time::now() >= lastTimeOnGround + timeToJumpOnCollidingExit) return;
    const Vec3 up = overrideCameraTransform ? overrideCameraTransform->up() : Vec3::up;
    externalForceValue = up * mainRigidbody->mass() * jumpPower;
    externalForceActivated = true;
}

// Braking can begin only on the ground but can be released anywhere.
void overrideController::inputSetBrakeState(bool state) {
    if (!state || onGround) braking = state;
}

// Shares its single force slot with inputJump, so of two requests before the next pass the later
// replaces the earlier.
void overrideController::inputImpulse() {
    if (!canImpulse || !mainRigidbody) return;
    if (Time::now() <= lastTimeImpulse + impulseCoolDown) return;
    lastTimeImpulse = Time::now();
    Vec3 direction = moveInput.normalized();
    if (direction.length() < shortestDashDirection)
        direction = overrideCameraParentTransform ? overrideCameraParentTransform->forward() : transform().forward();
    externalForceValue = direction * impulseForce * mainRigidbody->mass();
    externalForceActivated = true;
}

void overrideController::inputRunState(bool state) {
    if (canRun) runActive = state;
}

void overrideController::onCollisionEnter(const Collision& collision) {
    if (!damageObjectsEnabled || collision.contacts.empty() || !collision.collider) return;
    lastContact = collision;
    const float impactSpeed = collision.relativeVelocity.length();
    // The limit only opens the gate; damage counts the full speed. With a limit of 8 and a
    // multiplier of 2, an impact at 12 does 24 damage and one at exactly 8 does none.
    if (impactSpeed <= collisionForceLimit) return;
    const Contact& first = collision.contacts.front();
    const Ref<SceneObject> self(&object());
    applyDamage::checkHealth(Ref(collision.collider->object()),
                             {.projectile = self,
                              .damageAmount = impactSpeed * damageObjectsMultiplier,
                              .direction = first.normal,
                              .position = first.point,
                              .projectileOwner = self,
                              .ignoreShield = ignoreShield,
                              .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
                              .damageReactionID = damageReactionID,
                              .damageTypeID = damageTypeID});
}

void overrideController::setControllerMesh(Ref<SceneObject> mesh) {
    controllerMesh = mesh;
    if (!mesh) return;
    mesh->transform().setParent(controllerMeshParent ? controllerMeshParent : Ref<Transform>(&transform()));
    // The marker leads from the hung object back to this controller, and removeControllerMesh
    // takes it off again.
    parentAssignedSystem& marker = mesh->getOrAddComponent<parentAssignedSystem>();
    marker.parentGameObject = Ref<SceneObject>(&object());
}

void overrideController::removeControllerMesh() {
    if (!controllerMesh) return;
    controllerMesh->transform().setParent(nullptr);
    if (const Ref<parentAssignedSystem> marker = controllerMesh->getComponent<parentAssignedSystem>())
        destroyNow(Ref<SceneNode>(marker.get()));
}

}  // namespace Velmora
