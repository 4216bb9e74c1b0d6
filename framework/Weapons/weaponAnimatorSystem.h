#pragma once

#include <optional>

#include "framework/Framework.h"

namespace engine {
class Animator;
}

namespace Velmora {

class IKWeaponSystem;

/// Plays a fire weapon's own first-person animations (arms and weapon together) through named animator states: idle,
/// walk, run, shot, reload, draw, holster, aim in and out, and the melee bash. Shot, reload and melee hold the gait
/// states off while they run and end by their own timers.
class weaponAnimatorSystem : public engine::Component {
public:
    /// One of several melee animations: only its timings are used; the state played keeps its one name.
    struct weaponMeleeAttackInfo {
        std::string meleeAttackAnimatorName = "Melee Attack";
        float meleeAttackAnimationDuration = 1;  ///< Seconds.
        float meleeAttackStartDuration = 0.4f;
        float meleeAttackMiddleDuration = 0.3f;
        float meleeAttackEndDuration = 0.3f;
    };

    /// A part of the weapon mesh that the animator moves, and its pose to go back to.
    struct weaponMeshPartInfo {
        Ref<Transform> weaponMeshTransform;
        Vec3 originalWeaponMeshPosition;
        Quat originalWeaponMeshRotation;
    };

    // State names and timings
    bool weaponAnimatorEnabled = true;  ///< Off, every state setter does nothing.
    std::string idleAnimatorName = "Idle";
    std::string walkAnimatorName = "Walk";
    std::string runAnimatorName = "Run";
    std::string shootAnimatorName = "Shoot";
    std::string shootAimAnimatorName = "Aim Shoot";
    std::string reloadWithAmmoAnimatorName = "Reload With Ammo";
    std::string reloadWithoutAmmoAnimatorName = "Reload Without Ammo";
    std::string reloadProjectileCloseAnimatorName = "Reload Close";
    std::string drawAnimatorname = "Draw";
    std::string holsterAnimatorName = "Holster";
    std::string aimInAnimatorName = "Aim In";
    std::string aimOutAnimatorName = "Aim Out";
    std::string meleeAttackAnimatorName = "Melee Attack";
    std::string noAmmoAnimatorName = "No Ammo";
    std::string shootLastProjectileAnimatorName = "Shoot Last Projectile";
    float shootDuration = 0.1f;  ///< Seconds.
    float reloadWithAmmoDuration = 4.5f;  ///< Also the time of each round in a round-by-round reload.
    float reloadWithoutAmmoDuration = 4.5f;
    float drawDuration = 0.8f;  ///< Seconds of the first-person draw.
    float holsterDuration = 0.8f;  ///< Seconds of the first-person holster.
    bool useMeleeAttackAnimation = false;  ///< Kept for content; not read.
    float meleeAttackAnimationDuration = 1;  ///< How long the melee state holds the gait states off.
    float meleeAttackStartDuration = 0.4f;  ///< Wind-up before the damage check.
    float meleeAttackMiddleDuration = 0.3f;  ///< Hold after it.
    float meleeAttackEndDuration = 0.3f;  ///< Recovery.
    bool useMultipleMeleeAttacks = false;  ///< Timings from a random entry of the list.
    List<weaponMeleeAttackInfo> meleeAttackAnimatorNameList;

    // Reload
    bool useReloadPosition = false;  ///< The weapon goes to `reloadPosition` during an animated reload.
    Ref<Transform> reloadPosition;
    bool reloadProjectilesOneByOne = false;
    float reloadProjectileOpenDuration = 0.5f;
    float reloadProjectileCloseDuration = 0.5f;
    bool useReloadProjectileClose = false;
    bool pauseRegularReloadSound = false;  ///< Silences the firing part's reload sound during a round-by-round reload.

