/*
 * Casts a ray from the camera and calls the capture events of what it meets. The ray alone decides
 * whether there is a capture; in capsule mode its hit point then sets the length of a capsule
 * whose colliders are all reported. Both modes end in `checkObjectDetected`, which looks for the
 * reaction component on the owner.
 */
#include "framework/Camera/remoteEventOnCameraCaptureSystem.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/eventObjectFoundOnCaptureSystem.h"
#include "framework/Health/applyDamage.h"

namespace Velmora {

using namespace engine;

void remoteEventOnCameraCaptureSystem::checkCapture() {
    if (!checkObjectFoundOnCaptureEnabled || !cameraTransform) return;
    const auto found =
        Physics::castRay(cameraTransform->position(), cameraTransform->forward(), maxRaycastDistance, layermaskToUse);
    if (!found) return;
    hit = *found;
    if (!useCapsuleRaycast) {
        checkObjectDetected(Ref(hit.collider->object()));
        return;
    }
    // A capsule whose ends reach the camera and the point that was hit.
    const Vec3 start = cameraTransform->position();
    const Vec3 along = (hit.point - start).normalized();
    // The radius is taken off both ends: for a hit 10 metres away and a radius of 0.5, the end
    // spheres are centred at 0.5 and 9.5 metres.
    hits = Physics::overlapCapsule(start + along * capsuleCastRadius, hit.point - along * capsuleCastRadius,
                                   capsuleCastRadius, layermaskToUse);
    // Colliders are reported one by one, so an owner with two of them in the capsule is called
    // twice.
    for (const Ref<Collider>& collider : hits.snapshot())
        if (collider) checkObjectDetected(Ref(collider->object()));
}

void remoteEventOnCameraCaptureSystem::checkObjectDetected(Ref<SceneObject> objectDetected) {
    if (!objectDetected) return;
    Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(objectDetected);
    if (!owner) owner = objectDetected;
    const Ref<eventObjectFoundOnCaptureSystem> reaction = owner->getComponent<eventObjectFoundOnCaptureSystem>();
    if (!reaction) return;
    reaction->callEventOnCapture();
    // This call comes in addition to the plain event, not in place of it.
    if (sendObjectOnSurfaceDetected) reaction->callEventOnCaptureWithGameObject(objectToSendOnSurfaceDetected);
}

}  // namespace Velmora
