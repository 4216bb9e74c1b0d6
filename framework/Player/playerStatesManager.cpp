/*
 * Keeps which player mode and which control mode apply, and switches the player's other systems
 * around them. For player modes, callers set `currentStateIndex` and setNextPlayerMode applies it;
 * control modes are applied by name in setCurrentControlMode. The button handlers add their own
 * checks and then call the same methods a script would. checkPlayerStates brings weapons, held
 * objects, powers and the control mode back to neutral, while setAllControllerComponentsState
 * turns the player's components on or off together. Many references are optional, so they are
 * tested before use.
 */
#include "framework/Player/playerStatesManager.h"

#include "engine/Core/Log.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AbilitiesSystem/oxygenSystem.h"
#include "framework/AbilitiesSystem/playerAbilitiesSystem.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/closeCombatSystem.h"
#include "framework/FootStep/footStepManager.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Health/damageInScreen.h"
#include "framework/Health/health.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/ScannerSystem/scannerSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/OverrideSystem/overrideElementControlSystem.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/ExtraMovements/externalControllerBehavior.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Powers/otherPowers.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr const char* menuName = "Player States Manager";

template <class T>
void switchComponent(const Ref<T>& component, bool state) {
    if (component) component->setEnabled(state);
}

}  // namespace

// Steps round the list from the entry after `index`, so `index` itself comes last in a round. With
// three entries, `index` 2 and entry 0 disabled, it tries 0, then returns 1. If no entry is
// enabled, or the list is empty, `index` comes back unchanged, which is why the callers test
// modeEnabled again.
template <class Entry>
int playerStatesManager::nextEnabled(const List<Entry>& entries, int index) {
    if (entries.empty()) return index;
    int next = index;
    for (int tries = 0; tries < entries.count() * 2; ++tries) {
        next = next + 1 >= entries.count() ? 0 : next + 1;
        if (entries[next].modeEnabled) return next;
    }
    return index;
}

// Start.

void playerStatesManager::onCreate() {
    // A reference already set is kept; the hub only fills the gaps.
    if (const Ref<playerComponentsManager> hub = getComponent<playerComponentsManager>()) {
        if (!mainPlayerAbilitiesSystem) mainPlayerAbilitiesSystem = hub->getPlayerAbilitiesSystem();
        if (!mainRagdollActivator) mainRagdollActivator = hub->getRagdollActivator();
        if (!mainFootStepManager) mainFootStepManager = hub->getFootStepManager();
        if (!mainFindObjectivesSystem) mainFindObjectivesSystem = hub->getFindObjectivesSystem();
    }
    if (!mainUpperBodyRotationSystem) mainUpperBodyRotationSystem = getComponent<upperBodyRotationSystem>();
    if (!mainAINavMesh) mainAINavMesh = getComponent<AINavMesh>();
}

void playerStatesManager::onStart() {
    // The default name replaces the marks in the list. A name that matches no mode clears them
    // all, and the first enabled mode is then used if no index was set before.
    if (useDefaultPlayersMode)
        for (playerMode& mode : playersMode) mode.isCurrentState = mode.nameMode == defaultPlayersModeName;
    // Of several modes marked current, the last wins.
    for (int index = 0; index < playersMode.count(); ++index)
        if (playersMode[index].isCurrentState && playersMode[index].modeEnabled) currentStateIndex = index;
    if (currentStateIndex < 0)
        currentStateIndex = playersMode.indexWhere([](const playerMode& mode) { return mode.modeEnabled; });
    if (playerControlModeMenu) playerControlModeMenu->setActive(false);
    if (currentStateIndex >= 0) setNextPlayerMode();
    setCurrentControlMode(defaultControlStateName);
    if (!openPlayerModeMenuEnabled && useEventIfSystemDisabled) eventIfSystemDisabled();
    originalChangeModeByInputEnabledValue = changeModeByInputEnabled;
}

// Player modes.

void playerStatesManager::setNextPlayerMode() {
    // Applies the mode at `currentStateIndex`; the callers choose it beforehand. A refused change
    // leaves marks, text and events alone.
    if (currentStateIndex < 0 || currentStateIndex >= playersMode.count()) return;
    if (playerManager && playerManager->aimingPowers && !playerManager->isPlayerOnFirstPerson()) return;
    // A fire weapon carried or aimed, in either view; an aimed power counts only in third person, above.
    const bool weaponOut = weaponsManager && (weaponsManager->isUsingWeapons() || weaponsManager->isAimingWeapons());
    if (weaponOut && !weaponsManager->drawKeepWeaponWhenModeChanged) return;
    // The old mode is deactivated inside the loop and the new one activated after it, so the
    // events come in that order even if the new mode stands earlier in the list: going from mode 2
    // to mode 0, the loop meets 0 first, yet its event waits. Applying the current mode again
    // raises its activation event once more.
    for (int index = 0; index < playersMode.count(); ++index) {
        playerMode& mode = playersMode[index];
        if (index == currentStateIndex) {
            if (currentPlayerModeText) currentPlayerModeText->setText(mode.nameMode);
            mode.isCurrentState = true;
            currentPlayersModeName = mode.nameMode;
        } else if (mode.isCurrentState) {
            mode.deactivatePlayerModeEvent();
            mode.isCurrentState = false;
        }
    }
    playersMode[currentStateIndex].activatePlayerModeEvent();
}

