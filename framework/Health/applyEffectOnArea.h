#pragma once

#include "framework/EventSystem/eventParameters.h"

namespace engine {
class Collider;
}

namespace Velmora {

class playerStatsSystem;

/// An area that acts on whatever enters it, found by its trigger or by an overlap sphere: once on entry, or again and
/// again at a rate to everything inside, and it may add to or take from named stats of the characters inside. This
/// base raises an event with each object; the damage, heal, dissolve and reaction areas do more.
class applyEffectOnArea : public engine::Component {
public:
    /// A change of a named stat of every detected character at each application.
    struct statInfo {
        std::string Name;
        float amountToAdd = 0;
    };

    // The area.
    bool effectEnabled = true;  ///< Off: switching the area on or off does nothing.
    bool effectActive = false;
    bool useEffectRate = false;  ///< Apply to everything inside every `effectRate` seconds; off: once on entry.
    float effectRate = 0;  ///< Seconds.
    float effectAmount = 0;
    bool disableEffectAreaTriggerOnDisableArea = true;  ///< Switching off also switches `mainCollider` off.
    bool applyValueAtOnce = false;  ///< The target's whole current (damage) or maximum (heal) health.
    float areaEffectDuration = 0;  ///< Seconds that a switch-on with duration lasts.
    bool activateAreaEffectAtStart = false;
    bool applyEffectOnExit = false;

    // Detection.
    bool useColliderTriggerForDetection = true;
    bool useOverlapSphereForDetection = false;
    float overlapSphereRadius = 0;
    Ref<Transform> overlapCenterPosition;  ///< The area's own transform when none is set.
    bool useOverlapOnUpdate = false;  ///< Every frame, rather than once when switched on.
    bool checkIfObjectHasRigidbody = true;  ///< What is neither character nor vehicle needs a body.
    LayerMask layerToAffect;
    List<std::string> tagToAffectList;  ///< Accepted besides the layers.
    bool useObjectsToIgnoreList = false;
    List<Ref<SceneObject>> objectsToIgnoreList;
    bool showDebugPrint = false;
    List<Ref<SceneObject>> detectedObjectList;  ///< Characters and vehicles by their root object.
    List<Ref<playerStatsSystem>> playerStatsSystemList;

    // What else happens.
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> removeEventNameList;  ///< Fired in order on each object newly detected.
    List<statInfo> statInfoList;
    CallbackList<> eventOnEffectActive;
    CallbackList<> eventOnEffectDeactivate;
    bool sendObjectsDetectedOnEvent = false;
    eventParameters::eventToCallWithGameObject eventToSendObjectsDetected;
    Ref<engine::Collider> mainCollider;

    // While it runs.
    bool objectsInside = false;
    float lastTime = 0;
    float valueToAdd = 0;  ///< Of the application in progress.
    Ref<SceneObject> currentObject;

    void setEffectActiveState(bool state);
    void toggleEffectActive() { setEffectActiveState(!effectActive); }
    /// On now, and off after `areaEffectDuration`; a running duration starts again.
    void setEffectActiveStateWithDuration();
    /// Runs the entry rule for the object's collider, when the trigger is what detects.
    void setObjectToCheckManually(Ref<SceneObject> objectToCheck);
    void removeDetectedObject(Ref<SceneObject> objectToRemove);

    virtual void applyEffect(Ref<SceneObject> objectToAffect);
    virtual void checkApplyEffectOnExit(Ref<SceneObject> /*objectToAffect*/) {}

protected:
    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void checkOverlap();
    void checkObjectDetected(engine::Collider& collider);
    void addDetectedObject(Ref<SceneObject> detected, Ref<remoteEventSystem> events);
    void applyEffectToDetectedObjects();
    void applyStats();
    Routine switchOffAfterDuration();

    RoutineHandle durationCoroutine;
};

}  // namespace Velmora
