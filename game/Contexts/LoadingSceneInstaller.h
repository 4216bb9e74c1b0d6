#pragma once

#include "engine/Injection/Installer.h"
#include "game/Game.h"

namespace Quillmark::Contexts::Installers {

/// Sets the loading scene going. The scene must hold a `SceneLoaderScreen`.
class LoadingSceneInstaller : public engine::Installer {
public:
    void InstallBindings() override;
};

}  // namespace Quillmark::Contexts::Installers
