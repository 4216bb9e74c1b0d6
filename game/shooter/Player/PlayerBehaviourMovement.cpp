#include "game/shooter/Player/PlayerBehaviour.h"

#include "engine/Animation/Animator.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/InputControllers/InputController.h"
#include "game/shooter/Inventory/TimeClick.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float groundProbeShare = 0.6f;  ///< Of the controller's height.
constexpr float leastForwardToRunArmed = 0.25f;

constexpr float drivingNoise = 30;
constexpr float jumpingNoise = 7;
constexpr float walkingNoise = 5;
constexpr float faintNoise = 3;

}  // namespace

void PlayerBehaviour::checkGround() {
    // What his body stands on, a car's tyre too: on one that the probe passed by he stood in the air, his fall
    // growing all the while, and stepped down a metre as from a roof.
    grounded = Physics::castSphereAsMover(transform().position() + transform().up(), controller->radius(), Vec3::down,
                                          controller->height() * groundProbeShare, LayerMask::all)
                   .has_value();
    animator->setBool(animationParameters.groundedBool, grounded);
    animator->setBool(animationParameters.jumpBool, jumping);
}

void PlayerBehaviour::walk() {
    const float step = _movementLerpSpeed * Time::delta();
    _forward = moveTowards(_forward, InputController::VerticalMovement, step);
    _strafe = moveTowards(_strafe, InputController::HorizontalMovement, step);
    animator->setFloat(animationParameters.verticalMovementFloat, _forward);
    animator->setFloat(animationParameters.horizontalMovementFloat, _strafe);
}

void PlayerBehaviour::run() {
    const bool busy = reloading || throwingGrenade || jumping || crouching || aiming;
    running = InputController::IsRun && (unarmed || _forward > leastForwardToRunArmed) && !busy;
    animator->setBool(animationParameters.runBool, running);
}

Vec3 PlayerBehaviour::localVelocity() const {
    const PlayerMovementSettings& settings = movementSettings;
    const Vec3 direction = Vec3(_strafe, 0, _forward).normalized();
    if (!grounded) {
        const float held = timeClickJumpButton ? timeClickJumpButton->TimeButtonClick() : 0;
        return direction * (settings.AirSpeed + held);
    }
    if (settings.ApplyRootMotion) return direction;
    if (crouching) return direction * Vec3(settings.CrouchStrafeSpeed, 0, settings.CrouchForwardSpeed);
    return direction * Vec3(settings.StrafeSpeed, 0, running ? settings.SprintSpeed : settings.ForwardSpeed);
}

void PlayerBehaviour::updateGravity() {
    DamageFallPlayer& fall = damageFallPlayer;
    if (grounded) {
        if (fall.isFall && _gravity > fall.limitFall) {
            Blame("a fall");
            OnDamageHit(fall._damageFall * _gravity * fall.damageFactor);
        }
        fall.isFall = false;
        _resetGravity = false;
        _gravity = movementSettings.BaseGravity;
        return;
    }
    if (!_resetGravity) _gravity = _resetGravityValue;
    _resetGravity = true;
    _gravity += movementSettings.GravityDown * Time::delta();
    fall.isFall = true;
}

void PlayerBehaviour::move() {
    const float delta = Time::delta();
    const float rise = _jumpingTriggered
                           ? moveTowards(movement.y, movementSettings.JumpForce, movementSettings.JumpUpSpeed * delta)
                           : movement.y - _gravity * delta;
    controller->move(keptOffFoes(movement * delta).withY(rise));
}

float PlayerBehaviour::roomFrom(const Collider& foe, bool ahead) const {
    // `foeRoom` is measured for a foe of a man's size. A bigger one's arms and head reach out as much farther from its
    // body: at the same room from the boss, whose body is over twice as wide, he walked into its chest.
    constexpr float manSizedRadius = 0.38f;
    const Bounds body = foe.bounds();
    const float radius = std::max(body.extents.x, body.extents.z);
    const float own = controller->radius();
    if (!ahead) return own + radius + foeBesideGap;
    return own + (foeRoom - own) * std::max(radius / manSizedRadius, 1.0f);
}

Vec3 PlayerBehaviour::keptOffFoes(Vec3 step) const {
    static const LayerMask npcs = LayerMask::named({"Npc"});
    Vec3 kept = step.withY(0);
    const float length = kept.length();
    if (length <= 0 || !CombatUnitMy) return step;

    const Vec3 feet = transform().position();
    const Vec3 middle = feet + Vec3::up * (controller->height() / 2);
    const float ahead = std::cos(foeAheadAngle * degreesToRadians);
    for (const Ref<Collider>& body : Physics::overlapSphere(middle, foeRoom + length, npcs, Triggers::Ignore)) {
        if (!body.as<CharacterController>()) continue;
        const Ref<CombatUnit> unit = body->getComponent<CombatUnit>();
        if (!unit || unit->IsDeath() || !CombatUnitMy->IsEnemy(unit)) continue;
        // One at the foot of a ramp that he walks along, or up on a balcony over him, reaches no part of him.
        if (std::abs(body->transform().position().y - feet.y) > controller->height() / 2) continue;
        const Vec3 toFoe = (body->transform().position() - feet).withY(0);
        const float gap = toFoe.length();
        if (gap <= 0) continue;
        const Vec3 way = toFoe / gap;
        const float towards = dot(kept, way);
        // Up to the edge of its room, and no further; what goes aside of it is kept. Brushing past one beside his way,
        // his body would go through its arms, held out at him: he keeps a hand's breadth off its body there.
        const float allowed = std::max(gap - roomFrom(*body, towards >= ahead * kept.length()), 0.0f);
        if (towards <= allowed) continue;
        kept -= way * (towards - allowed);
    }
    return kept.withY(step.y);
}

void PlayerBehaviour::OnStartTimeClickJumpButton(float) {
    if (_jumpingTriggered || !grounded) return;

    sounds.PlaySound(sounds.JumpSound);
    _jumpingTriggered = true;
}

// The jump itself belongs to the jump button.
void PlayerBehaviour::onJumpRequested() {
    if (!isOnFoot()) return;

    if (crouching)
        stand();
    else
        stopAiming();
}

void PlayerBehaviour::onCrouchRequested() {
    if (!isOnFoot()) return;

    if (crouching)
        stand();
    else
        crouch();
}

void PlayerBehaviour::crouch() {
    crouching = true;
    animator->setBool(animationParameters.crouchBool, true);
    controller->setCenter(crouchSettings.CharacterCenterCrouching);
    controller->setHeight(crouchSettings.CharacterHeightCrouching);
    Events::PlayerCrouch.Call();
}

void PlayerBehaviour::stand() {
    crouching = false;
    animator->setBool(animationParameters.crouchBool, false);
    controller->setCenter(_characterControllerInitialCenter);
    controller->setHeight(_characterControllerInitialHeight);
    Events::PlayerStand.Call();
}

float PlayerBehaviour::Noise() const {
    if (driving) return drivingNoise;
    if (_jumpingTriggered) return jumpingNoise;

    const bool still = animator->getFloat(animationParameters.verticalMovementFloat) == 0 &&
                       animator->getFloat(animationParameters.horizontalMovementFloat) == 0;
    if (still) return reloading ? faintNoise : 0;
    return crouching ? faintNoise : walkingNoise;
}

}  // namespace Brackwater
