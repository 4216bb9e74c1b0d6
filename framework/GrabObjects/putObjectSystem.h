#pragma once

#include <string>

#include "engine/Scene/Routine.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace Velmora {

class objectToPlaceSystem;

/// A socket in the world: an object of the right kind that enters its trigger is taken from the hands, slid onto the
/// place point and reported placed; taking it away again reports it removed. A socket can wait for the object to be
/// turned and brought within limits, for other sockets to be filled first, and can lock or destroy what it holds.
class putObjectSystem : public engine::Component {
public:
    // What it accepts.
    bool putObjectSystemEnabled = true;
    bool useCertainObjectToPlace = false;  ///< Only this object, or colliders below it.
    Ref<SceneObject> certainObjectToPlace;
    std::string objectNameToPlace;  ///< The kind accepted, exactly as written.
    bool useObjectNameListToPlace = false;  ///< Any kind of the list instead.
    List<std::string> objectNameListToPlace;

    // Placing.
    Ref<Transform> placeToPutObject;  ///< The placed object becomes its child.
    float placeObjectPositionSpeed = 0;  ///< Of the slide onto the place point, metres a second.
    bool useRotationLimit = false;  ///< The object must be turned within these angles first.
    float maxUpRotationAngle = 30;  ///< Degrees.
    float maxForwardRotationAngle = 30;  ///< Degrees.
    bool usePositionLimit = false;
    float maxPositionDistance = 0;  ///< Metres from the socket.
    bool needsOtherObjectPlacedBefore = false;  ///< Accepts only when the counter equals the number below.
    int numberOfObjectsToPlaceBefore = 0;
    int currentNumberObjectsPlaced = 0;  ///< Raised and lowered by other sockets' events.
    bool disableObjectOnceIsPlaced = false;  ///< A placed object can no longer be placed or carried.
    bool waitToObjectPlacedToCallEvent = false;  ///< The placed event comes when the slide ends.
    bool useLimitToCheckIfObjectRemoved = false;  ///< A grabbed placed object is removed only this far away.
    float minDistanceToRemoveObject = 0;
    float minWaitToPutSameObjectAgain = 0.7f;  ///< Seconds before the object just taken out is accepted again.
    bool updateTriggerStateAfterWait = false;  ///< After that wait, an object still inside is seen again.
    bool destroyObjectOncePlaced = false;  ///< Once the slide has ended.

    // Events and sounds.
    CallbackList<> objectPlacedEvent;
    CallbackList<> objectRemovedEvent;
    bool useSoundEffectOnObjectPlaced = false;
    Shared<engine::AudioClip> soundEffectOnObjectPlaced;
    Audio::AudioElement onObjectPlacedAudioElement;
    bool useSoundEffectOnObjectRemoved = false;
    Shared<engine::AudioClip> soundEffectOnObjectRemoved;
    Audio::AudioElement onObjectRemovedAudioElement;
    Ref<engine::AudioSource> mainAudioSource;
    Ref<engine::Collider> mainTrigger;  ///< This object's own collider when unset.

    // Runtime state.
    Ref<SceneObject> currentObjectPlaced;  ///< Inside, or placed.
    Ref<objectToPlaceSystem> currentObjectToPlaceSystem;
    bool objectInsideTrigger = false;
    bool objectPlaced = false;
    bool objectAdjustedToPlacePosition = false;  ///< The slide has ended.
    bool checkingIfObjectIsRemoved = false;
    bool objectInCorrectRotation = false;
    bool objectInCorrectPosition = false;
    Ref<SceneObject> lastObjectPlaced;
    float lastTimeObjectRemoved = 0;
    bool cancelPlaceObjectActive = false;  ///< A placement was refused during this trigger entry.

    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void checkTriggerInfo(bool isEnter, Ref<SceneObject> object);
    void removePlacedObject();
    void removeObject();
    void destroyCurrentObjectPlaced();
    void dropCurrentObjectPlaced(bool reactivateObjectToUseOnPlaceSystem);
    void disableObjectPlacedFromGrab();
    void increaseNumberObjectsPlaced();
    void decreaseNumberObjectsPlaced();
    void resetNumberObjectsPlaced();
    void pausePutObject();
    void resetPlacedObjectValues();
    void stopMoveObjectToPlaceCoroutine();
    void stopPausePutObjectCoroutine();
    void checkIfCanBePlaced(bool objectPlacedPreviously);
    /// The object when the socket accepts it, else none.
    Ref<SceneObject> canBeDragged(Ref<SceneObject> object);

private:
    Routine placeObjectIntoPosition(bool objectPlacedPreviously);
    Routine pausePutObjectLater();
    void playSound(bool placed);
    void checkObjectLimits();

    engine::RoutineHandle moveObjectRoutine;
    engine::RoutineHandle pauseRoutine;
};

}  // namespace Velmora
