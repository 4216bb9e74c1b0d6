/*
 * While the player aims, shifts the weapon's model against the look input; when the aiming ends,
 * puts it back once at the local position it started from.
 */
#include "game/shooter/Weapons/WeaponSway.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/InputControllers/InputController.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

void WeaponSway::onStart() {
    _initialPosition = transform().localPosition();
    _playerBehaviour = PlayerBehaviour::instance;
}

void WeaponSway::onLateUpdate() {
    if (!_playerBehaviour) return;

    if (_playerBehaviour->IsAiming()) {
        onceSet = false;
        sway();
    } else if (!onceSet) {
        onceSet = true;
        transform().setLocalPosition(_initialPosition);
    }
}

void WeaponSway::sway() {
    const float delta = Time::delta();
    if (delta == 0) return;

    // With the default fields a look of 4 gives an offset of -0.02, and from 6 upwards in either
    // direction it stays at 0.03.
    const auto lag = [this](float look) { return clamp(-_amount * look, -_maxAmount, _maxAmount); };
    const Vec3 goal =
        _initialPosition + Vec3(lag(InputController::HorizontalRotation), lag(InputController::VerticalRotation), 0);
    transform().setLocalPosition(
        smoothDamp(transform().localPosition(), goal, _currentVelocity, delta * _smooth, delta));
}

}  // namespace Brackwater
