/*
 * Hands the on or off state to the shared pause helper, together with this component's controller
 * and priority.
 */
#include "framework/Player/freezeCharacterState.h"

#include "framework/Others/VLM_Utils.h"

namespace Velmora {

void freezeCharacterState::activateStateAffected(bool state) {
    VLM_Utils::pauseOrResumeCharacter(state, mainPlayerController, pauseCharacterPriority);
}

}  // namespace Velmora
