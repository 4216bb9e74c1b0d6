/*
 * Defines five methods of the attachment component as placeholders: each calls notBuilt(), and the
 * two that answer a question return false, without reading or changing any attachment.
 */
#include "engine/Scene/Scene.h"
#include "framework/Weapons/weaponAttachmentSystem.h"

namespace Velmora {

using namespace engine;

void weaponAttachmentSystem::checkAttachmentsHUD() {
    notBuilt();
}

bool weaponAttachmentSystem::isAttachmentAlreadyActiveOnWeapon(const std::string&) {
    notBuilt();
    return false;
}

bool weaponAttachmentSystem::pickupAttachment(const std::string&) {
    notBuilt();
    return false;
}

void weaponAttachmentSystem::enableAllAttachments() {
    notBuilt();
}

void weaponAttachmentSystem::assignWeaponToAttachment(Ref<IKWeaponSystem>) {
    notBuilt();
}

}  // namespace Velmora
