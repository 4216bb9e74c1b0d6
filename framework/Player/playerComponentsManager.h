/*
 * Stores references to the main components of one character and hands each out through a const
 * getter. A getter only returns its field: it neither searches the character nor fills an empty
 * field, so the fields must be assigned before other components read them. The fields are public
 * and the getters return copies, so a component is replaced by writing its field, while a Ref
 * fetched earlier still refers to the former one. The getters stand in the same order as the
 * fields, so a pair can be checked by its position.
 */
#pragma once

#include "framework/Framework.h"

namespace Velmora {

// Names alone are enough here, since the hub stores and returns references without ever calling
// into a component. Code that calls a method on a component it fetched must include that
// component's own header. The types playerController, playerInputManager, remoteEventSystem and
// playerCamera are not in this list and come in through Framework.h. A new component takes three
// entries: its declaration here, a field, and a getter at the matching place.
class IKSystem;
class VLMConditionSystem;
class bodyMountPointsSystem;
class buildPlayer;
class cameraCaptureSystem;
class characterFactionManager;
class characterPropertiesSystem;
class characterToReceiveOrders;
class climbLedgeSystem;
class closeCombatSystem;
class craftingSystem;
class craftingUISystem;
class currencySystem;
class customCharacterControllerManager;
class damageHitReactionSystem;
class damageInScreen;
class damageScreenSystem;
class dialogSystem;
class examineObjectSystemPlayerManagement;
// The one type in this list that serves several fields: eight movement behaviours share it.
class externalControllerBehavior;
class findObjectivesSystem;
class flySystem;
class footStepManager;
class friendListManager;
class grabObjects;
class grabbedObjectMeleeAttackSystem;
class grapplingHookTargetsSystem;
class gravitySystem;
class gravityWallRunSystem;
class headBob;
class headTrack;
class health;
class hideCharacterFixedPlaceSystemPlayerManagement;
class inventoryBankUISystem;
class inventoryCharacterCustomizationSystem;
class inventoryManager;
class inventoryWeightManager;
class jetpackSystem;
class mapSystem;
class meleeWeaponsGrabbedManager;
class menuPause;
class objectToAttractWithGrapplingHook;
class objectiveLogSystem;
class objectiveStationUISystem;
class objectsStatsSystem;
class otherPowers;
class overrideElementControlSystem;
class overrideInputManager;
class oxygenSystem;
class padlockSystemPlayerManagement;
class paragliderSystem;
class pickUpsScreenInfo;
class playerAbilitiesSystem;
class playerActionSystem;
class playerExperienceSystem;
class playerHUDManager;
class playerInfoPanelOnScreenSystem;
class playerLadderSystem;
class playerNavMeshSystem;
class playerOptionsEditorSystem;
class playerScreenObjectivesSystem;
class playerSkillsSystem;
class playerStatesManager;
class playerStatsSystem;
class playerTutorialSystem;
class playerWeaponsManager;
class projectilesOnCharacterBodyManager;
class puzzleSystemPlayerManagement;
class ragdollActivator;
class remotePlayerNavmeshOverride;
class saveGameSystem;
class setTransparentSurfaces;
class showGameInfoHud;
class staminaSystem;
class switchCompanionSystem;
class travelStationUISystem;
class usingDevicesSystem;
class vendorUISystem;
class weaponsAttachmentUIManager;

/// The hub of one character: a reference to each of its main components, any of which may be missing. Other
/// components fetch the hub from the character object and read the one they need.
class playerComponentsManager : public engine::Component {
public:
    // Separate from the field of the same name in freezeCharacterState and from
    // playerControllerManager in characterStateIconSystem. Writing this one changes neither of
    // those, so a character given another controller needs each of them set.
    Ref<playerController> mainPlayerController;
    Ref<inventoryManager> mainInventoryManager;
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    // multipleInteractionSystem does not read this field: it looks the component up on the
    // character object with getComponent. Assigning another component here therefore does not
    // change which one drops the device there.
    Ref<usingDevicesSystem> mainUsingDevicesSystem;
    Ref<footStepManager> mainFootStepManager;
    Ref<headTrack> mainHeadTrack;
    Ref<otherPowers> mainOtherPowers;
    Ref<gravitySystem> mainGravitySystem;
    Ref<grabObjects> mainGrabObjects;
    Ref<IKSystem> mainIKSystem;
    // Easily mistaken for mainPlayerStatsSystem further down, whose name differs by little: this
    // one is the playerStatesManager, that one the playerStatsSystem.
    Ref<playerStatesManager> mainPlayerStatesManager;
    Ref<health> mainHealth;
    Ref<characterFactionManager> mainCharacterFactionManager;
    Ref<playerInfoPanelOnScreenSystem> mainPlayerInfoPanelOnScreenSystem;
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<playerActionSystem> mainPlayerActionSystem;
    // multipleInteractionSystem finds this component by getComponent as well, to call the remote
    // events that a fired interaction lists.
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<damageHitReactionSystem> mainDamageHitReactionSystem;
    Ref<characterPropertiesSystem> mainCharacterPropertiesSystem;
    Ref<VLMConditionSystem> mainVLMConditionSystem;
    Ref<closeCombatSystem> mainCloseCombatSystem;
    Ref<playerCamera> mainPlayerCamera;
    Ref<headBob> mainHeadBob;
    Ref<playerExperienceSystem> mainPlayerExperienceSystem;
    Ref<currencySystem> mainCurrencySystem;
    Ref<inventoryBankUISystem> mainInventoryBankUISystem;
    Ref<vendorUISystem> mainVendorUISystem;
    Ref<playerHUDManager> mainPlayerHUDManager;
    Ref<staminaSystem> mainStaminaSystem;
    Ref<oxygenSystem> mainOxygenSystem;
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    Ref<playerSkillsSystem> mainPlayerSkillsSystem;
    Ref<inventoryWeightManager> mainInventoryWeightManager;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<saveGameSystem> mainSaveGameSystem;
    Ref<mapSystem> mainMapSystem;
    // The type is menuPause, while field and getter speak of a pause manager, so a search for the
    // type name alone does not lead to the callers of getPauseManager.
    Ref<menuPause> mainPauseManager;
    // Has no "main" in front, unlike the fields around it, and its type is showGameInfoHud. The
    // getter follows the field's name, not the type's.
    Ref<showGameInfoHud> gameInfoHudManager;
    Ref<objectiveStationUISystem> mainObjectiveStationUISystem;
    Ref<bodyMountPointsSystem> mainBodyMountPointsSystem;
    Ref<buildPlayer> mainBuildPlayer;
    Ref<inventoryCharacterCustomizationSystem> mainInventoryCharacterCustomizationSystem;
    // The craftingUISystem and the craftingSystem below are two components with a field each.
    // Either may be empty while the other is set, so code that needs both must test both.
    Ref<craftingUISystem> mainCraftingUISystem;
    Ref<craftingSystem> mainCraftingSystem;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<characterToReceiveOrders> mainCharacterToReceiveOrders;
    Ref<objectiveLogSystem> mainObjectiveLogSystem;
    Ref<playerTutorialSystem> mainPlayerTutorialSystem;
    Ref<playerScreenObjectivesSystem> mainPlayerScreenObjectivesSystem;
    Ref<playerLadderSystem> mainPlayerLadderSystem;
    Ref<pickUpsScreenInfo> mainPickUpsScreenInfo;
    Ref<friendListManager> mainFriendListManager;
    Ref<overrideElementControlSystem> mainOverrideElementControlSystem;
    Ref<travelStationUISystem> mainTravelStationUISystem;
    Ref<playerOptionsEditorSystem> mainPlayerOptionsEditorSystem;
    // This field and the next have names made of nearly the same words but hold different types:
    // grabbedObjectMeleeAttackSystem here, meleeWeaponsGrabbedManager below.
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<remotePlayerNavmeshOverride> mainRemotePlayerNavmeshOverride;
    Ref<switchCompanionSystem> mainSwitchCompanionSystem;
    Ref<jetpackSystem> mainJetpackSystem;
    Ref<flySystem> mainFlySystem;
    Ref<hideCharacterFixedPlaceSystemPlayerManagement> mainHideCharacterFixedPlaceSystemPlayerManagement;
    Ref<examineObjectSystemPlayerManagement> mainExamineObjectSystemPlayerManagement;
    Ref<puzzleSystemPlayerManagement> mainPuzzleSystemPlayerManagement;
    Ref<padlockSystemPlayerManagement> mainPadlockSystemPlayerManagement;
    Ref<grapplingHookTargetsSystem> mainGrapplingHookTargetsSystem;
    Ref<setTransparentSurfaces> mainSetTransparentSurfaces;
    Ref<weaponsAttachmentUIManager> mainWeaponsAttachmentUIManager;
    Ref<climbLedgeSystem> mainClimbLedgeSystem;
    // Two components with similar names follow each other here, damageInScreen and
    // damageScreenSystem. Each has its own getter, and neither stands in for the other when it is
    // empty.
    Ref<damageInScreen> mainDamageInScreen;
    Ref<damageScreenSystem> mainDamageScreenSystem;
    Ref<dialogSystem> mainDialogSystem;
    Ref<projectilesOnCharacterBodyManager> mainProjectilesOnCharacterBodyManager;
    Ref<paragliderSystem> mainParagliderSystem;
    Ref<cameraCaptureSystem> mainCameraCaptureSystem;
    Ref<customCharacterControllerManager> mainCustomCharacterControllerManager;
    // Spelt with a capital M in NavMesh, where mainRemotePlayerNavmeshOverride has a small one. A
    // search that minds case finds only one of the two.
    Ref<playerNavMeshSystem> mainPlayerNavMeshSystem;
    Ref<objectToAttractWithGrapplingHook> mainObjectToAttractWithGrapplingHook;
    Ref<overrideInputManager> mainOverrideInputManager;
    // Not the same as wallRunningExternalControllerBehavior below: this is a gravityWallRunSystem,
    // that one an externalControllerBehavior. Setting one leaves the other as it was.
    Ref<gravityWallRunSystem> mainGravityWallRunSystem;
    Ref<objectsStatsSystem> mainObjectsStatsSystem;
    // From here to the end of the fields all eight have the type externalControllerBehavior. The
    // compiler accepts any of them in place of another, so a behaviour assigned to the wrong
    // field, or returned by the wrong getter, shows only when the character moves. Check the names
    // by eye when changing this group.
    Ref<externalControllerBehavior> wallRunningExternalControllerBehavior;
    Ref<externalControllerBehavior> swimExternalControllerBehavior;
    Ref<externalControllerBehavior> slideExternalControllerBehavior;
    Ref<externalControllerBehavior> wallSlideJumpExteralControllerBehavior;
    Ref<externalControllerBehavior> railExternalControllerBehavior;
    Ref<externalControllerBehavior> walkOnBalanceExternaControllerBehavior;
    Ref<externalControllerBehavior> climbRopeExternaControllerBehavior;
    // Named apart from the seven above: it ends in SystemBehavior, while its getter is
    // getFreeClimbExternalControllerBehavior.
    Ref<externalControllerBehavior> freeClimbSystemBehavior;

