#include "game/shooter/AI/Weapons/Fireball.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieDamagable.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

void Fireball::onEnable() {
    callLater("Release", timeLife);
}

void Fireball::onDisable() {
    cancelCalls("Release");
}

void Fireball::Release() {
    _pool->Release(Ref<SceneObject>(object()));
}

void Fireball::onUpdate() {
    transform().translate(Vec3::forward * (speed * Time::delta()));
}

void Fireball::onTriggerEnter(Collider& other) {
    // A car's box that offers it to the player would burn it a second time.
    if (other.isTrigger()) return;

    if (other.getComponentInParent<VehicleBody>()) {
        Log::debug("A fireball burns the vehicle part {}", other.object().name());
        ObjectHealth::OnHealth(&other.transform(), damage);
    } else if (const Ref<PlayerBehaviour> player = other.getComponent<PlayerBehaviour>()) {
        burn(*player);
    } else if (const Ref<ZombieDamagable> bodyPart = other.getComponent<ZombieDamagable>()) {
        // Its hurts and kills are the thrower's: those of one that the player placed pay him, as its shots would.
        bodyPart->OnFlameHit(damage, thrower);
    } else if (other.getComponent<ObjectHealth>()) {
        ObjectHealth::OnHealth(&other.transform(), damage);
    }
}

void Fireball::burn(PlayerBehaviour& player) {
    const Ref<CombatUnit> unit = thrower ? thrower->getComponentInParent<CombatUnit>() : nullptr;
    // A soldier of the garrison who burns the zombies at the player's side would hurt him from where he never looks
    // for danger, as its bullets would.
    if (unit && player.CombatUnitMy && unit != player.CombatUnitMy && !unit->IsEnemy(player.CombatUnitMy)) return;

    if (unit)
        player.Blame(fmt::format("the flames of {}", unit->describe()), thrower);
    else
        player.Blame("fire", &transform());
    // Flames from out of the picture, as from one at his back, wear him down as slowly as a gunman's shots from there:
    // at their full rate they took nearly half his health before he could find who burned him.
    player.OnDamageHit(unit ? damage * player.shareFrom(*thrower) : damage);
}

}  // namespace Brackwater
