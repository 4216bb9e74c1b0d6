/*
 * Reaches the character's properties through its components manager and activates the configured
 * state there, while a null object or one lacking either component, such as scenery, is passed
 * over without effect.
 */
#include "framework/Player/setCharacterAffectedState.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/characterPropertiesSystem.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

void setCharacterAffectedState::checkObjectDetected(Ref<SceneObject> detected) {
    if (!affectStateEnabled || !detected) return;
    const Ref<playerComponentsManager> hub = detected->getComponent<playerComponentsManager>();
    if (!hub) return;
    const Ref<characterPropertiesSystem> properties = hub->getCharacterPropertiesSystem();
    if (properties) properties->activateStateAffected(characterStateAffectedName, stateDuration, stateAmount);
}

}  // namespace Velmora
