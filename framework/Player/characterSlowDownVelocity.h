#pragma once

#include "framework/Player/characterStateAffectedInfo.h"

namespace Velmora {

/// Slows an AI-driven character's animation and movement down for a time; a very small amount stops it.
class characterSlowDownVelocity : public characterStateAffectedInfo {
public:
    bool animationSpeedCanBeChanged = true;
    Ref<playerController> mainPlayerController;

    /// `amount` is the animation speed multiplier for `duration` seconds.
    void activateStateAffected(float duration, float amount) override;
    using characterStateAffectedInfo::activateStateAffected;
};

}  // namespace Velmora
