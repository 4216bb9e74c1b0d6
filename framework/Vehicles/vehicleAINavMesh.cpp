/*
 * Turns a target point into steering and throttle and sends them as override input for the
 * vehicle. Track mode works in the physics step on a target set from outside; navigation mode
 * works in updateAIControllerInputValues and places the target itself from the path corners. Both
 * measure the speed first, derive a caution between 0 and 1, and end in the same drive law. A
 * collision leaves a timed swerve in shared fields that drive reads later.
 */
#include "framework/Vehicles/vehicleAINavMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float radiansToDegrees = 57.29578f;

}  // namespace

void vehicleAINavMesh::onCreate() {
    // A random place in the noise, so that several vehicles do not wander in step.
    m_RandomPerlin = Random::value() * 100;
    if (!m_Rigidbody) m_Rigidbody = object().getComponent<Rigidbody>();
    if (!vehicleTransform) vehicleTransform = Ref(transform());
}

void vehicleAINavMesh::onStart() {
    AINavMesh::onStart();
    if (object().active() && mainVehicleHudManager) mainVehicleHudManager->setUsedByAIState(true);
}

void vehicleAINavMesh::removeTarget() {
    setTarget(nullptr);
    if (autoBrakeOnRemoveTarget && mainVehicleHudManager) mainVehicleHudManager->activateAutoBrakeOnGetOff();
}

void vehicleAINavMesh::SetTarget(Ref<Transform> target) {
    m_Target = target;
    driving = true;
}

void vehicleAINavMesh::setUsedByAIState(bool state) {
    if (mainVehicleHudManager) mainVehicleHudManager->setUsedByAIState(state);
}

void vehicleAINavMesh::enableOrDisableAIObject(bool state) {
    const bool active = object().active();
    if (state && !active) {
        object().setActive(true);
        pauseAI(false);
        setUsedByAIState(true);
    } else if (!state && active) {
        pauseAI(true);
        object().setActive(false);
        setUsedByAIState(false);
        if (mainInputActionManager) mainInputActionManager->overrideInputValues(Vec2{}, -1, 1, false);
    }
}

// The law that both modes share.

float vehicleAINavMesh::distanceCautiousness(float goalDistance) const {
    // Caution rises in a straight line as the goal nears: with a maximum of 100, a distance of 100
    // gives 0, 25 gives 0.75 and 0 gives 1. A maximum of zero turns it off and avoids the
    // division.
    if (m_CautiousMaxDistance == 0) return 0;
    return clamp01((goalDistance - m_CautiousMaxDistance) / (0 - m_CautiousMaxDistance));
}

float vehicleAINavMesh::spinCautiousness() {
    spinningAngle = m_Rigidbody->angularVelocity().length() * m_CautiousAngularVelocityFactor;
    return m_CautiousMaxAngle == 0 ? 0.0f : clamp01(spinningAngle / m_CautiousMaxAngle);
}

float vehicleAINavMesh::desiredSpeed() const {
    return maxSpeed + cautiousnessRequired * (maxSpeed * m_CautiousSpeedFactor - maxSpeed);
}

// Needs a target that is not null and a currentSpeed just taken by measureSpeed. The speed passed
// in is in miles an hour, like currentSpeed.
void vehicleAINavMesh::drive(float speed) {
    const float now = Time::now();
    Vec3 aim = m_Target->position();
    const Vec3 right = m_Target->right();
    if (now < m_AvoidOtherCarTime) {
        speed *= m_AvoidOtherCarSlowdown;
        aim = aim + right * m_AvoidPathOffset;
    } else {
        aim =
            aim + right * ((perlinNoise(now * m_LateralWanderSpeed, m_RandomPerlin) * 2 - 1) * m_LateralWanderDistance);
    }
    // Braking and accelerating have their own gains. At 0.04 full throttle needs a shortfall of 25
    // miles an hour, while at 1 an excess of one mile an hour already gives the full -1.
    const float sensitivity = speed < currentSpeed ? m_BrakeSensitivity : m_AccelSensitivity;
    const float wander =
        (1 - m_AccelWanderAmount) + perlinNoise(now * m_AccelWanderSpeed, m_RandomPerlin) * m_AccelWanderAmount;
    const float throttle = std::clamp((speed - currentSpeed) * sensitivity, -1.0f, 1.0f) * wander;
    const Vec3 local = vehicle().pointToLocal(aim);
    // The angle to the aim is zero straight ahead and positive to the right. At a sensitivity of
    // 0.05, 10 degrees give half steering and 20 or more give full lock.
    const float steer = std::clamp(std::atan2(local.x, local.z) * radiansToDegrees * m_SteerSensitivity, -1.0f, 1.0f);
    currentInputValues = {steer, throttle};
    sendInput(currentInputValues, throttle, 0);

    // With driving cleared, the next track step sends the stop input until SetTarget or
    // setDrivingState sets it again.
    if (m_StopWhenTargetReached && local.length() < m_ReachTargetThreshold) driving = false;
}

