#pragma once

#include "engine/Injection/Installer.h"
#include "game/Game.h"

namespace Quillmark::Contexts::Installers {

/// Binds the services that last for the whole run.
class AppRoot : public engine::Installer {
public:
    /// Makes sure that the game does not start frozen.
    static void Init();

    void InstallBindings() override;
};

}  // namespace Quillmark::Contexts::Installers
