/*
 * Takes the loading screen from the scene's hierarchy and creates the starter as a new component,
 * both at once instead of on first request.
 */
#include "game/Contexts/LoadingSceneInstaller.h"

#include "engine/Injection/Container.h"
#include "engine/Scene/Scene.h"
#include "game/Levels/Loading/LoadingSceneStarter.h"
#include "game/Levels/Loading/SceneLoaderScreen.h"

using namespace engine;

namespace Quillmark::Contexts::Installers {

void LoadingSceneInstaller::InstallBindings() {
    container().bindFromHierarchy<SceneLoaderScreen>().atOnce();
    container().bindNewComponent<LoadingSceneStarter>("LoadingSceneStarter").atOnce();
}

}  // namespace Quillmark::Contexts::Installers
