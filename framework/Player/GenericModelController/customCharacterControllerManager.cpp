/*
 * Swaps a character into an alternative body and back by redirecting its animator, collider,
 * camera, combat, AI and weapons to the body's settings. A request by name first ends the body in
 * use, then spawns the new one if needed and runs the switch sequence, which shows or hides the
 * body, applies or undoes its settings and finishes with the steps common to both directions. The
 * current index, the current name and the entries' flags describe one state and change together;
 * index -1 with an empty name means the character's own body. The player controller and the
 * animator are required, while most other systems are tested before use. The last functions
 * prepare entries and a preview in the editor.
 */
#include "framework/Player/GenericModelController/customCharacterControllerManager.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AICloseCombatSystemBrain.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/closeCombatSystem.h"
#include "framework/Health/health.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/followObjectPositionSystem.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/CharacterBuilder/genericRagdollBuilder.h"
#include "framework/Player/GenericModelController/customCharacterControllerBase.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Weapons/Slice/simpleSliceSystem.h"
#include "framework/Weapons/Slice/surfaceToSlice.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float startDelay = 0.2f;  ///< Seconds before the game starts in a body, so that the character is set up.
// Direction 1 is the Y axis in the 0 = X, 1 = Y, 2 = Z numbering of the body's capsule setting;
// leaving a body turns the capsule back to it.
constexpr int capsuleUpAxis = 1;
constexpr const char* editorRecordName = "Add New Custom Character Controller";
}  // namespace

// The skeleton has to be remembered before the first switch, because enterBody replaces it on the
// animator and leaveBody hands this one back. A skeleton that is already assigned is kept.
void customCharacterControllerManager::onStart() {
    if (!originalAvatar && mainAnimator) originalAvatar = mainAnimator->skeleton();
    if (startGameWithCustomCharacterController) start(startInBodyLater());
}

// Goes through the toggle, so the pause flag applies here too, and a body entered during the delay
// is left instead of being replaced.
Routine customCharacterControllerManager::startInBodyLater() {
    co_await seconds(startDelay);
    toggleCustomCharacterController(customCharacterControllerToStartName);
}

// Gives null while no body is selected, as the index is then -1. The pointer goes into the list,
// so it must not be kept across an addition to it.
customCharacterControllerManager::characterControllerStateInfo* customCharacterControllerManager::currentEntry() {
    if (!characterControllerStateInfoList.hasIndex(currentCharacterControllerStateInfo)) return nullptr;
    return &characterControllerStateInfoList[currentCharacterControllerStateInfo];
}

// Switching.

void customCharacterControllerManager::setCustomCharacterControllerState(const std::string& name) {
    if (showDebugPrint) Log::debug("trying to activate {}", name);
    // Asking for the current body changes nothing, and its events are not raised again.
    if (currentCharacterControllerName == name) return;

    // One pass both finds the requested entry and ends the one in use. With entries Wolf (current)
    // and Bear, asking for Bear ends Wolf at index 0, then sets the candidate to 1. If several
    // enabled entries share the name, the last one wins.
    int candidate = -1;
    for (int index = 0; index < characterControllerStateInfoList.count(); index++) {
        characterControllerStateInfo& entry = characterControllerStateInfoList[index];
        if (entry.stateEnabled && entry.Name == name) {
            candidate = index;
            continue;
        }
        // Ending the old body before the new one is entered puts the character's own settings back
        // first, so that enterBody saves those as the originals and not the old body's.
        if (entry.isCurrentCharacterController) {
            endEntry(index);
            if (showDebugPrint) Log::debug("disabling first the character {}", entry.Name);
        }
        characterControllerStateInfoList[index].isCurrentCharacterController = false;
    }

    // By this point the previous body has been ended, so an unknown or disabled name leaves the
    // character in its own body.
    if (candidate < 0) {
        if (showDebugPrint) Log::debug("{} not found", name);
        return;
    }

    // Has to follow the loop, since endEntry resets the index to -1, and to precede
    // setCharacterState, which works on the current entry.
    currentCharacterControllerStateInfo = candidate;
    if (showDebugPrint) Log::debug("{} {}", candidate, characterControllerStateInfoList[candidate].Name);
    characterControllerStateInfo& entry = characterControllerStateInfoList[candidate];
    // A template is spawned on first use and the object is kept for later switches. It must exist
    // before setCharacterState, which dereferences the entry's body.
    if (entry.spawnCustomCharacterTemplate && !entry.customCharacterInstantiatedObject)
        instantiateCustomCharacter(entry);
    entry.isCurrentCharacterController = true;
    currentCharacterControllerName = entry.Name;
    setCharacterState(true);
}

