/*
 * Declares the signals as static members, so that they need no hub object and outlast the scenes.
 * A listener joins with `Add`; a sender's `Call` runs the handlers before it returns. Many signals
 * come in two steps: a request, which may be refused, and a report, raised once the change is
 * made. Code that reacts to a change should therefore listen to the report.
 */
#pragma once

#include "game/shooter/Framework/Events/Event.h"

namespace Brackwater {

/// The hub: one event for each signal of the game, so that senders and listeners need not know each other.
/// Some have listeners but no sender, the vehicle events among them: vehicles go through their own scanner.
struct Events {
    // The application and the run state
    static inline Framework::Event<> ApplicationPaused{"ApplicationPaused"};
    // `TweenManager` lets the tweens go on at this signal, so it has to follow each
    // `ApplicationPaused`, which holds them.
    static inline Framework::Event<> ApplicationResumed{"ApplicationResumed"};
    static inline Framework::Event<> SceneLoaded{"SceneLoaded"};
    static inline Framework::Event<> EnemyHeadshot{"EnemyHeadshot"};
    // Raised after `GameManager::IsGamePaused` has been set, so handlers already read the paused
    // state. A request that is refused raises nothing.
    static inline Framework::Event<> GamePaused{"GamePaused"};
    // Raised with `IsGamePaused` already false, and only if the game was paused before.
    static inline Framework::Event<> GameResumed{"GameResumed"};
    // The first `PlayerDied` raises this; further ones are ignored until the run state is reset.
    static inline Framework::Event<> GameFinished{"GameFinished"};
    // Comes before `SceneUnload` and before the load starts, so handlers still work on the old
    // scene.
    static inline Framework::Event<> GameReplay{"GameReplay"};
    static inline Framework::Event<> GameLoadHomeScene{"GameLoadHomeScene"};
    // Follows both `GameReplay` and `GameLoadHomeScene`. The load starts a moment later, which
    // makes this the place for cleaning up that is the same for either way out.
    static inline Framework::Event<> SceneUnload{"SceneUnload"};

    // Requests from the input devices
    static inline Framework::Event<> JumpRequested{"JumpRequested"};
    static inline Framework::Event<> CrouchRequested{"CrouchRequested"};
    // A control held for 30 frames gives 30 calls, so a listener that wants one shot for each
    // press must keep track of that itself.
    static inline Framework::Event<> FireRequested{"FireRequested"};  ///< In every frame in which the control is held.
    static inline Framework::Event<> ReloadRequested{"ReloadRequested"};
    static inline Framework::Event<> AimActivateRequested{"AimActivateRequested"};
    static inline Framework::Event<> WeaponChooseStartRequest{"WeaponChooseStartRequest"};
    static inline Framework::Event<> WeaponChooseFinishRequest{"WeaponChooseFinishRequest"};
    // Since -1 can arrive here, a handler has to check the slot before it uses it as an index.
    static inline Framework::Event<int> SwapWeaponRequested{"SwapWeaponRequested"};  ///< The slot, which may be -1.
    static inline Framework::Event<int> DropWeaponRequested{"DropWeaponRequested"};  ///< The slot.
    static inline Framework::Event<> UseVehicleRequested{"UseVehicleRequested"};
    static inline Framework::Event<> GrenadeStartThrowRequest{"GrenadeStartThrowRequest"};
    static inline Framework::Event<> GrenadeFinishThrowRequest{"GrenadeFinishThrowRequest"};
    // `GameManager` ignores this while the game is paused or finished.
    static inline Framework::Event<> GamePauseRequested{"GamePauseRequested"};
    // `GameManager` ignores this unless the game is paused.
    static inline Framework::Event<> GameResumeRequested{"GameResumeRequested"};
    // Accepted in any run state, since a replay is wanted from the pause as well as after the
    // death.
    static inline Framework::Event<> GameReplayRequested{"GameReplayRequested"};
    static inline Framework::Event<> GameLoadHomeSceneRequested{"GameLoadHomeSceneRequested"};

    // The main menu
    static inline Framework::Event<> RequestMenu{"RequestMenu"};
    static inline Framework::Event<> RequestMenuSettings{"RequestMenuSettings"};
    static inline Framework::Event<> RequestMenuWeapon{"RequestMenuWeapon"};
    static inline Framework::Event<> RequestMenuLocation{"RequestMenuLocation"};
    static inline Framework::Event<int> RequestMenuDownloading{"RequestMenuDownloading"};  ///< The scene's build index.
    static inline Framework::Event<> MenuClickSound{"MenuClickSound"};

    // Reports of the player character
    static inline Framework::Event<> PlayerAimActivated{"PlayerAimActivated"};
    static inline Framework::Event<> PlayerAimDeactivated{"PlayerAimDeactivated"};
    static inline Framework::Event<> PlayerStartGrenadeThrow{"PlayerStartGrenadeThrow"};
    static inline Framework::Event<> PlayerFinishGreandeThrow{"PlayerFinishGreandeThrow"};
    static inline Framework::Event<Ref<PlayerWeapon>> PlayerPickedUpWeapon{"PlayerPickedUpWeapon"};
    static inline Framework::Event<Ref<PlayerWeapon>> PlayerDropWeapon{"PlayerDropWeapon"};
    static inline Framework::Event<> PlayerHideWeapon{"PlayerHideWeapon"};
    static inline Framework::Event<> PlayerShowWeapon{"PlayerShowWeapon"};
    static inline Framework::Event<> PlayerChangedWeapon{"PlayerChangedWeapon"};
    static inline Framework::Event<> PlayerReloaded{"PlayerReloaded"};
    static inline Framework::Event<> PlayerStand{"PlayerStand"};
    static inline Framework::Event<> PlayerCrouch{"PlayerCrouch"};
    static inline Framework::Event<> PlayerFire{"PlayerFire"};
    // `GameManager` turns this into `GameFinished`, which is the one to use for the end of the
    // run.
    static inline Framework::Event<> PlayerDied{"PlayerDied"};
    static inline Framework::Event<> PlayerDetectVehicle{"PlayerDetectVehicle"};
    static inline Framework::Event<> PlayerUndetectVehicle{"PlayerUndetectVehicle"};
    static inline Framework::Event<> PlayerGetInVehicle{"PlayerGetInVehicle"};
    static inline Framework::Event<> PlayerGetOutVehicle{"PlayerGetOutVehicle"};
    static inline Framework::Event<> PlayerChangedHP{"PlayerChangedHP"};

    // Hits
    static inline Framework::Event<Ref<AbstractProjectile>> PlayerBulletHit{"PlayerBulletHit"};
    // A handler must test the reference before it reads the projectile.
    static inline Framework::Event<Ref<AbstractProjectile>> EnemyBulletHit{
        "EnemyBulletHit"};  ///< Unset for plain damage.
    static inline Framework::Event<Ref<ZombieBehaviour>> PlayerZombieHit{"PlayerZombieHit"};
    static inline Framework::Event<Ref<ZombieBehaviour>> ZombieCreated{"ZombieCreated"};
    static inline Framework::Event<Ref<ZombieBehaviour>> ZobmieKilled{"ZobmieKilled"};
    static inline Framework::Event<> ZombieHeadshot{"ZombieHeadshot"};
};

}  // namespace Brackwater
