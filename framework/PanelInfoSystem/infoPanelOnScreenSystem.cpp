/*
 * Puts this object's panel on the HUD of characters that enter its trigger volume and takes it
 * away when they leave. Both physics callbacks end in checkTriggerInfo, which filters the visitor,
 * keeps playerFoundList up to date and passes the request to the visitor's own panel system
 * through its hub.
 */
#include "framework/PanelInfoSystem/infoPanelOnScreenSystem.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/PanelInfoSystem/playerInfoPanelOnScreenSystem.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

void infoPanelOnScreenSystem::onTriggerEnter(Collider& other) {
    checkTriggerInfo(other, true);
}

void infoPanelOnScreenSystem::onTriggerExit(Collider& other) {
    checkTriggerInfo(other, false);
}

void infoPanelOnScreenSystem::checkTriggerInfo(Ref<Collider> collider, bool isEnter) {
    if (!infoPanelEnabled || !collider) return;
    const Ref<SceneObject> visitor = collider->object();
    // Layer and tag must both match; failing either one ignores the visitor.
    if (!layermaskToCheck.contains(visitor->layer()) || !tagsToCheck.contains(visitor->tag())) return;

    if (isEnter) {
        // A visitor is listed once, however many of its colliders enter.
        if (!playerFoundList.contains(visitor)) playerFoundList.add(visitor);
        currentPlayer = visitor;
        enableOrdisablePanelInfoFromPlayer(visitor, true);
        return;
    }

    playerFoundList.remove(visitor);
    enableOrdisablePanelInfoFromPlayer(visitor, false);
    // While others are still inside, the trigger stays on, even with showPanelInfoOnlyFirstTime.
    if (!playerFoundList.empty()) return;
    currentPlayer = nullptr;
    if (showPanelInfoOnlyFirstTime) {
        infoPanelEnabled = false;
        object().setActive(false);
    }
}

void infoPanelOnScreenSystem::enableOrdisablePanelInfoFromPlayer(Ref<SceneObject> player, bool enablePanel) {
    if (!player) return;
    const Ref<playerComponentsManager> hub = player->getComponent<playerComponentsManager>();
    if (!hub || !hub->mainPlayerInfoPanelOnScreenSystem) return;
    // Filled in before either call, because the panel system files a trigger under this transform
    // and needs the same one to forget it.
    if (!objectToFollow) objectToFollow = Ref(transform());

    playerInfoPanelOnScreenSystem& panels = *hub->mainPlayerInfoPanelOnScreenSystem;
    if (enablePanel)
        panels.getNewPanelInfo(this);
    else
        panels.disablePanelInfo(objectToFollow);
}

void infoPanelOnScreenSystem::hideOnEveryCharacterInside() {
    // The loop walks a copy, so the list may change while panels are being hidden.
    for (const Ref<SceneObject>& player : playerFoundList.snapshot()) enableOrdisablePanelInfoFromPlayer(player, false);
}

void infoPanelOnScreenSystem::disablePanelText() {
    // With nobody inside this does nothing at all, so the trigger stays on for the next visitor.
    if (playerFoundList.empty()) return;
    hideOnEveryCharacterInside();
    infoPanelEnabled = false;
    object().setActive(false);
}

void infoPanelOnScreenSystem::disablePanelInfoFromAllPlayersRemotely() {
    hideOnEveryCharacterInside();
}

}  // namespace Velmora