// Selects the entry by index because setCharacterState takes no argument and reads the current
// one. The end events are raised while the body is still attached and its settings still apply;
// the index and name are cleared last.
void customCharacterControllerManager::endEntry(int index) {
    currentCharacterControllerStateInfo = index;
    characterControllerStateInfo& entry = characterControllerStateInfoList[index];
    entry.eventOnStateEnd();
    if (entry.useEventToSendCharacterObjectOnStateChange && entry.customCharacterController)
        entry.eventToSendCharacterObjectOnEnd(entry.customCharacterController->characterObject);
    setCharacterState(false);
    currentCharacterControllerStateInfo = -1;
    currentCharacterControllerName.clear();
}

// Returns the character to its own body, and does nothing when no body is active. The entry's flag
// is cleared here, whereas in a direct switch the search loop does that.
void customCharacterControllerManager::disableCustomCharacterControllerState() {
    characterControllerStateInfo* entry = currentEntry();
    if (!customCharacterControllerActive || !entry) return;

    entry->isCurrentCharacterController = false;
    entry->eventOnStateEnd();
    if (entry->useEventToSendCharacterObjectOnStateChange && entry->customCharacterController)
        entry->eventToSendCharacterObjectOnEnd(entry->customCharacterController->characterObject);
    setCharacterState(false);
    currentCharacterControllerStateInfo = -1;
    currentCharacterControllerName.clear();
}

// The name counts only when no body is active. While the character is in Wolf, toggling with Bear
// leaves Wolf and does not enter Bear; a direct change needs setCustomCharacterControllerState.
void customCharacterControllerManager::toggleCustomCharacterController(const std::string& name) {
    if (toggleCustomCharacterControllerPaused) return;
    if (customCharacterControllerActive)
        disableCustomCharacterControllerState();
    else
        setCustomCharacterControllerState(name);
}

// Lifts the pause for this one call and then puts back the value it had, so a paused toggle stays
// paused for its other callers.
void customCharacterControllerManager::toggleCustomCharacterControllerExternally(const std::string& name) {
    const bool paused = toggleCustomCharacterControllerPaused;
    toggleCustomCharacterControllerPaused = false;
    toggleCustomCharacterController(name);
    toggleCustomCharacterControllerPaused = paused;
}

void customCharacterControllerManager::setRandomCustomCharacterControllerState() {
    // Every entry can be drawn, the last one included.
    const int count = characterControllerStateInfoList.count();
    // An empty list has no index to draw. Drawing the current body leaves everything as it is,
    // because the call below returns on an equal name.
    if (count == 0) return;
    setCustomCharacterControllerState(characterControllerStateInfoList[Random::range(0, count)].Name);
}

// The switch sequence.

void customCharacterControllerManager::setCharacterState(bool state) {
    // Needs a valid current index and an entry whose body exists; neither is tested here, so
    // callers set both up first.
    characterControllerStateInfo& entry = *currentEntry();
    currentCustomCharacterControllerBase = entry.customCharacterController;
    customCharacterControllerBase& body = *currentCustomCharacterControllerBase;
    body.setCharacterControllerActiveState(state);
    // Done before the branch because both directions read this flag, and they have to agree on it
    // for leaving to undo what entering did. The body's own setting is overwritten and stays off
    // after the switch.
    if (ignoreSetAIValues) body.setAIValues = false;

    if (state)
        enterBody(body, entry);
    else
        leaveBody(body, entry);
    finishSwitch(state);
}

