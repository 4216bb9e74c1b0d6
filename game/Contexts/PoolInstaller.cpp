/*
 * Creates the scene's object pool as a new component named "Pool", at once instead of on first
 * request.
 */
#include "game/Contexts/PoolInstaller.h"

#include "engine/Injection/Container.h"
#include "engine/Scene/Scene.h"
#include "game/Utils/Pool/ObjectPool.h"

using namespace engine;

namespace Quillmark::Contexts::Installers {

void PoolInstaller::InstallBindings() {
    container().bindNewComponent<ObjectPool>("Pool").atOnce();
}

}  // namespace Quillmark::Contexts::Installers
