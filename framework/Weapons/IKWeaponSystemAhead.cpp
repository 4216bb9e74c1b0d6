#include "engine/Scene/Scene.h"
#include "framework/Weapons/IKWeaponSystem.h"

namespace Velmora {

using namespace engine;

void IKWeaponSystem::startRecoil(bool) {
    notBuilt();
}

void IKWeaponSystem::setShotCameraNoise() {
    notBuilt();
}

void IKWeaponSystem::reloadWeaponFirstPerson() {
    notBuilt();
}

void IKWeaponSystem::placeMagazineInPlayerHand(Ref<Transform>, Ref<Transform>) {
    notBuilt();
}

void IKWeaponSystem::checkSniperSightUsedOnWeapon(bool) {
    notBuilt();
}

}  // namespace Velmora
