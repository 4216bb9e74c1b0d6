#pragma once

#include "game/Game.h"

namespace Quillmark::Contexts::Installers {

struct MetaCoreInstaller {
    /// The order is that in which the services are initialised and the modules saved.
    static void InstallMeta(engine::Container& container);
};

}  // namespace Quillmark::Contexts::Installers
