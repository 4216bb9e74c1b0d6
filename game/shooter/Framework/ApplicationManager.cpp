/*
 * Forwards engine signals to the game's event hub, so that listeners need to know only the hub;
 * the subscription to scene changes is made at creation.
 */
#include "game/shooter/Framework/ApplicationManager.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "game/shooter/Framework/Events/Events.h"

using namespace engine;

namespace Brackwater {

void ApplicationManager::onCreate() {
    Scenes::activated.subscribe(this, [] { Events::SceneLoaded.Call(); });
}

void ApplicationManager::onApplicationPause(bool paused) {
    (paused ? Events::ApplicationPaused : Events::ApplicationResumed).Call();
}

}  // namespace Brackwater
