#pragma once

#include "framework/Framework.h"

namespace Velmora {

class IKWeaponSystem;
class playerWeaponSystem;
class playerWeaponsManager;

/// The attachments of one fire weapon, on its named places: which one each place has, and the editor that chooses them.
class weaponAttachmentSystem : public engine::Component {
public:
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerWeaponSystem> weaponSystem;
    Ref<IKWeaponSystem> IKWeaponManager;

    // Built with the weapon's attachments.
    void checkAttachmentsHUD();
    bool isAttachmentAlreadyActiveOnWeapon(const std::string& attachmentName);
    bool pickupAttachment(const std::string& attachmentName);
    void enableAllAttachments();
    void assignWeaponToAttachment(Ref<IKWeaponSystem> IKWeapon);
};

}  // namespace Velmora
