#pragma once

#include "engine/Injection/Installer.h"
#include "game/CreateHologram/SearchHologramData.h"

namespace Quillmark::Contexts::Installers {

/// Binds the settings of a location scene.
class GameInstaller : public engine::Installer {
public:
    void InstallBindings() override { BindHologram(); }

private:
    void BindHologram();

    Shared<SearchHologramData> _searchHologramData;
};

}  // namespace Quillmark::Contexts::Installers
