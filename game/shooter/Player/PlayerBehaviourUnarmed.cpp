#include "game/shooter/Player/PlayerBehaviour.h"

#include "engine/Animation/Animator.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/Weapons/HandHitAttackData.h"
#include "game/shooter/AI/Weapons/HandHitWeapons.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Health/ObjectExplosive.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Inventory/UIHitButton.h"
#include "game/shooter/Player/ViewRay.h"
#include "game/shooter/Weapons/DamageRegistrationHelper.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float trackingInterval = 0.06f;  ///< Real seconds.
constexpr Vec2 viewCenter{0.5f, 0.5f};
constexpr int bareHands = 0;
constexpr int bareHandedBlows = 3;
constexpr float hitClipDelay = 0.25f;  ///< Seconds.
constexpr float blowImpulse = 25;  ///< Newton seconds.
constexpr Vec3 blowLift{0, 0.25f, 0};
constexpr float vehicleDamageShare = 0.1f;
constexpr float explosiveDamageShare = 0.25f;

}  // namespace

Routine PlayerBehaviour::trackAttackPoint() {
    while (true) {
        const HandHitAttackData* blow = handHitWeapons ? handHitWeapons->SetHandHitAttackData(indexHitWeapon) : nullptr;
        const Ref<Camera> camera = Camera::main();
        if (blow && camera) {
            const auto hit = castPast(transform(), viewRay(*camera), infinity, LayerMask::all);
            if (!hit)
                positionAttack = camera->viewportToWorld(Vec3(viewCenter, blow->distanceAttack));
            else if (distance(hit->point, transform().position() + Vec3::up) <= 2 * blow->distanceAttack)
                positionAttack = hit->point;
        }
        co_await realSeconds(trackingInterval);
    }
}

void PlayerBehaviour::OnHit() {
    if (!alive || attacking.isRunning()) return;

    rnd = Random::range(0, bareHandedBlows);
    attacking = start(attack(indexHitWeapon));
}

Routine PlayerBehaviour::attack(int index) {
    const HandHitAttackData* data = handHitWeapons->SetHandHitAttackData(index);
    if (!data) co_return;
    const HandHitAttackData blow = *data;

    if (unarmed) windUp(index, blow);
    const float variation = Random::range(-blow.intervalAttackRandomLimit, blow.intervalAttackRandomLimit);
    playHitClip(blow);
    co_await seconds(blow.intervalAttack + variation);

    for (const Ref<Collider> target : Physics::overlapSphere(positionAttack, blow.attackSphereRadius, LayerMask::all))
        if (target) strike(*target, blow);
    animator->setBool(animationParameters.IsHitAttack, false);
}

void PlayerBehaviour::windUp(int index, const HandHitAttackData& blow) {
    if (index == bareHands) {
        if (uiHitButton) uiHitButton->PlayIndex(0, rnd);
    } else {
        rnd = blow.indexAnimation;
        if (uiHitButton && blow.voiceAudioClip) uiHitButton->Play(0, blow.voiceAudioClip);
    }
    animator->setInt(animationParameters.HitAttack, rnd);
    animator->setBool(animationParameters.IsHitAttack, true);
}

void PlayerBehaviour::playHitClip(const HandHitAttackData& blow) {
    if (uiHitButton && blow.hitAudioClip) uiHitButton->Play(hitClipDelay, blow.hitAudioClip);
}

void PlayerBehaviour::strike(Collider& target, const HandHitAttackData& blow) {
    if (const auto body = target.getComponent<Rigidbody>()) {
        const Vec3 away = (target.transform().position() - transform().position()).normalized();
        body->addForce((away + blowLift).normalized() * blowImpulse, ForceMode::Impulse);
    }
    if (const auto vehicle = target.getComponentInParent<VehicleBody>())
        dent(vehicle->getComponent<ObjectHealth>(), vehicleDamageShare, blow);

    const Ref<CombatUnit> unit = target.getComponent<CombatUnit>();
    if (!unit || !CombatUnitMy) return;
    strikeNpc(target, *unit, blow);
    if (target.getComponent<ObjectExplosive>()) dent(target.getComponent<ObjectHealth>(), explosiveDamageShare, blow);
}

void PlayerBehaviour::strikeNpc(Collider& target, const CombatUnit& unit, const HandHitAttackData& blow) {
    Ref<ZombieBehaviour> npc = target.getComponent<ZombieBehaviour>();
    if (!npc) npc = ZombieBehaviour::GetZombieBehaviourRagdoll(target.transform());
    if (!npc || unit.IsDeath()) return;

    npc->SetIsActiveTethrig(false);
    npc->transform().setForward(-transform().forward());
    npc->OnDamageHit(target.transform(), blow.damage, CombatUnitMy);
    if (!npc->IsImmortality()) _damageRegistrationHelper->HitHealthObject();
}

void PlayerBehaviour::dent(Ref<ObjectHealth> health, float share, const HandHitAttackData& blow) {
    playHitClip(blow);
    if (!health) return;

    health->SetHealth(health->Health() - share * blow.damage);
    _damageRegistrationHelper->HitHealthObject();
}

}  // namespace Brackwater
