/*
 * Turns state requests into cross-fades of the weapon's animator. Setters raise request flags, and
 * updateAnimatorValues plays what the flags ask for and clears the one-shot ones. A second set of
 * flags records the gait or melee that currently holds, so a repeated request does not restart it.
 * Shot, reload and melee share one routine handle, so starting one ends the timer of another; each
 * timer waits out its duration, then requests idle or, after a shot or reload begun while aiming,
 * restores the aim. Leaving first person stops the timer, clears the flags and puts the mesh back
 * at rest.
 */
#include "framework/Weapons/weaponAnimatorSystem.h"

#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Scene.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// Every state is reached by a cross-fade of this many seconds.
constexpr float stateFade = 0.1f;
/// Switching the animator on advances it this far, so that the first frame already shows the pose.
constexpr float firstPoseAdvance = 0.1f;

}  // namespace

// Names become ids once, here, so changing a state name afterwards does not change what plays.
void weaponAnimatorSystem::onCreate() {
    idleAnimatorID = nameId(idleAnimatorName);
    walkAnimatorID = nameId(walkAnimatorName);
    runAnimatorID = nameId(runAnimatorName);
    shootAnimatorID = nameId(shootAnimatorName);
    shootAimAnimatorID = nameId(shootAimAnimatorName);
    reloadWithAmmoAnimatorID = nameId(reloadWithAmmoAnimatorName);
    reloadWithoutAmmoAnimatorID = nameId(reloadWithoutAmmoAnimatorName);
    reloadProjectileCloseAnimatorID = nameId(reloadProjectileCloseAnimatorName);
    drawAnimatorID = nameId(drawAnimatorname);
    holsterAnimatorID = nameId(holsterAnimatorName);
    aimInAnimatorID = nameId(aimInAnimatorName);
    aimOutAnimatorID = nameId(aimOutAnimatorName);
    meleeAttackAnimatorID = nameId(meleeAttackAnimatorName);
    noAmmoAnimatorID = nameId(noAmmoAnimatorName);
    shootLastProjectileAnimatorID = nameId(shootLastProjectileAnimatorName);

    // The rest pose has to be taken before the animator first moves the parts, since leaving first
    // person puts them back to exactly this pose.
    for (weaponMeshPartInfo& part : weaponMeshPartInfoList) {
        if (!part.weaponMeshTransform) continue;
        part.originalWeaponMeshPosition = part.weaponMeshTransform->localPosition();
        part.originalWeaponMeshRotation = part.weaponMeshTransform->localRotation();
    }
}

// Gaits

void weaponAnimatorSystem::setIdleState(bool state) {
    setGait(Gait::idle, state);
}

void weaponAnimatorSystem::setWalkState(bool state) {
    setGait(Gait::walk, state);
}

void weaponAnimatorSystem::setRunState(bool state) {
    setGait(Gait::run, state);
}

// Turning a gait on clears the other two and plays its state; turning it off only clears its own
// flags and plays nothing for it. Requests made during a shot, reload or melee are dropped, not
// queued.
void weaponAnimatorSystem::setGait(Gait gait, bool state) {
    if (!weaponAnimatorEnabled || reloadActive || shootActive || meleeAttackCurrentlyActive) return;
    bool* const current[] = {&idleCurrentlyActive, &walkCurrentlyActive, &runCurrentlyActive};
    bool* const requested[] = {&idleActive, &walkActive, &runActive};
    const int index = static_cast<int>(gait);
    // Lets callers repeat a request, even every frame, without restarting the cross-fade.
    if (*current[index] == state) return;

    static constexpr const char* logs[] = {"Set Idle State ", "Set Walk State ", "Set Run State "};
    logState(logs[index], state);
    *current[index] = state;
    *requested[index] = state;
    if (state) {
        for (int other = 0; other < 3; ++other) {
            if (other == index) continue;
            *current[other] = false;
            *requested[other] = false;
        }
        shootActive = false;
        reloadActive = false;
        // A timer can still be pending although the guard above passed: setAimState, for one,
        // clears reloadActive without stopping the reload timer.
        animatorCoroutine.stop();
    }
    updateAnimatorValues();
}

