/*
 * Connects weapon attachments, the attachment editor, weapon stats and durability with the weapons
 * the character carries. Attachment effects arrive as modifier calls and go to one remembered
 * weapon, which must be set before them. The editor is opened and closed by the same toggling
 * call, which first checks that the character is free, then flips editingWeaponAttachments and
 * passes the new value to the attachment system of one or both hands. Durability calls find their
 * weapon by name in weaponsList, and do nothing while checkDurabilityOnObjectEnabled is off, apart
 * from the plain query of that flag.
 */
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/simpleSniperSightSystem.h"
#include "framework/Weapons/weaponAttachmentSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// The name under which the pause manager knows the attachment editor.
constexpr const char* attachmentEditorMenuName = "Player Weapons Manager";

// Walks the tree depth first and overwrites the layer of the root and of everything below it.
// Layers that children had before are not remembered, so a part cannot mix layers across this
// call.
void setLayerOnTree(Transform& root, int layer) {
    root.object().setLayer(layer);
    for (const Ref<Transform>& child : root.children()) setLayerOnTree(*child, layer);
}

}  // namespace

// Modifiers: each acts on the weapon of the last attachment event, and does nothing before there was one.

void playerWeaponsManager::setCurrentWeaponSystemWithAttachment(Ref<playerWeaponSystem> weapon) {
    // The modifiers below read this reference and not the weapon in hand, so it has to be set
    // before an attachment applies its effects. An empty reference turns those modifiers into
    // calls without effect.
    currentWeaponSystemWithAttachment = weapon;
}

void playerWeaponsManager::setNumberKey(int numberKey) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setNumberKey(numberKey);
}

void playerWeaponsManager::setMagazineSize(int size) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setMagazineSize(size);
}

void playerWeaponsManager::setOriginalMagazineSize() {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalMagazineSize();
}

void playerWeaponsManager::setSilencerState(bool state) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setSilencerState(state);
}

void playerWeaponsManager::setAutomaticFireMode(bool state) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setAutomaticFireMode(state);
}

void playerWeaponsManager::setOriginalAutomaticFireMode() {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalAutomaticFireMode();
}

void playerWeaponsManager::setFireRate(float value) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setFireRate(value);
}

void playerWeaponsManager::setOriginalFireRate() {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalFireRate();
}

void playerWeaponsManager::setProjectileDamage(float value) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setProjectileDamage(value);
}

void playerWeaponsManager::setOriginalProjectileDamage() {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalProjectileDamage();
}

void playerWeaponsManager::setProjectileDamageMultiplier(float multiplier) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setProjectileDamageMultiplier(multiplier);
}

void playerWeaponsManager::setBurstModeState(bool state) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setBurstModeState(state);
}

void playerWeaponsManager::setOriginalBurstMode() {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalBurstMode();
}

void playerWeaponsManager::setUsingSightState(bool state) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setUsingSightState(state);
}

void playerWeaponsManager::setSpreadState(bool state) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setSpreadState(state);
}

void playerWeaponsManager::setOriginalSpreadState() {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalSpreadState();
}

void playerWeaponsManager::setExplosiveAmmoState(bool state) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setExplosiveAmmoState(state);
}

void playerWeaponsManager::setOriginalExplosiveAmmoState() {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalExplosiveAmmoState();
}

void playerWeaponsManager::setDamageOverTimeAmmoState(bool state) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setDamageOverTimeAmmoState(state);
}

void playerWeaponsManager::setOriginalDamageOverTimeAmmoState() {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalDamageOverTimeAmmoState();
}

void playerWeaponsManager::setRemoveDamageOverTimeAmmoState(bool state) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setRemoveDamageOverTimeAmmoState(state);
}

void playerWeaponsManager::setOriginalRemoveDamageOverTimeAmmoState() {
    if (currentWeaponSystemWithAttachment)
        currentWeaponSystemWithAttachment->setOriginalRemoveDamageOverTimeAmmoState();
}

void playerWeaponsManager::setSedateAmmoState(bool state) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setSedateAmmoState(state);
}