// Applies the body's settings to the character. Each setting changed here that must not outlast
// the body needs its counterpart in leaveBody, under the same condition.
void customCharacterControllerManager::enterBody(customCharacterControllerBase& body,
                                                 characterControllerStateInfo& entry) {
    playerController& controller = *mainPlayerController;
    controller.setCustomCharacterControllerActiveState(true, currentCustomCharacterControllerBase);

    // The parent comes first, because the Euler angles are relative to it. The position is a world
    // one: a character at (10, 0, 5) with an offset of (0, 0.5, 0) puts the body at (10, 0.5, 5),
    // and the offset does not turn with the character.
    Transform& bodyTransform = body.transform();
    bodyTransform.setParent(customCharacterControllerParent);
    bodyTransform.setPosition(controller.transform().position() + body.charactetPositionOffset);
    bodyTransform.setLocalEulerAngles(body.characterRotationOffset);
    // The character's animator drives the body's bones.
    if (const Ref<Animator> ownAnimator = body.object().getComponent<Animator>(); ownAnimator && ownAnimator->enabled())
        ownAnimator->setEnabled(false);

    if (mainPlayerStatesManager) {
        // Recorded before the body's mode is set further down, which would otherwise be taken for
        // the previous one. A name that is already held is not overwritten; finishSwitch clears it
        // once the mode has been restored.
        if (previousCharacterModeName.empty())
            previousCharacterModeName = mainPlayerStatesManager->getCurrentPlayersModeName();
        mainPlayerStatesManager->checkPlayerStates();
    }
    entry.eventOnStateStart();
    if (entry.useEventToSendCharacterObjectOnStateChange) entry.eventToSendCharacterObjectOnStart(body.characterObject);
    if (mainPlayerStatesManager) mainPlayerStatesManager->setPlayerModeByName(body.playerModeName);

    // The graph is exchanged before the ground flag is sent, as a body may write that flag
    // straight to a parameter of its own graph.
    mainAnimator->setGraph(body.originalAnimatorController);
    mainAnimator->setSkeleton(body.originalAvatar);
    body.updateOnGroundValue(controller.isPlayerOnGround());

    // Without this flag the capsule keeps the character's shape, and the body's capsule numbers
    // are ignored.
    if (body.setCapsuleColliderValues) {
        controller.setPlayerColliderCapsuleScale(body.capsuleColliderHeight);
        controller.setPlayerCapsuleColliderDirection(body.capsuleColliderDirection);
        controller.setPlayerColliderCapsuleCenter(body.capsuleColliderCenter);
        controller.setPlayerCapsuleColliderRadius(body.capsuleColliderRadius);
    }
    controller.setPlaceToShootPositionOffset(body.placeToShootOffset);
    controller.useRootMotionActive = body.useRootMotion;
    // The six speeds matter only to a body that moves without root motion; otherwise the
    // controller keeps its own.
    if (!body.useRootMotion)
        controller.setNoRootMotionValues(body.noRootWalkMovementSpeed, body.noRootRunMovementSpeed,
                                         body.noRootSprintMovementSpeed, body.noRootCrouchMovementSpeed,
                                         body.noRootWalkStrafeMovementSpeed, body.noRootRunStrafeMovementSpeed);

    // The character's own mesh is hidden, and the controller works with the body's mesh list from
    // here on.
    controller.setCharacterMeshObjectState(false);
    controller.setUsingExternalCharacterMeshListState(true);
    // A copy: the controller empties its list on leaving, and the body keeps its own.
    controller.setExternalCharacterMeshList(body.characterMeshesList);

    // Bodies set up for AI leave the camera alone. The default names are saved before they are
    // overwritten, and leaveBody tests the same two flags, so these must not change while the body
    // is active.
    if (body.setNewCameraStates && !body.setAIValues && mainPlayerCamera) {
        playerCamera& camera = *mainPlayerCamera;
        originalCameraStateThirdPerson = camera.defaultThirdPersonStateName;
        originalCameraStateFirstPerson = camera.defaultFirstPersonStateName;
        // Switches the view in use at once; the two defaults set below cover a later change
        // between first and third person.
        camera.setCameraState(camera.isFirstPersonActive() ? body.newCameraStateFirstPerson
                                                           : body.newCameraStateThirdPerson);
        camera.defaultThirdPersonStateName = body.newCameraStateThirdPerson;
        camera.defaultFirstPersonStateName = body.newCameraStateFirstPerson;
    }

    controller.setCurrentCustomActionCategoryID(body.customActionCategoryID);
    controller.characterRadius = body.characterRadius;
    if (mainCloseCombatSystem) {
        mainCloseCombatSystem->combatTypeID = body.combatTypeID;
        mainCloseCombatSystem->setNewParentForDamageTriggers(body.parentForCombatDamageTriggers);
    }
    if (mainRagdollActivator) mainRagdollActivator->setCurrentRagdollInfo(body.customRagdollInfoName);

    // Blocking is turned off for as long as an AI character is in the body, and leaveBody turns it
    // on again.
    if (body.setAIValues) {
        if (mainAICloseCombatSystemBrain) {
            mainAICloseCombatSystemBrain->minRandomTimeBetweenAttacks = body.minRandomTimeBetweenAttacks;
            mainAICloseCombatSystemBrain->maxRandomTimeBetweenAttacks = body.maxRandomTimeBetweenAttacks;
            mainAICloseCombatSystemBrain->setBlockEnabledState(false);
        }
        if (mainFindObjectivesSystem) {
            mainFindObjectivesSystem->minDistanceToEnemyUsingCloseCombat = body.newMinDistanceToEnemyUsingCloseCombat;
            mainFindObjectivesSystem->setNewMinDistanceToCloseCombat(body.newMinDistanceToCloseCombat);
            mainFindObjectivesSystem->setCloseCombatAttackMode();
            mainFindObjectivesSystem->setRayCastPositionOffsetValue(body.raycastPositionOffset);
        }
        if (body.healthBarOffset != 0 && mainHealth) mainHealth->updateSliderOffset(body.healthBarOffset);
    }

    // The entry's override wins over the body. With the override on and its value false, stealth
    // is off even for a body marked as hidden; with neither set, stealth keeps its current value.
    if (entry.overrideHiddenFromAIAttacksValue)
        controller.stealthModeActive = entry.hiddenFromAIAttacksValue;
    else if (body.hiddenFromAIAttacks)
        controller.stealthModeActive = true;
}

