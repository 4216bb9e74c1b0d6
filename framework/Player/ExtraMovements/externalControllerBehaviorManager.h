#pragma once

#include "framework/ActionSystem/actionSystem.h"
#include "framework/Framework.h"

namespace Velmora {

class externalControllerBehavior;
class playerWeaponsManager;

/// What starting and ending one movement behaviour, known by its name, does to the character.
struct externalControllerInfo {
    std::string Name;  ///< Matched against the behaviour's name.
    Ref<externalControllerBehavior> mainExternalControllerBehavior;  ///< For reference only.
    bool keepWeaponsDuringAction = true;
    bool disableIKWeaponsDuringAction = true;
    bool drawWeaponsAfterAction = false;
    bool keepMeleeWeaponGrabbed = true;
    bool drawMeleeWeaponGrabbedOnActionEnd = true;
    List<inputToPauseOnActionIfo> customInputToPauseOnActionInfoList;  ///< Input groups switched off while it runs.
    bool useEventsOnStateChange = false;
    CallbackList<> eventOnStateActive;
    CallbackList<> eventOnStatDeactive;
};

/// Applies, by a movement behaviour's name, what starting and ending it does to the character's weapons, carried
/// melee weapons and input actions.
class externalControllerBehaviorManager : public engine::Component {
public:
    List<externalControllerInfo> externalControllerInfoList;
    bool showDebugPrint = false;
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<Transform> playerTransform;  ///< The character, for its carried melee weapon.
    bool carryingWeaponsPreviously = false;  ///< At the last start.
    bool aimingWeaponsPrevously = false;

    void setExternalControllerActive(const std::string& behaviorName) {
        setExternalControllerState(behaviorName, true);
    }
    void setExternalControllerDeactive(const std::string& behaviorName) {
        setExternalControllerState(behaviorName, false);
    }
    void setExternalControllerState(const std::string& behaviorName, bool state);
    /// Switches the listed input groups off (true), remembering how they were, or back on (false) where they were on.
    void checkInputListToPauseDuringAction(List<inputToPauseOnActionIfo>& inputList, bool state);

private:
    void checkWeaponsOnStart(const externalControllerInfo& info);
    void checkWeaponsOnEnd(const externalControllerInfo& info);
};

}  // namespace Velmora