    // Each getter may return an empty Ref, as a character need not have every component, so test
    // the result before using it. The const covers the hub's own fields only: the Ref that comes
    // back is to a component that the caller can change. Assigning to the returned Ref changes the
    // caller's copy and leaves the hub as it was.
    Ref<playerController> getPlayerController() const { return mainPlayerController; }
    Ref<inventoryManager> getInventoryManager() const { return mainInventoryManager; }
    Ref<playerInputManager> getPlayerInputManager() const { return mainPlayerInputManager; }
    Ref<playerWeaponsManager> getPlayerWeaponsManager() const { return mainPlayerWeaponsManager; }
    Ref<usingDevicesSystem> getUsingDevicesSystem() const { return mainUsingDevicesSystem; }
    Ref<footStepManager> getFootStepManager() const { return mainFootStepManager; }
    Ref<headTrack> getHeadTrack() const { return mainHeadTrack; }
    Ref<otherPowers> getOtherPowers() const { return mainOtherPowers; }
    Ref<gravitySystem> getGravitySystem() const { return mainGravitySystem; }
    Ref<grabObjects> getGrabObjects() const { return mainGrabObjects; }
    Ref<IKSystem> getIKSystem() const { return mainIKSystem; }
    Ref<playerStatesManager> getPlayerStatesManager() const { return mainPlayerStatesManager; }
    // Returns the health component, not an amount of health.
    Ref<health> getHealth() const { return mainHealth; }
    Ref<characterFactionManager> getCharacterFactionManager() const { return mainCharacterFactionManager; }
    Ref<playerInfoPanelOnScreenSystem> getPlayerInfoPanelOnScreenSystem() const {
        return mainPlayerInfoPanelOnScreenSystem;
    }
    Ref<ragdollActivator> getRagdollActivator() const { return mainRagdollActivator; }
    Ref<playerActionSystem> getPlayerActionSystem() const { return mainPlayerActionSystem; }
    Ref<remoteEventSystem> getRemoteEventSystem() const { return mainRemoteEventSystem; }
    Ref<damageHitReactionSystem> getDamageHitReactionSystem() const { return mainDamageHitReactionSystem; }
    Ref<characterPropertiesSystem> getCharacterPropertiesSystem() const { return mainCharacterPropertiesSystem; }
    Ref<VLMConditionSystem> getVLMConditionSystem() const { return mainVLMConditionSystem; }
    Ref<closeCombatSystem> getCloseCombatSystem() const { return mainCloseCombatSystem; }
    // Returns a playerCamera, which is a different type from the engine::Camera that the state
    // icons are placed by.
    Ref<playerCamera> getPlayerCamera() const { return mainPlayerCamera; }
    Ref<headBob> getHeadBob() const { return mainHeadBob; }
    Ref<playerExperienceSystem> getPlayerExperienceSystem() const { return mainPlayerExperienceSystem; }
    Ref<currencySystem> getCurrencySystem() const { return mainCurrencySystem; }
    Ref<inventoryBankUISystem> getInventoryBankUISystem() const { return mainInventoryBankUISystem; }
    Ref<vendorUISystem> getVendorUISystem() const { return mainVendorUISystem; }
    Ref<playerHUDManager> getPlayerHUDManager() const { return mainPlayerHUDManager; }
    Ref<staminaSystem> getStaminaSystem() const { return mainStaminaSystem; }
    Ref<oxygenSystem> getOxygenSystem() const { return mainOxygenSystem; }
    Ref<playerStatsSystem> getPlayerStatsSystem() const { return mainPlayerStatsSystem; }
    Ref<playerSkillsSystem> getPlayerSkillsSystem() const { return mainPlayerSkillsSystem; }
    Ref<inventoryWeightManager> getInventoryWeightManager() const { return mainInventoryWeightManager; }
    Ref<playerAbilitiesSystem> getPlayerAbilitiesSystem() const { return mainPlayerAbilitiesSystem; }
    Ref<saveGameSystem> getSaveGameSystem() const { return mainSaveGameSystem; }
    Ref<mapSystem> getMapSystem() const { return mainMapSystem; }
    Ref<menuPause> getPauseManager() const { return mainPauseManager; }
    Ref<showGameInfoHud> getGameInfoHudManager() const { return gameInfoHudManager; }
    Ref<objectiveStationUISystem> getObjectiveStationUISystem() const { return mainObjectiveStationUISystem; }
    Ref<bodyMountPointsSystem> getBodyMountPointsSystem() const { return mainBodyMountPointsSystem; }
    Ref<buildPlayer> getBuildPlayer() const { return mainBuildPlayer; }
    Ref<inventoryCharacterCustomizationSystem> getInventoryCharacterCustomizationSystem() const {
        return mainInventoryCharacterCustomizationSystem;
    }
    Ref<craftingUISystem> getCraftingUISystem() const { return mainCraftingUISystem; }
    Ref<craftingSystem> getCraftingSystem() const { return mainCraftingSystem; }
    Ref<findObjectivesSystem> getFindObjectivesSystem() const { return mainFindObjectivesSystem; }
    Ref<characterToReceiveOrders> getCharacterToReceiveOrders() const { return mainCharacterToReceiveOrders; }
    Ref<objectiveLogSystem> getObjectiveLogSystem() const { return mainObjectiveLogSystem; }
    Ref<playerTutorialSystem> getPlayerTutorialSystem() const { return mainPlayerTutorialSystem; }
    Ref<playerScreenObjectivesSystem> getPlayerScreenObjectivesSystem() const {
        return mainPlayerScreenObjectivesSystem;
    }
    Ref<playerLadderSystem> getPlayerLadderSystem() const { return mainPlayerLadderSystem; }
    Ref<pickUpsScreenInfo> getPickUpsScreenInfo() const { return mainPickUpsScreenInfo; }
    Ref<friendListManager> getFriendListManager() const { return mainFriendListManager; }
    Ref<overrideElementControlSystem> getOverrideElementControlSystem() const {
        return mainOverrideElementControlSystem;
    }
    Ref<travelStationUISystem> getTravelStationUISystem() const { return mainTravelStationUISystem; }
    Ref<playerOptionsEditorSystem> getPlayerOptionsEditorSystem() const { return mainPlayerOptionsEditorSystem; }
    Ref<grabbedObjectMeleeAttackSystem> getGrabbedObjectMeleeAttackSystem() const {
        return mainGrabbedObjectMeleeAttackSystem;
    }
    Ref<meleeWeaponsGrabbedManager> getMeleeWeaponsGrabbedManager() const { return mainMeleeWeaponsGrabbedManager; }
    Ref<remotePlayerNavmeshOverride> getRemotePlayerNavmeshOverride() const { return mainRemotePlayerNavmeshOverride; }
    Ref<switchCompanionSystem> getSwitchCompanionSystem() const { return mainSwitchCompanionSystem; }
    Ref<jetpackSystem> getJetpackSystem() const { return mainJetpackSystem; }
    Ref<flySystem> getFlySystem() const { return mainFlySystem; }
    Ref<hideCharacterFixedPlaceSystemPlayerManagement> getHideCharacterFixedPlaceSystemPlayerManagement() const {
        return mainHideCharacterFixedPlaceSystemPlayerManagement;
    }
    Ref<examineObjectSystemPlayerManagement> getExamineObjectSystemPlayerManagement() const {
        return mainExamineObjectSystemPlayerManagement;
    }
    Ref<puzzleSystemPlayerManagement> getPuzzleSystemPlayerManagement() const {
        return mainPuzzleSystemPlayerManagement;
    }
    Ref<padlockSystemPlayerManagement> getPadlockSystemPlayerManagement() const {
        return mainPadlockSystemPlayerManagement;
    }
    Ref<grapplingHookTargetsSystem> getGrapplingHookTargetsSystem() const { return mainGrapplingHookTargetsSystem; }
    Ref<setTransparentSurfaces> getSetTransparentSurfaces() const { return mainSetTransparentSurfaces; }
    Ref<weaponsAttachmentUIManager> getWeaponsAttachmentUIManager() const { return mainWeaponsAttachmentUIManager; }
    Ref<climbLedgeSystem> getClimbLedgeSystem() const { return mainClimbLedgeSystem; }
    Ref<damageInScreen> getDamageInScreen() const { return mainDamageInScreen; }
    Ref<damageScreenSystem> getDamageScreenSystem() const { return mainDamageScreenSystem; }
    // Keeps "Main" in its name, where the getters of the other main fields drop it:
    // mainDamageScreenSystem is read by getDamageScreenSystem, but mainDialogSystem by
    // getMainDialogSystem.
    Ref<dialogSystem> getMainDialogSystem() const { return mainDialogSystem; }
    Ref<projectilesOnCharacterBodyManager> getProjectilesOnCharacterBodyManager() const {
        return mainProjectilesOnCharacterBodyManager;
    }
    Ref<paragliderSystem> getParagliderSystem() const { return mainParagliderSystem; }
    Ref<cameraCaptureSystem> getCameraCaptureSystem() const { return mainCameraCaptureSystem; }
    Ref<customCharacterControllerManager> getCustomCharacterControllerManager() const {
        return mainCustomCharacterControllerManager;
    }
    Ref<playerNavMeshSystem> getPlayerNavMeshSystem() const { return mainPlayerNavMeshSystem; }
    Ref<objectToAttractWithGrapplingHook> getObjectToAttractWithGrapplingHook() const {
        return mainObjectToAttractWithGrapplingHook;
    }
    Ref<overrideInputManager> getOverrideInputManager() const { return mainOverrideInputManager; }
    Ref<gravityWallRunSystem> getGravityWallRunSystem() const { return mainGravityWallRunSystem; }
    Ref<objectsStatsSystem> getObjectsStatsSystem() const { return mainObjectsStatsSystem; }
    // The getters from here on return the same type, so the name is the only guide to which
    // behaviour a caller receives. There is no getter that takes a kind of movement: code that
    // handles several behaviours must call each by name, and a ninth needs a field and a getter of
    // its own.
    Ref<externalControllerBehavior> getWallRunningExternalControllerBehavior() const {
        return wallRunningExternalControllerBehavior;
    }
    Ref<externalControllerBehavior> getSwimExternalControllerBehavior() const { return swimExternalControllerBehavior; }
    Ref<externalControllerBehavior> getSlideExternalControllerBehavior() const {
        return slideExternalControllerBehavior;
    }
    // The spelling matches that of the field, and callers must use it exactly as it stands. The
    // same goes for the balance and rope getters below. A rename has to take in the field, the
    // getter and every use of either.
    Ref<externalControllerBehavior> getWallSlideJumpExteralControllerBehavior() const {
        return wallSlideJumpExteralControllerBehavior;
    }
    Ref<externalControllerBehavior> getRailExternalControllerBehavior() const { return railExternalControllerBehavior; }
    Ref<externalControllerBehavior> getWalkOnBalanceExternaControllerBehavior() const {
        return walkOnBalanceExternaControllerBehavior;
    }
    Ref<externalControllerBehavior> getClimbRopeExternaControllerBehavior() const {
        return climbRopeExternaControllerBehavior;
    }
    Ref<externalControllerBehavior> getFreeClimbExternalControllerBehavior() const { return freeClimbSystemBehavior; }
};

}  // namespace Velmora
