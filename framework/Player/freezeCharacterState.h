#pragma once

#include "framework/Player/characterStateAffectedInfo.h"

namespace Velmora {

/// Pauses the character's animation, movement and AI navigation while on. A pause of a higher priority already in
/// force is neither replaced nor lifted.
class freezeCharacterState : public characterStateAffectedInfo {
public:
    Ref<playerController> mainPlayerController;
    int pauseCharacterPriority = 2;

    void activateStateAffected(bool state) override;
    using characterStateAffectedInfo::activateStateAffected;
};

}  // namespace Velmora
