/*
 * Shows one of two crosshairs by what the player's FireHitObject returns, and pulses the aim image
 * when a hit is announced. onUpdate makes the choice each frame from the player's state; the pulse
 * runs apart from it, from the helper's event through SpawnEffect, ChangeScale and
 * ReturnOriginalScale. Construct must come before Subscribe, which uses the helper that it stores.
 */
#include "game/shooter/Weapons/PlayerCrosshair.h"

#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Weapons/DamageRegistrationHelper.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float pulseScale = 1.2f;
constexpr float pulseTime = 0.1f;  ///< Real seconds each way.

}  // namespace

void PlayerCrosshair::Construct(Shared<DamageRegistrationHelper> damageRegistrationHelper, Ref<ObjectPool> objectPool) {
    _damageRegistrationHelper = damageRegistrationHelper;
    _objectPool = objectPool;
}

void PlayerCrosshair::Subscribe() {
    _damageRegistrationHelper->OnHitHealthObject.subscribe(this, &PlayerCrosshair::SpawnEffect);
    showOn(Events::SceneLoaded, Events::GameResumed);
    hideOn(Events::GamePaused, Events::PlayerDied);
}

void PlayerCrosshair::Unsubscribe() {
    _damageRegistrationHelper->OnHitHealthObject.unsubscribe(this);
    CanvasElement::Unsubscribe();
}

void PlayerCrosshair::onStart() {
    _player = PlayerBehaviour::instance;
}

void PlayerCrosshair::onUpdate() {
    // With no player, or a dead one, both pictures stay as they were last set.
    if (!_player || !_player->IsAlive()) return;

    const bool onEnemy = isOnFoe(_player->FireHitObject());
    const bool shown = isOfUse();
    peacefulCrosshair->setEnabled(shown && !onEnemy);
    enemyCrosshair->setEnabled(shown && onEnemy);
}

bool PlayerCrosshair::isOnFoe(Ref<SceneObject> target) const {
    if (!target) return false;
    // A body part of an NPC belongs to it through its ragdoll, beside the object that carries the NPC.
    Ref<ZombieBehaviour> npc = target->getComponentInParent<ZombieBehaviour>();
    if (!npc) npc = ZombieBehaviour::GetZombieBehaviourRagdoll(target->transform());
    if (!npc) return false;
    // Red says "shoot": a townsman or a guard, on the player's side, keeps the white crosshair. A practice dummy is
    // there to be shot at.
    const Ref<CombatUnit> unit = npc->CombatUnitMy();
    // Where either side is unknown, the NPC counts as a foe.
    if (!unit || !_player->CombatUnitMy || unit->type() == CombatUnitType::Dummy) return true;
    return unit->IsEnemy(_player->CombatUnitMy);
}

bool PlayerCrosshair::isOfUse() const {
    const PlayerBehaviour& player = *_player;
    if (player.IsRunning() && !showCrosshairWhileRunning) return false;
    return !player.IsUnarmedMode() && !player.IsThrowingGrenade() && !player.IsDrivingVehicle() &&
           !player.isLookingThroughScope();
}

void PlayerCrosshair::SpawnEffect() {
    const Ref<SceneObject> effect = _objectPool->Get(_particlePref, transform());
    // Passes one, not the image's present scale: a hit landing while it stands at 1.1 would
    // otherwise swell it to 1.32 and settle at 1.1, so rapid fire would make it grow.
    ChangeScale(_aimImage->transform(), Vec3::one);
    // The duration is read from the template, inactive children included, and the effect goes back
    // to the pool once it has passed.
    _objectPool->releaseLater(effect,
                              _particlePref->getComponentInChildren<ParticleSystem>(Inactive::Include)->duration);
}

void PlayerCrosshair::ChangeScale(Ref<Transform> image, Vec3 startScale) {
    _aimImage->color = _targetColor;
    // The way back starts only when the way up is done: 0.1 s to 1.2 times the size, then 0.1 s
    // back, in real time, so that slowed game time does not stretch it.
    Sequence().realTime().then(scaleTo(image, startScale * pulseScale, pulseTime)).onComplete([=, this] {
        ReturnOriginalScale(image, startScale);
    });
}

void PlayerCrosshair::ReturnOriginalScale(Ref<Transform> image, Vec3 startScale) {
    // White returns at the peak of the pulse, before the image shrinks.
    _aimImage->color = Color::white;
    Sequence().realTime().then(scaleTo(image, startScale, pulseTime));
}

}  // namespace Brackwater
