#pragma once

#include "framework/Framework.h"

namespace engine {
class Widget;
}

namespace Velmora {

class IKWeaponSystem;

/// The fire weapons of one character, player or AI.
class playerWeaponsManager : public engine::Component {
public:
    List<Ref<IKWeaponSystem>> weaponsList;  ///< Every fire weapon the character can ever use.
    std::string currentWeaponName;  ///< Empty without a current weapon.
    bool carryWeaponInLowerPositionActive = false;
    bool fireWeaponsInputActive = false;  ///< Firing input is accepted.
    Ref<Transform> rightHandTransform;
    Ref<Transform> leftHandTransform;
    Ref<Transform> thirdPersonParent;  ///< Where the weapons hang in third person.
    void setThirdPersonParent(Ref<Transform> newParent) { thirdPersonParent = newParent; }
    void setRightHandTransform(Ref<Transform> hand) { rightHandTransform = hand; }
    void setLeftHandTransform(Ref<Transform> hand) { leftHandTransform = hand; }
    /// Takes the weapon list anew from the weapons among its children.
    void setWeaponList();
    void enableOrDisableWeaponsList(bool state);
    bool running = false;  ///< The character runs; the controller writes it when a run starts and stops.
    bool ignoreCrouchWhileWeaponActive = false;  ///< The current weapon forbids crouching while it is aimed.

    Ref<engine::Widget> cursorRectTransform;  ///< The weapon cursor; locked views aim with it.

    bool openWeaponAttachmentsMenuPaused = false;  ///< The attachment editor was opened from outside.
    bool ignoreCheckUsingDevicesOnWeaponAttachmentsActive = false;
    /// Opens the carried weapon's attachment editor, or closes it, unless the player is busy.
    void editWeaponAttachmentsByCheckingBusyState();
    /// Restarts the weapons' last-fired and idle timers; a pause does not count as idle time.
    void setGamePausedState(bool state);
    /// Restarts the idle timer of the carried weapons.
    void setLastTimeMoved();

    /// A weapon is aimed in first or third person.
    bool isAimingWeapons();
    /// The aim input: aims the current weapon, or stops aiming it.
    void inputAimWeapon();
    /// The current weapon is moving, or none is carried.
    bool checkIfWeaponStateIsBusy();
    void enableOrDisableIKOnHands(bool state);
    void setWeaponsJumpStartPositionState(bool state);
    void setWeaponsJumpEndPositionState(bool state);

    /// The character holds its current weapon, or both in dual wielding.
    bool isPlayerCarringWeapon();
    /// Draws the current weapon, or both dual weapons when they were used before.
    void checkIfDrawSingleOrDualWeapon();
    void checkIfKeepSingleOrDualWeapon();
    /// While a fire weapon is carried in first or third person.
    bool isUsingWeapons();
    /// Shows or hides the current weapon objects, both in dual wielding.
    void enableOrDisableCurrentWeaponsMesh(bool state);
    /// The weapons may move exactly when the character is alive and its controller can move.
    void updateCanMoveValue();
    void enableOrDisableIKOnWeaponsDuringAction(bool state);
    void selectWeaponByName(const std::string& weaponName, bool drawSelectedWeapon);
    bool drawWeaponWhenResurrect = false;  ///< Weapons carried at death come back in hand.
    void setDeadState(bool state);
    bool checkIfWeaponsAvailable();
    void setWeaponsModeActive(bool state);
    void setLastTimeFired();

    // What the hands' IK asks of the weapons.
    bool ignoreUseDrawKeepWeaponAnimation = false;  ///< Draw with the hands even where the weapon has an animation.
    bool usingDualWeapon = false;
    bool aimingInThirdPerson = false;
    bool reloadingWithAnimationActive = false;
    /// The weapon may now move into the drawing hand.
    void weaponReadyToMove();
    void weaponReadyToMoveDirectlyOnDrawHand();
    void dualWeaponReadyToMove(bool isRightWeapon);
    void dualWeaponReadyToMoveDirectlyOnDrawHand(bool isRightWeapon);
    bool isPlayerUsingWeapon(const std::string& weaponName);
    bool currentWeaponUsesHeadLookWhenAiming();
    float getCurrentWeaponHeadLookSpeed();
    Vec3 getCurrentHeadLookTargetPosition();

    // Around an authored action
    bool drawKeepWeaponWhenModeChanged = false;  ///< A player mode may change while a weapon is drawn.
    bool isCharacterShooting();
    /// In weapons mode, ends free fire and stops shooting.
    void resetWeaponFiringAndAimingIfPlayerDisabled();
    void setHoldShootWeaponState(bool state);
    void setAimWeaponState(bool state);
    /// Puts the carried weapon, or both dual weapons, away.
    void checkIfDisableCurrentWeapon();
    void resetWeaponHandIKWeight();
    void setActionActiveState(bool state);
    /// Draws the weapon carried before the action again.
    void checkIfDrawWeaponWithAnimationAfterAction();
    /// A weapon is being drawn, put away or switched.
    bool currentWeaponIsMoving();
    bool weaponsAreMoving();
    bool playerRunningWithNewFov = false;  ///< A weapon runs with a field of view of its own.
    bool editingWeapon = false;  ///< The player edits the attachments of a weapon.
    bool carryingWeaponInFirstPerson = false;

    /// Re-parents the carried weapons for the view.
    void setCurrentWeaponsParent(bool firstPerson);
    /// Restarts the weapons camera's change of field of view toward the target.
    void changeWeaponsCameraFov(bool increaseFov, float targetFov, float speed);
    /// Sets the object of every weapon in the list active or inactive.
    void enableOrDisableWeaponsMesh(bool state);
    void enableOrDisableAllWeaponsMeshes(bool state);
};

}  // namespace Velmora
