/*
 * Aims, draws and marks a weapon's beam each frame from up to three ray casts: one from the
 * camera, one along the drawn beam, and one from the weapon toward the camera's aim point. The
 * first and third are compared by the object they hit, and `sameObjectFound` carries the result
 * into the next frame, where it decides whether the beam may turn to the camera's target.
 * `hittingSurface` then selects between ending the beam at the hit and drawing it long with the
 * dot hidden. `setLaserEnabledState` finds the camera and resets the dot state.
 */
#include "framework/Weapons/laserAttachment.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/laserDotOnScreenSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// How long the beam is drawn, and the agreement ray cast, when nothing is hit.
constexpr float farDistance = 1000;
/// The dot sits this far off the surface, so that the surface does not cover it.
constexpr float dotLift = 0.01f;

// Gives null both for a miss and for a hit without a collider, so two results can be compared
// directly.
Ref<SceneObject> objectOf(const std::optional<RayHit>& hit) {
    if (!hit || !hit->collider) return {};
    return Ref(hit->collider->object());
}

}  // namespace

// The camera lookup runs only on the first call, whichever state that call asks for; if it finds
// nothing, `onUpdate` falls back to the weapon's own camera. The weapons manager is looked up at
// each switch-on until it is found.
void laserAttachment::setLaserEnabledState(bool state) {
    laserEnabled = state;
    if (!componentsInitialized) {
        componentsInitialized = true;
        const Ref<SceneObject> character =
            weaponManager ? weaponManager->playerControllerGameObject : Ref<SceneObject>();
        if (const Ref<playerComponentsManager> hub =
                character ? character->getComponent<playerComponentsManager>() : Ref<playerComponentsManager>())
            if (const Ref<playerCamera> rig = hub->getPlayerCamera()) mainCameraTransform = rig->getCameraTransform();
    }
    if (state && !weaponsManager && weaponManager) weaponsManager = weaponManager->weaponsManager;

    if (lRenderer) lRenderer->setEnabled(state);
    transform().setLocalRotation(Quat::identity);
    if (!state && useLaserDot) showDot(false);
    if (!state) laserDotActive = false;
    // Makes the next `placeDot` choose the dot's parent and layer again, even if the view has not
    // changed.
    firstPersonViewFirstCheck = false;
}

// Needs all three managers, and either third-person aiming or first-person carrying. Recoil blocks
// it only while `alwaysLookInCameraDirection` is off.
bool laserAttachment::readyToAim() {
    if (!IkWeaponManager || !weaponManager || !weaponsManager) return false;
    if (IkWeaponManager->isWeaponMoving()) return false;
    if (!weaponManager->aimingInThirdPerson && !weaponManager->carryingWeaponInFirstPerson) return false;
    if (weaponsManager->isEditinWeaponAttachments()) return false;
    if (IkWeaponManager->isWeaponOnRecoil() && !alwaysLookInCameraDirection) return false;
    return !IkWeaponManager->isWeaponSurfaceDetected() && !IkWeaponManager->isWeaponInRunPosition() &&
           !IkWeaponManager->isMeleeAtacking();
}

// Each call covers a fraction of the angle that is left, so the turn slows near its end: at speed
// 20 and a frame of 0.01 s the fraction is 0.2, and 10 degrees become 8, then 6.4.
void laserAttachment::turnTowardRest() {
    transform().setLocalRotation(
        slerp(transform().localRotation(), Quat::identity, Time::delta() * laserRotationSpeed));
}

