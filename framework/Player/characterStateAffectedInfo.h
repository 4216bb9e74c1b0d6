#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// An effect that the world can put on a character by name, such as a slow-down or a freeze; the derived class
/// decides what it does. The character's `characterPropertiesSystem` lists it.
class characterStateAffectedInfo : public engine::Component {
public:
    bool stateEnabled = true;
    std::string stateAffectedName;
    bool stateAffectedActive = false;

    /// For a time, with an amount whose meaning is the state's; the base does nothing.
    virtual void activateStateAffected(float duration, float amount);
    /// On or off; the base does nothing.
    virtual void activateStateAffected(bool state);

    bool isStateAffectedActive() const { return stateAffectedActive; }
};

}  // namespace Velmora
