#include "game/shooter/Player/PlayerBehaviour.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "game/Advertising/AdvertisingModule.h"
#include "game/Analytics/IAnalyticsProvider.h"
#include "game/ConstructObjects/GravityGun.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/AI/Weapons/HandHitWeapons.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Grenade/AbstractGrenade.h"
#include "game/shooter/Grenade/GrenadeModule.h"
#include "game/shooter/Inventory/UIHitButton.h"
#include "game/shooter/Inventory/WeaponPickUp.h"
#include "game/shooter/Weapons/PlayerWeapon.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr int unarmedMode = -1;
constexpr int armedMode = 0;
constexpr float throwSpeed = 10;  ///< Metres a second along the view.
constexpr Vec3 throwLift{0, 7, 0};
/// Seconds for which a grenade let go during a reload is aimed, its arc shown, before it is thrown after the reload.
constexpr float aimBeforeWaitingThrow = 0.6f;

}  // namespace

void PlayerBehaviour::takeStartingWeapon() {
    for (const Ref<PlayerWeapon> weapon : weaponSettings.AllWeapons)
        if (weapon) weapon->object().setActive(false);

    const Ref<PlayerWeapon> wanted = weaponSettings.CurrentWeapon;
    const int slot = weaponSettings.AllWeapons.indexWhere(
        [&](Ref<PlayerWeapon> weapon) { return wanted && weapon && weapon->object().tag() == wanted->object().tag(); });
    if (slot >= 0)
        SetCurrentWeapon(slot);
    else
        HideCurrentWeapon();
    // Nothing is drawn yet to keep its trigger through the clip: the one of what comes shows from the first frame, as
    // the fire button does.
    if (uiHitButton) uiHitButton->object().setActive(unarmed);
}

void PlayerBehaviour::ValidateWeapons() {
    weaponSettings.AllWeapons.resize(std::max(MaxWeaponCount, 0));
}

bool PlayerBehaviour::hasWeaponIn(int slot) const {
    return weaponSettings.AllWeapons.hasIndex(slot) && weaponSettings.AllWeapons[slot];
}

void PlayerBehaviour::SetCurrentWeaponIndex(int index) {
    currentWeaponIndex = index;
    if (index != noWeapon)
        tracking.stop();
    else if (!tracking.isRunning() && object().isActiveInHierarchy())
        tracking = start(trackAttackPoint());
}

void PlayerBehaviour::SetCurrentWeapon(int weaponIndex) {
    if (hasWeaponIn(weaponIndex)) SetCurrentWeaponUtiliy(weaponIndex);
}

void PlayerBehaviour::SetCurrentWeaponUtiliy(int weaponIndex) {
    // The button held for a grab is the fire button of the gun that follows, but it was not pressed to fire.
    if (GravityGun::IsClick()) grabHeldOver = true;
    ChangeWeaponUtility(false);
    SetCurrentWeaponIndex(weaponIndex);
}

void PlayerBehaviour::ChangeWeaponUtility(bool hideWeapon) {
    shotWaiting = false;
    stopAiming();
    if (handHitWeapons) handHitWeapons->SetIsActive(hideWeapon);
    sounds.PlaySound(sounds.ChangeWeaponSound);
    animator->setTrigger(animationParameters.changeWeaponTrigger);
    setUnarmed(hideWeapon);
}

void PlayerBehaviour::setUnarmed(bool value) {
    unarmed = value;
    animator->setInt(animationParameters.weaponInt, value ? unarmedMode : armedMode);
}

void PlayerBehaviour::showCurrentWeapon(bool shown) {
    if (weaponSettings.CurrentWeapon) weaponSettings.CurrentWeapon->object().setActive(shown);
}

void PlayerBehaviour::UnequipEvent() {
    // The sights go down with the weapon that goes. One that was aimed went up in the frame between the change and the
    // start of its clip, at a click meant for the weapon that comes, and so they come up again on that one.
    const bool aimAsked = aiming || aimWhenFree;
    lowerSights();
    aimWhenFree = aimAsked;
    showCurrentWeapon(false);
    // The trigger under the thumb changes with what is in the hands, as the fire button and the ammunition counter
    // do below: put up at the start of the change, the fists' would leave the gun that is still drawn without its own
    // for the first part of the clip, and taken down then, the fists or the bat would have none at all.
    if (uiHitButton) uiHitButton->object().setActive(unarmed);
    if (unarmed) {
        SetCurrentWeaponIndex(noWeapon);
        weaponSettings.CurrentWeapon = nullptr;
        Events::PlayerHideWeapon.Call();
        return;
    }
    weaponSettings.CurrentWeapon = weaponSettings.AllWeapons[currentWeaponIndex];
    weaponReadyFrame = Time::frame();
    showCurrentWeapon(true);
    // A change that ends after a death brings back no weapon buttons over the screen that follows it.
    if (alive) Events::PlayerShowWeapon.Call();
}

