#pragma once

#include "framework/Framework.h"

namespace Velmora {

class bodyMountPointsSystem;
class characterFactionManager;
class craftingSystem;
class currencySystem;
class health;
class playerScreenObjectivesSystem;
class playerStatsSystem;
class showGameInfoHud;
class friendListManager;
class menuPause;
class saveGameSystem;
class switchCompanionSystem;
class gravitySystem;
class grabObjects;
class grabbedObjectMeleeAttackSystem;
class inventoryManager;
class mapSystem;
class otherPowers;
class inventoryWeightManager;
class oxygenSystem;
class playerExperienceSystem;
class staminaSystem;
class damageHitReactionSystem;
class playerActionSystem;
class pickUpsScreenInfo;
class playerAbilitiesSystem;
class playerStatesManager;
class playerWeaponsManager;
class ragdollActivator;
class setTransparentSurfaces;
class VLMConditionSystem;

/// The hub of one character: a reference to each of its main components, any of which may be missing. Other
/// components fetch the hub from the character object and read the one they need.
class playerComponentsManager : public engine::Component {
public:
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<menuPause> mainPauseManager;
    Ref<friendListManager> mainFriendListManager;
    Ref<switchCompanionSystem> mainSwitchCompanionSystem;
    Ref<saveGameSystem> mainSaveGameSystem;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<gravitySystem> mainGravitySystem;
    Ref<grabObjects> mainGrabObjects;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<otherPowers> mainOtherPowers;
    Ref<playerStatesManager> mainPlayerStatesManager;
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<mapSystem> mainMapSystem;
    Ref<setTransparentSurfaces> mainSetTransparentSurfaces;
    Ref<currencySystem> mainCurrencySystem;
    Ref<inventoryManager> mainInventoryManager;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<VLMConditionSystem> mainVLMConditionSystem;
    Ref<characterFactionManager> mainCharacterFactionManager;
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    Ref<bodyMountPointsSystem> mainBodyMountPointsSystem;
    Ref<health> mainHealth;
    Ref<playerScreenObjectivesSystem> mainPlayerScreenObjectivesSystem;
    Ref<craftingSystem> mainCraftingSystem;
    Ref<showGameInfoHud> gameInfoHudManager;
    Ref<pickUpsScreenInfo> mainPickUpsScreenInfo;
    Ref<staminaSystem> mainStaminaSystem;
    Ref<oxygenSystem> mainOxygenSystem;
    Ref<playerExperienceSystem> mainPlayerExperienceSystem;
    Ref<inventoryWeightManager> mainInventoryWeightManager;
    Ref<playerActionSystem> mainPlayerActionSystem;
    Ref<damageHitReactionSystem> mainDamageHitReactionSystem;
};

}  // namespace Velmora
