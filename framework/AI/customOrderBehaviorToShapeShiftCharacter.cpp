/*
 * Passes the order on to the friend's body manager, reached through its components; a friend
 * without either is left as it is.
 */
#include "framework/AI/customOrderBehaviorToShapeShiftCharacter.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/GenericModelController/customCharacterControllerManager.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

void customOrderBehaviorToShapeShiftCharacter::activateOrder(Ref<Transform> character) {
    if (!changeEnabled || !character) return;
    const Ref<playerComponentsManager> components = character->getComponent<playerComponentsManager>();
    const Ref<customCharacterControllerManager> bodies =
        components ? components->mainCustomCharacterControllerManager : nullptr;
    if (!bodies) return;
    // The name goes on unchecked, even when empty.
    if (!setRegularCharacter) {
        bodies->setCustomCharacterControllerState(customCharacterNameToConfigure);
        return;
    }
    // A friend already in its regular body has nothing to switch off, so the order then does
    // nothing.
    if (bodies->customCharacterControllerActive) bodies->disableCustomCharacterControllerState();
}

}  // namespace Velmora
