#pragma once

#include "framework/EventSystem/eventParameters.h"

namespace Velmora {

/// A trigger volume that, when the right object touches it (or when it is activated directly), calls a list of entries
/// at once or one after another: messages by method name, callback lists, the detected object passed on, remote events.
/// It activates once unless told to repeat.
class eventTriggerSystem : public engine::Component {
public:
    enum class triggerType { enter = 0, exit = 1, both = 2 };

    /// One entry of a list.
    struct eventInfo {
        std::string name;  ///< A label only.
        Ref<SceneObject> objectToCall;  ///< The target when `useSameObjectToCall` is off.
        List<std::string> functionNameList;  ///< Method names sent to the target.
        float secondsDelay = 0;
        bool useRandomDelay = false;
        Vec2 randomDelayRange;  ///< Seconds, both ends included.
        bool sendGameObject = false;
        Ref<SceneObject> objectToSend;  ///< The argument of every message of the entry.
        bool sendObjectDetected = false;
        std::string sendObjectDetectedFunction;
        bool sendObjectDetectedByEvent = false;
        eventParameters::eventToCallWithGameObject eventToSendObjectDetected;
        bool useEventFunction = false;
        CallbackList<> eventFunction;
        bool useBroadcastMessage = false;
        List<std::string> broadcastMessageStringList;
        bool useRemoteEvent = false;
        List<std::string> remoteEventNameList;  ///< Fired on the detected object.
    };

    List<eventInfo> eventList;
    List<eventInfo> enterEventList;  ///< For a trigger of both kinds, when something entered.
    List<eventInfo> exitEventList;  ///< For a trigger of both kinds, when something left.
    bool useSameFunctionInList = false;
    List<std::string> sameFunctionList;  ///< Sent by every entry instead of its own actions.
    bool useSameObjectToCall = false;
    bool callThisObject = false;
    Ref<SceneObject> sameObjectToCall;

    bool triggeredByButton = false;  ///< Contacts are ignored; only direct activation works.
    bool useObjectToTrigger = false;
    Ref<SceneObject> objectNeededToTrigger;
    bool useTagToTrigger = false;
    std::string tagNeededToTrigger;
    bool useTagList = false;
    List<std::string> tagList;
    bool justCallOnTrigger = false;  ///< Any contact that passes the layer filter activates.
    bool callFunctionEveryTimeTriggered = false;
    bool eventTriggered = false;

    bool dontUseDelay = false;
    bool useSameDelay = false;
    float generalDelay = 0;  ///< Seconds.
    bool useRandomDelay = false;
    Vec2 randomDelayRange;  ///< Seconds.
    triggerType triggerEventType = triggerType::enter;
    bool useLayerMask = false;
    LayerMask layerMask;

    bool coroutineActive = false;
    bool setParentToNull = false;
    Ref<SceneObject> objectDetected;
    bool triggerEventAtStart = false;
    bool isEnter = false;
    bool isExit = false;
    RoutineHandle eventCoroutine;
    Ref<SceneObject> currentObjectToCall;

    // Activation.
    void activateEvent();
    void activateEventIfObjectActiveSelf();
    /// Calls the chosen list now, whether or not the trigger has fired before.
    void activateEventAtOnce();
    void checkTriggerEventTypeByFunction();

    // Contacts.
    void checkTriggerEventEnterType(Ref<SceneObject> object);
    void checkTriggerEventExitType(Ref<SceneObject> object);
    void checkTriggerEventType(Ref<SceneObject> object, triggerType contact);
    void setObjectOnTriggerEnterExternally(Ref<SceneObject> newObject);

    // State.
    void resetEventTriggered();
    void setEventAsTriggered();
    void stopEventCoroutine();
    /// Nothing activates again until `resetEventTriggered`.
    void stopAllEventsAndDisableTriggerSystem();

    bool checkTag(Ref<SceneObject> object) const;
    Ref<SceneObject> getLastObjectDetected() const;
    Ref<SceneObject> getObjectToCall(Ref<SceneObject> defaultObjectToCall);
    void checkRemoteEventsOnObjectDetected(const eventInfo& entry, Ref<SceneObject> object);
    /// Adds an entry that sends `functionName` to `objectTocall`, for objects of that tag.
    void setSimpleFunctionByTag(const std::string& functionName, Ref<SceneObject> objectTocall, const std::string& tag);

    void addNewEvent();
    void InsertEventAtIndex(int index);
    void updateComponent();

protected:
    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    using EntryList = List<eventInfo> eventTriggerSystem::*;
    EntryList chosenList() const;
    /// Walks the list itself, since copies of its callback lists would lose the listeners added in code.
    void callList(EntryList entries);
    void callEntry(EntryList entries, int index);
    void sendToTarget(const std::string& functionName, const engine::Argument& argument, bool broadcast);
    float delayOf(const eventInfo& entry) const;
    Routine callListWithDelays();
    bool passesLayerFilter(const SceneObject& object) const;
};

}  // namespace Velmora
