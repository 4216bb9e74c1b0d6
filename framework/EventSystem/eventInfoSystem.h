#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// An ordered list of callback lists, each after its delay: measured from a common start, or added up along the list.
class eventInfoSystem : public engine::Component {
public:
    struct eventInfo {
        float delayToActivate = 0;  ///< Game seconds.
        CallbackList<> eventToUse;
        bool useRemoteEvent = false;
        std::string remoteEventName;  ///< Fired on `mainRemoteEventSystem`.
        bool eventTriggered = false;
    };

    bool eventInfoEnabled = true;
    bool useDelayEnabled = true;
    List<eventInfo> eventInfoList;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    bool useAccumulativeDelay = false;
    bool eventInProcess = false;
    RoutineHandle eventInfoListCoroutine;

    /// Starts the list anew, stopping a run that is under way.
    void activateActionEventInfoList();
    void stopCheckActionEventInfoList();
    void setEventInfoEnabledState(bool state);
    void addNewEvent();
    void updateComponent();

private:
    void invoke(int index, bool remoteEventsAvailable);
    Routine runList();
};

}  // namespace Velmora
