/*
 * Drives a rolling ball by computing its velocity afresh in each physics step. Collision and
 * trigger callbacks first gather contact counts, summed normals and the depth in water.
 * onPhysicsStep turns these into one state, applies drag, steering, a pending jump and gravity in
 * that order, writes the result to the body and clears the gathered state for the next round.
 * vehicleUpdate runs on frames instead: it prepares the input axes and rolls the model from the
 * values that clearState saved.
 */
#include "framework/Vehicles/sphereController.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleGravityControl.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float radiansToDegrees = 57.29578f;

}  // namespace

void sphereController::onCreate() {
    vehicleController::onCreate();
    calculateDotProducts();
}

// Stores the angle limits as cosines, so a contact can be classed by comparing one dot product.
// The defaults of 25, 50 and 140 degrees give about 0.91, 0.64 and -0.77; the negative one admits
// overhangs. Call it again after changing an angle at run time.
void sphereController::calculateDotProducts() {
    minGroundDotProduct = std::cos(maxGroundAngle * degreesToRadians);
    minStairsDotProduct = std::cos(maxStairsAngle * degreesToRadians);
    minClimbDotProduct = std::cos(maxClimbAngle * degreesToRadians);
}

void sphereController::onStart() {
    originalJumpPower = vehicleControllerSettings.jumpPower;
    if (mainVehicleCameraController) vehicleCameraTransform = Ref(mainVehicleCameraController->transform());
}

Vec3 sphereController::gravityVector() const {
    // The vehicle's own gravity when it has one; else the world's, whose strength it keeps along its own up.
    const float strength =
        mainVehicleGravityControl ? mainVehicleGravityControl->gravityForce : Physics::gravity().length();
    return -upAxis * strength;
}

float sphereController::groundLimitOf(int layer) const {
    // A lower cosine allows a steeper slope. With stairsMask at its default of all layers, the
    // stairs limit applies everywhere.
    return stairsMask.contains(layer) ? minStairsDotProduct : minGroundDotProduct;
}

void sphereController::setDesiresClimbingState(bool state) {
    desiresClimbing = state;
    // The vehicle gravity's own pull pauses while the ball climbs. Without one the ball's body has no gravity of its
    // own to pause: the ball applies gravity itself.
    if (mainVehicleGravityControl) mainVehicleGravityControl->setGravityForcePausedState(state);
}

// Contacts and water.

void sphereController::evaluateCollision(const Collision& collision) {
    if (isSwimmingActive()) return;
    const int layer = collision.object().layer();
    const float limit = groundLimitOf(layer);
    const Ref<Rigidbody> other = collision.body;
    for (const Contact& contact : collision.contacts) {
        const Vec3 n = contact.normal;
        const float upDot = dot(upAxis, n);
        // Ground contacts skip the tests below, so a contact is never both ground and climbable. A
        // vertical wall, with a dot of 0, can count as steep and climbable at once; an overhang at
        // -0.5 can only be climbable. Normals are summed here and normalized later, when the state
        // is settled.
        if (upDot >= limit) {
            ++groundContactCount;
            contactNormal = contactNormal + n;
            connectedBody = other;
            continue;
        }
        // The small negative margin keeps a vertical wall steep when rounding puts its dot just
        // under 0.
        if (upDot > -0.01f) {
            ++steepContactCount;
            steepNormal = steepNormal + n;
            // A steep contact names the connected body only until a ground contact is found, so
            // the body underfoot wins.
            if (groundContactCount == 0) connectedBody = other;
        }
        if (desiresClimbing && upDot >= minClimbDotProduct && climbMask.contains(layer)) {
            ++climbContactCount;
            climbNormal = climbNormal + n;
            lastClimbNormal = n;
            connectedBody = other;
        }
    }
}