void PlayerBehaviour::onSwapWeaponRequested(int slot) {
    if (!isOnFoot() || !hasWeaponIn(slot)) return;
    // Asked for while the hands are busy, the change waits for them instead of being lost; the last one asked wins.
    if (swappingWeapon || reloading || throwingGrenade) {
        swapWhenFree = slot;
        return;
    }
    swapWhenFree.reset();
    SetCurrentWeapon(slot);
}

void PlayerBehaviour::takeWaitingSwap() {
    if (!swapWhenFree || swappingWeapon || reloading || throwingGrenade) return;
    SetCurrentWeapon(*std::exchange(swapWhenFree, std::nullopt));
}

bool PlayerBehaviour::isChangingWeapon() const {
    const Ref<PlayerWeapon> held = weaponSettings.CurrentWeapon;
    return unarmed || !hasWeaponIn(currentWeaponIndex) || weaponSettings.AllWeapons[currentWeaponIndex] != held;
}

void PlayerBehaviour::onDropWeaponRequested(int slot) {
    if (isOnFoot() && !unarmed) DropWeapon(slot);
}

void PlayerBehaviour::DropWeapon(int dropWeaponIndex) {
    if (!hasWeaponIn(dropWeaponIndex)) return;
    const Ref<PlayerWeapon> weapon = weaponSettings.AllWeapons[dropWeaponIndex];
    const Ref<WeaponPickUp> pickUp = weapon->getComponent<WeaponPickUp>();
    if (!pickUp) return;

    stopAiming();
    sounds.PlaySound(sounds.ChangeWeaponSound);
    if (dropWeaponIndex == currentWeaponIndex) {
        setUnarmed(true);
        weaponSettings.CurrentWeapon = nullptr;
        SetCurrentWeaponIndex(noWeapon);
    }
    pickUp->object().setActive(true);
    pickUp->DropWeapon();
    weaponSettings.AllWeapons[dropWeaponIndex] = nullptr;
    Events::PlayerDropWeapon.Call(weapon);
}

bool PlayerBehaviour::CanPickUpWeapon() const {
    return weaponSettings.AllWeapons.contains(nullptr);
}

void PlayerBehaviour::PickUpWeapon(Ref<PlayerWeapon> newWeapon) {
    const int emptySlot = weaponSettings.AllWeapons.indexOf(nullptr);
    if (emptySlot >= 0) weaponSettings.AllWeapons[emptySlot] = newWeapon;
    SetCurrentWeapon(std::max(emptySlot, 0));
    Events::PlayerPickedUpWeapon.Call(newWeapon);
}

bool PlayerBehaviour::isLookingThroughScope() const {
    return aiming && weaponSettings.CurrentWeapon && weaponSettings.CurrentWeapon->ScopeSettings.IsFPS;
}

void PlayerBehaviour::onAimRequested() {
    if (!isOnFoot() || unarmed) return;
    // The sights do not come up while the hands reload or change weapons, but the click is not lost: the aim comes
    // as soon as they are free, and a second click before then takes it back.
    if (areHandsBusyForAim()) {
        aimWhenFree = !aimWhenFree;
        return;
    }
    const Ref<PlayerWeapon> weapon = weaponSettings.CurrentWeapon;
    if (!weapon || !weapon->ScopeSettings.IsAimingAvailable) return;

    if (aiming)
        stopAiming();
    else
        startAiming();
}

bool PlayerBehaviour::areHandsBusyForAim() const {
    return reloading || swappingWeapon || isChangingWeapon();
}

void PlayerBehaviour::takeWaitingAim() {
    if (unarmed) aimWhenFree = false;
    if (!aimWhenFree || areHandsBusyForAim()) return;
    aimWhenFree = false;
    const Ref<PlayerWeapon> weapon = weaponSettings.CurrentWeapon;
    if (!aiming && weapon && weapon->ScopeSettings.IsAimingAvailable && weapon->object().isActiveInHierarchy())
        startAiming();
}

void PlayerBehaviour::startAiming() {
    aiming = true;
    animator->setBool(animationParameters.scopeBool, true);
    weaponSettings.CurrentWeapon->ScopeActive();
    sounds.PlaySound(sounds.ZoomInSound);
    Events::PlayerAimActivated.Call();
}

void PlayerBehaviour::stopAiming() {
    // Whatever ends the aim, or would have ended it during a reload, a change of weapon, building or a car, also ends
    // the one that was to come: after building, the scope came back for a moment unasked.
    aimWhenFree = false;
    lowerSights();
}