// Undoes enterBody from the originals held by this class and by the controller. The body is
// detached but not destroyed, so it can be entered again.
void customCharacterControllerManager::leaveBody(customCharacterControllerBase& body,
                                                 characterControllerStateInfo& entry) {
    playerController& controller = *mainPlayerController;
    // Sent while the body's graph is still on the animator, so that a body writing the flag to a
    // parameter finds it there.
    body.updateOnGroundValue(controller.isPlayerOnGround());
    mainAnimator->setGraph(originalAnimatorController);
    mainAnimator->setSkeleton(originalAvatar);
    controller.setCustomCharacterControllerActiveState(false, nullptr);
    body.transform().setParent(nullptr);

    // The scale is reset for every body, the direction and radius just for one that replaced them.
    controller.setOriginalPlayerColliderCapsuleScale();
    if (body.setCapsuleColliderValues) {
        controller.setPlayerCapsuleColliderDirection(capsuleUpAxis);
        controller.setOriginalPlayerCapsuleColliderRadius();
    }
    // An offset of 0 or less stands for the standard aim point, so -1 removes the body's offset.
    controller.setPlaceToShootPositionOffset(-1);
    controller.setOriginalUseRootMotionActiveState();
    controller.setOriginalNoRootMotionValues();

    controller.setUsingExternalCharacterMeshListState(false);
    controller.setExternalCharacterMeshList({});
    controller.setCharacterMeshObjectState(true);

    if (body.setNewCameraStates && !body.setAIValues && mainPlayerCamera) {
        playerCamera& camera = *mainPlayerCamera;
        // The view may have changed since the body was entered, so the state is chosen by the view
        // in use now.
        camera.setCameraState(camera.isFirstPersonActive() ? originalCameraStateFirstPerson
                                                           : originalCameraStateThirdPerson);
        camera.defaultThirdPersonStateName = originalCameraStateThirdPerson;
        camera.defaultFirstPersonStateName = originalCameraStateFirstPerson;
    }

    controller.setCurrentCustomActionCategoryID(0);
    controller.characterRadius = 0;
    if (mainCloseCombatSystem) {
        mainCloseCombatSystem->combatTypeID = 0;
        mainCloseCombatSystem->setOriginalParentForDamageTriggers();
    }
    if (mainRagdollActivator) mainRagdollActivator->setCurrentRagdollInfo("");

    if (body.setAIValues) {
        if (mainAICloseCombatSystemBrain) {
            mainAICloseCombatSystemBrain->setOriginalMaxRandomTimeBetweenAttacks();
            mainAICloseCombatSystemBrain->setOriginalMinRandomTimeBetweenAttacks();
            mainAICloseCombatSystemBrain->setBlockEnabledState(true);
        }
        // The close-combat distances and attack mode keep the body's values.
        if (mainFindObjectivesSystem) mainFindObjectivesSystem->setOriginalRayCastPositionOffsetValue();
        if (body.healthBarOffset != 0 && mainHealth) mainHealth->updateOriginalSliderOffset();
    }

    // Stealth is cleared just where the body or the entry had a say in it; in other cases it is
    // left to whoever set it.
    if (body.hiddenFromAIAttacks || entry.overrideHiddenFromAIAttacksValue) controller.stealthModeActive = false;
}