void playerStatesManager::setModeIndex() {
    if (!changeModeEnabled) return;
    const int next = nextEnabled(playersMode, currentStateIndex);
    // nextEnabled may return the old index, which can be negative or belong to a disabled mode;
    // neither may be applied.
    if (next < 0 || !playersMode[next].modeEnabled) return;
    currentStateIndex = next;
    setNextPlayerMode();
}

void playerStatesManager::inputChangeMode() {
    if (changeModeByInputEnabled && canUseInput()) setModeIndex();
}

// Takes the first enabled mode of that name, whatever `changeModeEnabled` says, as that flag holds
// back only stepping through the modes.
void playerStatesManager::setPlayerModeByName(const std::string& modeName) {
    const int index =
        playersMode.indexWhere([&](const playerMode& mode) { return mode.modeEnabled && mode.nameMode == modeName; });
    if (index < 0) return;
    currentStateIndex = index;
    setNextPlayerMode();
}

void playerStatesManager::updateCurrentPlayerModeByName(const std::string& modeName) {
    if (currentPlayersModeName == modeName) setNextPlayerMode();
}

// Only stores the choice, which onStart reads; a call after onStart does not switch the mode.
void playerStatesManager::setInitialPlayersModeOnStart(const std::string& modeName) {
    defaultPlayersModeName = modeName;
    useDefaultPlayersMode = true;
}

// Control modes.

void playerStatesManager::setCurrentControlMode(const std::string& controlName) {
    // Asking for the mode in use raises no events, unlike setNextPlayerMode, which activates the
    // current mode again.
    if (currentControlStateName == controlName) return;
    // An unknown name changes nothing, instead of switching every control mode off.
    const bool known = playerControlList.indexWhere([&](const playerControl& control) {
        return control.modeEnabled && control.Name == controlName;
    }) >= 0;
    if (!known) return;
    // Set before the events, so a listener that asks for this same mode returns at once instead of
    // starting the loop again.
    currentControlStateName = controlName;
    // Events follow list order, and each other enabled mode gets its deactivation event, current
    // or not. Choosing the second of three gives: first off, second on, third off. A deactivation
    // listener therefore must not undo what the chosen mode has just set up.
    for (int index = 0; index < playerControlList.count(); ++index) {
        playerControl& control = playerControlList[index];
        if (!control.modeEnabled) continue;
        if (control.Name == controlName) {
            if (currentPlayerControlModeImage) currentPlayerControlModeImage->setTexture(control.modeTexture);
            // A mode that avoids the regular one clears this; disablePlayerModes then leaves it in
            // place, and the driving and device check in openOrCloseControlMode no longer applies.
            canSetRegularModeActive = !control.avoidToSetRegularModeWhenActive;
            control.activateControlModeEvent();
            control.isCurrentState = true;
            currentControlIndex = index;
        } else {
            control.deactivateControlModeEvent();
            control.isCurrentState = false;
        }
    }
    if (closeMenuWhenModeSelected && pauseManager && menuOpened) openOrCloseControlMode(false);
}

// Asking for the mode in use goes back to the default; if that mode is the default itself, nothing
// changes.
void playerStatesManager::toogleCurrentControlMode(const std::string& controlName) {
    setCurrentControlMode(currentControlStateName == controlName ? defaultControlStateName : controlName);
}

void playerStatesManager::setDefaultControlState() {
    if (currentControlStateName != defaultControlStateName) setCurrentControlMode(defaultControlStateName);
}

void playerStatesManager::setNextPlayerControl() {
    if (!changePlayerControlEnabled) return;
    const int next = nextEnabled(playerControlList, currentControlIndex);
    if (next < 0 || !playerControlList[next].modeEnabled) return;
    currentControlIndex = next;
    setCurrentControlMode(playerControlList[next].Name);
}

void playerStatesManager::inputSetNextPlayerControl() {
    if (changePlayerControlEnabled && canUseInput()) setNextPlayerControl();
}

