/*
 * Puts the hologram search settings that this installer holds into its container as a ready
 * instance.
 */
#include "game/Contexts/GameInstaller.h"

#include "engine/Injection/Container.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark::Contexts::Installers {

void GameInstaller::BindHologram() {
    container().bindInstance(_searchHologramData);
}

}  // namespace Quillmark::Contexts::Installers
