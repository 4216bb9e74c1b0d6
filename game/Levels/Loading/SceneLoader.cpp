/*
 * Stores the target name before opening the loading scene, because `LoadingSceneStarter` reads it
 * from there.
 */
#include "game/Levels/Loading/SceneLoader.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"

using namespace engine;

namespace Quillmark {

void SceneLoader::LoadScene(std::string sceneName) {
    _sceneToLoad = std::move(sceneName);
    Scenes::load(LoadingScene);
}

}  // namespace Quillmark
