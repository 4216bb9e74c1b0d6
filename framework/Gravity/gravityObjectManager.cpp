/*
 * Base answers for a character's gravity, which derived classes can override: after notBuilt, the
 * searches report false and the centre is null.
 */
#include "framework/Gravity/gravityObjectManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void gravityObjectManager::onGroundOrOnAir(bool) {
    notBuilt();
}

bool gravityObjectManager::isSearchingSurface() {
    notBuilt();
    return false;
}

bool gravityObjectManager::isPlayerSearchingGravitySurface() {
    notBuilt();
    return false;
}

Vec3 gravityObjectManager::getCurrentNormal() {
    notBuilt();
    // World up, a unit vector rather than zero.
    return Vec3::up;
}

Ref<Transform> gravityObjectManager::getGravityCenter() {
    notBuilt();
    return nullptr;
}

}  // namespace Velmora