    // Which states play, and what the transform motions still do
    bool useIdleAnimation = true;
    bool useWalkAnimation = true;
    bool useRunAnimation = true;
    bool useAimInAnimation = true;
    bool useAimOutAnimation = true;
    bool useAimExtraMovement = true;  ///< The weapon transform's aim motion also runs.
    bool useWalkRunExtraMovement = false;  ///< The weapon transform's walk and run motion also runs.
    bool useAnimationForRecoilWithoutAim = false;  ///< The shot animation replaces the transform recoil.
    bool useAnimationForRecoilWithAim = false;
    bool checkIfNoAmmoRemain = false;  ///< Plays the last-shot and no-ammunition states.

    // The mesh while the animator drives it
    Ref<Transform> mainWeaponMeshParent;
    Vec3 weaponMeshOffsetAnimatorFirstPerson;
    List<weaponMeshPartInfo> weaponMeshPartInfoList;
    bool showDebugPrint = false;

    // Events of a round-by-round reload, and the links
    CallbackList<> eventOnReloadProjectileOpen;
    CallbackList<> eventOnReloadProjectileOneByone;
    CallbackList<> eventOnReloadProjectileClose;
    Ref<IKWeaponSystem> mainIKWeaponSystem;
    Ref<engine::Animator> weaponAnimator;

    // Requested and current states
    bool idleActive = false;
    bool walkActive = false;
    bool runActive = false;
    bool shootActive = false;
    bool reloadActive = false;
    bool drawActive = false;
    bool holsterActive = false;
    bool aimActive = false;
    bool aimInActive = false;
    bool aimOutActive = false;
    bool meleeAttackActive = false;
    bool noAmmoActive = false;
    bool reloadWithoutAmmoActive = false;
    bool idleCurrentlyActive = false;
    bool walkCurrentlyActive = false;
    bool runCurrentlyActive = false;
    bool meleeAttackCurrentlyActive = false;
    bool aimingPreviously = false;  ///< The aim at the start of a shot or a reload.
    bool weaponInFirstPersonStateActive = false;
    int idleAnimatorID = 0;
    int walkAnimatorID = 0;
    int runAnimatorID = 0;
    int shootAnimatorID = 0;
    int shootAimAnimatorID = 0;
    int reloadWithAmmoAnimatorID = 0;
    int reloadWithoutAmmoAnimatorID = 0;
    int reloadProjectileCloseAnimatorID = 0;
    int drawAnimatorID = 0;
    int holsterAnimatorID = 0;
    int aimInAnimatorID = 0;
    int aimOutAnimatorID = 0;
    int meleeAttackAnimatorID = 0;
    int noAmmoAnimatorID = 0;
    int shootLastProjectileAnimatorID = 0;
    RoutineHandle animatorCoroutine;
    std::optional<weaponMeleeAttackInfo> currentWeaponMeleeAttackInfo;

    // States
    void setIdleState(bool state);
    void setWalkState(bool state);
    void setRunState(bool state);
    void setShootState(bool state);
    void setReloadState(bool state);
    void setAimState(bool state);
    void setDrawState(bool state);
    void setHolsterState(bool state);
    /// False when the animator is off, a reload runs, or the melee state already has that value.
    bool setMeleeAttackState(bool state);
    void setMeleeAttackInfo();
    float getMeleeAttackStartDuration();
    float getMeleeAttackMiddleDuration();
    float getMeleeAttackEndDuration();
    float getDrawDuration() const { return drawDuration; }
    float getHolsterDuration() const { return holsterDuration; }
    void setWeaponInFirstPersonStateActiveState(bool state);
    void resetActiveStates();
    void stopAnimatorCoroutine();
    /// Scene set-up: switches the animator on or off for the weapon and links it.
    void enableOrDisableWeaponAnimator(bool state);
    void updateAnimatorValues();

protected:
    void onCreate() override;

private:
    enum class Gait { idle, walk, run };
    void setGait(Gait gait, bool state);
    void play(int stateID);
    void logState(const char* what, bool state);
    void setIdleRequestedAndCurrent();
    const weaponMeleeAttackInfo* meleeTimings() const;
    Routine shootTimer(bool lastProjectile);
    Routine reloadTimer(int timer);
    Routine meleeTimer();

    int reloadTimerCount = 0;  ///< Counts started reload timers, so that a stopped one knows whether it was replaced.
};

}  // namespace Velmora
