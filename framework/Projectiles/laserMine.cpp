#include "framework/Projectiles/laserMine.h"

#include "engine/Scene/Scene.h"
#include "framework/Projectiles/specialProjectileHit.h"

namespace Velmora {

using namespace engine;

void laserMine::checkObjectDetected(Ref<Collider> collider) {
    if (!startSpecialProjectileHit(*this, collider)) return;

    if (currentProjectileInfo->adhereToSurface) attachProjectileToSurface();
    if (disableByTime)
        disableBullet(timeToDisable);
    else
        projectilePaused = true;
}

void laserMine::increaseNumberOfContacts() {
    if (infiniteEnergy) return;
    ++currentNumberOfContacts;
    if (currentNumberOfContacts < numberOfContactsToDisable) return;

    disableBullet(0);
    projectilePaused = false;
    // The removal timer runs only with time left on it; a mine without an impact sound to wait for goes now.
    const Shared<projectileInfo> info = currentProjectileInfo;
    if (!info || !info->useDisableTimer || info->noImpactDisableTimer <= 0) destroyProjectile();
}

void laserMine::resetProjectile() {
    projectileSystem::resetProjectile();
    currentNumberOfContacts = 0;
}

}  // namespace Velmora