void playerWeaponsManager::setOriginalSedateAmmoState() {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalSedateAmmoState();
}

void playerWeaponsManager::setPushCharacterState(bool state) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setPushCharacterState(state);
}

void playerWeaponsManager::setOriginalPushCharacterState() {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalPushCharacterState();
}

void playerWeaponsManager::setNewWeaponProjectile(Ref<SceneObject> projectileTemplate) {
    if (currentWeaponSystemWithAttachment)
        currentWeaponSystemWithAttachment->setNewWeaponProjectile(projectileTemplate);
}

void playerWeaponsManager::setOriginalWeaponProjectile() {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalWeaponProjectile();
}

void playerWeaponsManager::setProjectileWithAbilityState(bool state) {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setProjectileWithAbilityState(state);
}

void playerWeaponsManager::setOriginalProjectileWithAbilityValue() {
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setOriginalProjectileWithAbilityValue();
}

// Unlike the modifiers above, this goes over the whole list and needs no earlier attachment event.
// Empty entries and weapons without a weaponSystemManager are passed over.
void playerWeaponsManager::enableOrDisableInfiniteAmmoOnAllWeapons(bool state) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i)
        if (weaponsList[i] && weaponsList[i]->weaponSystemManager)
            weaponsList[i]->weaponSystemManager->setInfiniteAmmoValue(state);
}

// Taking attachments

bool playerWeaponsManager::pickupAttachment(const std::string& weaponName, const std::string& attachmentName) {
    updateWeaponListCount();
    // The first weapon with this name gives the final answer. If it refuses the attachment, the
    // result is false and the fallback for universal attachments below is not tried.
    for (int i = 0; i < weaponListCount; ++i)
        if (weaponsList[i]->getWeaponName() == weaponName) return weaponsList[i]->pickupAttachment(attachmentName);

    if (!useUniversalAttachments) return false;
    // The left weapon is asked only after the right one is missing or has refused, so a single
    // pickup is taken by one hand at most.
    if (usingDualWeapon) {
        if (currentRightIKWeapon && currentRightIKWeapon->pickupAttachment(attachmentName)) return true;
        return currentLeftIkWeapon && currentLeftIkWeapon->pickupAttachment(attachmentName);
    }
    return currentIKWeaponLocated && currentIKWeapon && currentIKWeapon->pickupAttachment(attachmentName);
}

void playerWeaponsManager::showCantPickAttacmentMessage(const std::string& attachmentName) {
    showObjectMessage(attachmentName + " " + cantPickAttachmentMessage, weaponMessageDuration, weaponsMessageWindow);
}

// The attachment editor

void playerWeaponsManager::editWeaponAttachmentsByCheckingBusyState() {
    // An open editor gets past this test even when canMove is false, so that the call which opened
    // it can also close it. Each exit here leaves the editor in the state it had.
    if (!canMove && !editingWeaponAttachments) return;
    if (!weaponsModeActive || !checkIfWeaponsAvailable() || !isPlayerCarringWeapon()) return;
    // The editor works on the weapon held now, so it waits until aiming, changing and putting away
    // are over.
    if (aimingInThirdPerson || aimingInFirstPerson || changingWeapon || keepingWeapon) return;
    if (currentWeaponIsMoving()) return;
    // A single weapon must also be marked as the current one; a dual pair is let through without
    // that test.
    if (!(currentIKWeaponLocated && currentIKWeapon->isCurrentWeapon()) && !usingDualWeapon) return;
    editWeaponAttachments();
}