// Sets both flags: the requested one makes the next updateAnimatorValues play idle, and the
// current one makes a following setIdleState(true) a no-op.
void weaponAnimatorSystem::setIdleRequestedAndCurrent() {
    idleActive = true;
    idleCurrentlyActive = true;
}

// Shot

void weaponAnimatorSystem::setShootState(bool state) {
    if (!weaponAnimatorEnabled) return;
    logState("Set Shoot State ", state);
    if (!state) {
        shootActive = false;
        updateAnimatorValues();
        return;
    }
    shootActive = true;
    walkActive = false;
    runActive = false;
    reloadActive = false;
    // The shot leaves aimActive as it is, because updateAnimatorValues picks the aimed or unaimed
    // shot state by it.
    aimingPreviously = aimActive;
    idleCurrentlyActive = false;
    walkCurrentlyActive = false;
    runCurrentlyActive = false;
    idleActive = false;
    animatorCoroutine.stop();

    bool lastProjectile = false;
    if (checkIfNoAmmoRemain && mainIKWeaponSystem) {
        const weaponInfo& settings = mainIKWeaponSystem->getWeaponSystemManager()->weaponSettings;
        // Empty reserve and at most one round in the clip: with 0 in reserve, a clip of 1 or 0
        // counts as the last shot, a clip of 2 does not.
        if (settings.remainAmmo == 0 && settings.clipSize <= 1) {
            lastProjectile = true;
            // Makes the update below play the last-projectile state, which uses the flag up; the
            // timer raises it again for the idle that follows.
            noAmmoActive = true;
        }
    }
    restart(animatorCoroutine, shootTimer(lastProjectile));
    updateAnimatorValues();
}

Routine weaponAnimatorSystem::shootTimer(bool lastProjectile) {
    co_await seconds(lastProjectile ? shootDuration / 2 : shootDuration);
    // Called while shootActive is still set, so a gait requested from inside this call is refused.
    if (mainIKWeaponSystem) mainIKWeaponSystem->shootAnimatorStateComplete();
    shootActive = false;
    // Only aimActive is restored, not aimInActive, so the aim-in animation does not play again
    // after each aimed shot.
    if (aimingPreviously)
        aimActive = true;
    else
        setIdleRequestedAndCurrent();
    // Raised again so that the next idle plays the no-ammunition state. After an aimed shot no
    // idle is requested here, and the flag waits for the next idle or shot.
    if (lastProjectile) noAmmoActive = true;
    updateAnimatorValues();
}

// Reload

void weaponAnimatorSystem::setReloadState(bool state) {
    if (!weaponAnimatorEnabled) return;
    logState("Set Reload State ", state);
    if (!state) {
        reloadActive = false;
        updateAnimatorValues();
        return;
    }
    reloadActive = true;
    aimingPreviously = aimActive;
    idleActive = walkActive = runActive = false;
    idleCurrentlyActive = walkCurrentlyActive = runCurrentlyActive = false;
    shootActive = false;
    aimActive = false;
    // Decided before the timer starts, because the timer picks its duration by this flag, and a
    // round-by-round reload overrides it.
    reloadWithoutAmmoActive = mainIKWeaponSystem && mainIKWeaponSystem->isCurrentMagazineEmpty();
    // The timer's first step settles which reload state plays, so the animator is updated after it.
    restart(animatorCoroutine, reloadTimer(++reloadTimerCount));
    updateAnimatorValues();
}

