/*
 * Unfreezes time if needed, then binds the pause and scene services and leaves the rest to
 * MetaCoreInstaller.
 */
#include "game/Contexts/AppRoot.h"

#include "engine/Injection/Container.h"
#include "engine/Injection/ProjectContext.h"
#include "engine/Scene/Scene.h"
#include "game/Contexts/MetaCoreInstaller.h"
#include "game/Levels/Loading/SceneLoader.h"
#include "game/Utils/PauseListener.h"
#include "game/Utils/PauseManager.h"

using namespace engine;

namespace Quillmark::Contexts::Installers {

namespace {

const auto registration = ProjectInstaller::of<AppRoot>();

}  // namespace

void AppRoot::Init() {
    // Only a scale of exactly 0 is replaced; 0.5, for example, stays.
    if (Time::scale() == 0) Time::setScale(1);
}

void AppRoot::InstallBindings() {
    Init();
    // MetaCore, bound through InstallMeta, takes this listener in its constructor.
    container().bindInstance(Ref(SceneObject::create("PauseManager").addComponent<PauseListener>()));
    container().bind<SceneLoader>();
    container().bind<PauseManager>();
    MetaCoreInstaller::InstallMeta(container());
}

}  // namespace Quillmark::Contexts::Installers