void playerWeaponsManager::editWeaponAttachments() {
    if (pauseManager) {
        // An active player menu stops the editor from opening but not from closing. A paused game,
        // tested next, stops both.
        if (pauseManager->playerMenuActive && !editingWeaponAttachments) return;
        if (pauseManager->isGamePaused()) return;
    }
    // Using a device blocks the toggle in both directions, while merely having one within use
    // blocks only opening. The ignore flag skips both tests.
    if (!ignoreCheckUsingDevicesOnWeaponAttachmentsActive) {
        if (playerManager && playerManager->isUsingDevice()) return;
        if (usingDevicesManager && usingDevicesManager->hasDeviceToUse() && !editingWeaponAttachments) return;
    }

    // Runs only after an attachment system that can be opened has been found. Flipping earlier
    // would leave the flag and the pause manager reporting an open editor when a later exit is
    // taken. The calls that follow read the flag after the flip, so true means open and false
    // means close.
    const auto toggle = [this] {
        editingWeaponAttachments = !editingWeaponAttachments;
        if (pauseManager)
            pauseManager->setIngameMenuOpenedState(attachmentEditorMenuName, editingWeaponAttachments, true);
    };

    if (!usingDualWeapon) {
        if (!currentIKWeaponLocated || !currentIKWeapon) return;
        // Read afresh on each call, since the weapon in hand may have changed since the last one.
        currentWeaponAttachmentSystem = currentIKWeapon->mainWeaponAttachmentSystem;
        if (!currentWeaponAttachmentSystem || !currentWeaponAttachmentSystem->canBeOpened()) return;
        toggle();
        // The dual path below switches camera adjustment off on the left hand's system, and this
        // reference outlives that session. It is switched on again here because the same system
        // may now belong to the weapon being edited alone.
        if (currentLeftWeaponAttachmentSystem)
            currentLeftWeaponAttachmentSystem->setAdjustThirdPersonCameraActiveState(true);
        currentWeaponAttachmentSystem->setUsingDualWeaponState(false);
        currentWeaponAttachmentSystem->openOrCloseWeaponAttachmentEditor(editingWeaponAttachments);
        return;
    }

    // Both references are renewed, and a hand without a weapon gets an empty one. Otherwise a
    // system from an earlier pair would still receive button presses in
    // checkPressedAttachmentButton.
    currentRightWeaponAttachmentSystem =
        currentRightIKWeapon ? currentRightIKWeapon->mainWeaponAttachmentSystem : Ref<weaponAttachmentSystem>();
    currentLeftWeaponAttachmentSystem =
        currentLeftIkWeapon ? currentLeftIkWeapon->mainWeaponAttachmentSystem : Ref<weaponAttachmentSystem>();
    if (!currentRightWeaponAttachmentSystem && !currentLeftWeaponAttachmentSystem) return;
    const bool rightCanBeOpened =
        currentRightWeaponAttachmentSystem && currentRightWeaponAttachmentSystem->canBeOpened();
    const bool leftCanBeOpened = currentLeftWeaponAttachmentSystem && currentLeftWeaponAttachmentSystem->canBeOpened();
    // One hand that can be opened is enough. If only the right qualifies, the flag flips once and
    // only the right editor is opened.
    if (!rightCanBeOpened && !leftCanBeOpened) return;
    toggle();
    if (rightCanBeOpened) {
        // The right system is told about the left one before it opens, and this needs only that
        // the left exists, not that it can be opened by itself.
        if (currentLeftWeaponAttachmentSystem)
            currentRightWeaponAttachmentSystem->setSecondaryWeaponAttachmentSystem(currentLeftWeaponAttachmentSystem);
        currentRightWeaponAttachmentSystem->setUsingDualWeaponState(true);
        currentRightWeaponAttachmentSystem->openOrCloseWeaponAttachmentEditor(editingWeaponAttachments);
    }
    if (leftCanBeOpened) {
        // Only the right hand's editor moves the third-person camera.
        currentLeftWeaponAttachmentSystem->setAdjustThirdPersonCameraActiveState(false);
        currentLeftWeaponAttachmentSystem->setUsingDualWeaponState(true);
        currentLeftWeaponAttachmentSystem->openOrCloseWeaponAttachmentEditor(editingWeaponAttachments);
    }
}