void sphereController::evaluateSubmergence(Collider& other) {
    if (!waterMask.contains(other.object().layer())) return;
    const Vec3 origin = mainRigidbody->position() + upAxis * submergenceOffset;
    // The ray runs down from a point above the ball's centre to the water surface. With a range of
    // 1, a hit at 0.25 gives a submergence of 0.75, and no hit is read as fully under. The extra
    // metre lets a surface just out of range still be hit: 1.3 gives -0.3, which insideWater
    // treats as dry, instead of a miss that would count as 1.
    const std::optional<RayHit> hit = Physics::castRay(origin, -upAxis, submergenceRange + 1, waterMask, Triggers::Hit);
    submergence = hit ? 1 - hit->distance / submergenceRange : 1.0f;
    if (isSwimmingActive()) connectedBody = other.body();
}

// Each frame.

void sphereController::vehicleUpdate() {
    vehicleController::vehicleUpdate();
    // Clamping stops diagonal input from being faster: 1 and 1 become about 0.71 each.
    moveInput = Vec3{horizontalAxis, 0, verticalAxis}.clampedLength(1);
    const Transform* camera = settings.vehicleCamera ? &settings.vehicleCamera->transform() : nullptr;
    // Flattening the camera's axes against upAxis keeps a camera that looks down from steering the
    // ball into the ground.
    rightAxis = projectOnPlane(camera ? camera->right() : Vec3::right, upAxis).normalized();
    forwardAxis = projectOnPlane(camera ? camera->forward() : Vec3::forward, upAxis).normalized();
    if (isSwimmingActive()) setDesiresClimbingState(false);
    rollModel(Time::delta());
}

void sphereController::rollModel(float dt) {
    if (!sphereTransform) return;
    // The saved normals are used because clearState has zeroed the live ones, which new contacts
    // then refill with raw sums. The contact counts read below are those gathered since that
    // clearing.
    Vec3 planeNormal = lastContactNormal;
    float factor = 1;
    const bool climbing = isClimbingActive();
    if (!climbing && isSwimmingActive()) {
        factor = sphereSwimRotation;
    } else if (!climbing && !isOnGround()) {
        if (isOnSteep())
            planeNormal = lastSteepNormal;
        else
            factor = sphereAirRotation;
    }
    // Motion is taken relative to the connected body, so a ball carried along by a platform does
    // not roll.
    const Vec3 movement = projectOnPlane((mainRigidbody->velocity() - lastConnectionVelocity) * dt, planeNormal);
    const float travelled = movement.length();
    // A turning platform turns the model with it, even when the ball has not rolled. Zero spin is
    // skipped because it has no axis to turn about.
    if (connectedBody && connectedBody == previousConnectedBody) {
        const Vec3 spin = connectedBody->angularVelocity() * (radiansToDegrees * dt);
        if (spin != Vec3{})
            sphereTransform->setRotation(Quat::angleAxis(spin.length(), spin) * sphereTransform->rotation());
    }
    if (travelled < 0.001f) return;

    const Vec3 axis = cross(planeNormal, movement).normalized();
    // Arc length over radius is the angle in radians: 0.1 metres on a radius of 0.5 is 0.2, or
    // about 11.5 degrees, before the air or swim factor.
    const float turn = travelled * radiansToDegrees / sphereRadius * factor;
    Quat rotation = Quat::angleAxis(turn, axis) * sphereTransform->rotation();
    // Swings the model's up towards the roll axis, so that it comes to lie like an axle. At 45
    // degrees a metre, 0.1 metres allow 4.5 degrees; if it is 9 off, it goes half the way. An
    // offset of 0 takes the aligned branch and never divides.
    if (sphereAlignSpeed > 0) {
        const Vec3 up = rotation * Vec3::up;
        const float offBy = angle(up, axis);
        const Quat aligned = Quat::fromTo(up, axis) * rotation;
        const float reach = sphereAlignSpeed * travelled;
        rotation = reach >= offBy ? aligned : slerpUnclamped(rotation, aligned, reach / offBy);
    }
    sphereTransform->setRotation(rotation);
}

// Each physics step.

