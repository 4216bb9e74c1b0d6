/*
 * Drives a secondary weapon from the state of the character's weapons manager.
 * `getWeaponComponents` stores that manager, which the inputs and the carry and aim setters use
 * without a null check, so it has to run before them. An input first brings the carry and aim
 * flags up to date, then passes a press or release on to the two-argument `shootWeapon`. The frame
 * update ejects casings, starts reloads and advances bursts while the weapon is ready in hand.
 * Counts go through `getClipSize` and `getRemainAmmo`, so shared and own rounds follow the same
 * path.
 */
#include "framework/Weapons/weaponSystem.h"

#include "engine/Animation/ClipPlayer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Projectiles/decalManager.h"
#include "framework/Vehicles/launchTrayectory.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/fireWeaponShots.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

// The secondary weapon's set-up, its use as an attachment, its carry and aim states and its trigger inputs.

namespace Velmora {

using namespace engine;

void weaponSystem::weaponInfo::InitializeAudioElements() {
    // The pairs hold references, so the loop writes into the settings themselves; an element whose
    // clip is unset keeps what was authored in it.
    const std::pair<Shared<AudioClip>&, Audio::AudioElement&> pairs[] = {
        {reloadSoundEffect, reloadAudioElement},
        {cockSound, cockSoundAudioElement},
        {shootSoundEffect, shootAudioElement},
        {impactSoundEffect, impactAudioElement},
    };
    for (const auto& [clip, element] : pairs)
        if (clip) element.clip = clip;
    // Elements are appended, so a second call would add every drop sound again.
    for (const Shared<AudioClip>& clip : shellDropSoundList) {
        Audio::AudioElement dropSound;
        dropSound.clip = clip;
        shellDropAudioElements.add(dropSound);
    }
}

void weaponSystem::onStart() {
    weaponInfo& settings = weaponSettings;
    settings.InitializeAudioElements();
    if (outOfAmmo) outOfAmmoAudioElement.clip = outOfAmmo;

    // Without a main weapon there is nothing to share.
    if (useAmmoFromMainPlayerWeaponSystem && !mainPlayerWeaponSystem) useAmmoFromMainPlayerWeaponSystem = false;
    // The capacity is taken from the starting load before that load may be emptied: a `clipSize`
    // of 2 with `startWithEmptyClip` leaves `ammoPerClip` at 2 and `clipSize` at 0.
    settings.ammoPerClip = getClipSize();
    if (settings.startWithEmptyClip) settings.clipSize = 0;

    if (!settings.animation.empty()) {
        weaponHasAnimation = true;
        if (weaponAnimation) weaponAnimation->setSpeed(settings.animation, settings.animationSpeed);
    } else {
        shellCreated = true;  // No casings before the first shot.
    }
    originalWeaponSpeed = weaponSpeed;
    // Starts the limit count from the reserve in use, which is the main weapon's when sharing.
    settings.auxRemainAmmo = getRemainAmmo();
    if (weaponsManager) usingScreenSpaceCamera = weaponsManager->isUsingScreenSpaceCamera();
}

// Tests the reference as well as the flag, so a count asked for before `onStart` has cleared the
// flag falls back to this weapon's own rounds.
bool weaponSystem::sharesAmmo() const {
    return useAmmoFromMainPlayerWeaponSystem && mainPlayerWeaponSystem;
}

int weaponSystem::getClipSize() {
    return sharesAmmo() ? mainPlayerWeaponSystem->weaponSettings.clipSize : weaponSettings.clipSize;
}

int weaponSystem::getRemainAmmo() {
    return sharesAmmo() ? mainPlayerWeaponSystem->weaponSettings.remainAmmo : weaponSettings.remainAmmo;
}

// Takes a manager that must not be null. `onStart` sets the fire clip's speed only if
// `weaponAnimation` is already known, so this belongs before it.
void weaponSystem::getWeaponComponents(Ref<playerWeaponsManager> manager) {
    weaponsManager = manager;
    playerControllerGameObject = Ref(manager->object());
    if (manager->playerCameraManager) playerCameraGameObject = Ref(manager->playerCameraManager->object());
    mainCamera = manager->getMainCamera();
    mainCameraTransform = manager->getMainCameraTransform();
    weaponsEffectsSource = object().getComponent<AudioSource>();
    weaponAnimation = object().getComponent<ClipPlayer>();
    // Inactive children are searched too, since the preview may be switched off at this moment.
    parable = object().getComponentInChildren<launchTrayectory>(Inactive::Include);
    playerCollider = playerControllerGameObject->getComponent<Collider>();
}

// The use flag is recorded even for a weapon without a HUD icon; only the panel work is skipped
// then.
void weaponSystem::setUsingWeaponState(bool state) {
    usingWeapon = state;
    weaponInfo& settings = weaponSettings;
    if (!settings.showWeaponIconInHUD) return;
    weaponsManager->setAttachmentPanelState(state);
    weaponsManager->setAttachmentIcon(settings.weaponIconHUD);
    showMagazineOnPanel();
    if (state) settings.clipSizeText = weaponsManager->attachmentAmmoText;
}

// Stores the new flags, sets the first-person launch preview, then fires the general draw event
// followed by the one for the active view.
void weaponSystem::setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry) {
    weaponInfo& settings = weaponSettings;
    carryingWeaponInThirdPerson = thirdPersonCarry;
    carryingWeaponInFirstPerson = firstPersonCarry;
    if (parable) {
        const bool preview = firstPersonCarry && settings.activateLaunchParableFirstPerson && settings.launchProjectile;
        if (preview && !settings.projectilePosition.empty()) parable->shootPosition = settings.projectilePosition[0];
        parable->changeParableState(preview);
    }
    if (settings.weaponWithAbility) fireIfAuthored(settings.useUpButton, settings.upButtonAction);

    const bool carried = thirdPersonCarry || firstPersonCarry;
    if (carried)
        fireIfAuthored(settings.useStartDrawAction, settings.startDrawAction);
    else
        fireIfAuthored(settings.useStopDrawAction, settings.stopDrawAction);
    if (!weaponsManager->isFirstPersonActive()) {
        if (thirdPersonCarry)
            fireIfAuthored(settings.useStartDrawActionThirdPerson, settings.startDrawActionThirdPerson);
        else
            fireIfAuthored(settings.useStopDrawActionThirdPerson, settings.stopDrawActionThirdPerson);
    } else {
        if (firstPersonCarry)
            fireIfAuthored(settings.useStartDrawActionFirstPerson, settings.startDrawActionFirstPerson);
        else
            fireIfAuthored(settings.useStopDrawActionFirstPerson, settings.stopDrawActionFirstPerson);
    }
}

