#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class putObjectSystem;

/// An object of a named kind that a socket accepts; grabbing it out of its socket takes it away from there.
class objectToPlaceSystem : public engine::Component {
public:
    bool objectToPlacedEnabled = true;  ///< It can be placed, and reports its grabs.
    bool objectCanCallPlacedEvent = true;  ///< Its socket may play the placed sound and raise the placed event.
    bool objectCanCallRemovedEvent = true;  ///< The same for the removed sound and event.
    std::string objectName;  ///< The kind that sockets compare.
    Ref<putObjectSystem> currentPutObjectSystem;  ///< The socket that holds it.
    bool objectInGrabbedState = false;  ///< A character holds it.
    bool objectPlaced = false;  ///< It sits in a socket.

    const std::string& getObjectName() const { return objectName; }
    void assignPutObjectSystem(Ref<putObjectSystem> socket) { currentPutObjectSystem = socket; }
    void setObjectPlaceState(bool state) { objectPlaced = state; }
    /// Held or let go by a grabber; a placed object taken in hand leaves its socket.
    void setObjectInGrabbedState(bool state);
    bool isObjectInGrabbedState() const { return objectInGrabbedState; }
    void setObjectToPlacedEnabledState(bool state) { objectToPlacedEnabled = state; }
    bool canObjectCanCallPlacedEvent() const { return objectCanCallPlacedEvent; }
    bool canObjectCanCallRemovedEvent() const { return objectCanCallRemovedEvent; }
};

}  // namespace Velmora
