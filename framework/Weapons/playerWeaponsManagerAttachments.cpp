#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::editWeaponAttachmentsByCheckingBusyState() {
    notBuilt();
}

}  // namespace Velmora