void playerStatesManager::inputChangePlayerControlMode() {
    if (!openPlayerModeMenuEnabled) return;
    if (switchBetweenPlayerControlsEnabled) {
        inputSetNextPlayerControl();
        return;
    }
    if (pauseManager && pauseManager->openOrClosePlayerOpenMenuByNamePaused) return;
    openOrCloseControlMode(!menuOpened);
}

void playerStatesManager::openOrCloseControlMode(bool state) {
    if (playerManager) {
        // Another player menu blocks this one, but `menuOpened` lets this menu be closed while it
        // is itself the active one.
        if (playerManager->isPlayerMenuActive() && !menuOpened) return;
        if (canSetRegularModeActive && (playerManager->isPlayerDriving() || playerManager->usingDevice)) return;
        if (!playerManager->checkWeaponsState()) return;
    }
    menuOpened = state;
    // Reached while driving only if the control mode has cleared `canSetRegularModeActive`;
    // otherwise the check above has already returned. The vehicle camera's pause flag follows the
    // menu.
    if (playerManager && playerManager->isPlayerDriving())
        if (const Ref<SceneObject> vehicle = playerManager->getCurrentVehicle())
            if (const Ref<vehicleHUDManager> hud = vehicle->getComponent<vehicleHUDManager>();
                hud && hud->vehicleCameraManager)
                hud->vehicleCameraManager->cameraPaused = state;
    if (playerControlModeMenu) playerControlModeMenu->setActive(state);
    if (!pauseManager) return;
    pauseManager->openOrClosePlayerMenu(
        state, playerControlModeMenu ? Ref<Transform>(playerControlModeMenu->transform()) : nullptr, useBlurUIPanel);
    pauseManager->setIngameMenuOpenedState(menuName, state, true);
    pauseManager->enableOrDisablePlayerMenu(state, true, false);
}

// The neutral reset.

void playerStatesManager::checkPlayerStates() {
    checkPlayerStates(true, true, true, true, true, true, true, true);
}

// Each flag selects one reset. The helpers test their own managers, so a character without powers
// or a scanner can still be reset with all flags on. The control mode comes last, so its events
// run after weapons, held objects and powers have been dealt with.
void playerStatesManager::checkPlayerStates(bool weapons, bool aim, bool grab, bool scanner, bool animator,
                                            bool gravityPower, bool powers, bool playerModes) {
    if (weapons) disableWeapons();
    if (aim) disableAimMode();
    if (grab) disableGrabMode();
    if (scanner) disableScannerMode();
    if (animator) resetAnimatorState();
    if (gravityPower) disableGravityPower();
    if (powers) disablePowers();
    if (playerModes) disablePlayerModes();
}

void playerStatesManager::disableWeapons() {
    if (!weaponsManager || !playerManager || !playerManager->isPlayerUsingWeapons()) return;
    weaponsManager->resetWeaponFiringAndAimingIfPlayerDisabled();
    weaponsManager->checkIfDisableCurrentWeapon();
}

void playerStatesManager::disableAimMode() {
    if (powersManager && powersManager->aimingInThirdPerson) powersManager->deactivateAimMode();
}

void playerStatesManager::disableGrabMode() {
    if (!grabManager || !grabManager->isGrabbedObject()) return;
    grabManager->checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon();
    // Reached only if an object was held; with empty hands the pause flag stays as it is.
    grabManager->grabObjectsInputPaused = false;
}

void playerStatesManager::disableScannerMode() {
    if (scannerManager && scannerManager->scannerModeIsActivated) scannerManager->disableScanner();
}

void playerStatesManager::resetAnimatorState() {
    if (!playerManager) return;
    playerManager->resetAnimatorState();
    if (playerManager->isExternalControllBehaviorActive())
        if (const Ref<externalControllerBehavior> behavior = playerManager->getCurrentExternalControllerBehavior())
            behavior->disableExternalControllerState();
}

void playerStatesManager::disableGravityPower() {
    if (playerManager && playerManager->isGravityPowerActive() && gravityManager) gravityManager->stopGravityPower();
}

void playerStatesManager::disablePowers() {
    // Running is handled with the powers: a checkPlayerStates call with `powers` false lets the
    // player run on.
    if (playerManager && playerManager->isPlayerRunning()) playerManager->stopRun();
    if (mainPlayerAbilitiesSystem) mainPlayerAbilitiesSystem->deactivateAllAbilites();
}

void playerStatesManager::disablePlayerModes() {
    if (canSetRegularModeActive) setCurrentControlMode(defaultControlStateName);
}

// Components, sounds and simple states.

