/*
 * Turns keyboard, mouse and pad into the shared `InputController` values and into requests on
 * `Events`. Each frame it reads the weapon choice first, then the axes, then the actions, because
 * the choice decides whether the mouse turns the view and whether actions are read at all. The
 * cursor is freed while the player has to point at something and captured again afterwards.
 */
#include "game/shooter/InputControllers/DesktopInput.h"

#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/GameManager.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

/// The keys, or a pad's left stick when it is pushed further: the game has one player, and any pad steers it.
float movementAxis(std::string_view keys, PadAxis stick) {
    const float fromKeys = Input::axis(keys);
    const float fromPad = Input::padAxis(stick);
    // The larger push wins, whatever its sign: keys at -1 beat a stick at 0.5. On a tie the keys
    // win.
    return std::abs(fromPad) > std::abs(fromKeys) ? fromPad : fromKeys;
}

void setCursorCaptured(bool captured) {
    Input::setCursorLocked(captured);
    Input::setCursorVisible(!captured);
}

}  // namespace

void DesktopInput::onCreate() {
    // Without the lock, pausing, resuming and dying leave the cursor alone as well.
    if (!isCursorLocked) return;

    setCursorCaptured(true);
    Events::GamePaused.Add(this, [] { setCursorCaptured(false); });
    Events::PlayerDied.Add(this, [] { setCursorCaptured(false); });
    Events::GameResumed.Add(this, [] { setCursorCaptured(true); });
}

void DesktopInput::onUpdate() {
    if (GameManager::IsGamePaused) {
        // The values stay until overwritten, so the last mouse movement would otherwise go on
        // turning the view throughout the pause.
        InputController::VerticalRotation = InputController::HorizontalRotation = 0;
        return;
    }

    readWeaponChoice();
    readAxes();
    // While the choice is open, `IsRun` and `IsBrakePressed` keep what they had when it began.
    // Movement is still read.
    if (!isWeaponChoose) readActions();
}

void DesktopInput::readWeaponChoice() {
    if (Input::wasPressed(chooseWeaponKeyCode)) {
        isWeaponChoose = true;
        setCursorCaptured(false);
        Events::WeaponChooseStartRequest.Call();
    } else if (Input::wasReleased(chooseWeaponKeyCode)) {
        isWeaponChoose = false;
        setCursorCaptured(true);
        Events::WeaponChooseFinishRequest.Call();
    }
}

void DesktopInput::readAxes() const {
    InputController::VerticalMovement = movementAxis("Vertical", PadAxis::LeftY);
    InputController::HorizontalMovement = movementAxis("Horizontal", PadAxis::LeftX);
    // The mouse points at the choice while it is open, so it must not turn the view too.
    InputController::VerticalRotation = isWeaponChoose ? 0 : Input::axis("Mouse Y") * mouseSensitivity;
    InputController::HorizontalRotation = isWeaponChoose ? 0 : Input::axis("Mouse X") * mouseSensitivity;
}

void DesktopInput::readActions() const {
    if (Input::wasPressed(pauseGameKeyCode)) Events::GamePauseRequested.Call();
    InputController::IsRun = Input::isHeld(runKeyCode);
    InputController::IsBrakePressed = Input::isHeld(carBrakeKeyCode);
    if (Input::wasPressed(jumpKeyCode)) Events::JumpRequested.Call();
    if (Input::wasPressed(crouchKeyCode)) Events::CrouchRequested.Call();
    // Held, not pressed: the request is repeated in every frame while the button is down.
    if (Input::isHeld(Key::MouseLeft)) Events::FireRequested.Call();
    if (Input::wasPressed(reloadKeyCode)) Events::ReloadRequested.Call();
    if (Input::wasPressed(dropWeaponKeyCode))
        Events::DropWeaponRequested.Call(PlayerBehaviour::instance->CurrentWeaponIndex());
    if (Input::wasPressed(Key::MouseRight)) Events::AimActivateRequested.Call();
    readWeaponSlots();
    if (Input::wasPressed(grenadeKeyCode))
        Events::GrenadeStartThrowRequest.Call();
    else if (Input::wasReleased(grenadeKeyCode))
        Events::GrenadeFinishThrowRequest.Call();
    if (Input::wasPressed(useVehicleKeyCode)) Events::UseVehicleRequested.Call();
}

void DesktopInput::readWeaponSlots() const {
    // The slot is the index less one: `Digit1`, at index 1, asks for slot 0, and `Digit0` asks for
    // -1.
    for (int index = 0; index < swapWeaponKeyCodes.count(); ++index)
        if (Input::wasPressed(swapWeaponKeyCodes[index])) Events::SwapWeaponRequested.Call(index - 1);
}

}  // namespace Brackwater
