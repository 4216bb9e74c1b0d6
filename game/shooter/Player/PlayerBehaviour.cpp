/*
 * Ties the player character together: it takes its services, listens to the game's event hub and
 * drives the character while he is on foot. Requests that had to wait are taken first in each
 * frame, in the order swap, reload, aim and shot; ground, walking, running and gravity then build
 * up one movement, which is applied last. The late update bends the spine towards the view.
 * Disabling the component or getting into a vehicle drops waiting requests.
 */
#include "game/shooter/Player/PlayerBehaviour.h"

#include "engine/Animation/Animator.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Inventory/InventoryWeaponSystem.h"
#include "game/shooter/Inventory/TimeClick.h"
#include "game/shooter/Weapons/PlayerWeapon.h"

using namespace engine;

namespace Brackwater {

void PlayerBehaviour::Construct(Ref<ObjectPool> pool, Shared<IAnalyticsProvider> analyticsProvider,
                                Shared<GrenadeModule> grenadeModule, Shared<AdvertisingModule> advertisingModule) {
    _pool = pool;
    _analyticsProvider = analyticsProvider;
    _grenadeModule = grenadeModule;
    _advertisingModule = advertisingModule;
}

void PlayerBehaviour::Construct(Shared<DamageRegistrationHelper> damageRegistrationHelper) {
    _damageRegistrationHelper = damageRegistrationHelper;
}

void PlayerBehaviour::onCreate() {
    // HeadBob reads this in its own start, so it has to be set by then.
    instance = this;
    controller = getComponent<CharacterController>();
    animator = getComponent<Animator>();
    animator->applyRootMotion = movementSettings.ApplyRootMotion;
    takeStartingWeapon();
    // Measured before the hub is listened to, so that no request from it can have changed the
    // capsule yet.
    _characterControllerInitialHeight = controller->height();
    _characterControllerInitialCenter = controller->center();
    listenToHub();
}

void PlayerBehaviour::listenToHub() {
    // These are added once, at creation; onDisable leaves them in place and takes back only the
    // jump button's.
    Events::JumpRequested.Add(this, &PlayerBehaviour::onJumpRequested);
    Events::CrouchRequested.Add(this, &PlayerBehaviour::onCrouchRequested);
    Events::FireRequested.Add(this, &PlayerBehaviour::onFireRequested);
    Events::ReloadRequested.Add(this, &PlayerBehaviour::onReloadRequested);
    Events::AimActivateRequested.Add(this, &PlayerBehaviour::onAimRequested);
    Events::SwapWeaponRequested.Add(this, &PlayerBehaviour::onSwapWeaponRequested);
    Events::DropWeaponRequested.Add(this, &PlayerBehaviour::onDropWeaponRequested);
    Events::GrenadeStartThrowRequest.Add(this, &PlayerBehaviour::onGrenadeStartThrowRequest);
    Events::GrenadeFinishThrowRequest.Add(this, &PlayerBehaviour::onGrenadeFinishThrowRequest);
    Events::PlayerGetInVehicle.Add(this, &PlayerBehaviour::onGetInVehicle);
    Events::PlayerGetOutVehicle.Add(this, &PlayerBehaviour::onGetOutVehicle);
}

void PlayerBehaviour::onEnable() {
    // The button is optional. Its subscriptions pair with those removed in onDisable, so that
    // switching the component off and on does not pile them up.
    if (timeClickJumpButton) {
        timeClickJumpButton->SetTimeMin(movementSettings.JumpTimeMin);
        timeClickJumpButton->SetTimeMax(movementSettings.JumpTimeMax);
        timeClickJumpButton->OnStartTimeClickButtonEvent.subscribe(this, &PlayerBehaviour::OnStartTimeClickJumpButton);
        timeClickJumpButton->OnEndTimeClickButtonEvent.subscribe(this, &PlayerBehaviour::OnEndTimeClickJumpButton);
    }
    if (const auto inventory = InventoryWeaponSystem::Instance()) inventory->TakeWeapon();
}

void PlayerBehaviour::onDisable() {
    KillAllSequences();
    // A scope view hangs below the camera, and would stay there while the user drives or builds.
    stopAiming();
    if (timeClickJumpButton) {
        timeClickJumpButton->OnStartTimeClickButtonEvent.unsubscribe(this);
        timeClickJumpButton->OnEndTimeClickButtonEvent.unsubscribe(this);
    }
    // The button's release no longer arrives, and the character would rise for ever once it is back.
    _jumpingTriggered = false;
    // Whatever still waits is forgotten here, or onUpdate would carry it out as soon as the
    // character is back.
    grenadeAfterReload = {};
    swapWhenFree.reset();
    reloadWhenFree = false;
    shotWaiting = false;
    attacking.stop();
    attacking = {};
    // The attack was cut off midway, so its animator flag is lowered here rather than left to it.
    if (animator) animator->setBool(animationParameters.IsHitAttack, false);
}

void PlayerBehaviour::onUpdate() {
    if (!isOnFoot()) return;

    takeWaitingSwap();
    takeWaitingReload();
    reloadWhenEmpty();
    takeWaitingAim();
    takeWaitingShot();
    followAim();

    checkGround();
    walk();
    run();
    // This overwrites the whole vector, so anything that updateGravity adds to it has to come
    // afterwards, and move has to come last.
    movement = transform().directionToWorld(localVelocity());
    updateGravity();
    move();
}

void PlayerBehaviour::onAnimatorIk(int) {
    if (!alive) return;

    const Ref<PlayerWeapon> weapon = weaponSettings.CurrentWeapon;
    // In these cases the left hand is left to the animation. Otherwise it is drawn to the mark on
    // the current weapon, so the grip fits whichever weapon is held.
    if (!weapon || reloading || throwingGrenade || unarmed || swappingWeapon || isLookingThroughScope()) return;
    animator->ik().goal(IkGoal::LeftHand).reach(weapon->LeftHandIk->position(), weapon->LeftHandIk->rotation());
}

void PlayerBehaviour::onLateUpdate() {
    const bool followsView = isOnFoot() && !running && !reloading && !throwingGrenade && !unarmed;
    animator->setBool(animationParameters.aimingBool, followsView);
    if (!followsView) return;

    // lookAt sets the rotation afresh, so the offset turned on next does not add up from frame to
    // frame; the other way round, lookAt would wipe it out. While aiming, a current weapon must be
    // set, since the offset is read from it.
    ikSettings.Spine->lookAt(ikSettings.LookAt->position());
    ikSettings.Spine->rotate(aiming ? weaponSettings.CurrentWeapon->ScopeSettings.PlayerSpineRotation
                                    : ikSettings.SpineRotation);
}

void PlayerBehaviour::onGetInVehicle() {
    // A request left waiting would otherwise be carried out once the player is on foot again.
    swapWhenFree.reset();
    shotWaiting = false;
    reloadWhenFree = false;
    animator->setBool(animationParameters.vehicleBool, true);
    stopAiming();
    showCurrentWeapon(false);
    controller->setEnabled(false);
}

void PlayerBehaviour::onGetOutVehicle() {
    animator->setBool(animationParameters.vehicleBool, false);
    showCurrentWeapon(true);
    // The controller comes back only after two physics steps, 0.04 s at a step of 0.02 s. `alive`
    // is read when the delay ends, so a player who dies in between keeps it switched off.
    DelayAction(2 * Time::physicsStep(), [this] { controller->setEnabled(alive); });
}

}  // namespace Brackwater
