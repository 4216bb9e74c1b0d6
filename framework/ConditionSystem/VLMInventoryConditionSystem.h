#pragma once

#include "framework/ConditionSystem/VLMConditionInfo.h"

namespace Velmora {

class inventoryManager;

/// Complete when the character's inventory holds what is listed, and is empty or has a weapon equipped if asked.
class VLMInventoryConditionSystem : public VLMConditionInfo {
public:
    struct inventoryConditionInfo {
        std::string inventoryObjectName;
        int inventoryAmount = 0;  ///< Below 1, the entry passes whatever is held.
        bool inventoryIsEquipped = false;
    };

    List<inventoryConditionInfo> inventoryConditionInfoList;
    bool checkIfInventoryIsEmpty = false;
    bool checkIfAnyWeaponIsEquipped = false;
    bool anyWeaponMustBeEquipped = false;  ///< Else no weapon may be equipped.

    void checkIfConditionComplete() override;

private:
    bool holdsWhatIsListed(inventoryManager& inventory) const;
};

}  // namespace Velmora
