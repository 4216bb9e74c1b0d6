#include "game/shooter/Health/ObjectHealth.h"

#include "engine/Destruction/Breakable.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Health/DeadPrefab.h"
#include "game/shooter/Vehicle/VehicleHealthBar.h"

using namespace engine;

namespace Brackwater {

namespace {

const StateReset reset([] { ObjectHealth::OnDeadVehicleEvent.unsubscribeAll(); });

}  // namespace

void ObjectHealth::onCreate() {
    SetIsImmortality(false);
    combatUnit = getComponent<CombatUnit>();
    SetHealth(health);
}

bool ObjectHealth::OnHealth(Ref<Transform> targetTransform, float damage) {
    const Ref<ObjectHealth> target = targetTransform ? targetTransform->getComponentInParent<ObjectHealth>() : nullptr;
    if (!target) return false;

    target->SetHealth(target->health - target->armorFactor * damage);
    return true;
}

void ObjectHealth::SetHealth(float value) {
    if (isImmortality) return;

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
    if (getComponent<VehicleBody>()) OnDeadVehicleEvent(this);
    // The world forgets a dead unit without lowering its group's count, so a built object is given back before that.
    const Ref<WorldSystem> world = WorldSystem::Instance();
    if (world && world->GetCreateObect(object())) world->DestroyGameObject(object());
    if (combatUnit) combatUnit->SetIsDeath(true);
    leaveWreck();
    if (world) world->DestroyGameObject(object());
    destroy(object());
}

void ObjectHealth::leaveWreck() {
    if (!healthSetting->deadPrefab) return;

    deadObj =
        instantiate(healthSetting->deadPrefab, transform().position(), transform().rotation(), transform().parent());
    const Ref<MeshCollider> shape = getComponentInChildren<MeshCollider>();
    const Ref<DeadPrefab> wreck = deadObj->getComponent<DeadPrefab>();
    if (shape && wreck) wreck->Set(shape->mesh());
}

}  // namespace Brackwater
