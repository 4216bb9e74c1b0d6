#pragma once

#include "framework/PickUps/pickupType.h"

namespace Velmora {

class playerWeaponsManager;

/// An attachment that a player's weapon of that name takes at once; or goes into the inventory.
class weaponAttachmentPickup : public pickupType {
public:
    std::string weaponName;
    std::string attachmentName;
    Ref<playerWeaponsManager> weaponsManager;  ///< The finder's, found at the check.

    void setAttachmentName(const std::string& name) { attachmentName = name; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}  // namespace Velmora