// Switches the rest of the game between play and editing, where state true means the editor is
// open. Cursor, player menu and head bob pause follow state; HUD, screen elements, touch zones,
// weapon cursor and the player's script take its opposite. hideHUD guards both directions, so a
// caller that opens with true must also close with true, or the HUD stays hidden.
void playerWeaponsManager::openOrCloseWeaponAttachmentEditor(bool state, bool hideHUD) {
    if (pauseManager) {
        pauseManager->showOrHideCursor(state);
        pauseManager->setHeadBobPausedState(state);
        if (hideHUD) pauseManager->enableOrDisablePlayerHUD(!state);
        pauseManager->openOrClosePlayerMenu(state, {}, false);
        pauseManager->enableOrDisableDynamicElementsOnScreen(!state);
        pauseManager->checkEnableOrDisableTouchZoneList(!state);
        pauseManager->showOrHideMouseCursorController(state);
    }
    // Each partner is tested by itself, so a character without a pause manager or an object
    // grabber still has its other parts switched.
    if (grabObjectsManager) grabObjectsManager->enableOrDisableGeneralCursorFromExternalComponent(!state);
    enableOrDisableGeneralWeaponCursor(!state);
    if (headTrackManager) headTrackManager->setSmoothHeadTrackDisableState(state);
    if (playerManager) {
        playerManager->setHeadTrackCanBeUsedState(!state);
        playerManager->changeScriptState(!state);
    }
}

// Can only close, never open, and does nothing when no editor is open, so repeated calls have no
// further effect. It skips the checks of editWeaponAttachments, so a used device or a paused game
// does not hold it back.
void playerWeaponsManager::cancelWeaponAttachmentEditor(bool hideHUD) {
    if (!editingWeaponAttachments) return;
    editingWeaponAttachments = false;
    // A cancel hands back all that the editor took, as closing does: the menus, the cursors, the head look and the
    // character's movement, and the camera.
    if (pauseManager) pauseManager->setIngameMenuOpenedState(attachmentEditorMenuName, false, true);
    openOrCloseWeaponAttachmentEditor(false, hideHUD);
    if (pauseManager) pauseManager->changeCameraState(true);
}

void playerWeaponsManager::setChangeTypeOfViewState() {
    if (playerCameraManager) playerCameraManager->changeTypeView();
}

bool playerWeaponsManager::isEditinWeaponAttachments() {
    return editingWeaponAttachments;
}

// With two weapons the button is offered to both hands, since the press does not say which editor
// it belongs to. The two dual references are those stored by the last editWeaponAttachments call,
// while the single weapon's system is looked up again here.
void playerWeaponsManager::checkPressedAttachmentButton(Ref<Button> pressedButton) {
    if (usingDualWeapon) {
        if (currentRightWeaponAttachmentSystem)
            currentRightWeaponAttachmentSystem->checkPressedAttachmentButton(pressedButton);
        if (currentLeftWeaponAttachmentSystem)
            currentLeftWeaponAttachmentSystem->checkPressedAttachmentButton(pressedButton);
        return;
    }
    if (!currentIKWeaponLocated || !currentIKWeapon) return;
    currentWeaponAttachmentSystem = currentIKWeapon->mainWeaponAttachmentSystem;
    if (currentWeaponAttachmentSystem) currentWeaponAttachmentSystem->checkPressedAttachmentButton(pressedButton);
}

void playerWeaponsManager::setAttachmentIcon(Shared<Texture> icon) {
    if (currentAttachmentIcon) currentAttachmentIcon->texture = icon;
}

void playerWeaponsManager::setAttachmentPanelAmmoText(const std::string& text) {
    if (attachmentAmmoText) attachmentAmmoText->setText(text);
}

void playerWeaponsManager::setOpenWeaponAttachmentsMenuPausedState(bool state) {
    openWeaponAttachmentsMenuPaused = state;
}

// While true, editWeaponAttachments skips both of its device tests, the one for a device in use
// and the one for a device within reach.
void playerWeaponsManager::setIgnoreCheckUsingDevicesOnWeaponAttachmentsActiveState(bool state) {
    ignoreCheckUsingDevicesOnWeaponAttachmentsActive = state;
}

