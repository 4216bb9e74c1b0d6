#pragma once

#include "engine/Injection/Installer.h"
#include "game/Game.h"

namespace Quillmark::Contexts::Installers {

/// Gives a location scene its `ObjectPool`.
class PoolInstaller : public engine::Installer {
public:
    void InstallBindings() override;
};

}  // namespace Quillmark::Contexts::Installers
