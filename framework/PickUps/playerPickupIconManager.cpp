#include "framework/PickUps/playerPickupIconManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

void playerPickupIconManager::pauseOrResumeShowIcons(bool state) {
    showIconsPaused = state;
    if (pickUpIconObjectParent) pickUpIconObjectParent->setActive(!showIconsPaused);
}

}  // namespace Velmora
