#include "game/shooter/Framework/TweenManager.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/Tween.h"
#include "game/shooter/Framework/Events/Events.h"

using namespace engine;

namespace Brackwater {

void TweenManager::onCreate() {
    Events::ApplicationPaused.Add(this, &Tween::pauseAll);
    Events::ApplicationResumed.Add(this, &Tween::resumeAll);
}

/// The next scene may have no manager to let the tweens of persistent objects go on.
void TweenManager::onDestroy() {
    Tween::resumeAll();
}

}  // namespace Brackwater
