/*
 * Keeps the scale to return to apart from the live time scale while the game is held.
 */
#include "game/Utils/PauseManager.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

PauseManager::~PauseManager() {
    Time::setScale(1);
}

void PauseManager::Pause(bool isPause) {
    // Without this, a second pause would remember 0 as the scale, and letting go would leave the
    // game frozen.
    if (isPause == _isHeld) return;

    _isHeld = isPause;
    if (isPause) _prevScale = Time::scale();
    Time::setScale(isPause ? 0 : _prevScale);
}

bool PauseManager::IsPause() const {
    // Also true when the game's own scale is 0, without a hold.
    return Time::scale() == 0;
}

void PauseManager::SetScale(float scale) {
    if (_isHeld)
        _prevScale = scale;
    else
        Time::setScale(scale);
}

}  // namespace Quillmark
