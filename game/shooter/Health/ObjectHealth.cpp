#include "game/shooter/Health/ObjectHealth.h"

#include "engine/Destruction/Breakable.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Health/DeadPrefab.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Vehicle/VehicleHealthBar.h"

using namespace engine;

namespace Brackwater {

namespace {

const StateReset reset([] { ObjectHealth::OnDeadVehicleEvent.unsubscribeAll(); });

}  // namespace

void ObjectHealth::onCreate() {
    SetIsImmortality(false);
    combatUnit = getComponent<CombatUnit>();
    fullHealth = health;
    SetHealth(health);
}

bool ObjectHealth::OnHealth(Ref<Transform> targetTransform, float damage, std::string_view by) {
    const Ref<ObjectHealth> target = targetTransform ? targetTransform->getComponentInParent<ObjectHealth>() : nullptr;
    if (!target) return false;

    target->harm(target->health - target->armorFactor * damage, by);
    return true;
}

void ObjectHealth::SetHealth(float value) {
    harm(value, {});
}

void ObjectHealth::harm(float value, std::string_view by) {
    if (isImmortality) return;

    // Only while it still stands: the blow that finished it off decides, not one that lands during its fuse. A claw or
    // a fist writes the health straight and names nobody, so that a barrel that a zombie sets off after the player's
    // shot has grazed it is not put down to his shot.
    if (value < health && health > 0) lastHarmedBy = by;
    OnHealthEvent(combatUnit, health - value);
    health = value;
    if (health <= 0) callLater("OnDead", healthSetting->timeWaitOnDead);
    if (vehicleHealthBar) vehicleHealthBar->UpdateHP(health);
}

void ObjectHealth::SetIsImmortality(bool immortal) {
    isImmortality = immortal;
    if (vehicleHealthBar) vehicleHealthBar->object().setActive(!immortal);
    if (const Ref<Breakable> breakable = getComponent<Breakable>()) breakable->setEnabled(!immortal);
}

void ObjectHealth::OnDead() {
    if (std::exchange(hasDied, true)) return;

    OnDiedEvent(combatUnit);
    // The vehicle's driver is put out beside it as it dies, and thrown clear of its wreck's blast.
    const Ref<PlayerBehaviour> thrownClear = driver();
    if (getComponent<VehicleBody>()) OnDeadVehicleEvent(this);
    // The world forgets a dead unit without lowering its group's count, so a built object is given back before that.
    const Ref<WorldSystem> world = WorldSystem::Instance();
    if (world && world->GetCreateObect(object())) world->DestroyGameObject(object());
    if (combatUnit) combatUnit->SetIsDeath(true);
    leaveWreck(thrownClear);
    if (world) world->DestroyGameObject(object());
    destroy(object());
}

Ref<PlayerBehaviour> ObjectHealth::driver() const {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    return player && player->transform().isWithin(transform()) ? player : nullptr;
}

void ObjectHealth::leaveWreck(Ref<PlayerBehaviour> thrownClear) {
    if (!healthSetting->deadPrefab) return;

    deadObj =
        instantiate(healthSetting->deadPrefab, transform().position(), transform().rotation(), transform().parent());
    const Ref<MeshCollider> shape = getComponentInChildren<MeshCollider>();
    const Ref<DeadPrefab> wreck = deadObj->getComponent<DeadPrefab>();
    if (!wreck) return;
    wreck->spared = thrownClear;
    wreck->setOffBy = lastHarmedBy;
    if (shape) wreck->Set(shape->mesh());
}

}  // namespace Brackwater
