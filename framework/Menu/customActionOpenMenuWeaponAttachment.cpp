/*
 * Starts and ends the editing of weapon attachments for the given player, reached through his
 * `playerComponentsManager`. Without that component, a weapons manager or a carried weapon nothing
 * happens, while the devices system is optional.
 */
#include "framework/Menu/customActionOpenMenuWeaponAttachment.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

void customActionOpenMenuWeaponAttachment::openOrCloseMenu(bool state, Ref<SceneObject> currentPlayer) {
    if (!customActionEnabled || !currentPlayer) return;
    const Ref<playerComponentsManager> hub = currentPlayer->getComponent<playerComponentsManager>();
    if (!hub) return;
    const Ref<playerWeaponsManager> weapons = hub->mainPlayerWeaponsManager;
    if (!weapons || !weapons->isPlayerCarringWeapon()) return;
    const Ref<usingDevicesSystem> devices = hub->mainUsingDevicesSystem;

    // The flags go up before the call that opens the editor and come down after the one that
    // closes it. The same call serves both ways, so it finds them set each time.
    const auto setFlags = [&](bool value) {
        weapons->openWeaponAttachmentsMenuPaused = value;
        weapons->ignoreCheckUsingDevicesOnWeaponAttachmentsActive = value;
        if (!devices) return;
        devices->setIgnoreIfPlayerMenuActiveState(value);
        devices->setIgnoreIfUsingDeviceActiveState(value);
    };
    if (state) {
        setFlags(true);
        weapons->editWeaponAttachmentsByCheckingBusyState();
        return;
    }
    weapons->editWeaponAttachmentsByCheckingBusyState();
    setFlags(false);
}

}  // namespace Velmora
