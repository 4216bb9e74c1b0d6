#pragma once

#include "framework/Framework.h"

namespace Velmora {

class IKWeaponSystem;

/// Tests the state of one fire weapon: current, aimed, in first or third person.
class simpleFireWeaponsConditionSystem : public engine::Component {
public:
    bool conditionCheckEnabled = false;
    bool checkIfCurrentWeapon = false;
    bool checkIfAimingWeapon = false;
    bool checkIfThirdPersonActive = false;
    bool checkIfFirstPersonActive = false;
    CallbackList<> eventOnConditionComplete;
    CallbackList<> eventOnConditionNotComplete;
    bool showDebugPrint = false;
    Ref<IKWeaponSystem> mainIKWeaponSystem;

    void checkIfConditionComplete();
    bool checkConditionResult();
    void setConditionResult(bool state);
};

}  // namespace Velmora
