/*
 * Runs inside the loading scene: it takes the target name from the `SceneLoader`, starts an
 * asynchronous load and passes its progress to the screen once a frame. Both references must come
 * through `Construct` before the start.
 */
#include "game/Levels/Loading/LoadingSceneStarter.h"

#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "game/Levels/Loading/SceneLoader.h"
#include "game/Levels/Loading/SceneLoaderScreen.h"

using namespace engine;

namespace Quillmark {

void LoadingSceneStarter::Construct(Shared<SceneLoader> sceneLoader, Ref<SceneLoaderScreen> sceneLoaderScreen) {
    _sceneLoader = sceneLoader;
    _sceneLoaderScreen = sceneLoaderScreen;
}

Routine LoadingSceneStarter::load() {
    Application::unloadUnusedAssets();
    const Shared<SceneLoad> loading = Scenes::loadAsync(_sceneLoader->GetSceneToLoad());
    // An unset load ends the routine at once, without touching the progress bar.
    while (loading && !loading->isDone()) {
        _sceneLoaderScreen->SetProgress(loading->progress());
        co_await nextFrame();
    }
}

}  // namespace Quillmark
