/*
 * The order's target is the friend itself, and the registry decides whether the button shows.
 */
#include "framework/AI/customOrderBehaviorToSwitchCharacter.h"

#include "engine/Scene/Scene.h"
#include "framework/GameManager/playerCharactersManager.h"

namespace Velmora {

using namespace engine;

Ref<Transform> customOrderBehaviorToSwitchCharacter::getCustomTarget(Ref<Transform> character, Ref<Transform>) {
    return character;
}

bool customOrderBehaviorToSwitchCharacter::checkConditionToShowOrderButton(Ref<Transform> character) {
    // Without a registry set here the button stays hidden, since nothing in this class looks one
    // up.
    if (!character || !mainPlayerCharactersManager) return false;
    return mainPlayerCharactersManager->isCharacterInList(Ref(character->object()));
}

}  // namespace Velmora
