/*
 * Turns a hit into a dissolve on the struck target and then waits for it to run. The hit handler
 * picks the target, adds a dissolve component to it, hands over the shot's settings and starts it;
 * from then on the frame update reads the fade back from that component to decide when the shot
 * goes. A reset drops the link to the target, so a reused shot starts without one.
 */
#include "framework/Projectiles/dissolveProjectile.h"

#include "engine/Scene/Scene.h"
#include "framework/Devices/dissolveObject.h"
#include "framework/Health/applyDamage.h"
#include "framework/Projectiles/specialProjectileHit.h"

namespace Velmora {

using namespace engine;

void dissolveProjectile::checkObjectDetected(Ref<Collider> collider) {
    if (!startSpecialProjectileHit(*this, collider)) return;

    if (layer.contains(objectToDamage->layer())) {
        // A character or vehicle found for the struck object takes precedence over the object
        // itself, even when that has a Rigidbody of its own. With neither found, the object needs
        // a Rigidbody to count as a target.
        Ref<SceneObject> target;
        if (objectToDamage->getComponent<Rigidbody>()) target = objectToDamage;
        if (const Ref<SceneObject> character = applyDamage::getCharacter(objectToDamage)) {
            target = character;
        } else if (const Ref<SceneObject> vehicle = applyDamage::getVehicle(objectToDamage)) {
            target = vehicle;
        }
        if (!target) {
            checkProjectilesParent();
            return;
        }
        // Something that is dissolving already is left to it.
        if (target->getComponent<Velmora::dissolveObject>()) {
            destroyProjectile();
            return;
        }
        objectToDissolve = target;
        Velmora::dissolveObject& dissolve = target->addComponent<Velmora::dissolveObject>();
        dissolve.shaderToApply = shaderToApply;
        dissolve.dissolveTexture = dissolveTexture;
        dissolve.dissolveColor = dissolveColor;
        dissolve.dissolveColorAlpha = dissolveColorAlpha;
        dissolve.timeToDestroyObject = timeToDestroyObject;
        dissolve.dissolveSpeed = dissolveSpeed;
        currentDissolveObject = Ref(dissolve);
        objectToDissolveFound = true;
        dissolve.activateDissolve(target);
    }
    checkProjectilesParent();
}

void dissolveProjectile::dissolveObject(Ref<SceneObject> objectToCheck) {
    if (!objectToCheck) return;
    checkObjectDetected(objectToCheck->getComponent<Collider>());
}

void dissolveProjectile::destroyObject() {
    destroyProjectile();
}

void dissolveProjectile::onUpdate() {
    // No steering. The removal timer runs as for any shot, so one that missed, or stuck in something that does not
    // dissolve, still goes in time.
    if (currentProjectileInfo && runNoImpactTimer()) return;
    if (!objectToDissolveFound) return;

    if (currentDissolveObject) currentFadeValue = currentDissolveObject->currentFadeValue;
    // A dissolve component that is gone, for instance along with its destroyed target, ends the
    // shot as well. With the default limit of 0.9, a fade of 0.95 ends it before the fade reaches
    // 1.
    if (!currentDissolveObject || currentFadeValue >= 1 || currentFadeValue > timeToDestroyObject) destroyProjectile();
}

void dissolveProjectile::resetProjectile() {
    projectileSystem::resetProjectile();
    objectToDissolveFound = false;
    currentDissolveObject = nullptr;
    objectToDissolve = nullptr;
}

}  // namespace Velmora
