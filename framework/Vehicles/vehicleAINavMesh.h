#pragma once

#include "framework/AI/AINavMesh.h"

namespace engine {
class Rigidbody;
}

namespace Velmora {

class inputActionManager;
class vehicleHUDManager;

/// Lets the computer drive a vehicle of any kind: it turns a destination into steering and throttle and writes them
/// into the vehicle's input actions as override values, which the vehicle's controller reads like a driver's stick.
/// It follows the navigation path of its base, or, in track mode, a target that a `WaypointProgressTracker` moves
/// round a circuit. It slows near the goal, when it spins or when the route turns, wanders a little, and swerves
/// for a second after touching another vehicle. Place it on the vehicle's controller object with an agent of its own.
class vehicleAINavMesh : public AINavMesh {
public:
    enum class BrakeCondition { NeverBrake = 0, TargetDirectionDifference = 1, TargetDistance = 2 };

    bool vehicleAIActive = true;  ///< Track mode runs only while set.
    bool useNavmeshActive = false;  ///< Track mode measures the goal by the navigation's move.
    bool autoBrakeOnRemoveTarget = false;
    float m_CautiousSpeedFactor = 0.05f;  ///< The share of `maxSpeed` at full caution.
    float m_CautiousMaxAngle = 50;  ///< Degrees of full caution.
    float m_CautiousMaxDistance = 100;  ///< Caution grows from here to the goal.
    float m_CautiousAngularVelocityFactor = 30;
    float m_SteerSensitivity = 0.05f;  ///< Steering for each degree to the aim.
    float m_AccelSensitivity = 0.04f;
    float m_BrakeSensitivity = 1;
    float m_LateralWanderDistance = 3;  ///< Metres either way.
    float m_LateralWanderSpeed = 0.1f;
    float m_AccelWanderAmount = 0.1f;
    float m_AccelWanderSpeed = 0.1f;
    BrakeCondition m_BrakeCondition = BrakeCondition::TargetDistance;
    bool m_StopWhenTargetReached = false;
    float m_ReachTargetThreshold = 2;
    float maxSpeed = 0;  ///< Miles an hour.
    Ref<inputActionManager> mainInputActionManager;
    Ref<engine::Rigidbody> m_Rigidbody;  ///< Its own when not set.
    Ref<Transform> m_Target;
    Ref<Transform> vehicleTransform;  ///< Its own when not set.
    Ref<vehicleHUDManager> mainVehicleHudManager;

    // Run-time state
    Vec2 currentInputValues;  ///< Steering and throttle last sent.
    bool driving = false;
    bool usingTrackActive = false;
    float m_RandomPerlin = 0;
    float m_AvoidOtherCarTime = 0;  ///< Game time until which it swerves.
    float m_AvoidOtherCarSlowdown = 1;
    float m_AvoidPathOffset = 0;
    float currentSpeed = 0;  ///< Miles an hour.
    Vec3 currentVelocity;
    float cautiousnessRequired = 0;
    float spinningAngle = 0;

    void updateAIControllerInputValues() override;
    void updateAICameraInputValues() override {}
    void removeTarget() override;

    void SetTarget(Ref<Transform> target);
    void setDrivingState(bool state) { driving = state; }
    void setUsingTrackActive(bool state) { usingTrackActive = state; }
    void setVehicleAIActiveState(bool state) { vehicleAIActive = state; }
    void setUsedByAIState(bool state);
    void enableOrDisableAIObject(bool state);

    static constexpr float metresPerSecondToMilesPerHour = 2.2369363f;
    static constexpr float avoidSeconds = 1;

protected:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onCollisionStay(const engine::Collision& collision) override;

private:
    float distanceCautiousness(float goalDistance) const;
    float spinCautiousness();
    float desiredSpeed() const;
    void drive(float speed);
    void sendInput(Vec2 axes, float footBrake, float handBrake);
    void measureSpeed();
    Transform& vehicle() { return vehicleTransform ? *vehicleTransform : transform(); }
};

}  // namespace Velmora
