/*
 * Keeps the vehicle's energy and fuel, paces the regeneration of all three pools and mirrors them
 * in the driver's HUD. Start fills in missing maxima and seeds the reservations; each update then
 * may step the controller, regenerates while the vehicle is driven, expires the projectile list
 * and clears the wreck. A change to energy or fuel also writes the pool's aux amount, because
 * pickups measure the room left against that and not against the pool. getHUDBars binds the
 * widgets that the bar and text methods write to, and until then those methods do nothing.
 */
#include "framework/Vehicles/vehicleHUDManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Format.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "framework/Health/damageInScreen.h"
#include "framework/Inventory/useInventoryObject.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleDamageReceiver.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"

namespace Velmora {

using namespace engine;

void vehicleHUDManager::onCreate() {
    // Without its seats' root the hub is no whole vehicle: it keeps the lists that it was given.
    if (vehiclePartsAssembled || !IKDrivingManager) return;
    setVehicleParts();
}

void vehicleHUDManager::onStart() {
    if (destroyedSound) destroyedAudioElement.clip = destroyedSound;
    if (destroyedSource) destroyedAudioElement.audioSource = destroyedSource;
    mainRigidbodyLocated = static_cast<bool>(mainRigidbody);

    // The maxima must be taken before the tank is emptied below: with 80 fuel, a maximum of 0 and
    // an empty start, the maximum becomes 80 and the fuel 0. In the other order both would be 0
    // and the tank could never be filled.
    if (maxHealthAmount == 0) maxHealthAmount = healthAmount;
    if (maxBoostAmount == 0) maxBoostAmount = boostAmount;
    if (maxFuelAmount == 0) maxFuelAmount = fuelAmount;

    // Comes before the changeDamageParticlesValue call at the end, so that this switch-off cannot
    // undo what that call sets up for a vehicle that starts damaged.
    if (useDamageParticles && damageParticles)
        for (const Ref<ParticleSystem>& particles : fireParticles)
            if (particles && particles->object().active()) particles->object().setActive(false);

    if (startWithGasTankEmpty) fuelAmount = 0;
    if (gasTankGameObject) setGasTankState(startWithGasTankEmpty);

    // The reservations start from what the pools hold, so that a vehicle that starts damaged or empty takes pickups.
    auxHealthAmount = healthAmount;
    // Has to follow the emptying of the tank, or the fuel reservation would start from fuel that
    // is no longer there.
    auxPowerAmount = boostAmount;
    auxFuelAmount = fuelAmount;

    if (usedByAI && !isBeingDriven) activaAIVehicle();
    if (healthAmount < maxHealthAmount && useDamageParticles) changeDamageParticlesValue(true, healthAmount / 10);
}

void vehicleHUDManager::onUpdate() {
    // The controller is stepped from here only if it asks for it, and before the pools, so
    // regeneration sees what this step has spent.
    if (mainVehicleController && mainVehicleController->callVehicleUpdateEachFrame)
        mainVehicleController->vehicleUpdate();

    if (isBeingDriven) {
        regeneratePools();
        if (IKDrivingManager) IKDrivingManager->applySeatsForces();
    }

    // The list is dropped as a whole, timed from lastDamageTime and not per projectile. After
    // damage at 10.0 s it survives until the first frame later than 10.4 s, and newer damage moves
    // that limit on.
    if (projectilesListContainsElements && Time::now() > lastDamageTime + projectileWindow) {
        projectilesReceived.clear();
        projectilesListContainsElements = false;
    }

    // Runs again every frame until vehicleDisabled is set.
    if (destroyed && !vehicleDisabled) removeWreck();
}

// Regeneration, while somebody drives.

void vehicleHUDManager::regeneratePools() {
    // A snapshot of one pool for this frame. Only lastTime is a writable reference: storing to it
    // moves the vehicle's own timestamp, which for health is lastDamageTime, also read by the
    // projectile window in onUpdate.
    struct pool {
        const std::string& name;
        bool regenerate;
        bool constant;
        float speed;
        float delay;
        float stepAmount;
        float current;
        float maximum;
        float& lastTime;
    };
    const pool pools[] = {
        {healthStatName, regenerateHealth, constantHealthRegenerate, regenerateHealthSpeed, regenerateHealthTime,
         regenerateHealthAmount, healthAmount, maxHealthAmount, lastDamageTime},
        {energyStatName, regenerateBoost, constantBoostRegenerate, regenerateBoostSpeed, regenerateBoostTime,
         regenerateBoostAmount, boostAmount, maxBoostAmount, lastBoostTime},
        {fuelStatName, regenerateFuel, constantFuelRegenerate, regenerateFuelSpeed, regenerateFuelTime,
         regenerateFuelAmount, fuelAmount, maxFuelAmount, lastFuelTime},
    };
    const float now = Time::now();
    // Additions go through the pools' normal refill methods, so the cap, the bar and the aux
    // amount are handled there and not here.
    for (const pool& each : pools) {
        if (each.current >= each.maximum || !each.regenerate || destroyed) continue;
        if (now <= each.lastTime + each.delay) continue;
        if (each.constant) {
            // The last time stays, so the pool keeps filling every frame until the next damage or use.
            if (each.speed > 0) addToPool(each.name, Time::delta() * each.speed);
        } else {
            addToPool(each.name, each.stepAmount);
            // Restarting the delay spaces the steps. With a delay of 2 and a step of 5, a pool
            // last used at 10 s gains 5 just after 12 s and 5 more just after 14 s.
            each.lastTime = now;
        }
    }
}

void vehicleHUDManager::addToPool(const std::string& poolName, float amount) {
    // The names are settable fields compared in this order, so two pools sharing a name would both
    // feed the first match, and an unknown name adds nothing.
    if (poolName == healthStatName)
        getHealth(amount);
    else if (poolName == energyStatName)
        getEnergy(amount);
    else if (poolName == fuelStatName)
        getFuel(amount);
}

// Energy and fuel.

bool vehicleHUDManager::useBoost(bool moving) {
    // Leaves lastBoostTime alone, so holding boost while standing still does not put off
    // regeneration.
    if (!moving) return false;
    if (infiniteBoost) {
        boostAmount = maxBoostAmount;
    } else {
        // Only a pool that is already empty refuses; the frame that uses up the last energy still
        // boosts.
        if (boostAmount <= 0) return false;
        boostAmount -= Time::delta() * boostUseRate;
        auxPowerAmount = boostAmount;
        if (boostAmount < 0) boostAmount = 0;
    }
    updateEnergySlider(boostAmount);
    // Restarts the regeneration delay, with infinite boost too.
    lastBoostTime = Time::now();
    return true;
}

bool vehicleHUDManager::useFuel() {
    // A vehicle that needs no fuel, or whose use is paused, may always move; neither the bar nor
    // the regeneration delay is touched.
    if (!vehicleUseFuel || pauseVehicleUseFuel) return true;
    if (infiniteFuel) {
        fuelAmount = maxFuelAmount;
    } else {
        if (fuelAmount <= 0) return false;
        fuelAmount -= Time::delta() * fuelUseRate;
        auxFuelAmount = fuelAmount;
        if (fuelAmount < 0) fuelAmount = 0;
        // There is room in the tank again, so the refuel point is opened.
        if (fuelAmount < maxFuelAmount) setGasTankState(true);
    }
    updateFuelSlider(fuelAmount);
    lastFuelTime = Time::now();
    // Also true on the frame that empties the tank.
    return true;
}

void vehicleHUDManager::getEnergy(float amount) {
    if (destroyed) return;
    boostAmount = std::min(boostAmount + amount, maxBoostAmount);
    updateEnergySlider(boostAmount);
    // Setting the aux amount to the real one discards energy reserved by pickups that have not yet
    // delivered it.
    auxPowerAmount = boostAmount;
}

// Unlike useBoost this leaves lastBoostTime alone, so a drain from outside does not delay
// regeneration. It also works on a destroyed vehicle, which getEnergy refuses.
void vehicleHUDManager::removeEnergy(float amount) {
    boostAmount = std::max(0.0f, boostAmount - amount);
    updateEnergySlider(boostAmount);
    auxPowerAmount = boostAmount;
}

void vehicleHUDManager::getFuel(float amount) {
    if (destroyed) return;
    fuelAmount += amount;
    if (fuelAmount > maxFuelAmount) {
        fuelAmount = maxFuelAmount;
        setGasTankState(false);
    }
    updateFuelSlider(fuelAmount);
    auxFuelAmount = fuelAmount;
}

// Takes a fixed amount at once, not a rate per second, and leaves lastFuelTime as it was. With
// infinite fuel the tank is topped up instead.
void vehicleHUDManager::removeFuel(float amount) {
    if (!vehicleUseFuel) return;
    if (infiniteFuel) {
        fuelAmount = maxFuelAmount;
    } else if (fuelAmount > 0) {
        fuelAmount -= amount;
        auxFuelAmount = fuelAmount;
        if (fuelAmount < 0) fuelAmount = 0;
        if (fuelAmount < maxFuelAmount) setGasTankState(true);
    }
    updateFuelSlider(fuelAmount);
}

void vehicleHUDManager::setGasTankState(bool state) {
    if (gasTankManager) gasTankManager->enableOrDisableTrigger(state);
}

void vehicleHUDManager::refillFuelTank() {
    if (gasTankManager && gasTankManager->currentAmountUsed > 0)
        getFuel(static_cast<float>(gasTankManager->currentAmountUsed));
}

void vehicleHUDManager::refillFuelTankByInventoryObject() {
    if (!isBeingDriven || !gasTankManager) return;
    const Ref<SceneObject> driver = getCurrentDriver();
    if (!driver) return;
    // The type is automatic only around setCharacterDirectly. Without the restoring call after it,
    // the refuel point would stay automatic for later users.
    gasTankManager->useInventoryType = useInventoryObject::useInventoryObjectType::automatic;
    gasTankManager->setCharacterDirectly(driver);
    gasTankManager->setOriginalUseInventoryType();
}

// Reserves room without healing, so that several pickups cannot claim the same gap. With a maximum
// of 100 and 50 reserved so far, a request for 30 gets 30, the next one for 30 gets 20, and a
// third gets 0.
float vehicleHUDManager::getHealthAmountToPick(float amount) {
    const float gap = maxHealthAmount - auxHealthAmount;
    if (gap <= 0) return 0;
    const float reserved = std::min(gap, amount);
    auxHealthAmount += reserved;
    return reserved;
}

// Bars and texts.

void vehicleHUDManager::updateHealthSlider(float value) {
    if (vehicleHealth) vehicleHealth->setValue(value);
}

void vehicleHUDManager::updateEnergySlider(float value) {
    if (vehicleBoost) vehicleBoost->setValue(value);
}

void vehicleHUDManager::updateFuelSlider(float value) {
    if (vehicleFuel) vehicleFuel->setValue(value);
}

void vehicleHUDManager::getSpeed(float speed, float maxSpeed) {
    if (!currentSpeed) return;
    currentSpeed->text = fmt::format("{:.0f} / {}", speed, toText(maxSpeed));
}

void vehicleHUDManager::setWeaponName(const std::string& weaponName, int ammoPerClip, int clipSize) {
    // The name text gates the bar as well: without it the ammunition bar keeps its former size and
    // fill.
    if (!weaponNameText) return;
    weaponNameText->text = weaponName;
    if (vehicleAmmo) {
        vehicleAmmo->maxValue = static_cast<float>(ammoPerClip);
        vehicleAmmo->setValue(static_cast<float>(clipSize));
    }
}

void vehicleHUDManager::useAmmo(int clipSize, int remainAmmo) {
    if (!ammoAmountText) return;
    // A reserve of -1 means endless: a magazine of 12 shows "12/Inf", while with 48 in reserve it
    // shows "12/48".
    ammoAmountText->text =
        remainAmmo == -1 ? fmt::format("{}/Inf", clipSize) : fmt::format("{}/{}", clipSize, remainAmmo);
    if (vehicleAmmo) vehicleAmmo->setValue(static_cast<float>(clipSize));
}

void vehicleHUDManager::setFuelInfo() {
    if (!vehicleFuel) return;
    vehicleFuel->maxValue = maxFuelAmount;
    vehicleFuel->setValue(fuelAmount);
}

namespace {

// Accepts an empty reference, so callers can pass widgets that a HUD does not have.
void showIfDifferent(const Ref<SceneObject>& object, bool state) {
    if (object && object->active() != state) object->setActive(state);
}

}  // namespace

void vehicleHUDManager::getHUDBars(Ref<playerHUDManager> newVehicleHUDInfo,
                                   const playerHUDManager::vehicleHUDElements& hudElements, bool drivingState) {
    currentVehicleHUDInfo = newVehicleHUDInfo;
    // Kept whole because setWeaponState later needs the ammunition and cursor containers.
    currentHUDElements = hudElements;
    vehicleHealth = hudElements.vehicleHealth;
    vehicleBoost = hudElements.vehicleBoost;
    vehicleFuel = hudElements.vehicleFuel;
    vehicleAmmo = hudElements.vehicleAmmo;
    // Only the fills: the bars' maxima are authored with the HUD.
    if (vehicleHealth) vehicleHealth->setValue(healthAmount);
    if (vehicleBoost) vehicleBoost->setValue(boostAmount);
    ammoAmountText = hudElements.ammoInfo;
    weaponNameText = hudElements.weaponName;
    currentSpeed = hudElements.currentSpeed;

    if (hudElements.ammoContent && hudElements.vehicleCursor) {
        const bool weaponsOn = weaponsManager && weaponsManager->weaponsEnabled;
        // `drivingState` goes to the weapons alone; the two containers follow whether the vehicle
        // has enabled weapons at all.
        if (weaponsOn) weaponsManager->changeWeaponState(drivingState);
        showIfDifferent(hudElements.ammoContent, weaponsOn);
        showIfDifferent(hudElements.vehicleCursor, weaponsOn);
    }
    showIfDifferent(hudElements.healthContent, !invincible);
    // An infinite pool never runs down, so its bar is hidden, as is the bar of a pool the vehicle
    // does not use.
    showIfDifferent(hudElements.fuelContent, vehicleUseFuel && !infiniteFuel);
    // Fuel, unlike health and energy, also sets the bar's maximum, so tanks of different sizes
    // fill the same widget.
    setFuelInfo();
    showIfDifferent(hudElements.energyContent, vehicleUseBoost && !infiniteBoost);
    showIfDifferent(hudElements.speedContent, showVehicleSpeed);
}

void vehicleHUDManager::setWeaponState(bool state) {
    // The weapons are switched even when no HUD is bound, as with an AI driver; only the widgets
    // below need one.
    if (weaponsManager && weaponsManager->weaponsEnabled) weaponsManager->changeWeaponState(state);
    if (!currentVehicleHUDInfo || !currentHUDElements.ammoContent) return;
    showIfDifferent(currentHUDElements.ammoContent, state);
    showIfDifferent(currentHUDElements.vehicleCursor, state);
}

// Queries and relays for other areas.

Ref<SceneObject> vehicleHUDManager::getCurrentDriver() {
    return IKDrivingManager ? IKDrivingManager->getCurrentDriver() : nullptr;
}

bool vehicleHUDManager::checkIfDetectSurfaceBelongToVehicle(Ref<Collider> surfaceFound) const {
    return surfaceFound && colliderParts.contains(surfaceFound);
}

Ref<Collider> vehicleHUDManager::getVehicleCollider() {
    // List order decides when several parts carry a receiver, and emptied references are passed
    // over.
    for (const Ref<Collider>& collider : colliderParts)
        if (collider && collider->object().getComponent<vehicleDamageReceiver>()) return collider;
    return nullptr;
}

Ref<AudioSource> vehicleHUDManager::getAudioSourceElement(const std::string& name) {
    const audioSourceInfo* found =
        audioSourceList.find([&](const audioSourceInfo& each) { return each.audioSourceName == name; });
    return found ? found->audioSource : nullptr;
}

Vec3 vehicleHUDManager::currentVehicleVelocity() const {
    return mainRigidbody ? mainRigidbody->velocity() : Vec3{};
}

void vehicleHUDManager::setNewVehicleGravityForce(float newValue) {
    if (vehicleGravitymanager) vehicleGravitymanager->gravityForce = newValue;
}

void vehicleHUDManager::setOriginalGravityForce() {
    if (vehicleGravitymanager) vehicleGravitymanager->setOriginalGravityForce();
}

void vehicleHUDManager::setReducedVehicleSpeed(float multiplier) {
    // Repeated calls compound: 0.5 applied twice leaves a quarter of the speed.
    if (mainRigidbody) mainRigidbody->setVelocity(mainRigidbody->velocity() * multiplier);
}

}  // namespace Velmora
