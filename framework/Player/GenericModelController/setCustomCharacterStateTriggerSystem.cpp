/*
 * Passes a change of body on to the character's manager, which is reached through its components
 * hub; a character without the hub or the manager is left as it is.
 */
#include "framework/Player/GenericModelController/setCustomCharacterStateTriggerSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/GenericModelController/customCharacterControllerManager.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

void setCustomCharacterStateTriggerSystem::checkCustomCharacterToActivate(Ref<SceneObject> character) {
    if (!triggerEnabled || !character) return;
    const Ref<playerComponentsManager> hub = character->getComponent<playerComponentsManager>();
    if (!hub) return;
    const Ref<customCharacterControllerManager> manager = hub->getCustomCharacterControllerManager();
    if (!manager) return;

    // Leaving is requested only while an alternative body is active; entering has no such check
    // here.
    if (!setRegularCharacter)
        manager->setCustomCharacterControllerState(customCharacterNameToConfigure);
    else if (manager->isCustomCharacterControllerActive())
        manager->disableCustomCharacterControllerState();
}

}  // namespace Velmora