void PlayerBehaviour::lowerSights() {
    if (!aiming) return;

    aiming = false;
    animator->setBool(animationParameters.scopeBool, false);
    weaponSettings.CurrentWeapon->ScopeDisactivate();
    sounds.PlaySound(sounds.ZoomOutSound);
    Events::PlayerAimDeactivated.Call();
}

void PlayerBehaviour::onFireRequested() {
    if (grabHeldOver) {
        // Let go only once the new gun is in the hands and no request came for a while: under a finger, the fire
        // button takes the held finger a frame after it shows.
        const bool letGo =
            !isChangingWeapon() && Time::frame() - std::max(lastFireRequestFrame, weaponReadyFrame) > grabLetGoFrames;
        if (!letGo) {
            lastFireRequestFrame = Time::frame();
            return;
        }
        grabHeldOver = false;
    }
    // The request comes in every frame of a held trigger: one after a frame without it is a new press.
    const bool pressed = Time::frame() - lastFireRequestFrame > 1;
    lastFireRequestFrame = Time::frame();
    const Ref<PlayerWeapon> weapon = weaponSettings.CurrentWeapon;
    // The gun that is being put away fires no more: the trigger held through a change fires the next one.
    if (!alive || !weapon || throwingGrenade || isChangingWeapon()) return;

    if (weapon->CanShoot()) {
        fire();
    } else if (pressed && weapon->BulletsInMag > 0 && !driving) {
        // A click between two shots of a slow gun, or during a reload that leaves shells in it, is not lost: it
        // fires as soon as the gun may. Several such clicks fire one shot, not one each, long after the last.
        shotWaiting = true;
    } else if (weapon->BulletsInMag == 0 && weapon->BulletAll() > 0 && !weapon->IsReloading() && weapon->CanReload()) {
        reload();
    }
}

void PlayerBehaviour::fire() {
    const Ref<PlayerWeapon> weapon = weaponSettings.CurrentWeapon;
    shotWaiting = false;
    if (driving || !weapon->object().isActiveInHierarchy()) return;
    weapon->Fire();
    animator->setTrigger(animationParameters.fireTrigger);
    Events::PlayerFire.Call();
    if (weapon->BulletsInMag == 0) Events::ReloadRequested.Call();
}

void PlayerBehaviour::takeWaitingShot() {
    const Ref<PlayerWeapon> weapon = weaponSettings.CurrentWeapon;
    if (!weapon || unarmed || !alive) shotWaiting = false;
    if (!shotWaiting || throwingGrenade || isChangingWeapon() || !weapon->CanShoot()) return;
    fire();
}

void PlayerBehaviour::onReloadRequested() {
    const Ref<PlayerWeapon> weapon = weaponSettings.CurrentWeapon;
    if (!isOnFoot() || !weapon || reloading || unarmed) return;
    // Asked for while a grenade is thrown or a weapon changes hands, the reload waits for them instead of being lost.
    if (throwingGrenade || swappingWeapon || isChangingWeapon()) {
        reloadWhenFree = true;
        return;
    }
    if (weapon->CanReload()) reload();
}

void PlayerBehaviour::takeWaitingReload() {
    if (unarmed) reloadWhenFree = false;
    if (!reloadWhenFree || reloading || swappingWeapon || throwingGrenade || isChangingWeapon()) return;
    reloadWhenFree = false;
    const Ref<PlayerWeapon> weapon = weaponSettings.CurrentWeapon;
    if (weapon && weapon->object().isActiveInHierarchy() && weapon->CanReload()) reload();
}

void PlayerBehaviour::reloadWhenEmpty() {
    // Whatever emptied the magazine (the last shot, a change to an empty weapon, a reload that a grenade put off) every
    // weapon fills it as soon as the hands are free.
    const Ref<PlayerWeapon> weapon = weaponSettings.CurrentWeapon;
    if (!weapon || reloading || swappingWeapon || throwingGrenade || isChangingWeapon() ||
        !weapon->object().isActiveInHierarchy())
        return;
    if (weapon->BulletsInMag == 0 && weapon->BulletAll() > 0 && !weapon->IsReloading() && weapon->CanReload()) reload();
}

void PlayerBehaviour::followAim() {
    // The crosshair turns red over whatever NPC a shot would go to.
    const Ref<PlayerWeapon> weapon = weaponSettings.CurrentWeapon;
    const bool armed = weapon && !unarmed && weapon->object().isActiveInHierarchy();
    fireHitObject = armed ? weapon->AimedAt() : nullptr;
}

void PlayerBehaviour::reload() {
    reloading = true;
    animator->setTrigger(animationParameters.reloadTrigger);
    weaponSettings.CurrentWeapon->Reload();
    // Firing the magazine empty does not take the aim away: the scope comes back with the full magazine.
    aimWhenFree = aimWhenFree || aiming;
    lowerSights();
}

