/*
 * Sways its object on a sine wave round its starting local height, driven by the movement input
 * while the player aims.
 */
#include "game/shooter/Player/HeadBob.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/InputControllers/InputController.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

void HeadBob::onStart() {
    _playerBehaviour = PlayerBehaviour::instance;
    _startLocalPosition = transform().localPosition();
}

void HeadBob::onUpdate() {
    // A frame of no duration would scale the sway to nothing and snap the object to its rest
    // height.
    if (!_playerBehaviour || !_playerBehaviour->IsAiming() || Time::delta() == 0) return;

    transform().setLocalPosition(transform().localPosition().withY(_startLocalPosition.y + bob()));
}

float HeadBob::bob() {
    const float pace = std::abs(InputController::HorizontalMovement) + std::abs(InputController::VerticalMovement);
    if (pace == 0) {
        _timer = 0;
        return 0;
    }
    const float wave = std::sin(_timer);
    _timer += _bobbingSpeed * Time::delta();
    if (_timer > 2 * pi) _timer -= 2 * pi;
    // At 60 frames a second the peak is 0.1 / 60, about 0.0017.
    return wave * _bobbingAmount * Time::delta() * std::min(pace, 1.0f);
}

}  // namespace Brackwater