Routine weaponAnimatorSystem::reloadTimer(int timer) {
    // Stopped before its end (the weapon put away or out of first person), the reload is over: it must not go on
    // holding the weapon as reloading, which blocks aiming and switching. The routine may be ended after its component
    // is gone, so it holds the component by a `Ref`.
    bool finished = false;
    // Its destructor runs whenever the routine's frame goes, at a normal end or a stop. It leaves
    // the weapon alone when the component is gone, when the reload finished, or when a newer timer
    // has raised reloadTimerCount, since the weapon's flags then belong to that newer reload.
    struct EndedEarly {
        Ref<weaponAnimatorSystem> owner;
        const int timer;
        const bool& finished;
        ~EndedEarly() {
            weaponAnimatorSystem* const animator = owner.get();
            if (!animator || finished || animator->reloadTimerCount != timer) return;
            if (IKWeaponSystem* const handling = animator->mainIKWeaponSystem.get()) {
                handling->reloadAnimatorActive = false;
                handling->reloadingWeapon = false;
            }
        }
    } endedEarly{Ref(*this), timer, finished};

    if (reloadProjectilesOneByOne) {
        const bool pauseSound = pauseRegularReloadSound && mainIKWeaponSystem;
        if (pauseSound) mainIKWeaponSystem->pauseOrResumePlaySoundOnWeapon(true);
        // Rounds go in singly, so the with-ammo state plays even from an empty magazine.
        reloadWithoutAmmoActive = false;

        int projectilesToLoad = 0;
        if (mainIKWeaponSystem) {
            playerWeaponSystem& firing = *mainIKWeaponSystem->getWeaponSystemManager();
            const weaponInfo& settings = firing.weaponSettings;
            // With a magazine of 8, a clip of 3 and a reserve of 2, 5 rounds are missing but only
            // 2 are loaded. At the default durations the time announced below is then 0.5 + 4.5 *
            // 2 + 0.5 = 10 seconds.
            projectilesToLoad = std::max(0, firing.getMagazineSize() - settings.clipSize);
            // Only the rounds in the reserve can go in.
            if (!settings.infiniteAmmo)
                projectilesToLoad = std::min(projectilesToLoad, std::max(0, settings.remainAmmo));
        }
        if (showDebugPrint) Log::info("Projectiles to reload {}", projectilesToLoad);
        if (mainIKWeaponSystem)
            mainIKWeaponSystem->setNewReloadTimeFirstPerson(reloadProjectileOpenDuration +
                                                            reloadWithAmmoDuration * projectilesToLoad +
                                                            reloadProjectileCloseDuration);
        eventOnReloadProjectileOpen();
        co_await seconds(reloadProjectileOpenDuration);

        while (projectilesToLoad >= 1) {
            --projectilesToLoad;
            eventOnReloadProjectileOneByone();
            co_await seconds(reloadWithAmmoDuration);
            // Comes after the wait, so a reload stopped partway has loaded only the rounds whose
            // time had run out.
            if (mainIKWeaponSystem) mainIKWeaponSystem->reloadSingleProjectile();
        }

        // Played directly, as the closing has no request flag for updateAnimatorValues to read.
        if (useReloadProjectileClose) play(reloadProjectileCloseAnimatorID);
        eventOnReloadProjectileClose();
        co_await seconds(reloadProjectileCloseDuration);
        if (pauseSound) mainIKWeaponSystem->pauseOrResumePlaySoundOnWeapon(false);
    } else {
        co_await seconds(reloadWithoutAmmoActive ? reloadWithoutAmmoDuration : reloadWithAmmoDuration);
    }

    // Set before the completion call, so that the destructor above does not overwrite what that
    // call leaves on the weapon.
    finished = true;
    if (mainIKWeaponSystem) mainIKWeaponSystem->reloadAnimatorStateComplete();
    reloadActive = false;
    // setReloadState dropped the aim, so unlike after a shot the aim-in is requested again.
    if (aimingPreviously) {
        aimActive = true;
        aimInActive = true;
        aimOutActive = false;
    } else {
        setIdleRequestedAndCurrent();
    }
    updateAnimatorValues();
}

// Aim, draw and holster

void weaponAnimatorSystem::setAimState(bool state) {
    if (!weaponAnimatorEnabled) return;
    logState("Set Aim State ", state);
    aimActive = state;
    reloadActive = false;
    aimInActive = state;
    aimOutActive = !state;
    // With the current gait forgotten, the next gait request passes the repeat check in setGait
    // and plays even if it is the same gait as before the aim.
    idleActive = walkActive = runActive = false;
    idleCurrentlyActive = walkCurrentlyActive = runCurrentlyActive = false;
    updateAnimatorValues();
}