// Steps common to both directions, most of them with the state inverted: what belongs to the
// character's own model, such as weapon meshes and IK, is off in a body and on outside it.
void customCharacterControllerManager::finishSwitch(bool state) {
    playerController& controller = *mainPlayerController;
    if (mainRagdollActivator) mainRagdollActivator->pauseAnimatorStatesToGetUp = state;
    if (mainPlayerWeaponManager) mainPlayerWeaponManager->enableOrDisableWeaponsMesh(!state);
    controller.setCharacterMeshesListToDisableOnEventState(!state);
    // A creature rig may have no biped IK at all.
    if (controller.IKSystemManager) controller.enableOrDisableIKSystemManagerState(!state);
    controller.setFootStepManagerState(state);

    // Both flags change before the events, so that a listener asking whether a body is active gets
    // the new answer.
    customCharacterControllerActive = state;
    controller.usingGenericModelActive = state;
    if (useEventsOnStateChange) (state ? eventOnCustomCharacterEnter : eventOnCustomCharacterExit)();

    if (state) return;
    // Restores the mode recorded on entry, or the configured one if that is preferred. A character
    // that entered from mode A gets A back unless the mode is A already. Clearing the name lets
    // the next entry record afresh.
    if (setCharacterModeOnRegularState && !previousCharacterModeName.empty()) {
        const std::string mode =
            setNewCharacterModeOnRegularState ? newCharacterModeOnRegularState : previousCharacterModeName;
        if (mainPlayerStatesManager && mainPlayerStatesManager->getCurrentPlayersModeName() != mode)
            mainPlayerStatesManager->setPlayerModeByName(mode);
        previousCharacterModeName.clear();
    }
}

// Spawning.

void customCharacterControllerManager::instantiateCustomCharacter(characterControllerStateInfo& entry) {
    // Creates the body under this object; enterBody later moves it to the parent used for active
    // bodies. The template must carry its controller component on the root, since children are not
    // searched for it.
    const Ref<SceneObject> spawned =
        instantiate(entry.customCharacterTemplate, Vec3::zero, Quat::identity, transform());
    spawned->setName(entry.customCharacterTemplate->name());
    entry.customCharacterInstantiatedObject = spawned;
    entry.customCharacterController = spawned->getComponent<customCharacterControllerBase>();

    // Zero in local terms lines the new body up with this object, wherever that stands in the
    // world.
    spawned->transform().setLocalPosition(Vec3::zero);
    spawned->transform().setLocalRotation(Quat::identity);
    customCharacterControllerBase& body = *entry.customCharacterController;
    // Listeners run before the animator is assigned on the next line, so they still see the value
    // from the template.
    body.eventOnInstantiateCustomCharacterObject();
    body.mainAnimator = mainAnimator;

    // The parts below are optional, and each one found is wired to this character, which a
    // template cannot refer to by itself.
    if (const Ref<genericRagdollBuilder> builder = spawned->getComponentInChildren<genericRagdollBuilder>()) {
        builder->mainRagdollActivator = mainRagdollActivator;
        builder->updateRagdollActivatorParts(false);
    }
    if (const Ref<followObjectPositionSystem> follower = spawned->getComponentInChildren<followObjectPositionSystem>())
        follower->objectToFollow = mainPlayerController->transform();
    if (const Ref<simpleSliceSystem> slicer = spawned->getComponentInChildren<simpleSliceSystem>()) {
        // Slicing needs both ends: the links are set in the two directions before the slicer
        // initializes, and without a surface on the character neither is made.
        if (const Ref<surfaceToSlice> surface = mainPlayerController->object().getComponent<surfaceToSlice>()) {
            slicer->mainSurfaceToSlice = surface;
            surface->mainSimpleSliceSystem = slicer;
            slicer->initializeValuesOnHackableComponent();
        }
    }
}