void PlayerBehaviour::FinishedReloading() {
    // The weapon may have been dropped meanwhile.
    if (weaponSettings.CurrentWeapon) weaponSettings.CurrentWeapon->ReloadFinished();
    reloading = false;
    Events::PlayerReloaded.Call();

    // The aim that is owed comes in the next update, unless the weapon asked for during the reload comes first and
    // ends it; a grenade asked for then takes the hands instead.
    const auto grenade = std::exchange(grenadeAfterReload, {});
    if (!grenade.asked) return;
    aimWhenFree = false;
    takeWaitingGrenade(grenade.released);
}

void PlayerBehaviour::takeWaitingGrenade(bool released) {
    onGrenadeStartThrowRequest();
    if (!released || !throwingGrenade) return;
    // Let go while the hands were busy, the button was held with nothing to show where the grenade would go: it is
    // aimed first, with its arc and ring, for as long as a player takes to see them, and thrown where they show then.
    grenadeAfterReload.throwAfterAim = true;
    DelayAction(aimBeforeWaitingThrow, [this] {
        if (grenadeAfterReload.throwAfterAim) onGrenadeFinishThrowRequest();
    });
}

void PlayerBehaviour::onGrenadeStartThrowRequest() {
    // Pressed again while a grenade let go during the reload is being aimed, the button has it back: it is thrown when
    // the button is let go, not at the end of the short aim under the held finger.
    if (throwingGrenade) grenadeAfterReload.throwAfterAim = false;
    if (!isOnFoot() || !grenadeSettings.GrenadePrefab) return;
    // Pressed while the arm still follows through the last throw, the button is not lost either: the next grenade
    // comes into the hand as soon as the arm is back. After the last one there is none to come, and a press made as it
    // flew is no call for an advertisement.
    if (throwingGrenade) {
        if (!_currentGrenade && !_grenadeModule->OutOfGrenades()) grenadeAfterReload = {.asked = true};
        return;
    }
    // A tap on the grenade button during a reload is not lost: the grenade follows the magazine.
    if (reloading) {
        grenadeAfterReload = {.asked = true};
        return;
    }
    if (_grenadeModule->OutOfGrenades()) {
        _advertisingModule->ShowAd(AdKind::Rewarded, RewardType::Grenade);
        return;
    }
    stopAiming();
    animator->setTrigger(animationParameters.standGrenadeTrigger);
    throwingGrenade = true;
    // The grenade takes the hands, as a change of weapon does: a click that waited for the gun's beat would fire once
    // the grenade was gone, a second or more after the trigger was let go.
    shotWaiting = false;

    _currentGrenade = _pool->Get(grenadeSettings.GrenadePrefab, grenadeSettings.GrenadeArmParent);
    const Transform& place = *grenadeSettings.GrenadePosition;
    _currentGrenade->transform().setPose(place.position(), place.rotation());
    AbstractGrenade& grenade = *_currentGrenade->getComponent<AbstractGrenade>();
    grenade.SetOwnerTransform(transform());
    grenade.OnReady();
    Events::PlayerStartGrenadeThrow.Call();
}

void PlayerBehaviour::onGrenadeFinishThrowRequest() {
    if (grenadeAfterReload.asked) grenadeAfterReload.released = true;
    grenadeAfterReload.throwAfterAim = false;  // Thrown now, once.
    // A release that belongs to a press still waiting for the arm throws nothing yet: the grenade is not in the hand.
    if (!throwingGrenade || !_currentGrenade) return;

    _analyticsProvider->TrackEvent("Thrown_grenade");
    animator->setTrigger(animationParameters.standThrowGrenadeTrigger);
}

void PlayerBehaviour::GrenadeStartFlying() {
    const Ref<SceneObject> grenade = std::exchange(_currentGrenade, nullptr);
    if (!grenade) return;

    // It leaves from where the arc was drawn, not from wherever the hand has swung to in this frame's pose.
    grenade->transform().setPosition(GrenadeThrowStart());
    grenade->getComponent<AbstractGrenade>()->Throw(GetGreandeVelocity());
    Events::PlayerFinishGreandeThrow.Call();
    _grenadeModule->GrenadeWasThrown();
}

void PlayerBehaviour::GrenadeThrown() {
    throwingGrenade = false;
    // A press that came during the reload waits for the reload's end instead.
    if (reloading || !grenadeAfterReload.asked) return;
    const auto grenade = std::exchange(grenadeAfterReload, {});
    takeWaitingGrenade(grenade.released);
}

Vec3 PlayerBehaviour::GetGreandeVelocity() const {
    return Camera::main()->transform().forward() * throwSpeed + throwLift;
}

Vec3 PlayerBehaviour::GrenadeThrowStart() const {
    return transform().pointToWorld(crouching ? grenadeSettings.ThrowFromCrouching : grenadeSettings.ThrowFrom);
}

}  // namespace Brackwater