// The character's weapon stats, raised by progression through scene events

float playerWeaponsManager::getDamageMultiplierStat() {
    return damageMultiplierStat;
}

float playerWeaponsManager::getExtraDamageStat() {
    return extraDamageStat;
}

float playerWeaponsManager::getSpreadMultiplierStat() {
    return spreadMultiplierStat;
}

float playerWeaponsManager::getFireRateMultiplierStat() {
    return fireRateMultiplierStat;
}

float playerWeaponsManager::getExtraReloadSpeedStat() {
    return extraReloadSpeedStat;
}

int playerWeaponsManager::getMagazineExtraSizeStat() {
    return magazineExtraSizeStat;
}

// The increase and decrease calls add to the value already stored, so several upgrades pile up:
// starting from 1, two amounts of 0.25 give 1.5.
void playerWeaponsManager::weaponStatIncreaseDamageMultiplierStat(float amount) {
    damageMultiplierStat += amount;
}

void playerWeaponsManager::weaponStatIncreaseExtraDamageStat(float amount) {
    extraDamageStat += amount;
}

// The amount is given as a positive reduction: from 1, an amount of 0.25 leaves 0.75.
void playerWeaponsManager::weaponStatDecreaseSpreadMultiplierStat(float amount) {
    spreadMultiplierStat -= amount;
}

void playerWeaponsManager::weaponStatIncreaseFireRateMultiplierStat(float amount) {
    fireRateMultiplierStat += amount;
}

void playerWeaponsManager::weaponStatIncreaseExtraReloadSpeedStat(float amount) {
    extraReloadSpeedStat += amount;
}

// The amount comes as a float like the other stats, but whole rounds are counted. The cast drops
// the fraction on each call before adding, so 2.9 adds 2, and two calls with 0.5 add nothing.
void playerWeaponsManager::weaponStatIncreaseMagazineExtraSizeStat(float amount) {
    magazineExtraSizeStat += static_cast<int>(amount);
}

// The initialize calls replace the stored value instead of adding to it. They belong before any
// increase, because an increase made earlier is overwritten.
void playerWeaponsManager::initializeDamageMultiplierStatAmount(float amount) {
    damageMultiplierStat = amount;
}

void playerWeaponsManager::initializeExtraDamageStatAmount(float amount) {
    extraDamageStat = amount;
}

void playerWeaponsManager::initializeSpreadMultiplierStatAmount(float amount) {
    spreadMultiplierStat = amount;
}

void playerWeaponsManager::initializeFireRateMultiplierStatAmount(float amount) {
    fireRateMultiplierStat = amount;
}

void playerWeaponsManager::initializeExtraReloadSpeedStatAmount(float amount) {
    extraReloadSpeedStat = amount;
}

// Cuts the fraction as the increase does: 4.7 is stored as 4.
void playerWeaponsManager::initializeMagazineExtraSizeStatAmount(float amount) {
    magazineExtraSizeStat = static_cast<int>(amount);
}

// Durability of the character's weapons, by name for the inventory and the AI

void playerWeaponsManager::updateDurabilityAmountStateOnAllObjects() {
    // The count is renewed before it is tested and used as the loop bound, here and in the calls
    // by name below.
    updateWeaponListCount();
    if (!checkDurabilityOnObjectEnabled || weaponListCount == 0) return;
    for (int i = 0; i < weaponListCount; ++i)
        if (weaponsList[i]->isWeaponEnabled()) weaponsList[i]->weaponSystemManager->updateDurabilityAmountState();
}

// Stops at the first enabled weapon with this name. If two enabled weapons share it, only the one
// earlier in the list is updated.
void playerWeaponsManager::updateDurabilityAmountStateOnObjectByName(const std::string& weaponName) {
    updateWeaponListCount();
    if (!checkDurabilityOnObjectEnabled || weaponListCount == 0) return;
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        if (weapon.isWeaponEnabled() && weapon.getWeaponName() == weaponName) {
            weapon.weaponSystemManager->updateDurabilityAmountState();
            return;
        }
    }
}

