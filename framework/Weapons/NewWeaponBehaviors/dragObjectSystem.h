#pragma once

#include "engine/Scene/Routine.h"
#include "framework/Framework.h"

namespace engine {
class Rigidbody;
}

namespace Velmora {

/// A heavy object that a character drags across the ground with both hands: on taking hold it slides and turns in
/// front of the character to the nearest quarter turn, then follows the character every physics step. A probe ahead
/// of it along the movement input reports obstacles.
class dragObjectSystem : public engine::Component {
public:
    // Settings.
    float distanceToPlayer = 0;  ///< In front of the character.
    float checkObstacleRaycastDistance = 0;  ///< How far ahead of the object the probe goes.
    float dragObjectSpeed = 36;  ///< The part moved each step is this times the step, at most all of it.
    float minDistanceToDropObject = 1;  ///< The character is far from the object from this distance on.
    float adjustObjectPositionSpeed = 5;  ///< Scales the approach.
    bool showDebugPrint = false;
    CallbackList<> eventOnFarFromObject;  ///< Every step while the character is far.
    Ref<engine::Rigidbody> mainRigidbody;
    Ref<Transform> mainTransform;  ///< What moves; this object's when unset at the grab.
    Ref<Transform> playerDragPosition;  ///< Placed at the character when the approach ends.
    Ref<Transform> rightIKHandPosition;
    Ref<Transform> leftIKHandPosition;
    Ref<engine::Collider> obstacleTrigger;

    // State.
    bool objectGrabbed = false;
    bool adjustingObjectPosition = false;
    bool obstacleFound = false;
    float playerDistance = 0;
    float extraAngle = 0;  ///< The quarter turns between the character's facing and the object's.
    Ref<Transform> currentPlayerTransform;
    Ref<playerInputManager> playerInput;
    Vec3 objectPosition;
    Vec3 objectDirection;
    Vec3 currentPoint;  ///< The hold point.
    Vec3 rigidbodyPosition;
    float objectXPosition = 0;
    float objectZPosition = 0;
    Quat objectRotation;  ///< The approach's target.

    void onPhysicsStep() override;

    void setCurrentPlayer(Ref<SceneObject> player);
    void grabObject();
    void dropObject();
    void setObstacleFoundState(bool state);
    void translateObjectToGrabPosition();
    void stopTranslateObjectToGrabPosition();
    void stopUpdateCoroutine();

    /// The snapped quarter turn of a signed angle in degrees, with the angle's sign (zero counts as negative).
    static float snapToQuarterTurn(float signedAngle);

private:
    Routine translateObjectToGrab();
    void computeHoldPoint();

    engine::RoutineHandle approachRoutine;
    bool updateActive = false;  ///< The per-step drag runs.
};

}  // namespace Velmora