void sphereController::onPhysicsStep() {
    const float dt = Time::delta();
    // Taken before updateState, which may set the ground count itself, so this holds real ground
    // contacts only. inputJump reads it between steps.
    anyOnGround = groundContactCount > 0;
    // The up axis must be refreshed before gravityVector, which points gravity against it.
    upAxis = getCurrentNormal();
    const Vec3 gravity = gravityVector();
    updateState(dt);
    if (insideWater()) velocity = velocity * (1 - submergence * waterDrag * dt);
    adjustVelocity(dt);
    if (desiredJump) {
        // The request is used up even if jump finds nothing to push off from, so a press is not
        // kept for a later landing.
        desiredJump = false;
        jump(gravity);
    }
    applyGravity(gravity, dt);
    Rigidbody& body = *mainRigidbody;
    body.setVelocity(velocity);
    if ((isOnGround() || isClimbingActive()) && braking) {
        const Vec3 up = vehicleCameraTransform ? vehicleCameraTransform->up() : upAxis;
        const Vec3 now = body.velocity();
        // Braking fades out the motion across the up direction and keeps the motion along it. A
        // brakeForce of 5 with a step of 0.02 removes a tenth each step.
        body.setVelocity(lerp(now, up * dot(now, up), dt * settings.brakeForce));
    }
    // Comes after the brake, which still needs the contact counts, and ends the step with empty
    // counts for the next callbacks.
    clearState();
    currentSpeed = body.velocity().length();
}

void sphereController::updateState(float dt) {
    ++stepsSinceLastGrounded;
    ++stepsSinceLastJump;
    velocity = mainRigidbody->velocity();
    // The order sets the priority, and the first check that succeeds stops the rest. This matters
    // because the checks rewrite the counts, the normal and, in snapToGround, the velocity.
    if (checkClimbing() || checkSwimming() || isOnGround() || snapToGround() || checkSteepContacts()) {
        stepsSinceLastGrounded = 0;
        // In the step right after a jump the ball may still touch the ground; waiting one more
        // step keeps that contact from wiping the jump count.
        if (stepsSinceLastJump > 1) jumpPhase = 0;
        if (groundContactCount > 1) contactNormal = contactNormal.normalized();
    } else {
        contactNormal = upAxis;
    }
    // Only kinematic bodies, or those at least as heavy as the ball, carry it along; for others
    // the connection velocity stays at the zero set by clearState.
    if (!connectedBody || !(connectedBody->isKinematic() || connectedBody->mass() >= mainRigidbody->mass())) return;
    // Follows the point stored last step as the body moves, which includes the body's rotation:
    // 0.04 metres in 0.02 seconds is 2 metres a second. A body touched for the first time has no
    // stored point, so it adds nothing yet.
    if (connectedBody == previousConnectedBody && dt > 0)
        connectionVelocity =
            (connectedBody->transform().pointToWorld(connectionLocalPosition) - connectionWorldPosition) / dt;
    connectionWorldPosition = mainRigidbody->position();
    connectionLocalPosition = connectedBody->transform().pointToLocal(connectionWorldPosition);
}

bool sphereController::checkClimbing() {
    if (!isClimbingActive()) return false;
    if (climbContactCount > 1) {
        climbNormal = climbNormal.normalized();
        // Several walls of a crevice can average to a normal that looks like ground. Falling back
        // to the last single wall keeps the ball climbing.
        if (dot(upAxis, climbNormal) >= minGroundDotProduct) climbNormal = lastClimbNormal;
    }
    groundContactCount = 1;
    contactNormal = climbNormal;
    return true;
}

bool sphereController::checkSwimming() {
    if (!isSwimmingActive()) return false;
    groundContactCount = 0;
    contactNormal = upAxis;
    return true;
}