void vehicleAINavMesh::sendInput(Vec2 axes, float footBrake, float handBrake) {
    if (mainInputActionManager) mainInputActionManager->overrideInputValues(axes, footBrake, handBrake, true);
}

void vehicleAINavMesh::measureSpeed() {
    currentVelocity = m_Rigidbody->velocity();
    currentSpeed = currentVelocity.length() * metresPerSecondToMilesPerHour;
}

// Track mode, every physics step.

void vehicleAINavMesh::onPhysicsStep() {
    if (!vehicleAIActive || !usingTrackActive) return;
    measureSpeed();
    if (!m_Target || !driving) {
        sendInput(Vec2{}, -1, 1);
        return;
    }
    // Below a tenth of maxSpeed the velocity is too small to give a steady direction, so the
    // vehicle's forward stands in for it.
    const Vec3 travel = currentVelocity.length() > maxSpeed * 0.1f ? currentVelocity : vehicle().forward();
    float speed = maxSpeed;
    switch (m_BrakeCondition) {
        case BrakeCondition::TargetDistance: {
            const Vec3 move = AIMoveInput.moveInput;
            const float goal = useNavmeshActive ? Vec3{move.x, 0, move.z}.length()
                                                : distance(vehicle().position(), m_Target->position());
            cautiousnessRequired = std::max(distanceCautiousness(goal), spinCautiousness());
            speed = desiredSpeed();
            break;
        }
        case BrakeCondition::TargetDirectionDifference: {
            const float turn = angle(m_Target->forward(), travel);
            // Called for its side effect: it refreshes spinningAngle, which the next statement
            // compares with the turn.
            spinCautiousness();
            cautiousnessRequired =
                m_CautiousMaxAngle == 0 ? 0.0f : clamp01(std::max(turn, spinningAngle) / m_CautiousMaxAngle);
            speed = desiredSpeed();
            break;
        }
        case BrakeCondition::NeverBrake: break;
    }
    drive(speed);
}

// Navigation mode, at the end of the base's step each frame.

void vehicleAINavMesh::updateAIControllerInputValues() {
    if (usingTrackActive) return;
    if (!isFollowingTarget()) {
        sendInput(Vec2{}, -1, 1);
        return;
    }
    measureSpeed();
    const Vec3 move{AIMoveInput.moveInput.x, 0, AIMoveInput.moveInput.z};
    // The goal distance is the length of the move, as the drive law has always had it: tune the caution in content.
    cautiousnessRequired = std::max(distanceCautiousness(move.length()), spinCautiousness());

    // The drive law aims at a transform, so navigation mode makes one the first time and moves it
    // from then on.
    if (!m_Target) m_Target = Ref(SceneObject::create("Vehicle AI Target").transform());
    if (pathCorners.count() >= 2)
        m_Target->setPosition(pathCorners[1]);
    else if (pathCorners.count() == 1)
        m_Target->setPosition(pathCorners[0]);
    else
        m_Target->setPosition(currentTarget ? currentTarget->position() : vehicle().position());
    // A zero move has no direction to look along, so the target keeps its last rotation.
    if (move != Vec3{}) m_Target->setRotation(Quat::lookRotation(move));

    drive(desiredSpeed());
    if (mainVehicleHudManager) setOnGroundState(mainVehicleHudManager->isVehicleOnGround());
}

// Touching another vehicle.

void vehicleAINavMesh::onCollisionStay(const Collision& collision) {
    // Each step of contact renews the time, so the swerve lasts until avoidSeconds after the last
    // touch.
    const Ref<SceneObject> other = applyDamage::getVehicle(Ref(collision.object()));
    if (!other) return;
    m_AvoidOtherCarTime = Time::now() + avoidSeconds;
    const Vec3 toOther = other->transform().position() - vehicle().position();
    // The vehicle that has the other in front of it halves its speed and the one ahead keeps its
    // own, which lets the two draw apart.
    m_AvoidOtherCarSlowdown = angle(vehicle().forward(), toOther) < 90 ? 0.5f : 1.0f;
    const Vec3 local = vehicle().pointToLocal(other->transform().position());
    // An other vehicle on the right gives a negative offset, which moves the aim to the left of
    // the target, and the reverse.
    m_AvoidPathOffset = std::atan2(local.x, local.z) >= 0 ? -m_LateralWanderDistance : m_LateralWanderDistance;
}
}  // namespace Velmora
