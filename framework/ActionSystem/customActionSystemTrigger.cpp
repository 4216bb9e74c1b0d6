/*
 * Turns the enter or exit call of a zone into the start or stop of one named custom action on the
 * character passed in. Both calls meet in activateCustomAction, which tests the facing first and
 * then reaches the character's playerActionSystem through its playerComponentsManager, returning
 * without effect when either is absent.
 */
#include "framework/ActionSystem/customActionSystemTrigger.h"

#include <cmath>

#include "engine/Scene/Scene.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

void customActionSystemTrigger::setPlayerOnEnter(Ref<SceneObject> currentPlayer) {
    if (activateActionOnEnter) activateCustomAction(currentPlayer);
}

void customActionSystemTrigger::setPlayerOnExit(Ref<SceneObject> currentPlayer) {
    if (activateActionOnExit) activateCustomAction(currentPlayer);
}

void customActionSystemTrigger::activateCustomAction(Ref<SceneObject> currentPlayer) {
    if (!currentPlayer || !checkActionCondition(currentPlayer->transform())) return;
    const Ref<playerComponentsManager> hub = currentPlayer->getComponent<playerComponentsManager>();
    if (!hub) return;
    const Ref<playerActionSystem> player = hub->getPlayerActionSystem();
    if (!player) return;
    if (stopActionActive) {
        player->stopCustomAction(actionToActivateName);
        return;
    }
    if (setCustomActionSystemTransform)
        player->setCustomActionTransform(actionToActivateName, customActionSystemTransform);
    player->activateCustomAction(actionToActivateName);
}

bool customActionSystemTrigger::checkActionCondition(Ref<Transform> characterTransform) {
    if (!useMinAngleToActivateAction) return true;
    const Ref<Transform> direction = actionSystemDirectionTransform ? actionSystemDirectionTransform : transform();
    const float angle =
        std::abs(signedAngle(characterTransform->forward(), direction->forward(), characterTransform->up()));
    if (angle <= minAngleToActivateAction) return true;
    // The angle has lost its sign, so left and right count alike. With a limit of 30, an angle of
    // 20 has already passed above, 165 passes here because it is 15 away from 180, and 90 fails
    // both tests.
    return checkOppositeAngle && std::abs(angle - 180) <= minAngleToActivateAction;
}

}  // namespace Velmora
