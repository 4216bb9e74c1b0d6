#pragma once

#include "game/shooter/Framework/CanvasElement.h"
#include "game/shooter/InputControllers/InputController.h"

namespace Brackwater {

class AimButtonCheckHelper;
class VirtualJoystick;

/// The on-screen controls of the player on foot: the stick, crouching, the grenade and the weapon choice.
class PlayerMobileInput : public CanvasElement {
public:
    Ref<VirtualJoystick> joystick;

    void Construct(Shared<AimButtonCheckHelper> aimButtonCheckHelper) { _aimButtonCheckHelper = aimButtonCheckHelper; }
    int executionOrder() const override { return InputController::writersOrder; }

    void Subscribe() override;

    void OnCrouchClick() { Events::CrouchRequested.Call(); }
    void OnGrenadeThrowDown() { Events::GrenadeStartThrowRequest.Call(); }
    void OnGrenadeThrowUp() { Events::GrenadeFinishThrowRequest.Call(); }
    void OnWeaponChooseRequest() { Events::WeaponChooseStartRequest.Call(); }
    /// Nothing to do: the jump button talks to the player itself.
    void OnJumpClick() {}

protected:
    void onUpdate() override;

private:
    void showUnlessDriving();

    // Scenes may set these, but nothing depends on them.
    Ref<PlayerBehaviour> _player;
    Ref<SceneObject> _aimCameraObj;
    bool _islock = false;
    Shared<AimButtonCheckHelper> _aimButtonCheckHelper;
};

}  // namespace Brackwater