// Scene setup.

void customCharacterControllerManager::addNewCustomCharacterController(Ref<customCharacterControllerBase> body,
                                                                       const std::string& name) {
    // Registers a body that already exists, so nothing is spawned for it. Names are not checked
    // for duplicates here.
    characterControllerStateInfo entry;
    entry.Name = name;
    entry.customCharacterController = body;
    characterControllerStateInfoList.add(std::move(entry));
    markChanged();
}

void customCharacterControllerManager::addNewCustomCharacterControllerToSpawn(Ref<SceneObject> characterTemplate,
                                                                              const std::string& name) {
    // The entry holds just the template; its body stays empty until the first switch or editor
    // preview spawns it.
    characterControllerStateInfo entry;
    entry.Name = name;
    entry.spawnCustomCharacterTemplate = true;
    entry.customCharacterTemplate = characterTemplate;
    characterControllerStateInfoList.add(std::move(entry));
    markChanged();
}

// Previews the starting body in place of the character's model. Meshes are swapped, but enterBody
// is not run, so the animator, collider, camera and modes stay untouched.
void customCharacterControllerManager::toggleCharacterModelMeshOnEditor(bool state) {
    if (state == genericModelVisibleOnEditor) return;
    genericModelVisibleOnEditor = state;

    // The body shown last may not be the starting one if the name was changed in between, so it is
    // hidden by reference before the lookup by name.
    if (currentCustomCharacterControllerBase && !state) {
        currentCustomCharacterControllerBase->setCharacterControllerActiveState(false);
        currentCustomCharacterControllerBase = nullptr;
    }
    const int index = indexOfName(characterControllerStateInfoList, customCharacterControllerToStartName);
    if (index >= 0) {
        currentCharacterControllerStateInfo = index;
        characterControllerStateInfo& entry = characterControllerStateInfoList[index];
        // The preview needs a real body, so a template entry is spawned here and reused by later
        // calls.
        if (!entry.customCharacterController) instantiateCustomCharacter(entry);
        currentCustomCharacterControllerBase = entry.customCharacterController;
        currentCustomCharacterControllerBase->setCharacterControllerActiveState(state);
    }
    mainPlayerController->setCharacterMeshObjectState(!state);
    if (mainPlayerWeaponManager) mainPlayerWeaponManager->enableOrDisableAllWeaponsMeshes(!state);
    mainPlayerController->setCharacterMeshesListToDisableOnEventState(!state);
    markChanged();
}

void customCharacterControllerManager::setStartGameWithCustomCharacterControllerFromEditor(bool state) {
    startGameWithCustomCharacterController = state;
    markChanged();
}

void customCharacterControllerManager::setCustomCharacterControllerToStartNameFromEditor(const std::string& name) {
    customCharacterControllerToStartName = name;
    markChanged();
}

// Copies the character's capsule into the selected body as a starting point for editing; with no
// body selected it does nothing. enterBody uses the numbers only if the body's capsule flag is on.
void customCharacterControllerManager::setCapsuleValuesFromMainCharacter() {
    if (!currentCustomCharacterControllerBase) return;
    customCharacterControllerBase& body = *currentCustomCharacterControllerBase;
    // The cast relies on the axis values being numbered like the body's setting, 0 = X, 1 = Y, 2 =
    // Z.
    body.capsuleColliderDirection = static_cast<int>(mainCapsuleCollider->axis());
    body.capsuleColliderCenter = mainCapsuleCollider->center();
    body.capsuleColliderRadius = mainCapsuleCollider->radius();
    body.capsuleColliderHeight = mainCapsuleCollider->height();
}

// Reports the edit to the editor under a single label, whichever setup function made it.
void customCharacterControllerManager::markChanged() {
    VLM_Utils::updateDirtyScene(editorRecordName, object());
}

}  // namespace Velmora
