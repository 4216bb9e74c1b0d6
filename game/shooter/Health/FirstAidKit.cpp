#include "game/shooter/Health/FirstAidKit.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Puppet/Puppet.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

/// Metres over the kit's origin, and over the player's feet, between which nothing solid may stand.
constexpr float caseHeight = 0.6f;
constexpr float chestHeight = 1;

/// Whether a wall, a floor or a fixed thing stands between the kit and the player. Fighters, the limbs of ragdolls and
/// loose things that lie about are none.
bool isWalledOff(const Transform& kit, const Transform& player) {
    const Vec3 from = kit.position() + Vec3::up * caseHeight;
    const Vec3 way = player.position() + Vec3::up * chestHeight - from;
    const auto isWall = [&](const RayHit& hit) {
        const Transform& struck = hit.collider->transform();
        if (struck.getComponentInParent<PlayerBehaviour>() || struck.getComponentInParent<FirstAidKit>()) return false;
        if (struck.getComponentInParent<CombatUnit>() || struck.getComponentInParent<Puppet>()) return false;
        const Ref<Rigidbody> body = hit.collider->body();
        return !body || body->isKinematic();
    };
    return Physics::castRay(from, way, way.length(), Physics::defaultLayers, Triggers::Ignore, isWall).has_value();
}

}  // namespace

void FirstAidKit::onTriggerEnter(Collider& visitor) {
    heal(visitor);
}

void FirstAidKit::onTriggerStay(Collider& visitor) {
    // A player who walked in healthy and is hurt there takes it without stepping out and in again.
    heal(visitor);
}

void FirstAidKit::heal(Collider& visitor) {
    const Ref<PlayerBehaviour> player = visitor.getComponent<PlayerBehaviour>();
    if (isUsed || !player || player->GetCurrentHP() >= player->GetMaxHP()) return;
    // Its reach is wider than a stride, and goes through a wall or a floor: a player on the far side is not beside it.
    if (isWalledOff(transform(), player->transform())) return;

    isUsed = true;
    player->IncreaseHP(health);
    if (vfxObj) leaveEffect();
    destroy(object());
}

void FirstAidKit::leaveEffect() {
    vfxObj->transform().setParent(transform().parent());
    vfxObj->setActive(true);
    destroy(vfxObj, timeLifeVFX);
    if (const Ref<AudioSource> sound = vfxObj->getComponent<AudioSource>()) sound->play();
}

}  // namespace Brackwater