bool sphereController::snapToGround() {
    // Snapping is only for a ball that was grounded one step ago. The jump counter blocks it for
    // the two steps after a jump, or three after preventSnapToGround, since otherwise the ball
    // would be pulled straight back down.
    if (stepsSinceLastGrounded > 1 || stepsSinceLastJump <= 2 || insideWater()) return false;
    const float speed = velocity.length();
    if (speed > maxSnapSpeed) return false;
    const std::optional<RayHit> hit =
        Physics::castRay(mainRigidbody->position(), -upAxis, probeDistance, probeMask, Triggers::Ignore);
    if (!hit) return false;
    if (dot(upAxis, hit->normal) < groundLimitOf(hit->collider->object().layer())) return false;
    groundContactCount = 1;
    contactNormal = hit->normal;
    const float along = dot(velocity, hit->normal);
    // Only motion away from the surface is turned along it, at unchanged speed; a ball already
    // heading down is left alone.
    if (along > 0) velocity = (velocity - hit->normal * along).normalized() * speed;
    connectedBody = hit->body();
    return true;
}

bool sphereController::checkSteepContacts() {
    // Two or more steep contacts can together hold the ball, as in a V-shaped gap. If their
    // average points up enough, it counts as ground, so the ball can steer and jump out.
    if (steepContactCount <= 1) return false;
    steepNormal = steepNormal.normalized();
    if (dot(upAxis, steepNormal) < minGroundDotProduct) return false;
    steepContactCount = 0;
    groundContactCount = 1;
    contactNormal = steepNormal;
    return true;
}

void sphereController::adjustVelocity(float dt) {
    Vec3 xAxis;
    Vec3 zAxis;
    float speed;
    float acceleration;
    if (isClimbingActive()) {
        // On a wall, sideways input runs along it and forward input runs up it.
        xAxis = cross(contactNormal, upAxis);
        zAxis = upAxis;
        speed = usingBoost ? maxBoostClimbSpeed : maxClimbSpeed;
        acceleration = maxClimbAcceleration;
    } else {
        xAxis = rightAxis;
        zAxis = forwardAxis;
        speed = maxSpeed * boostInput;
        if (insideWater()) {
            // Blends from dry to swimming values: at submergence 0.25 and threshold 0.5, a speed
            // of 10 and a swim speed of 5 give 7.5.
            const float swim = std::min(1.0f, submergence / swimThreshold);
            const float base = isOnGround() ? maxAcceleration : maxAirAcceleration;
            speed = speed + swim * (maxSwimSpeed - speed);
            acceleration = base + swim * (maxSwimAcceleration - base);
        } else if (isOnGround()) {
            if (desiresClimbing) speed = usingBoost ? maxBoostClimbSpeed : maxClimbSpeed;
            acceleration = maxAcceleration;
        } else {
            acceleration = maxAirAcceleration;
        }
    }
    xAxis = projectOnPlane(xAxis, contactNormal).normalized();
    zAxis = projectOnPlane(zAxis, contactNormal).normalized();

    const Vec3 relative = velocity - connectionVelocity;
    Vec3 change{speed * moveInput.x - dot(relative, xAxis), 0, speed * moveInput.z - dot(relative, zAxis)};
    if (isSwimmingActive()) change.y = speed * moveInput.y - dot(relative, upAxis);
    // Both directions share one limit, so acceleration is the same whichever way the input points:
    // 10 at a step of 0.02 allows a change of 0.2.
    change = change.clampedLength(acceleration * dt);
    velocity = velocity + (xAxis * change.x + zAxis * change.z) * boostInput;
    if (isSwimmingActive()) velocity = velocity + upAxis * change.y;
}

void sphereController::jump(Vec3 gravity) {
    Vec3 direction;
    if (isOnGround()) {
        direction = contactNormal;
    } else if (isOnSteep()) {
        direction = steepNormal;
        jumpPhase = 0;
    } else if (maxAirJumps > 0 && jumpPhase <= maxAirJumps) {
        // Falling off an edge counts as the first jump, so with maxAirJumps at 1 the ball gets one
        // jump in the air, not two.
        if (jumpPhase == 0) jumpPhase = 1;
        direction = contactNormal;
    } else {
        return;
    }
    // Zero also makes isClimbingActive false at once, so applyGravity does not press the ball back
    // to the wall in this same step.
    stepsSinceLastJump = 0;
    ++jumpPhase;
    // The launch speed that reaches a height under constant gravity: a jumpPower of 2 at 9.81
    // gives about 6.3 metres a second.
    float jumpSpeed = std::sqrt(2 * gravity.length() * vehicleControllerSettings.jumpPower);
    if (insideWater()) jumpSpeed *= std::max(0.0f, 1 - submergence / swimThreshold);
    direction = (direction + upAxis).normalized();
    const float alignedSpeed = dot(velocity, direction);
    // Speed already held along the jump is subtracted, so repeated jumps do not add up; the floor
    // of 0 keeps a fast ball from being slowed.
    if (alignedSpeed > 0) jumpSpeed = std::max(jumpSpeed - alignedSpeed, 0.0f);
    velocity = velocity + direction * jumpSpeed;
}

