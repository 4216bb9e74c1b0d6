#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class grabbedObjectMeleeAttackSystem;
class headTrack;
class meleeWeaponRangeAttacksSystem;
class simpleWeaponSystem;

/// On a character whose melee weapons also shoot: the firing components it owns, each bound to a range-attack id,
/// with the strafe and crouch poses used while firing. Bound to input actions and to the events of attacks.
class meleeWeaponRangeAttacksManager : public engine::Component {
public:
    /// One firing component of the character.
    struct rangeWeaponSystemInfo {
        std::string Name;
        int rangeWeaponID = 0;
        bool isCurrentWeapon = false;
        bool useStrafeMode = false;  ///< Strafes while firing continuously.
        int strafeIDUsed = 0;
        bool previousStrafeMode = false;
        int previousStrafeID = -1;  ///< -1: nothing saved.
        bool setNewCrouchID = false;
        int crouchIDUsed = 0;
        int previousCrouchID = -1;  ///< -1: nothing saved.
        Ref<simpleWeaponSystem> mainSimpleWeaponSystem;
    };

    bool rangeAttacksActive = false;  ///< Switched on for the held weapon.
    float aimingActiveBodyWeight = 0.5f;  ///< Head-track body weight while firing; 0 leaves it alone.
    bool showDebugPrint = false;
    int currentRangeWeaponID = 0;
    int currentRangeWeaponInfo = 0;  ///< Position of the current entry in the weapon's list.
    bool aimingActive = false;
    List<Shared<rangeWeaponSystemInfo>> rangeWeaponSystemInfoList;
    bool useEventsOnAim = false;
    CallbackList<> eventOnStartAiming;
    CallbackList<> eventOnStopAiming;
    bool callEventsOnDisableRangeAttacksState = false;  ///< Switching off raises the stop-aiming event.
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> mainPlayerController;
    Ref<headTrack> mainHeadTrack;
    Ref<meleeWeaponRangeAttacksSystem> currentMeleeWeaponRangeAttacksSystem;
    Shared<rangeWeaponSystemInfo> currentRangeWeaponSystemInfo;  ///< The current entry of the list.
    Ref<simpleWeaponSystem> currentSimpleWeaponSystem;
    bool currentSimpleWeaponSystemAssigned = false;
    bool firingCurrentSimpleWeaponSystem = false;  ///< Firing continuously.

    void setMeleeWeaponRangeAttackManagerActiveState(bool state);
    void setCurrentRangeWeaponSystemByID(int id);
    /// One press and release of the current firing component.
    void fireCurrentRangeWeapon();
    void fireCurrentRangeWeaponByAttackRangeID(int id);
    void startFireCurrentRangeWeapon();
    void startFireCurrentRangeWeaponByAttackRangeID(int id);
    void stopFireCurrentRangeWeapon();
    void forceStopFireCurrentRangeWeapon();
    void inputSetAimState(bool state);
    void setAimState(bool state);
    void inputToggleAimState();
    void checkEventsOnStateChange(bool state);
    void enableCustomReticle(const std::string& reticleName);
    void disableCustomReticle(const std::string& reticleName);
    void disableAllCustomReticle();

private:
    void raiseWeaponEntryEvent();
    /// Makes the current weapon's range attack of that ID the current one and hands its projectile position to the
    /// weapon; false when the weapon has no such attack.
    bool takeRangeAttackOfCurrentWeapon(int id);
};

}  // namespace Velmora