// Stores the new flags, then starts any needed reload, sets the launch preview and fires the aim
// event of the active view.
void weaponSystem::setWeaponAimState(bool thirdPersonAim, bool firstPersonAim) {
    weaponInfo& settings = weaponSettings;
    aimingInThirdPerson = thirdPersonAim;
    aimingInFirstPerson = firstPersonAim;
    if ((thirdPersonAim || firstPersonAim) && settings.autoReloadWhenClipEmpty && getClipSize() == 0) manualReload();

    if (parable) {
        bool preview = false;
        // The views are opposite: first person previews the launch while not aiming, third person
        // only while aiming. If both carry flags are set, the third-person result wins.
        if (carryingWeaponInFirstPerson)
            preview = !firstPersonAim && settings.activateLaunchParableFirstPerson && settings.launchProjectile;
        if (carryingWeaponInThirdPerson)
            preview = thirdPersonAim && settings.activateLaunchParableThirdPerson && settings.launchProjectile;
        // With neither carry flag set, the preview is left as it was.
        if (carryingWeaponInFirstPerson || carryingWeaponInThirdPerson) {
            if (preview && !settings.projectilePosition.empty())
                parable->shootPosition = settings.projectilePosition[0];
            parable->changeParableState(preview);
        }
    }
    if (carryingWeaponInThirdPerson && settings.weaponWithAbility)
        fireIfAuthored(settings.useUpButton, settings.upButtonAction);
    // Targets locked while aiming are let go as soon as neither view aims.
    if (!thirdPersonAim && !firstPersonAim && !locatedEnemies.empty()) releaseHomingTargets();

    if (!weaponsManager->isFirstPersonActive()) {
        if (thirdPersonAim)
            fireIfAuthored(settings.useStartAimActionThirdPerson, settings.startAimActionThirdPerson);
        else
            fireIfAuthored(settings.useStopAimActionThirdPerson, settings.stopAimActionThirdPerson);
    } else {
        if (firstPersonAim)
            fireIfAuthored(settings.useStartAimActionFirstPerson, settings.startAimActionFirstPerson);
        else
            fireIfAuthored(settings.useStopAimActionFirstPerson, settings.stopAimActionFirstPerson);
    }
}

// Calls compound: from 1, two calls with 0.5 leave 0.25.
void weaponSystem::setReducedVelocity(float multiplier) {
    weaponSpeed *= multiplier;
}

