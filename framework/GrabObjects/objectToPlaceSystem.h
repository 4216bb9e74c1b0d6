#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// An object of a named kind that a socket accepts; grabbing it out of its socket takes it away from there.
class objectToPlaceSystem : public engine::Component {
public:
    std::string objectName;  ///< The kind that sockets accept.
    bool objectToPlacedEnabled = true;  ///< It takes part in placing at all.
    bool objectPlaced = false;  ///< It sits in a socket.
    bool objectInGrabbedState = false;  ///< A character holds it.

    const std::string& getObjectName() const { return objectName; }
    bool isObjectInGrabbedState() const { return objectInGrabbedState; }
    void setObjectToPlacedEnabledState(bool state) { objectToPlacedEnabled = state; }
    /// Held or let go by a grabber; a placed object taken in hand leaves its socket.
    void setObjectInGrabbedState(bool state);
};

}  // namespace Velmora