// Returns -1 when the durability check is off, the list is empty or no enabled weapon has this
// name. Callers must test for it before using the result as an amount.
float playerWeaponsManager::getDurabilityAmountStateOnObjectByName(const std::string& weaponName) {
    updateWeaponListCount();
    if (!checkDurabilityOnObjectEnabled || weaponListCount == 0) return -1;
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        if (weapon.isWeaponEnabled() && weapon.getWeaponName() == weaponName)
            return weapon.weaponSystemManager->getDurabilityAmount();
    }
    return -1;
}

// Sets the amount on the first enabled weapon with this name. An unknown name, or one whose weapon
// is not enabled, changes nothing and is not reported to the caller.
void playerWeaponsManager::initializeDurabilityValue(float amount, const std::string& weaponName) {
    updateWeaponListCount();
    if (!checkDurabilityOnObjectEnabled || weaponListCount == 0) return;
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        if (weapon.isWeaponEnabled() && weapon.getWeaponName() == weaponName) {
            weapon.weaponSystemManager->initializeDurabilityValue(amount);
            return;
        }
    }
}

void playerWeaponsManager::repairObjectFully(const std::string& weaponName) {
    updateWeaponListCount();
    if (!checkDurabilityOnObjectEnabled || weaponListCount == 0) return;
    for (int i = 0; i < weaponListCount; ++i) {
        IKWeaponSystem& weapon = *weaponsList[i];
        // Only the name is compared here, so a weapon that is not enabled can be repaired too.
        // With a shared name the first entry wins, even if a later one is the enabled one.
        if (weapon.getWeaponName() == weaponName) {
            weapon.weaponSystemManager->repairObjectFully();
            return;
        }
    }
}

// Works on the weapon in hand instead of searching by name, and therefore needs weapons mode to be
// active and a weapon to be carried.
void playerWeaponsManager::breakFullDurabilityOnCurrentWeapon() {
    if (!checkDurabilityOnObjectEnabled || !weaponsModeActive || !isPlayerCarringWeapon()) return;
    if (currentWeaponSystem) currentWeaponSystem->breakFullDurabilityOnCurrentWeapon();
}

bool playerWeaponsManager::isCheckDurabilityOnObjectEnabled() {
    return checkDurabilityOnObjectEnabled;
}

// The event needs both flags: the general durability check and its own switch for melee weapons.
void playerWeaponsManager::checkEventOnEmptyDurability() {
    if (checkDurabilityOnObjectEnabled && useEventOnDurabilityEmptyOnMeleeWeapon) eventOnDurabilityEmptyOnMeleeWeapon();
}

// Hand-offs that the attachments, the laser sight and the sniper sight use

void playerWeaponsManager::setWeaponPartLayerFromCameraView(Ref<SceneObject> weaponPart, bool isFirstPerson) {
    if (!weaponPart) return;
    // In first person the part goes on the layer named by weaponsLayer, or on the standard layer
    // if no such name is found. In third person it is always the standard one.
    const int layer = isFirstPerson ? Layers::find(weaponsLayer).value_or(Layers::standard) : Layers::standard;
    setLayerOnTree(weaponPart->transform(), layer);
}

// Uses the view active at the moment of the call. The part keeps that layer when the view changes
// later, until one of these two methods is called again for it.
void playerWeaponsManager::setWeaponPartLayer(Ref<SceneObject> weaponPart) {
    setWeaponPartLayerFromCameraView(weaponPart, isFirstPersonActive());
}

void playerWeaponsManager::changeCameraStateInPauseManager(bool state) {
    if (pauseManager) pauseManager->changeCameraState(state);
}

Ref<Transform> playerWeaponsManager::getTemporalParentForWeapons() {
    return temporalParentForWeapons;
}

void playerWeaponsManager::checkSniperSightUsedOnWeapon(bool state) {
    if (mainSimpleSniperSightSystem) mainSimpleSniperSightSystem->enableOrDisableSniperSight(state);
}

}  // namespace Velmora
