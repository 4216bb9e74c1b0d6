#include "game/shooter/Health/DeadPrefab.h"

#include "engine/Assets/MeshSource.h"
#include "engine/Core/StateReset.h"
#include "engine/Destruction/Bomb.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Bullet/Impacts.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

/// Seconds: blasts that follow one another closer than this reach the player as one, the strongest of them. Two
/// barrels side by side, or a row that sets itself off, took him 60 for each barrel, so that a player who stood
/// between two that a boss's landings wore down went from full health to nothing in one moment.
constexpr double blastChainGap = 0.6;

/// What a wreck's `setOffBy` says when the player's own shot set it going.
constexpr std::string_view ownShot = "your own shot";

/// The blasts that have lately reached the player: when the last came, and how much they have taken together.
struct BlastChain {
    Ref<PlayerBehaviour> player;
    double lastAt = 0;
    float taken = 0;
};
BlastChain chain;

const StateReset reset([] { chain = {}; });

/// What is left of `damage` for the player once the blasts just before it have taken their share.
float chainedDamage(const Ref<PlayerBehaviour>& player, float damage) {
    const double now = Time::preciseNow();
    if (chain.player != player || now - chain.lastAt > blastChainGap) chain = {player, now, 0};
    chain.lastAt = now;
    const float dealt = std::max(0.0f, damage - chain.taken);
    chain.taken += dealt;
    return dealt;
}

}  // namespace

void DeadPrefab::onCreate() {
    if (const Ref<MeshSource> own = getComponent<MeshSource>()) _meshFilter = own;
    if (const Ref<MeshCollider> own = getComponent<MeshCollider>()) _meshCollider = own;
    if (const Ref<Rigidbody> own = getComponent<Rigidbody>()) _rb = own;
}

void DeadPrefab::onUpdate() {
    if (objVFX) objVFX->transform().setPosition(transform().position());
}

void DeadPrefab::Set(Shared<Mesh> mesh) {
    if (!mesh) return;

    moveEffectUnder(transform().parent());
    if (isSetRendererAndCollider) {
        if (_meshCollider) _meshCollider->setMesh(mesh);
        if (_meshFilter) _meshFilter->mesh = mesh;
    }
    Explode();
    if (isMyAddForce) leap();
    callLater("InParent", timeInParent);
}

void DeadPrefab::leap() {
    const Vec3 aside = Vec3{Random::range(-1.0f, 1.0f), 0, Random::range(-1.0f, 1.0f)}.normalized();
    _rb->setKinematic(false);
    _rb->setCenterOfMass(aside);
    _rb->addForce((aside + Vec3::up) * forceUp);
}

void DeadPrefab::Explode() {
    if (_destructionBomb) _destructionBomb->explode();
    for (const Ref<Collider> victim : Physics::overlapSphere(transform().position(), explosionRadius))
        if (victim) blast(*victim);
}

void DeadPrefab::blast(Collider& victim) const {
    if (const Ref<Rigidbody> body = victim.body()) {
        Impacts::makeLimp(body->transform());
        body->addExplosionForce(explosionForce, transform().position(), explosionRadius);
    }

    if (ObjectHealth::OnHealth(victim.transform(), explosionDamage, setOffBy)) return;
    if (const Ref<PlayerBehaviour> player = victim.getComponent<PlayerBehaviour>()) {
        if (player == spared) return;
        const float damage = chainedDamage(player, explosionDamage);
        if (damage <= 0) return;
        // A barrel going up beside him, with no shot of his near it, is a death with no cause seen unless it is told.
        // One that nobody set off, or that his own shot did, has nobody to point at: it goes unmarked, and so is named
        // in words; one that somebody else set off is marked at the wreck, which he may not have seen blow up.
        const bool nobodyToPointAt = setOffBy.empty() || setOffBy == ownShot;
        player->Blame(
            setOffBy.empty() ? std::string("an explosion") : fmt::format("an explosion set off by {}", setOffBy),
            nobodyToPointAt ? nullptr : &transform());
        player->DecreaseHP(damage);
        Events::EnemyBulletHit.Call(nullptr);
    } else if (const Ref<ZombieBehaviour> npc = victim.getComponent<ZombieBehaviour>()) {
        npc->OnDamageHit(victim.transform(), explosionDamage, nullptr);
    }
}

void DeadPrefab::InParent() {
    if (_rb) _rb->setCenterOfMass(Vec3::zero);
    if (objVFX) {
        moveEffectUnder(transform());
        callLater("StopVFX", timePlayVFX + Random::range(-timePlayRandom, timePlayRandom));
        destroy(objVFX, timeLifeVFX);
        callLater("OffActive", timeActiveObj);
    }
    destroy(object(), timeLifeVFX);
}

void DeadPrefab::OffActive() {
    moveEffectUnder(transform().parent());
    if (const Ref<MeshRenderer> renderer = getComponent<MeshRenderer>()) renderer->setEnabled(false);
    if (_meshCollider) _meshCollider->setEnabled(false);
    if (_rb) _rb->setKinematic(true);
}

void DeadPrefab::StopVFX() {
    if (!objVFX) return;
    for (const Ref<ParticleSystem> particles : objVFX->getComponentsInChildren<ParticleSystem>())
        particles->stop(Children::Skip);
}

void DeadPrefab::moveEffectUnder(Ref<Transform> parent) {
    if (!objVFX) return;
    objVFX->transform().setParent(parent);
    objVFX->transform().setPosition(transform().position());
}

}  // namespace Brackwater
