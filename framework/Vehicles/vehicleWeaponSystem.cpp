#include "framework/Vehicles/vehicleWeaponSystem.h"

#include "engine/Animation/ClipPlayer.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/launchTrayectory.h"

namespace Velmora {

using namespace engine;

namespace {

/// Next and previous give up after this many key steps without an enabled weapon.
constexpr int selectionPasses = 101;
/// Keys up to this one are raised by one at initialisation, so that the number-key test covers the highest.
constexpr int highestRaisedSlot = 9;

}  // namespace

const vehicleWeaponSystem::vehicleWeapons* vehicleWeaponSystem::currentWeapon() const {
    if (!currentWeaponLocated || choosedWeapon < 0 || choosedWeapon >= int(weapons.size())) return nullptr;
    return &weapons[choosedWeapon];
}

vehicleWeaponSystem::vehicleWeapons* vehicleWeaponSystem::currentWeapon() {
    if (!currentWeaponLocated || choosedWeapon < 0 || choosedWeapon >= int(weapons.size())) return nullptr;
    return &weapons[choosedWeapon];
}

// Set-up

void vehicleWeaponSystem::setVehicleWeaponsComponents() {
    for (vehicleWeapons& weapon : weapons) {
        // A weapon that starts empty has already given its magazine size on an earlier assembly.
        if (!(weapon.startWithEmptyClip && weapon.clipSize == 0 && weapon.ammoPerClip > 0))
            weapon.ammoPerClip = weapon.clipSize;
        if (weapon.weapon) weapon.weaponAnimation = weapon.weapon->getComponent<ClipPlayer>();
        if (weapon.startWithEmptyClip) weapon.clipSize = 0;
        weapon.auxRemainAmmo = weapon.remainAmmo;
    }
}

void vehicleWeaponSystem::initializeComponents() {
    if (componentsInitialized) return;
    if (parable) parableGameObject = Ref<SceneObject>(&parable->object());
    if (weaponIndexToStart >= int(weapons.size()) || weaponIndexToStart < 0) {
        Log::warning(
            "WARNING: The weapon index configured is higher than the current amount of weapons in the vehicle, check "
            "that the index is lower than the current amount of weapons.");
    }
    // An index out of range starts on the first weapon, and a vehicle without weapons has none current.
    choosedWeapon = weaponIndexToStart >= 0 && weaponIndexToStart < int(weapons.size()) ? weaponIndexToStart : 0;
    currentWeaponLocated = !weapons.empty();
    currentWeaponName = currentWeaponLocated ? weapons[choosedWeapon].Name : std::string();
    if (!vehicle) vehicle = Ref<SceneObject>(&object());
    if (weaponsSlotsAmount <= highestRaisedSlot) weaponsSlotsAmount++;
    if (vehicleCameraManager) vehicleCameraTransform = Ref(vehicleCameraManager->transform());
    componentsInitialized = true;
}

void vehicleWeaponSystem::onStart() {
    if (weaponsEnabled) initializeComponents();
}

// Switching

void vehicleWeaponSystem::setWeaponsEnabledState(bool state) {
    weaponsEnabled = state;
    if (state) initializeComponents();
}

void vehicleWeaponSystem::setWeaponsEnabedStateAndWeaponMeshes(bool state) {
    setWeaponsEnabledState(state);
    if (mainVehicleWeaponsGameObject) mainVehicleWeaponsGameObject->setActive(state);
}

void vehicleWeaponSystem::setMainVehicleWeaponsGameObjectParent(Ref<Transform> newParent) {
    if (mainVehicleWeaponsGameObject) mainVehicleWeaponsGameObject->transform().setParent(newParent);
}

// Selection

void vehicleWeaponSystem::inputNextOrPreviousWeapon(bool setNextWeapon) {
    if (!weaponsEnabled || !weaponsActivate) return;
    if (setNextWeapon)
        chooseNextWeapon();
    else
        choosePreviousWeapon();
}

void vehicleWeaponSystem::chooseNextWeapon() {
    if (!weaponsActivate || !currentWeapon()) return;
    int key = currentWeapon()->numberKey + 1;
    for (int pass = 0; pass < selectionPasses; pass++) {
        if (key > weaponsSlotsAmount) key = 0;
        bool found = false;
        for (int i = 0; i < int(weapons.size()); i++) {
            if (!weapons[i].enabled || weapons[i].numberKey != key) continue;
            choosedWeapon = i;
            found = true;
        }
        if (found) {
            weaponChanged();
            return;
        }
        key++;
    }
}

void vehicleWeaponSystem::choosePreviousWeapon() {
    if (!weaponsActivate || !currentWeapon()) return;
    int key = currentWeapon()->numberKey - 1;
    for (int pass = 0; pass < selectionPasses; pass++) {
        if (key < 0) key = weaponsSlotsAmount;
        bool found = false;
        for (int i = int(weapons.size()) - 1; i >= 0; i--) {
            if (!weapons[i].enabled || weapons[i].numberKey != key) continue;
            choosedWeapon = i;
            found = true;
        }
        if (found) {
            weaponChanged();
            return;
        }
        key--;
    }
}

void vehicleWeaponSystem::weaponChanged() {
    if (choosedWeapon < 0 || choosedWeapon >= int(weapons.size())) return;
    currentWeaponLocated = true;
    currentWeaponName = weapons[choosedWeapon].Name;
}

// Ammunition

bool vehicleWeaponSystem::checkIfWeaponIsAvailable(const std::string& weaponName) const {
    for (const vehicleWeapons& weapon : weapons)
        if (weapon.enabled && weapon.Name == weaponName) return true;
    return false;
}

bool vehicleWeaponSystem::hasAmmoLimit(const std::string& weaponName) const {
    for (const vehicleWeapons& weapon : weapons)
        if (weapon.enabled && weapon.Name == weaponName) return weapon.useAmmoLimit;
    return false;
}

bool vehicleWeaponSystem::hasMaximumAmmoAmount(const std::string& weaponName) const {
    for (const vehicleWeapons& weapon : weapons)
        if (weapon.enabled && weapon.Name == weaponName) return hasMaximumAmmoAmount(weapon);
    return false;
}

bool vehicleWeaponSystem::hasMaximumAmmoAmount(const vehicleWeapons& weaponToCheck) const {
    if (!weaponToCheck.useAmmoLimit) return false;
    Log::debug("{} {} {}", weaponToCheck.Name, weaponToCheck.remainAmmo, weaponToCheck.ammoLimit);
    return weaponToCheck.remainAmmo >= weaponToCheck.ammoLimit;
}

void vehicleWeaponSystem::checkRemainAmmo() {
    vehicleWeapons* weapon = currentWeapon();
    if (!weapon) return;
    if (weapon->infiniteAmmo) {
        weapon->clipSize = weapon->ammoPerClip;
    } else if (weapon->clipSize != 0) {
        int wanted = weapon->ammoPerClip - weapon->clipSize;
        if (weapon->removePreviousAmmoOnClip) {
            weapon->clipSize = 0;
            wanted = weapon->ammoPerClip;
        }
        const int taken = std::min(weapon->remainAmmo, wanted);
        weapon->remainAmmo -= taken;
        weapon->clipSize += taken;
    } else {
        weapon->clipSize = std::min(weapon->remainAmmo, weapon->ammoPerClip);
        if (weapon->remainAmmo > 0) weapon->remainAmmo -= weapon->clipSize;
    }
    weapon->auxRemainAmmo = weapon->remainAmmo;
}

}  // namespace Velmora
