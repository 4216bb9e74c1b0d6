/*
 * Wounds by presence instead of by path: the stretch is ignored, whatever overlaps a sphere around
 * the cloud is gassed, and stopAt is not called, so that walls and victims do not end the drift.
 */
#include "game/shooter/Bullet/SmokeCloudProjectile.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

// A weaker hold than the 0.6 that stagger uses by default, for half its default second.
constexpr float chokingPinWeight = 0.3f;
constexpr float chokingTime = 0.5f;

}  // namespace

void SmokeCloudProjectile::TryHitTarget(Vec3, Vec3, float) {
    for (const Ref<Collider>& collider : Physics::overlapSphere(transform().position(), _radius, LayerMask::all)) {
        const Ref<PlayerBehaviour> player = collider->getComponent<PlayerBehaviour>();
        if (player && _ownerType == BulletOwnerType::Enemy) player->OnGasHit(this, _damageInterval, _ownerType);

        if (const Ref<ZombieBehaviour> npc = collider->getComponent<ZombieBehaviour>()) {
            if (_isCritical) stagger(npc, chokingPinWeight, chokingTime);
            // The same victim is reported at test after test, so the interval goes along to space
            // out the wounds.
            npc->OnGasHit(this, _damageInterval);
        }
    }
}

}  // namespace Brackwater
