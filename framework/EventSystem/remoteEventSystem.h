#pragma once

#include "framework/EventSystem/eventParameters.h"

namespace Velmora {

/// Named entry points on a character or prop. Whoever holds the object fires an event by its name, with no argument or
/// with one, and the authored lists of the first enabled entry of that name decide what happens.
class remoteEventSystem : public engine::Component {
public:
    /// One named event.
    struct eventInfo {
        std::string Name;  ///< Exact and case-sensitive.
        bool eventEnabled = true;  ///< A disabled entry is invisible to the fire operations.
        bool disableEventAfterActivation = false;  ///< Fires once, until it is enabled again.
        bool useRegularEvent = true;
        CallbackList<> eventToActive;
        bool useAmountOnEvent = false;
        eventParameters::eventToCallWithAmount eventToActiveAmount;
        bool useBoolOnEvent = false;
        eventParameters::eventToCallWithBool eventToActiveBool;
        bool useGameObjectOnEvent = false;
        eventParameters::eventToCallWithGameObject eventToActiveGameObject;
        bool useTransformOnEvent = false;
        eventParameters::eventToCallWithTransform eventToActiveTransform;
    };

    bool remoteEventsEnabled = true;  ///< The switch of every fire operation.
    bool activateRemoteEventsOnStart = false;
    List<std::string> remoteEventsOnStartList;  ///< Fired at the end of the first frame, in order.
    List<eventInfo> eventInfoList;
    bool showDebugPrint = false;

    void callRemoteEvent(const std::string& eventName);
    void callRemoteEventWithAmount(const std::string& eventName, float amount);
    void callRemoteEventWithBool(const std::string& eventName, bool state);
    void callRemoteEventWithGameObject(const std::string& eventName, Ref<SceneObject> objectToSend);
    void callRemoteEventWithTransform(const std::string& eventName, Ref<Transform> transformToSend);
    void callRemoveEvent(const std::string& eventName);

    /// These reach disabled entries, and work while the component is switched off.
    void setEnabledEventState(const std::string& eventName);
    void setDisabledEventState(const std::string& eventName);
    void setEnabledOrDisabledEventState(bool state, const std::string& eventName);
    void setEnabledEventStateFromEditor(const std::string& eventName);
    void setDisabledEventStateFromEditor(const std::string& eventName);

    /// The entry last looked at: after a search without a match, the last of the list. Null before any search.
    const eventInfo* currentEventInfo() const;

    // The lookups, shared with the animator's event list.
    /// The index of the first enabled entry with that name, or -1; `examined` is the last index looked at.
    static int findEnabledEvent(const List<eventInfo>& events, const std::string& eventName, int& examined);
    static void setEventStateByName(List<eventInfo>& events, const std::string& eventName, bool state);
    /// The plain fire: the entry's plain list, then its self-disabling. The name is logged before or after.
    static void firePlain(List<eventInfo>& events, int index, std::string eventName, bool logBefore,
                          bool showDebugPrint);

protected:
    void onStart() override;

private:
    Routine fireStartEventsAtEndOfFrame();
    template <class Fire>
    void fireTyped(const std::string& eventName, Fire fire);

    int currentEventIndex = -1;
};

}  // namespace Velmora