void playerStatesManager::setAllControllerComponentsState(bool state) {
    if (playerManager) {
        if (const Ref<Collider> collider = playerManager->getMainCollider()) collider->setEnabled(state);
        playerManager->setEnabled(state);
    }
    switchComponent(playerCameraManager, state);
    switchComponent(gravityManager, state);
    switchComponent(powersManager, state);
    if (const Ref<playerComponentsManager> hub = getComponent<playerComponentsManager>())
        if (const Ref<health> life = hub->getHealth()) life->checkIfEnabledStateCanChange(state);
    switchComponent(usingDevicesManager, state);
    switchComponent(combatManager, state);
    // Switching off spares the activator if the death type is ragdoll; switching on includes it
    // whatever the type.
    if (mainRagdollActivator && (state || mainRagdollActivator->typeOfDeath != ragdollActivator::deathType::ragdoll))
        mainRagdollActivator->setEnabled(state);
    switchComponent(mainFootStepManager, state);
    if (IKSystemManager) {
        // Done for both values of `state`: movement coroutines and IK states are cleared before
        // the component is switched, so none carry over from before the switch.
        IKSystemManager->stopAllMovementCoroutines();
        IKSystemManager->disableAllIKStates();
        IKSystemManager->setEnabled(state);
    }
    switchComponent(weaponsManager, state);
    switchComponent(mainUpperBodyRotationSystem, state);
    switchComponent(mainFindObjectivesSystem, state);
    switchComponent(mainAINavMesh, state);
    // Raised last, so listeners find the components already switched.
    if (state)
        eventToEnableComponents();
    else
        eventToDisableComponents();
}

Ref<AudioSource> playerStatesManager::getAudioSourceElement(const std::string& name) {
    // The first entry of that name wins; an unknown name gives null, so callers have to test the
    // result.
    for (const audioSourceInfo& entry : audioSourceList)
        if (entry.audioSourceName == name) return entry.audioSource;
    return nullptr;
}

void playerStatesManager::disableVehicleDrivenRemotely() {
    if (!playerManager) return;
    if (playerManager->isDrivingRemotely() && usingDevicesManager) usingDevicesManager->useDevice();
    if (playerManager->isOverridingElement() && overrideElementManager) overrideElementManager->stopOverride();
}

void playerStatesManager::setPlayerStateByName(const std::string& stateName) {
    // Checked before the loop, which would otherwise turn off each enabled state for an unknown
    // name. Unlike playerStateSystem, this method looks at no priorities and sets no timer.
    if (playerStateInfoList.indexWhere(
            [&](const playerStateInfo& state) { return state.stateEnabled && state.Name == stateName; }) < 0)
        return;
    for (playerStateInfo& state : playerStateInfoList) {
        if (!state.stateEnabled) continue;
        if (state.Name == stateName) {
            state.stateActive = true;
            state.eventOnState();
        } else {
            state.stateActive = false;
        }
    }
}

bool playerStatesManager::canUseInput() {
    // Without a controller input is allowed at once, and the weapon check below is skipped too.
    if (!playerManager) return true;
    if (playerManager->isPlayerDriving() || playerManager->usingDevice || playerManager->usingSubMenu ||
        playerManager->isPlayerMenuActive() || playerManager->isActionActive() ||
        playerManager->iscloseCombatAttackInProcess())
        return false;
    return !(weaponsManager && (weaponsManager->currentWeaponIsMoving() || weaponsManager->weaponsAreMoving()));
}

// Scene setup.

void playerStatesManager::setInitialPlayerModeByNameFromEditor(const std::string& modeName) {
    playerMode* chosen =
        playersMode.find([&](const playerMode& mode) { return mode.modeEnabled && mode.nameMode == modeName; });
    if (!chosen) return;
    // All marks are cleared first, as `chosen` points into this same list and would lose its mark
    // if the order were reversed.
    for (playerMode& mode : playersMode) mode.isCurrentState = false;
    chosen->isCurrentState = true;
    // With a default name in use, onStart rebuilds the marks from it, so a mark alone would be
    // lost at start.
    if (useDefaultPlayersMode) defaultPlayersModeName = modeName;
}

void playerStatesManager::updateCameraComponents() {
    VLM_Utils::updateComponent(Ref<Component>(playerCameraManager));
}

void playerStatesManager::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

void playerStatesManager::enableOrDisablePlayerModeByNameFromEditor(const std::string& modeName, bool state) {
    // Changes each mode of that name. A mode already applied stays so; the flag counts the next
    // time a mode is chosen.
    for (playerMode& mode : playersMode)
        if (mode.nameMode == modeName) mode.modeEnabled = state;
}

}  // namespace Velmora
