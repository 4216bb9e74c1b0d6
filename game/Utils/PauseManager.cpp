#include "game/Utils/PauseManager.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

PauseManager::~PauseManager() {
    Time::setScale(1);
}

void PauseManager::Pause(bool isPause) {
    if (isPause && Time::scale() > 0) _prevScale = Time::scale();
    Time::setScale(isPause ? 0 : _prevScale);
}

bool PauseManager::IsPause() const {
    return Time::scale() == 0;
}

}  // namespace Quillmark
