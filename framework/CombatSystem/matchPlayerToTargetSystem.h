#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Slides a character toward the best target around it as a melee blow starts, and turns it to face the target, so
/// that blows connect. The candidates are announced from outside: characters add and remove themselves by event.
class matchPlayerToTargetSystem : public engine::Component {
public:
    bool matchSystemEnabled = true;
    float matchSpeed = 10;  ///< Metres a second of the slide.
    float positionOffset = 0;  ///< Metres kept to the target when the caller gives none.
    bool ignoreCustomPositionOffset = false;  ///< Always keeps its own offset.
    bool useDistancePercentageAsOffset = false;
    float positionOffsetPercentage = 0;  ///< The own offset as a part of the distance.
    float minDistanceToMatchPosition = 0;  ///< Metres: the slide happens only for a target in this range.
    float maxDistanceToMatchPosition = 0;
    float minAngleToMatchRotation = 0;  ///< Degrees: the turn happens only for an angle in this range.
    float maxAngleToMatchRotation = 0;
    bool adjustRotationEvenIfNotMoved = false;  ///< Turns without a slide for a target in the range below.
    float minDistanceToMatchRotation = 0;
    float maxDistanceToMatchRotation = 0;
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;  ///< Pixels.
    bool useMoveInputAsDirectionToClosestTarget = false;  ///< With movement input, the target that way wins.
    bool addMainPlayerOnListForAI = false;
    bool showDebugPrint = false;
    bool movementActive = false;  ///< A slide runs.
    List<Ref<Transform>> charactersAround;  ///< The candidates.
    bool useEventsOnTargetsChange = false;
    CallbackList<> eventOnTargetsDetected;
    CallbackList<> eventOnTargetsRemoved;
    bool useEventOnFirstTargetDetected = false;
    CallbackList<> eventOnFirstTargetDetected;
    bool useEventOnLastTargetRemoved = false;
    CallbackList<> eventOnLastTargetRemoved;
    Ref<Transform> playerTransform;  ///< The character moved.
    Ref<Transform> debugTargetToMatchTransform;  ///< When set, always the target.
    Ref<engine::Camera> mainCamera;  ///< Taken from the player camera when unset.
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> mainPlayerController;
    Ref<playerInputManager> mainPlayerInputManager;
    Vec3 screenPoint;
    Vec3 characterPosition;
    Vec3 centerScreen;
    Vec3 currentPlayerPosition;
    bool matchPositionPaused = false;
    bool playerCheckInitialized = false;

    /// Chooses a target and slides to it, keeping that offset (0: the own).
    void activateMatchPosition(float customOffset);
    void activateMatchPosition(Ref<Transform> targetToUse, float customOffset);
    void stopMovement();
    void addCharacterAround(Ref<Transform> newCharacter);
    void removeCharacterAround(Ref<Transform> newCharacter);
    void findPlayerOnScene();
    void checkRemoveEmptyObjects();
    void setMatchPositionPausedState(bool state) { matchPositionPaused = state; }
    void setMatchSystemEnabledstate(bool state) { matchSystemEnabled = state; }
    void checkEventOnFirstTargetDetected();
    void checkEventsOnTargetsChange(bool state);
    void checkEventOnLastTargetRemoved();

private:
    Routine slideToTarget(Ref<Transform> target, float customOffset);
    Ref<Transform> chooseTarget();

    RoutineHandle movementCoroutine;
};

}  // namespace Velmora
