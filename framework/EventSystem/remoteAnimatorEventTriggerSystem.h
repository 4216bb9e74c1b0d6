/*
 * Declares a component with its own list of remoteEventSystem entries, fired by name without an
 * argument.
 */
#pragma once

#include "framework/EventSystem/remoteEventSystem.h"

namespace Velmora {

/// Named events on an animated object, fired from its animation states.
class remoteAnimatorEventTriggerSystem : public engine::Component {
public:
    // Gates callRemoteEvent alone; the state setters work while it is false.
    bool remoteEventsEnabled = true;
    bool showDebugPrint = false;
    List<remoteEventSystem::eventInfo> eventInfoList;

    void callRemoteEvent(const std::string& eventName);
    void setEnabledEventState(const std::string& eventName);
    void setDisabledEventState(const std::string& eventName);
    void setEnabledOrDisabledEventState(bool state, const std::string& eventName);

    const remoteEventSystem::eventInfo* currentEventInfo() const;

private:
    // Written by each lookup, matched or not, unless the list is empty.
    int currentEventIndex = -1;
};

}  // namespace Velmora