void weaponAnimatorSystem::setDrawState(bool state) {
    if (!weaponAnimatorEnabled) return;
    logState("Set Draw State ", state);
    drawActive = state;
    // Rebinds the animator before the draw is played; the other order would let the rebind discard
    // the cross-fade.
    if (state) setWeaponInFirstPersonStateActiveState(true);
    updateAnimatorValues();
}

void weaponAnimatorSystem::setHolsterState(bool state) {
    if (!weaponAnimatorEnabled) return;
    logState("Set Holster State ", state);
    holsterActive = state;
    updateAnimatorValues();
}

// Melee

bool weaponAnimatorSystem::setMeleeAttackState(bool state) {
    if (!weaponAnimatorEnabled || reloadActive || meleeAttackCurrentlyActive == state) return false;
    logState("Set Melee Attack State ", state);
    meleeAttackActive = state;
    meleeAttackCurrentlyActive = state;
    if (state) {
        // The aim is dropped without being remembered, so a melee ends in idle even when it began
        // while aiming.
        aimActive = aimInActive = aimOutActive = false;
        idleActive = walkActive = runActive = false;
        idleCurrentlyActive = walkCurrentlyActive = runCurrentlyActive = false;
        // updateAnimatorValues looks at the shot before the melee, so a shot still flagged would
        // hide the attack.
        shootActive = false;
        restart(animatorCoroutine, meleeTimer());
    }
    updateAnimatorValues();
    return true;
}

Routine weaponAnimatorSystem::meleeTimer() {
    const weaponMeleeAttackInfo* timings = meleeTimings();
    // The timings are read before the wait and not after it, so a new pick by setMeleeAttackInfo
    // cannot disturb a running attack. That pick has to come before setMeleeAttackState to count
    // for the attack it starts.
    co_await seconds(timings ? timings->meleeAttackAnimationDuration : meleeAttackAnimationDuration);
    meleeAttackCurrentlyActive = false;
    setIdleRequestedAndCurrent();
    updateAnimatorValues();
}

void weaponAnimatorSystem::setMeleeAttackInfo() {
    currentWeaponMeleeAttackInfo.reset();
    // Without entries the component's own timings serve.
    if (!useMultipleMeleeAttacks || meleeAttackAnimatorNameList.empty()) return;
    currentWeaponMeleeAttackInfo = meleeAttackAnimatorNameList[Random::range(0, meleeAttackAnimatorNameList.count())];
}

// Null means the component's own timings apply. The phase durations are separate from the
// animation duration; by default they add up to it, 0.4 + 0.3 + 0.3 = 1 second.
const weaponAnimatorSystem::weaponMeleeAttackInfo* weaponAnimatorSystem::meleeTimings() const {
    return useMultipleMeleeAttacks && currentWeaponMeleeAttackInfo ? &*currentWeaponMeleeAttackInfo : nullptr;
}

float weaponAnimatorSystem::getMeleeAttackStartDuration() {
    const weaponMeleeAttackInfo* timings = meleeTimings();
    return timings ? timings->meleeAttackStartDuration : meleeAttackStartDuration;
}

float weaponAnimatorSystem::getMeleeAttackMiddleDuration() {
    const weaponMeleeAttackInfo* timings = meleeTimings();
    return timings ? timings->meleeAttackMiddleDuration : meleeAttackMiddleDuration;
}

float weaponAnimatorSystem::getMeleeAttackEndDuration() {
    const weaponMeleeAttackInfo* timings = meleeTimings();
    return timings ? timings->meleeAttackEndDuration : meleeAttackEndDuration;
}

// First person on and off

