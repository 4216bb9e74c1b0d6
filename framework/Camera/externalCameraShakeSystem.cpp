/*
 * Turns a shake request into a call on a character's head bob, which plays the named shake.
 * Requests come in by the configured name, by an explicit name or by an action, and all end in
 * setExternalShakeSignal, which works out the strength and picks the head bob. The current event
 * lists and their flag are set just before a request and read at that last step. The target is
 * either currentPlayer or whatever the sphere search finds.
 */
#include "framework/Camera/externalCameraShakeSystem.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/externalShakeListManager.h"
#include "framework/Camera/headBob.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

void externalCameraShakeSystem::setCameraShake() {
    currentUseShakeEventValue = useShakeEvent;
    if (useShakeEvent) {
        currentEventAtStart.shareEntriesOf(eventAtStart);
        currentEventAtEnd.shareEntriesOf(eventAtEnd);
    }
    if (setPlayerManually && !playerAssignedManually) {
        linkHeadBobOf(currentPlayer);
        playerAssignedManually = true;
    }
    setCameraShakeByName(externalShakeName);
    // Cleared after the request, so a later direct call to setCameraShakeByName does not raise
    // this shake's events.
    currentUseShakeEventValue = false;
}

void externalCameraShakeSystem::setCameraShakeByName(const std::string& shakeName) {
    if (setPlayerManually) {
        if (currentPlayer) setExternalShakeSignal(currentPlayer, shakeName);
        return;
    }
    // The search yields colliders of all sorts on the chosen layers; triggers are skipped here,
    // and objects without a player hub drop out in setExternalShakeSignal.
    for (const Ref<Collider>& found : Physics::overlapSphere(transform().position(), minDistanceToShake, layer))
        if (found && !found->isTrigger()) setExternalShakeSignal(Ref<SceneObject>(&found->object()), shakeName);
}

void externalCameraShakeSystem::setCameraShakeByAction(const std::string& actionName) {
    const shakeTriggeredByActionInfo* entry = shakeTriggeredByActionList.find(
        [&](const shakeTriggeredByActionInfo& candidate) { return candidate.actionName == actionName; });
    // An unknown action leaves before any state changes, including the switch to the manual player
    // below.
    if (!entry) return;
    currentUseShakeEventValue = entry->useShakeEvent;
    if (entry->useShakeEvent) {
        currentEventAtStart.shareEntriesOf(entry->eventAtStart);
        currentEventAtEnd.shareEntriesOf(entry->eventAtEnd);
    }
    setPlayerManually = true;
    linkHeadBobOf(currentPlayer);
    // A copy, so the name stays valid even if the action list changes during the call.
    const std::string shakeName = entry->shakeName;
    setCameraShakeByName(shakeName);
    currentUseShakeEventValue = false;
}

void externalCameraShakeSystem::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    if (!headBobManager) linkHeadBobOf(player);
}

void externalCameraShakeSystem::linkHeadBobOf(Ref<SceneObject> player) {
    if (!player) return;
    if (const Ref<playerComponentsManager> hub = player->getComponent<playerComponentsManager>())
        headBobManager = hub->getHeadBob();
}

void externalCameraShakeSystem::setExternalShakeSignal(Ref<SceneObject> objectToCall, const std::string& shakeName) {
    if (!objectToCall) return;
    if (shakeUsingDistance) {
        const float away = distance(objectToCall->transform().position(), transform().position());
        // Measured to the object's position, whereas the search goes by colliders, so an object
        // whose collider only reaches into the sphere can still be left out here.
        if (away > minDistanceToShake) return;
        // Falls linearly from 1 at the source to 0 at the radius: 4 metres away with a radius of
        // 10 gives 0.6.
        distancePercentage = 1 - away / minDistanceToShake;
    } else {
        distancePercentage = 1;
    }
    // A collider of an object that is no character has no head bob of its own: it shakes nobody, rather than the
    // character found before it once more.
    if (!setPlayerManually) {
        const Ref<playerComponentsManager> hub = objectToCall->getComponent<playerComponentsManager>();
        if (!hub) return;
        headBobManager = hub->getHeadBob();
    }
    if (!headBobManager) return;
    // Written on every request, also when false, so the flag of an earlier shake does not carry
    // over; it is set before the shake is started below.
    headBobManager->useShakeEvent = currentUseShakeEventValue;
    if (currentUseShakeEventValue)
        headBobManager->setCurrentExternalCameraShakeSystemEvents(currentEventAtStart, currentEventAtEnd);
    headBobManager->setExternalShakeStateByName(shakeName, distancePercentage);
}

void externalCameraShakeSystem::getExternalShakeList() {
    if (!externalShakeManager) externalShakeManager = findComponent<externalShakeListManager>();
    if (!externalShakeManager) {
        VLM_Utils::instantiateMainManagerOnSceneWithType<externalShakeListManager>(mainManagerName);
        // Looked up again because the result of the creation call is not used.
        externalShakeManager = findComponent<externalShakeListManager>();
    }
    if (!externalShakeManager) return;
    // Rebuilt from empty, so positions in the name list match positions in the catalogue.
    nameList.clear();
    for (const externalShakeInfoListElement& entry : externalShakeManager->externalShakeInfoList)
        nameList.add(entry.name);
    updateComponent();
}

void externalCameraShakeSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