void sphereController::applyGravity(Vec3 gravity, float dt) {
    if (isClimbingActive()) {
        // Presses the ball to the wall with a little less than the climbing acceleration, so
        // steering can still overcome the grip.
        velocity = velocity - contactNormal * (maxClimbAcceleration * 0.9f * dt);
    } else if (insideWater()) {
        velocity = velocity + gravity * ((1 - submergence * buoyancy) * dt);
    } else if (!isOnGround()) {
        velocity = velocity + gravity * dt;
    } else if (velocity.lengthSquared() < 0.01f) {
        // Resting on a slope, only the part of gravity into the ground acts: the ball does not creep down.
        velocity = velocity + contactNormal * (dot(gravity, contactNormal) * dt);
    } else if (desiresClimbing) {
        velocity = velocity + (gravity - contactNormal * (maxClimbAcceleration * 0.9f)) * dt;
    } else {
        velocity = velocity + gravity * dt;
    }
}

void sphereController::clearState() {
    // Values are saved before they are zeroed, since rollModel needs them until the next step.
    lastContactNormal = contactNormal;
    lastSteepNormal = steepNormal;
    lastConnectionVelocity = connectionVelocity;
    groundContactCount = steepContactCount = climbContactCount = 0;
    contactNormal = steepNormal = climbNormal = Vec3{};
    previousConnectedBody = connectedBody;
    connectedBody = nullptr;
    connectionVelocity = Vec3{};
    submergence = 0;
}

// Input and slots.

void sphereController::inputJump() {
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump || isSwimmingActive())
        return;
    // While climbing is asked for, a jump needs an actual hold on a wall; ground contact alone is
    // not enough.
    const bool allowed = desiresClimbing ? isClimbingActive() : anyOnGround;
    if (!allowed) return;
    setDesiresClimbingState(false);
    desiredJump = true;
}

void sphereController::inputHoldOrReleaseBrake(bool holdingButton) {
    if (driving && !usingGravityControl && isTurnedOn && isOnGround()) braking = holdingButton;
}

void sphereController::inputSetClimbState(bool state) {
    if (!driving || usingGravityControl || !isTurnedOn || !useClimbEnabled || isSwimmingActive()) return;
    setDesiresClimbingState(state);
    if (state && usingBoost && mainVehicleCameraController) {
        const vehicleControllerSettingsInfo& boost = vehicleControllerSettings;
        mainVehicleCameraController->usingBoost(false, boost.boostCameraShakeStateName, boost.useBoostCameraShake,
                                                boost.moveCameraAwayOnBoost);
    }
}

void sphereController::changeVehicleState() {
    vehicleController::changeVehicleState();
    setDesiresClimbingState(false);
}

void sphereController::useVehicleJumpPlatform(Vec3 direction) {
    // An impulse is divided by the body's mass, so multiplying by it first makes direction a plain
    // change of velocity, as in useJumpPlatformParable.
    mainRigidbody->addForce(direction * mainRigidbody->mass(), ForceMode::Impulse);
}

void sphereController::useJumpPlatformParable(Vec3 direction) {
    mainRigidbody->addForce(direction, ForceMode::VelocityChange);
}

void sphereController::setNewJumpPower(float newJumpPower) {
    vehicleControllerSettings.jumpPower = newJumpPower * 100;
}

void sphereController::setOriginalJumpPower() {
    vehicleControllerSettings.jumpPower = originalJumpPower;
}

}  // namespace Velmora
