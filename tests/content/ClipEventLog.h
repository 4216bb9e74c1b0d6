#pragma once

#include "engine/Scene/Component.h"

/// Writes down the clip events that the player's code waits for.
class ClipEventLog : public engine::Component {
public:
    std::string heard;

    void StartJumping() { heard += "jump "; }
    void FinishedJumping() { heard += "landed "; }
    void StartChangingWeapon() { heard += "change "; }
    void UnequipEvent() { heard += "unequip "; }
    void FinishChangingWeapon() { heard += "changed "; }
    void FinishedReloading() { heard += "reloaded "; }
    void GrenadeStartFlying() { heard += "fly "; }
    void GrenadeThrown() { heard += "thrown "; }
};