void weaponAnimatorSystem::setWeaponInFirstPersonStateActiveState(bool state) {
    weaponInFirstPersonStateActive = state;
    // Switched off before the parts are put back below, so that the animator no longer writes over
    // their rest pose.
    if (weaponAnimator) weaponAnimator->setEnabled(state);
    if (state) {
        if (weaponAnimator) {
            weaponAnimator->rebind();
            weaponAnimator->advance(firstPoseAdvance);
        }
        if (mainWeaponMeshParent) mainWeaponMeshParent->setLocalPosition(weaponMeshOffsetAnimatorFirstPerson);
        return;
    }
    // The parent's own position is not remembered, so its rest position has to be the local
    // origin.
    if (mainWeaponMeshParent) mainWeaponMeshParent->setLocalPosition(Vec3::zero);
    for (const weaponMeshPartInfo& part : weaponMeshPartInfoList)
        if (part.weaponMeshTransform)
            part.weaponMeshTransform->setLocalPose(part.originalWeaponMeshPosition, part.originalWeaponMeshRotation);
    stopAnimatorCoroutine();
    resetActiveStates();
}

void weaponAnimatorSystem::resetActiveStates() {
    for (bool* flag :
         {&idleActive, &walkActive, &runActive, &shootActive, &reloadActive, &drawActive, &holsterActive, &aimActive,
          &aimInActive, &aimOutActive, &meleeAttackActive, &noAmmoActive, &reloadWithoutAmmoActive,
          &idleCurrentlyActive, &walkCurrentlyActive, &runCurrentlyActive, &meleeAttackCurrentlyActive})
        *flag = false;
}

void weaponAnimatorSystem::stopAnimatorCoroutine() {
    animatorCoroutine.stop();
}

void weaponAnimatorSystem::enableOrDisableWeaponAnimator(bool state) {
    weaponAnimatorEnabled = state;
    if (mainIKWeaponSystem) {
        mainIKWeaponSystem->useWeaponAnimatorFirstPerson = state;
        // An existing link is kept; only an empty one is pointed at this component.
        if (!mainIKWeaponSystem->mainWeaponAnimatorSystem) mainIKWeaponSystem->mainWeaponAnimatorSystem = Ref(*this);
    }
    if (!weaponAnimator) weaponAnimator = getComponentInChildren<Animator>(Inactive::Include);
}

// The animator

void weaponAnimatorSystem::updateAnimatorValues() {
    if (idleActive) {
        if (useIdleAnimation) play(noAmmoActive ? noAmmoAnimatorID : idleAnimatorID);
        noAmmoActive = false;
        idleActive = false;
    } else if (walkActive) {
        if (useWalkAnimation) play(walkAnimatorID);
        walkActive = false;
    } else if (runActive) {
        if (useRunAnimation) play(runAnimatorID);
        runActive = false;
    }

    if (drawActive) {
        play(drawAnimatorID);
        drawActive = false;
    }
    if (holsterActive) {
        play(holsterAnimatorID);
        holsterActive = false;
    }

    if (aimActive && aimInActive) {
        if (useAimInAnimation) play(aimInAnimatorID);
        aimInActive = false;
    } else if (!aimActive && aimOutActive) {
        if (useAimOutAnimation) play(aimOutAnimatorID);
        aimOutActive = false;
    }

    if (shootActive) {
        // After the last round, this plays the last-projectile state and clears the flag. Half of
        // shootDuration later, 0.05 seconds by default, the timer raises it again and the idle
        // branch above plays the no-ammunition state.
        if (noAmmoActive) {
            play(shootLastProjectileAnimatorID);
            noAmmoActive = false;
            return;
        }
        play(aimActive ? shootAimAnimatorID : shootAnimatorID);
    } else if (reloadActive) {
        play(reloadWithoutAmmoActive ? reloadWithoutAmmoAnimatorID : reloadWithAmmoAnimatorID);
    } else if (meleeAttackActive) {
        play(meleeAttackAnimatorID);
        meleeAttackActive = false;
    }
}

// Without an animator the request is still used up and the timers still run; only the picture is
// missing.
void weaponAnimatorSystem::play(int stateID) {
    if (weaponAnimator) weaponAnimator->crossFade(stateID, stateFade);
}

void weaponAnimatorSystem::logState(const char* what, bool state) {
    if (showDebugPrint) Log::info("{}{}", what, state ? "True" : "False");
}

}  // namespace Velmora
