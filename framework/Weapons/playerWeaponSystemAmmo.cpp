/*
 * Moves rounds between the reserve (remainAmmo) and the magazine (clipSize), and shows both
 * counts. manualReload and checkAutomaticReload decide whether a reload is due, reloadWeapon
 * starts the timed reloadSequence, and that ends in checkRemainAmmo, which transfers the rounds.
 * auxRemainAmmo is a second count of the reserve that runs ahead when pickups are announced and is
 * levelled with the real one when the reserve is settled. Displays read the settings, so counts
 * are written first and shown after. The manager is used directly in much of this code and must be
 * set beforehand.
 */
#include <algorithm>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/Devices/ignoreCollisionSystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

// Rounds and reserve, the reload and its timed steps, and the weapon's own ammunition display.

namespace Velmora {

using namespace engine;

namespace {

/// An aim that starts this soon after the last one does not reload an empty magazine, in seconds.
constexpr float reaimReloadDelay = 0.3f;

}  // namespace

// The fill level a reload aims for. A size of 12 with an extra of 3 gives 15, while
// getMagazineSize still answers 12.
int playerWeaponSystem::magazineCapacity() {
    return weaponSettings.ammoPerClip + weaponsManager->magazineExtraSizeStat;
}

void playerWeaponSystem::refreshAmmoDisplays() {
    updateAmmoInfo();
    weaponsManager->updateAmmo();
}

// Settles the starting counts. clipSize is the number of rounds loaded, not the capacity; that is
// ammoPerClip, which falls back to clipSize when left at 0, so a weapon set up with 12 and 0 gets
// a capacity of 12.
void playerWeaponSystem::setAmmoValues() {
    weaponInfo& settings = weaponSettings;
    if (settings.ammoPerClip == 0) settings.ammoPerClip = settings.clipSize;
    // Taken before any attachment changes the capacity, because setOriginalMagazineSize returns to
    // this value.
    originalClipSize = settings.ammoPerClip;
    const bool restored = projectilesInMagazine != -1;
    if (restored) settings.clipSize = projectilesInMagazine;
    // A count restored from a save is kept: an empty start is for a fresh weapon only.
    if (settings.startWithEmptyClip && !restored)
        settings.clipSize = 0;
    else
        settings.clipSize += weaponsManager->magazineExtraSizeStat;
    settings.auxRemainAmmo = settings.remainAmmo;
}

// The count is stored first because setAmmoValues reads it from the field; passing -1 means there
// is no saved count.
void playerWeaponSystem::setInitialProjectilesInMagazine(int count) {
    projectilesInMagazine = count;
    setAmmoValues();
}

int playerWeaponSystem::getProjectilesInMagazine() {
    return weaponSettings.clipSize;
}

int playerWeaponSystem::getWeaponClipSize() {
    return weaponSettings.clipSize;
}

int playerWeaponSystem::getMagazineSize() {
    return weaponSettings.ammoPerClip;
}

bool playerWeaponSystem::isCurrentMagazineEmpty() {
    return weaponSettings.clipSize == 0;
}

bool playerWeaponSystem::isRemainAmmoEmpty() {
    return weaponSettings.remainAmmo == 0;
}

bool playerWeaponSystem::remainAmmoInClip() {
    return weaponSettings.clipSize > 0;
}

int playerWeaponSystem::getAmmoAmountToRefillMagazine() {
    return weaponSettings.ammoPerClip - weaponSettings.clipSize;
}

bool playerWeaponSystem::hasAnyAmmo() {
    const weaponInfo& settings = weaponSettings;
    return settings.remainAmmo > 0 || settings.clipSize > 0 || settings.infiniteAmmo || !settings.weaponUsesAmmo;
}

bool playerWeaponSystem::isUseRemainAmmoFromInventoryActive() {
    return weaponSettings.useRemainAmmoFromInventory || weaponsManager->useAmmoFromInventoryInAllWeapons;
}

bool playerWeaponSystem::hasAmmoLimit() {
    return weaponSettings.useAmmoLimit;
}

// Without a limit the answer is false, however large the reserve.
bool playerWeaponSystem::hasMaximumAmmoAmount() {
    return weaponSettings.useAmmoLimit && weaponSettings.remainAmmo >= weaponSettings.ammoLimit;
}

// Does not look at useAmmoLimit, so the answer is meaningful only where hasAmmoLimit is true.
bool playerWeaponSystem::canIncreaseRemainAmmo() {
    return weaponSettings.auxRemainAmmo < weaponSettings.ammoLimit;
}

// Goes negative when the count is already past the limit: 90 against 100 gives -10.
int playerWeaponSystem::ammoAmountToMaximumLimit() {
    return weaponSettings.ammoLimit - weaponSettings.auxRemainAmmo;
}

// Touches only the running count; remainAmmo changes once the rounds are really delivered through
// getAmmo.
void playerWeaponSystem::addAuxRemainAmmo(int amount) {
    weaponSettings.auxRemainAmmo += amount;
}

void playerWeaponSystem::setMagazineSize(int size) {
    weaponSettings.ammoPerClip = size;
    weaponsManager->updateWeaponHUDInfo();
    updateAmmoInfo();
}

// With 20 rounds loaded, 12 at start and 30 in reserve, 8 move over: the reserve becomes 38 and
// the magazine 12. No round is lost when an extended magazine comes off.
void playerWeaponSystem::setOriginalMagazineSize() {
    weaponInfo& settings = weaponSettings;
    if (settings.clipSize > originalClipSize) {
        settings.remainAmmo += settings.clipSize - originalClipSize;
        settings.clipSize = originalClipSize;
        settings.auxRemainAmmo = settings.remainAmmo;
    }
    setMagazineSize(originalClipSize);
}

void playerWeaponSystem::setCurrentProjectilesInMagazine(int count) {
    weaponSettings.clipSize = count;
    weaponsManager->updateWeaponHUDInfo();
    updateAmmoInfo();
}

void playerWeaponSystem::setRemainAmmoAmount(int amount) {
    weaponInfo& settings = weaponSettings;
    // An unchanged amount leaves auxRemainAmmo alone too, so pickups announced through
    // addAuxRemainAmmo stay counted.
    if (amount == settings.remainAmmo) return;
    settings.remainAmmo = amount;
    refreshAmmoDisplays();
    settings.auxRemainAmmo = settings.remainAmmo;
}

// Asking for more than is loaded empties the magazine: 3 from 2 leaves 0, never a negative count.
void playerWeaponSystem::useAmmo(int amount) {
    weaponSettings.clipSize = std::max(0, weaponSettings.clipSize - amount);
    refreshAmmoDisplays();
}

// Refreshes only the weapon's own display; a caller that also needs the manager's has to update
// it.
void playerWeaponSystem::useRemainAmmo(int amount) {
    weaponInfo& settings = weaponSettings;
    settings.remainAmmo = std::max(0, settings.remainAmmo - amount);
    settings.auxRemainAmmo = settings.remainAmmo;
    updateAmmoInfo();
}

void playerWeaponSystem::getAmmo(int amount) {
    weaponInfo& settings = weaponSettings;
    // Must be read before the rounds are added, as afterwards the weapon no longer counts as
    // empty.
    const bool wasEmpty = settings.remainAmmo == 0 && settings.clipSize == 0;
    if (isUseRemainAmmoFromInventoryActive()) {
        // The inventory already holds the rounds: they go straight into the magazine, whatever its size.
        settings.remainAmmo -= amount;
        settings.clipSize += amount;
    } else {
        settings.remainAmmo += amount;
    }
    // Only a weapon that had run completely dry reloads by itself here, and only while it is held
    // in first person or aimed in third.
    if (wasEmpty && (carryingWeaponInFirstPerson || aimingInThirdPerson) && settings.autoReloadWhenClipEmpty)
        manualReload();
    // The inventory branch can take the reserve below zero: 5 rounds against a reserve of 0 give
    // -5, which is brought back to 0 before it is copied and shown.
    settings.remainAmmo = std::max(0, settings.remainAmmo);
    settings.auxRemainAmmo = settings.remainAmmo;
    updateAmmoInfo();
}

// getAmmo alone leaves the manager's display as it was; use this one when that must change as
// well.
void playerWeaponSystem::getAndUpdateAmmo(int amount) {
    getAmmo(amount);
    weaponsManager->updateAmmo();
}

std::string playerWeaponSystem::getCurrentAmmoText() {
    const weaponInfo& settings = weaponSettings;
    if (settings.infiniteAmmo) return std::to_string(settings.clipSize) + "/Inf";
    return std::to_string(settings.clipSize) + "/" + std::to_string(settings.remainAmmo);
}

void playerWeaponSystem::checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey() {
    weaponsManager->checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(weaponSettings.numberKey);
}

void playerWeaponSystem::setMagazineSizeFromEditor(float amount) {
    weaponSettings.clipSize = static_cast<int>(amount);
}

// Writes the setting alone: neither the displays nor auxRemainAmmo follow.
void playerWeaponSystem::setRemainAmmoAmountFromEditor(int amount) {
    weaponSettings.remainAmmo = amount;
}

void playerWeaponSystem::setInfiniteAmmoValueFromEditor(bool state) {
    weaponSettings.infiniteAmmo = state;
}

// Does nothing while a reload runs or the magazine is full, so repeated key presses do not start
// the waits over.
void playerWeaponSystem::manualReload() {
    if (reloading) return;
    if (weaponSettings.weaponUsesAmmo && weaponSettings.clipSize < magazineCapacity()) reloadWeapon();
}

// The sequence is kept in one handle, through which stopReloadCoroutine can end it.
void playerWeaponSystem::reloadWeapon() {
    if (weaponsManager->pauseWeaponReloadActive) return;
    restart(reloadCoroutine, reloadSequence());
}

// The timed reload. Its waits add up, each starting where the previous one ended: a pre-delay of
// 0.2 s, a drop delay of 0.5 s and a reload time of 1.5 s, with the other steps off, take 2.2 s in
// all.
Routine playerWeaponSystem::reloadSequence() {
    weaponInfo& settings = weaponSettings;
    // A burst in progress is dropped, even when the reserve turns out to be empty.
    shootingBurst = false;
    if (settings.remainAmmo <= 0 && !settings.infiniteAmmo) {
        playDryFireSound();
        co_return;
    }
    // Set only once there is something to load, so the dry click above leaves the weapon free. It
    // stays true through all the waits, and manualReload and checkAutomaticReload return early
    // while it is.
    reloading = true;

    if (settings.ignoreAnyWaitTimeOnReload) {
        co_await nextFrame();
        checkRemainAmmo();
        reloading = false;
        co_return;
    }

    // Read once, so the delays and events keep to the view in which they started even if the
    // player switches views midway. Only canUseReloadAnimation asks again.
    const bool firstPerson = weaponsManager->isFirstPersonActive();
    if (firstPerson ? settings.usePreReloadDelayFirstPerson : settings.usePreReloadDelayThirdPerson)
        co_await seconds(firstPerson ? settings.preReloadDelayFirstPerson : settings.preReloadDelayThirdPerson);

    if (firstPerson) IKWeaponManager->reloadWeaponFirstPerson();

    if (settings.useReloadEvent) {
        if (firstPerson && settings.useReloadEventFirstPerson)
            (usingDualWeapon ? settings.reloadDualWeaponFirstPersonEvent
                             : settings.reloadSingleWeaponFirstPersonEvent)();
        if (!firstPerson && settings.useReloadEventThirdPerson)
            (usingDualWeapon ? settings.reloadDualWeaponThirdPersonEvent
                             : settings.reloadSingleWeaponThirdPersonEvent)();
    }

    if (settings.dropClipWhenReload &&
        (firstPerson ? settings.dropClipWhenReloadFirstPerson : settings.dropClipWhenReloadThirdPerson)) {
        co_await seconds(firstPerson ? settings.delayDropClipWhenReloadFirstPerson
                                     : settings.delayDropClipWhenReloadThirdPerson);
        dropMagazine();
    }

    // This delay counts from the previous step, so casings appear after the magazine has dropped,
    // not alongside it.
    if (settings.createShellsOnReload) {
        co_await seconds(firstPerson ? settings.createShellsOnReloadDelayFirstPerson
                                     : settings.createShellsOnReloadDelayThirdPerson);
        createShells();
    }

    if (firstPerson ? settings.useReloadDelayFirstPerson : settings.useReloadDelayThirdPerson)
        co_await seconds(firstPerson ? settings.reloadDelayFirstPerson : settings.reloadDelayThirdPerson);

    if (settings.useReloadAnimation && canUseReloadAnimation() && weaponAnimation) {
        weaponAnimation->setSpeed(settings.reloadAnimationName, settings.reloadAnimationSpeed);
        weaponAnimation->play(settings.reloadAnimationName);
        if (hasSound(settings.reloadAudioElement)) playSound(settings.reloadAudioElement);
    }

    co_await seconds(firstPerson ? settings.reloadTimeFirstPerson : settings.reloadTimeThirdPerson);
    // The rounds arrive only now; a sequence stopped earlier leaves both counts as they were.
    checkRemainAmmo();
    reloading = false;
}

// Needs both clipModel and positionToDropClip in the settings. The collision component is
// optional; where present, it is told to ignore the shooter's collider.
void playerWeaponSystem::dropMagazine() {
    const weaponInfo& settings = weaponSettings;
    const Transform& place = *settings.positionToDropClip;
    newClipToDrop = instantiate(settings.clipModel, place.position(), place.rotation());
    newClipIgnoreCollisionSystem = newClipToDrop->getComponent<ignoreCollisionSystem>();
    if (newClipIgnoreCollisionSystem) newClipIgnoreCollisionSystem->activateIgnoreCollision(playerCollider);
}

// Fills as far as the reserve allows. With a capacity of 12, 5 loaded and 4 in reserve, taken is
// min(4, 7) = 4, leaving 9 and 0.
void playerWeaponSystem::checkRemainAmmo() {
    weaponInfo& settings = weaponSettings;
    if (!settings.weaponUsesAmmo) return;
    const int capacity = magazineCapacity();
    // An endless supply fills the magazine without touching the reserve or the inventory.
    if (settings.infiniteAmmo) {
        settings.clipSize = capacity;
    } else {
        int taken = 0;
        if (settings.clipSize > 0) {
            // The rounds still loaded are thrown away, not returned: in the example above 5 are
            // lost and the result is 4 loaded, 0 in reserve.
            if (settings.removePreviousAmmoOnClip) settings.clipSize = 0;
            taken = std::min(settings.remainAmmo, capacity - settings.clipSize);
            settings.remainAmmo -= taken;
            settings.clipSize += taken;
        } else {
            taken = std::min(settings.remainAmmo, capacity);
            settings.clipSize = taken;
            if (settings.remainAmmo > 0) settings.remainAmmo -= taken;
        }
        // The inventory keeps its own count, so it is charged exactly what left the reserve, and
        // only if something did.
        if (taken > 0) {
            if (isUseRemainAmmoFromInventoryActive()) weaponsManager->useAmmoFromInventory(settings.ammoName, taken);
            weaponsManager->checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(settings.numberKey);
        }
    }
    refreshAmmoDisplays();
    settings.auxRemainAmmo = settings.remainAmmo;
}

void playerWeaponSystem::reloadSingleProjectile() {
    weaponInfo& settings = weaponSettings;
    if (!settings.weaponUsesAmmo) return;
    if (settings.infiniteAmmo) {
        // The inner max keeps the upper bound from falling below 0, since std::clamp requires its
        // bounds in order.
        settings.clipSize = std::clamp(settings.clipSize + 1, 0, std::max(0, magazineCapacity()));
    } else {
        if (settings.clipSize > 0 && settings.removePreviousAmmoOnClip) settings.clipSize = 0;
        settings.clipSize++;
        if (settings.remainAmmo > 0) settings.remainAmmo--;
        if (isUseRemainAmmoFromInventoryActive()) {
            weaponsManager->useAmmoFromInventory(settings.ammoName, 1);
            weaponsManager->checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(settings.numberKey);
        }
    }
    refreshAmmoDisplays();
    settings.auxRemainAmmo = settings.remainAmmo;
}

// Halts the timed steps and nothing else: the counts and the reloading flag keep their values.
void playerWeaponSystem::stopReloadCoroutine() {
    reloadCoroutine.stop();
}

// Transfers the rounds straight away through checkRemainAmmo, so a short reserve still gives only
// a partial magazine.
void playerWeaponSystem::stopReloadAction() {
    checkRemainAmmo();
    reloading = false;
    if (weaponSettings.useReloadAnimation && weaponAnimation && canUseReloadAnimation()) {
        // Rewound before it is stopped, so the clip does not stay at a point midway through the
        // motion.
        weaponAnimation->setTime(weaponSettings.reloadAnimationName, 0);
        weaponAnimation->stop();
    }
}

bool playerWeaponSystem::canUseReloadAnimation() {
    return weaponsManager->isFirstPersonActive() ? weaponSettings.useReloadOnFirstPerson
                                                 : weaponSettings.useReloadOnThirdPerson;
}

bool playerWeaponSystem::isWeaponReloading() {
    return reloading;
}

void playerWeaponSystem::setReloadingWithAnimationActiveState(bool state) {
    reloadingWithAnimationActive = state;
}

bool playerWeaponSystem::isReloadingWithAnimationActive() {
    return reloadingWithAnimationActive;
}

void playerWeaponSystem::placeMagazineInPlayerHand(bool state) {
    const weaponInfo& settings = weaponSettings;
    if (!settings.clipModel) return;
    if (!currentMagazine) currentMagazine = instantiate(settings.magazineInHandGameObject, Vec3::zero, Quat{});
    if (currentMagazine->active() != state) currentMagazine->setActive(state);
    if (state)
        IKWeaponManager->placeMagazineInPlayerHand(Ref(currentMagazine->transform()), settings.magazineInHandTransform);
}

// Reloads an empty magazine without a key press, but only if there are rounds to load; otherwise
// reloadSequence would just play its dry click.
void playerWeaponSystem::checkAutomaticReload() {
    const weaponInfo& settings = weaponSettings;
    if (!settings.autoReloadWhenClipEmpty || !settings.weaponUsesAmmo || settings.clipSize != 0 || reloading) return;
    if (settings.remainAmmo <= 0 && !settings.infiniteAmmo) return;
    // Waits until the weapon has settled, so that a reload does not begin while it is being moved
    // or raised.
    if (IKWeaponManager->isWeaponMoving() || IKWeaponManager->isAimingWeaponInProcess()) return;
    // Carrying is enough in first person; otherwise the weapon must have been aimed a moment ago.
    if (carryingWeaponInFirstPerson || aimedLongEnoughAgo()) reloadWeapon();
}

bool playerWeaponSystem::aimedLongEnoughAgo() {
    return lastTimeAimWeapon > 0 && Time::now() > lastTimeAimWeapon + reaimReloadDelay;
}

// Either text may be absent; the other is still written.
void playerWeaponSystem::updateAmmoInfo() {
    const weaponInfo& settings = weaponSettings;
    if (!settings.HUD) return;
    if (settings.clipSizeText) settings.clipSizeText->setText(std::to_string(settings.clipSize));
    if (settings.remainAmmoText)
        settings.remainAmmoText->setText(settings.infiniteAmmo ? "Inf" : std::to_string(settings.remainAmmo));
}

void playerWeaponSystem::enableHUD(bool state) {
    const weaponInfo& settings = weaponSettings;
    if (!settings.HUD) return;
    // With useHUD off the display is hidden whatever state asks for.
    if (!settings.useHUD) {
        if (settings.HUD->active()) settings.HUD->setActive(false);
        return;
    }
    // A pair of weapons can do without the display in one view and keep it in the other. When
    // refused, its visibility is left alone, but the texts are still updated.
    const bool dualRefused =
        usingDualWeapon && ((carryingWeaponInThirdPerson && !settings.useHUDDualWeaponThirdPerson) ||
                            (carryingWeaponInFirstPerson && !settings.useHUDDualWeaponFirstPerson));
    if (!dualRefused && settings.HUD->active() != state) settings.HUD->setActive(state);
    updateAmmoInfo();
}

// Shows or hides without the dual-weapon check and without rewriting the texts.
void playerWeaponSystem::enableHUDTemporarily(bool state) {
    const weaponInfo& settings = weaponSettings;
    if (settings.HUD && settings.useHUD && settings.HUD->active() != state) settings.HUD->setActive(state);
}

// Single and dual weapons each have their own switch, and a switch that is off leaves the display
// where it is. The place chosen for the view and hand must be set in the settings.
void playerWeaponSystem::changeHUDPosition(bool thirdPerson) {
    const weaponInfo& settings = weaponSettings;
    if (!settings.HUD || !settings.useHUD) return;
    Ref<Transform> place;
    if (usingDualWeapon) {
        if (!settings.changeHUDPositionDualWeapon) return;
        if (thirdPerson)
            place = usingRightHandDualWeapon ? settings.HUDRightHandTransformThirdPerson
                                             : settings.HUDLeftHandTransformThirdPerson;
        else
            place = usingRightHandDualWeapon ? settings.HUDRightHandTransformFirstPerson
                                             : settings.HUDLeftHandTransformFirstPerson;
    } else {
        if (!settings.changeHUDPosition) return;
        place = thirdPerson ? settings.HUDTransformInThirdPerson : settings.HUDTransformInFirstPerson;
    }
    // Only the position is taken over; the display keeps its own rotation.
    settings.ammoInfoHUD->transform().setPosition(place->position());
}

Ref<SceneObject> playerWeaponSystem::getWeaponHUDGameObject() {
    return weaponSettings.HUD;
}

}  // namespace Velmora