// Returns to the speed saved by `onStart`, however many reductions were applied; before `onStart`
// that saved value is 0.
void weaponSystem::setNormalVelocity() {
    weaponSpeed = originalWeaponSpeed;
}

const std::string& weaponSystem::getWeaponSystemName() {
    return weaponSettings.Name;
}

void weaponSystem::getImpactListInfo() {
    fireWeaponShots::listImpactNames(mainDecalManagerName, impactDecalManager, impactDecalList);
}

void weaponSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

// The trigger

void weaponSystem::checkCarryAndAimStates() {
    const playerWeaponsManager& manager = *weaponsManager;
    // Each setter runs only on a difference, so its events fire once per change and not on every
    // input.
    if (carryingWeaponInThirdPerson != manager.carryingWeaponInThirdPerson ||
        carryingWeaponInFirstPerson != manager.carryingWeaponInFirstPerson)
        setWeaponCarryState(manager.carryingWeaponInThirdPerson, manager.carryingWeaponInFirstPerson);
    if (aimingInThirdPerson != manager.aimingInThirdPerson || aimingInFirstPerson != manager.aimingInFirstPerson)
        setWeaponAimState(manager.aimingInThirdPerson, manager.aimingInFirstPerson);
}

// Refreshes the flags before testing them, so an input acts on the manager's current state. That
// refresh can itself fire events or start a reload. Third person has to aim; first person only has
// to carry.
bool weaponSystem::readyToFire() {
    if (!weaponsManager->canUseWeaponsInput()) return false;
    checkCarryAndAimStates();
    return (aimingInThirdPerson || carryingWeaponInFirstPerson) && weaponsManager->cursorLocked;
}

void weaponSystem::inputShootWeaponOnPressDown() {
    if (!readyToFire()) return;
    // The exact opposite of the test for a held input, so forwarding both for one press cannot
    // fire twice. An automatic weapon with bursts is handled here.
    if (!weaponSettings.automatic || weaponSettings.useBurst) shootWeapon(true);
}

void weaponSystem::inputShootWeaponOnPress() {
    if (!readyToFire()) return;
    if (weaponSettings.automatic && !weaponSettings.useBurst) shootWeapon(true);
}

void weaponSystem::inputShootWeaponOnPressUp() {
    if (!readyToFire()) return;
    shootWeapon(false);
}

void weaponSystem::shootWeapon(bool state) {
    playerWeaponsManager& manager = *weaponsManager;
    // A busy player blocks releases as well as presses.
    if (manager.playerIsBusy()) return;
    const bool thirdPerson = !manager.isFirstPersonActive();
    if (!state) {
        manager.setShootingState(false);
        shootWeapon(thirdPerson, false);
        return;
    }
    // Tested after the release branch, so a running burst ignores new presses but still lets a
    // release through.
    if (shootingBurst) return;
    if (IKWeaponManager && IKWeaponManager->isCursorHidden()) {
        manager.enableOrDisableGeneralWeaponCursor(true);
        IKWeaponManager->setCursorHiddenState(false);
    }
    manager.disablePlayerRunningState();
    // A press while reloading or with an empty magazine still goes on to the firing step, but does
    // not count as shooting.
    manager.setShootingState(!reloading && getClipSize() > 0);
    shootWeapon(thirdPerson, true);
    manager.setLastTimeFired();
}

// Each frame

void weaponSystem::onUpdate() {
    const weaponInfo& settings = weaponSettings;
    if (aimingInThirdPerson || carryingWeaponInFirstPerson) {
        // Casings wait for the fire clip to have played forward and stopped; without a clip or a
        // player there is nothing to wait for.
        const bool fireClipDone = !weaponHasAnimation || !weaponAnimation ||
                                  (animationForwardPlayed && !weaponAnimation->isPlaying(settings.animation));
        if (!shellCreated && fireClipDone) ejectShells();

        // Skipped while reloading, because another `reloadWeapon` would replace the one under way.
        if (!reloading && (weaponHasAnimation || getClipSize() < 1)) {
            // With 0 in the magazine and 6 in reserve, auto reload starts; with 0 and 0 and no
            // infinite ammo, only the animation is updated.
            if (getClipSize() < 1 && (getRemainAmmo() > 0 || settings.infiniteAmmo) && settings.autoReloadWhenClipEmpty)
                reloadWeapon(settings.reloadTime);
            else
                updateFireAnimation();
        }
        lockHomingTargets();
        updateBurst();
    }
    // Runs outside the aim and carry test, so casings are still cleared after the weapon is
    // lowered.
    removeShellsAfterTime();
}

}  // namespace Velmora