void laserAttachment::onUpdate() {
    if (!laserEnabled) return;
    Transform& self = transform();

    if (weaponsManager) useForwardDirectionOnLaserAttachments = weaponsManager->useForwardDirectionOnLaserAttachments;
    const bool cameraKnown = bool(mainCameraTransform);
    // `cameraKnown` was read before this fallback, so a camera taken here is first used in the
    // next frame.
    if (!cameraKnown && weaponManager) mainCameraTransform = weaponManager->mainCameraTransform;

    currentTransformPosition = self.position();
    if (cameraKnown) {
        laserCanBeUsed = readyToAim();
        currentCameraPosition = mainCameraTransform->position();
        const Vec3 cameraForward = mainCameraTransform->forward();

        if (laserCanBeUsed) {
            const std::optional<RayHit> cameraHit =
                Physics::castRay(currentCameraPosition, cameraForward, rayDistance, layer, Triggers::Ignore);
            if (cameraHit) {
                direction = (cameraHit->point - currentTransformPosition).normalized();
                targetRotation = Quat::lookRotation(direction);
                objectDetectedByCamera = objectOf(cameraHit);
                hitPointCameraDirection = direction;
                currentHitNormal = cameraHit->normal;
            } else {
                targetRotation = Quat::lookRotation(cameraForward);
                objectDetectedByCamera = {};
                // Toward the far aim point of the camera, so that beam and crosshair still meet there.
                const Vec3 farPoint = currentCameraPosition + cameraForward * farDistance;
                hitPointCameraDirection = (farPoint - currentTransformPosition).normalized();
            }
            // `sameObjectFound` still holds the previous frame's result here. The agreement ray
            // follows the aim direction and not the weapon's rotation, so a beam that has turned
            // back to rest can regain agreement.
            if (sameObjectFound)
                self.setRotation(slerp(self.rotation(), targetRotation, Time::delta() * laserRotationSpeed));
        } else {
            if (sameObjectFound) turnTowardRest();
            // With null here, an object touched by the agreement ray below counts as disagreement.
            objectDetectedByCamera = {};
        }
    } else {
        laserCanBeUsed = false;
    }

    if (lRenderer) {
        lRenderer->points.resize(2);
        lRenderer->points[0] = currentTransformPosition;
    }

    // Along its own forward the beam shows a turn still in progress; along the camera direction it
    // points at the target at once.
    currentForwardDirection = useForwardDirectionOnLaserAttachments ? self.forward() : hitPointCameraDirection;
    const std::optional<RayHit> beamHit =
        Physics::castRay(currentTransformPosition, currentForwardDirection, rayDistance, layer, Triggers::Ignore);
    if (beamHit) {
        hittingSurface = true;
        hitPointPosition = beamHit->point;
        if (hitPointOffset != 0 && offsetReference) hitPointPosition += offsetReference->up() * hitPointOffset;
        currentHitNormal = beamHit->normal;
        const Ref<SceneObject> touched = objectOf(beamHit);
        // A miss leaves `lastObjectDetected` as it was, so sweeping over A, a gap and A again
        // raises the callback once, while A, B, A raises it three times.
        if (touched != lastObjectDetected) {
            lastObjectDetected = touched;
            if (sendMessageOnContact && contantFunctions.authoredCount() > 0) contantFunctions();
        }
    } else {
        hittingSurface = false;
    }

    objectDetectedByLaser = objectOf(
        Physics::castRay(currentTransformPosition, hitPointCameraDirection, rayDistance, layer, Triggers::Ignore));

    // Objects are compared, not points, so two places on one wall agree. Two misses are both null
    // and agree too, which lets the beam follow the camera over open sky.
    if (objectDetectedByCamera == objectDetectedByLaser) {
        sameObjectFound = true;
    } else {
        sameObjectFound = false;
        // Discards the beam's own hit as well, so that the code below hides the dot instead of
        // marking something the camera is not looking at.
        hittingSurface = false;
        turnTowardRest();
    }

    if (hittingSurface) {
        if (lRenderer) lRenderer->points[1] = hitPointPosition;
        if (useLaserDot) placeDot();
    } else {
        laserDistance = farDistance;
        if (lRenderer)
            lRenderer->points[1] = laserCanBeUsed && cameraKnown
                                       ? currentCameraPosition + mainCameraTransform->forward() * farDistance
                                       : currentTransformPosition + self.forward() * farDistance;
        if (laserDotActive) showDot(false);
    }
}

// Switches either the icon or the dot object; with the icon chosen, the object's active state is
// left alone.
void laserAttachment::showDot(bool shown) {
    laserDotActive = shown;
    if (useLaserDotIconOnScreen) {
        if (mainLaserDotOnScreenSystem) mainLaserDotOnScreenSystem->setLasetDotIconActiveState(shown);
    } else if (laserDot) {
        laserDot->setActive(shown);
    }
}

void laserAttachment::placeDot() {
    if (!laserDotActive) showDot(true);
    if (laserDot) {
        Transform& dot = laserDot->transform();
        dot.setPosition(hitPointPosition + currentHitNormal * dotLift);
        dot.setRotation(Quat::lookRotation(currentHitNormal, transform().up()));

        const bool carriedInFirstPerson = weaponManager && weaponManager->carryingWeaponInFirstPerson;
        // Parent and layer are set only on the first placement after a switch or when the carrying
        // view changes, not every frame.
        if (!firstPersonViewFirstCheck || carriedInFirstPerson != firstPersonActive) {
            firstPersonViewFirstCheck = true;
            firstPersonActive = carriedInFirstPerson;
            const Ref<Transform> parent =
                carriedInFirstPerson
                    ? transform().parent()
                    : (weaponsManager ? weaponsManager->getTemporalParentForWeapons() : Ref<Transform>());
            // The dot was posed above, and keeping its world pose holds it on the surface while
            // its parent changes.
            if (parent) dot.setParent(parent, Keep::WorldPose);
            if (weaponsManager) weaponsManager->setWeaponPartLayerFromCameraView(laserDot, carriedInFirstPerson);
        }
    }
    if (useLaserDotIconOnScreen && mainLaserDotOnScreenSystem)
        mainLaserDotOnScreenSystem->updateLaserDotPosition(hitPointPosition);
}

}  // namespace Velmora
