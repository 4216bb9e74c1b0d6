#pragma once

#include "framework/Framework.h"

namespace Velmora {

class durabilityInfo;

/// A shield that a character carries: ties it to its carrier and wears it down on each block through its durability
/// component. Placed on the shield object beside its `grabPhysicalObjectSystem`.
class meleeShieldObjectSystem : public engine::Component {
public:
    bool useObjectDurabilityOnBlock = false;  ///< Every durability operation does nothing while clear.
    float durabilityUsedOnBlock = 1;  ///< Lost per block, before the multiplier.
    Ref<SceneObject> currentCharacter;  ///< Set by the carried-weapons manager when it stores the shield.
    Ref<durabilityInfo> mainDurabilityInfo;

    void setCurrentCharacter(Ref<SceneObject> character) { currentCharacter = character; }
    Ref<SceneObject> getCurrentCharacter() const { return currentCharacter; }
    /// True when the shield is now broken.
    bool checkDurabilityOnBlockWithShield(float extraMultiplier);
    void updateDurabilityAmountState();
    /// -1 without durability.
    float getDurabilityAmount();
    void initializeDurabilityValue(float amount);
    void repairObjectFully();
    void breakFullDurabilityOnCurrentWeapon();
    void setUseObjectDurabilityOnBlockValue(bool state) { useObjectDurabilityOnBlock = state; }
    void setDurabilityUsedOnBlockValue(float amount) { durabilityUsedOnBlock = amount; }
    // Set-up operations of the shield tools; the durability ones reach the durability component only while the shield
    // wears.
    void setObjectNameFromEditor(const std::string& newName);
    void setDurabilityAmountFromEditor(float amount);
    void setMaxDurabilityAmountFromEditor(float amount);
    void setUseObjectDurabilityOnBlockValueFromEditor(bool state);
    void setDurabilityUsedOnBlockValueFromEditor(float amount);
};

}  // namespace Velmora
