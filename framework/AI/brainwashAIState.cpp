/*
 * Holds the settings for turning one character and passes them in a single call to VLM_Utils,
 * which does the work. Without a character, activation does nothing.
 */
#include "framework/AI/brainwashAIState.h"

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

void brainwashAIState::activateState() {
    if (!currentCharacter) return;
    VLM_Utils::activateBrainWashOnCharacter(currentCharacter, factionToConfigure, newTag, setNewName, newName,
                                            AIIsFriend, followPartnerOnTriggerEnabled, setPlayerAsPartner, newPartner,
                                            useRemoteEvents, remoteEventNameList);
}

void brainwashAIState::setNewPartner(Ref<SceneObject> partner) {
    // Only stores the partner; it takes effect at the next activateState.
    newPartner = partner;
}

}  // namespace Velmora
