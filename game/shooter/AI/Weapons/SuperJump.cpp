#include "game/shooter/AI/Weapons/SuperJump.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Physics.h"
#include "engine/Puppet/Puppet.h"
#include "engine/Puppet/PuppetBalance.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/Kinds/BigMutantNPC.h"
#include "game/shooter/AI/Weapons/HandHitAttackData.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

/// Game seconds, which match the animation.
constexpr float recoveryTime = 2.5f;
constexpr float damageShareOfBodyPart = 0.2f;

/// Metres above its feet from which its landing is told to reach the player: over a kerb or a step, not a wall.
constexpr float blastHeight = 1.0f;

/// Whether a wall, a shop's front or shelf, or a parked car stands between the landing at `feet` and `target`: the
/// blast stops at them, as its claws do. Fighters, and the limbs of ragdolls, are no cover, nor are the bars of a
/// locked gate, which a blast goes through where claws do not.
bool isSheltered(Vec3 feet, const Collider& target) {
    static const LayerMask cover = Physics::defaultLayers & ~LayerMask::named({"Gate"});
    const Vec3 from = feet + Vec3::up * blastHeight;
    const Vec3 way = target.bounds().center - from;
    const auto isCover = [](const RayHit& hit) {
        const Transform& struck = hit.collider->transform();
        return !struck.getComponentInParent<CombatUnit>() && !struck.getComponentInParent<Puppet>();
    };
    return Physics::castRay(from, way, way.length(), cover, Triggers::Ignore, isCover).has_value();
}

}  // namespace

void SuperJump::onEnable() {
    showBlast(false);
    if (_zombieBehaviour)
        _zombieBehaviour->OnAttackSuperJumpEvent.subscribe(this, &SuperJump::ZombieBehaviourOnAttackSuperJumpEvent);
}

void SuperJump::onDisable() {
    if (_zombieBehaviour) _zombieBehaviour->OnAttackSuperJumpEvent.unsubscribe(this);
    jumping.stop();
}

void SuperJump::ZombieBehaviourOnAttackSuperJumpEvent() {
    if (!jumping.isRunning()) jumping = start(jump());
}

Routine SuperJump::jump() {
    if (startSoundAudioSource) startSoundAudioSource->play();
    // Its landing is a blow: its claws strike nobody in the leap, and after it they wait as after any blow, or the
    // two came down on the player at once.
    holdClaws();
    // Shots do not throw it down in the leap, which it is committed to: it lands where he sees it.
    const Ref<PuppetBalance> balance = _zombieBehaviour->Balance();
    if (balance) balance->holdFooting(WindUpTime);
    co_await seconds(WindUpTime);

    // It can be shot out of the air, and a blast can throw it down in the leap: then it comes down as a body falls,
    // not as a landing, and a blast from where it lies would hurt the player with nothing seen to do it.
    if (!_zombieBehaviour->CombatUnitMy()->IsDeath() && (!balance || balance->isStanding())) Explode();
    if (const Shared<BaseNPC> logic = _zombieBehaviour->NPC()) logic->OffAttack();
    co_await seconds(recoveryTime);

    showBlast(false);
    if (auto* bigMutant = dynamic_cast<BigMutantNPC*>(_zombieBehaviour->NPC().get()))
        bigMutant->SetIsAttackSuperJump(false);
}

void SuperJump::holdClaws() {
    const HandHitAttackData* claws = _zombieBehaviour->CurrentHandHitAttackData();
    _zombieBehaviour->HoldBlows(WindUpTime + (claws ? claws->intervalAttack : 0));
}

void SuperJump::showBlast(bool shown) {
    if (objVFX) objVFX->setActive(shown);
}

void SuperJump::Explode() {
    showBlast(true);
    for (const Ref<Collider> collider : Physics::overlapSphere(transform().position(), explosionRadius))
        if (collider) blast(*collider);
}

void SuperJump::blast(Collider& collider) {
    const Ref<Rigidbody> body = collider.body();
    if (!body) {
        const Ref<PlayerBehaviour> player = collider.getComponent<PlayerBehaviour>();
        if (player && !isSheltered(transform().position(), collider))
            player->OnZombieBlast(_zombieBehaviour, explosionDamage);
    } else if (const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(&body->transform())) {
        blastNpc(*npc, collider);
    } else {
        if (collider.getComponent<ObjectHealth>())
            ObjectHealth::OnHealth(&collider.transform(), explosionDamage,
                                   _zombieBehaviour->CombatUnitMy()->describe() + "'s landing");
        push(*body);
    }
}

void SuperJump::blastNpc(ZombieBehaviour& npc, Collider& part) {
    if (!_zombieBehaviour->CombatUnitMy()->IsEnemy(npc.CombatUnitMy())) return;

    npc.SetIsActiveTethrig(false);
    push(*part.body());
    npc.OnDamageHit(&part.transform(), explosionDamage * damageShareOfBodyPart, nullptr);
}

void SuperJump::push(Rigidbody& body) const {
    body.addExplosionForce(explosionForce, transform().position(), explosionRadius);
}

}  // namespace Brackwater
