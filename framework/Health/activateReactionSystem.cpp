/*
 * Makes one object play a custom action, a hit reaction or both, through the systems that its
 * playerComponentsManager holds. The action goes first and doesn't depend on the reaction; an
 * object without that component is left alone.
 */
#include "framework/Health/activateReactionSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/Health/damageHitReactionSystem.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

void activateReactionSystem::applyEffect(Ref<SceneObject> objectToAffect) {
    const Ref<playerComponentsManager> hub = objectToAffect->getComponent<playerComponentsManager>();
    if (!hub) return;

    if (activateCustomAction && hub->mainPlayerActionSystem)
        hub->mainPlayerActionSystem->activateCustomAction(customActionName);

    const Ref<damageHitReactionSystem> reactions = hub->mainDamageHitReactionSystem;
    if (!activateReaction || !reactions) return;

    if (!mainReactionTransform) mainReactionTransform = Ref(transform());
    if (!objectBlocked) objectBlocked = Ref(object());

    // The flag is saved before it is forced on and put back after the call, so a character whose
    // reactions were off has them off again once this hit is over.
    const bool wasActive = reactions->hitReactionActive;
    if (checkToActivateReactionSystemTemporally) reactions->hitReactionActive = true;
    const Vec3 position = mainReactionTransform->position();
    if (useCustomDamageReactionID)
        reactions->activateDamageReactionByID(damageToSendOnReaction, position, objectBlocked, damageReactionID);
    else
        reactions->checkReactionToTriggerExternally(damageToSendOnReaction, position, objectBlocked);
    if (checkToActivateReactionSystemTemporally) reactions->hitReactionActive = wasActive;
}

}  // namespace Velmora
