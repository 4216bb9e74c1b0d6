#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The powers mode of a character.
class otherPowers : public engine::Component {
public:
    float auxPowerAmount = 0;  ///< Energy that pickups have promised.

    void setCurrentPowerByName(const std::string& powerName);
    void death(bool state);
    void setLastTimeFired();
    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }
    /// Unless the character is dead, adds to the energy up to the maximum; the pending energy becomes the current.
    void getEnergy(float amount);
    /// Not below 0; the pending energy becomes the current.
    void removeEnergy(float amount);
    float getCurrentEnergyAmount();
    float getMaxEnergyAmount();
    float getEnergyAmountToLimit() { return getMaxEnergyAmount() - auxPowerAmount; }

    bool aimingInThirdPerson = false;  ///< Third-person power aiming.
    bool actionActive = false;  ///< An authored action plays; powers wait for its end.
    void deactivateAimMode();
    /// False for an action: upper-body IK off and the IK arm weight 0; true gives them back.
    void enableOrDisableIKOnPowersDuringAction(bool state);

    /// Told on every change of the camera's view.
    void changeCameraToThirdOrFirstView(bool firstPerson);
    /// Moves the power aim hand and the shooting point to the right or the left hand.
    void setAimModeSide(bool right);

    /// The hands that power aiming uses.
    struct aimSettingsInfo {
        Ref<SceneObject> leftHand;
        Ref<SceneObject> rightHand;
    };
    aimSettingsInfo aimsettings;

    // Built with the character's powers: what the grab power and the grabber ask of them.
    Ref<playerController> playerControllerManager;
    bool canMove = true;  ///< The character may move and use powers.
    bool firstPersonActive = false;
    bool aimingInFirstPerson = false;  ///< First-person power aiming.
    /// Aiming a power in either view.
    bool isAimingPower() const { return aimingInFirstPerson || aimingInThirdPerson; }
    /// The character uses a device, a sub-menu or the player menu.
    bool playerIsBusy();
    /// Switches the powers aim on or off.
    void useAimMode();
    /// Shows or hides the power cursor.
    void enableOrDisablePowerCursor(bool state);

    // The inputs that a player's buttons and an AI's brain press.
    /// Presses (true) or releases (false) the aim-power input.
    void inputSetAimPowerState(bool state);
    /// Presses (true) or releases (false) the shoot input: a press fires at once a power that is not automatic or
    /// that shoots in bursts.
    void inputHoldOrReleaseShootPower(bool holdingButton);
    /// The shoot input held down: fires an automatic power that does not shoot in bursts.
    void inputHoldShootPower();
};

}  // namespace Velmora
