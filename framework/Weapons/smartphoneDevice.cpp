/*
 * Runs a handheld device: switches its screen and camera objects, sweeps the camera's field of
 * view back and forth, and takes photos that can flash, store a capture and notify objects in
 * view. The first `setSmartphoneState()` call also looks up the character's systems, which
 * `takePhoto()` then uses where they were found. Objects are searched for along
 * `raycastTransform`, taken from the player's camera, while the captured picture comes from
 * `smartphoneMainCamera`.
 */
#include "framework/Weapons/smartphoneDevice.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Camera/cameraCaptureSystem.h"
#include "framework/Camera/cameraPerspectiveSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/EventSystem/eventObjectFoundOnCaptureSystem.h"
#include "framework/EventSystem/eventObjectFoundOnRaycastSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/OverrideSystem/overrideElementControlSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

void smartphoneDevice::onStart() {
    // A clip or source that is not set leaves the one already in the audio element.
    if (photoSound) photoAudioElement.clip = photoSound;
    if (mainAudioSource) photoAudioElement.audioSource = mainAudioSource;
}

// Power.

void smartphoneDevice::setSmartphoneState(bool state) {
    isActivated = state;
    for (const Ref<SceneObject>& part : {smartphoneScreenCanvas, smartphoneScreenCenter, smartphoneCamera})
        if (part) part->setActive(state);
    changingZoom = false;

    // Has to come before the layer step, since it may be what fills in `mainPlayerWeaponsManager`.
    initializeComponents();
    if (state && mainPlayerWeaponsManager) {
        if (smartphoneScreenCanvas) mainPlayerWeaponsManager->setWeaponPartLayer(smartphoneScreenCanvas);
        if (smartphoneScreenCenter) mainPlayerWeaponsManager->setWeaponPartLayer(smartphoneScreenCenter);
    }

    // The state is not compared with the previous one, so setting the same state twice raises its
    // event twice.
    if (!useEventsOnSmartphoneTurnOnOff) return;
    if (state)
        eventOnSmartphoneTurnedOn();
    else
        eventOnSmartphoneTurnedOff();
}

void smartphoneDevice::initializeComponents() {
    if (componentsInitialized) return;
    // Set before the lookups, so they run a single time, even when one of them ends early for want
    // of a manager or hub.
    componentsInitialized = true;
    if (!mainPlayerWeaponsManager && weaponManager) mainPlayerWeaponsManager = weaponManager->getPlayerWeaponsManger();
    if (!mainPlayerWeaponsManager) return;
    // The hub is expected on the same object as the weapons manager.
    const Ref<playerComponentsManager> hub = mainPlayerWeaponsManager->object().getComponent<playerComponentsManager>();
    if (!hub) return;
    cameraCaptureManager = hub->getCameraCaptureSystem();
    cameraCaptureManagerLocated = bool(cameraCaptureManager);
    if (const Ref<playerCamera> camera = hub->getPlayerCamera()) {
        playerCameraTransform = Ref(camera->transform());
        raycastTransform = camera->getCameraTransform();
        if (mainEventObjectFoundOnRaycastSystem)
            mainEventObjectFoundOnRaycastSystem->setRaycastTransform(raycastTransform);
    }
    mainOverrideElementControlSystem = hub->getOverrideElementControlSystem();
}

// Zoom.

void smartphoneDevice::onUpdate() {
    if (!isActivated || !canUseZoom || !changingZoom || !smartphoneMainCamera) return;
    // The limits are fields of view in the camera's unit, and the sweep turns round on the first
    // frame past one. With a maximum of 60, a value of 59 and a step of 2, the camera gets 61 and
    // the direction flips, so an equal step brings it back to 59. Testing the direction as well
    // keeps a shorter step, say to 60.5, from flipping it again while still outside.
    currentFov = smartphoneMainCamera->fieldOfView + Time::delta() * zoomSpeed * zoomDirection;
    if (zoomDirection > 0 && currentFov > maxZoomAmout)
        zoomDirection = -1;
    else if (zoomDirection < 0 && currentFov < minZoomAmount)
        zoomDirection = 1;
    smartphoneMainCamera->fieldOfView = currentFov;
}

// Photos.

void smartphoneDevice::takePhoto() {
    if (!canMakePhotos) return;

    if (usePhotoSound) {
        VLM_Utils::checkAudioSourcePitch(mainAudioSource);
        Audio::AudioPlayer::PlayOneShot(&photoAudioElement, Ref(object()), 1);
    }
    // A second photo during the flash restarts it, so the light stays on for a full
    // `flashDuration` from the latest shot.
    if (canUseFlash) restart(flashCoroutine, showFlash());
    if (storeCapturesEnabled && cameraCaptureManager) cameraCaptureManager->takeCapture(smartphoneMainCamera);
    if (currentPerspectiveSystem)
        currentPerspectiveSystem->checkCurrentPlayerPosition(
            playerCameraTransform,
            mainPlayerWeaponsManager ? mainPlayerWeaponsManager->getMainCameraTransform() : nullptr,
            smartphoneMainCamera);
    if (showDebugPrint) Log::debug("Take Photo");

    // Emptied even when the object check is off, so finds from an earlier photo do not linger.
    hits.clear();
    if (checkObjectFoundOnCapture && raycastTransform) {
        const Vec3 origin = raycastTransform->position();
        // The ray decides how deep the photo looks. In capsule mode a hit 8 units away gives a
        // capsule from the view's origin to that point, which also finds objects within
        // `capsuleCastRadius` of the line. Without a hit there is no capsule test, and nothing is
        // notified. Objects outside the layer mask neither stop the ray nor get found.
        const std::optional<RayHit> hit = Physics::castRay(origin, raycastTransform->forward(),
                                                           rayDistanceToCheckObjectFound, layerToCheckObjectFound);
        if (hit && useCapsuleRaycast) {
            for (const Ref<Collider>& collider :
                 Physics::overlapCapsule(origin, hit->point, capsuleCastRadius, layerToCheckObjectFound))
                hits.add(Ref(collider->object()));
        } else if (hit) {
            hits.add(Ref(hit->collider->object()));
        }
        for (const Ref<SceneObject>& found : hits) checkObjectDetected(found);
    }

    // Taking a photo ends the zoom sweep and leaves the field of view where it was.
    changingZoom = false;
    if (useEventOnCapture) {
        if (showDebugPrint) Log::debug("Send Event On Capture");
        eventOnCapture();
    }
    if (useOverrideSystemOnCapture && mainOverrideElementControlSystem)
        mainOverrideElementControlSystem->checkElementToControl(raycastTransform);
}

void smartphoneDevice::checkObjectDetected(Ref<SceneObject> objectDetected) {
    if (!objectDetected) return;
    if (showDebugPrint) Log::debug("Object Detected On Photo {}", objectDetected->name());
    // Looked up on the collider's own object, so a reaction placed on a parent is not found here.
    // Objects without one are passed over.
    const Ref<eventObjectFoundOnCaptureSystem> reaction =
        objectDetected->getComponent<eventObjectFoundOnCaptureSystem>();
    if (!reaction) return;
    reaction->callEventOnCapture();
    if (sendObjectOnCapture) reaction->callEventOnCaptureWithGameObject(objectToSendOnCapture);
}

Routine smartphoneDevice::showFlash() {
    if (cameraFlash) cameraFlash->setActive(true);
    co_await seconds(flashDuration);
    // Checked again because the reference may have changed during the wait.
    if (cameraFlash) cameraFlash->setActive(false);
    co_await nextFrame();
}

// The screen and the view.

void smartphoneDevice::setScreenRotation(Vec3 euler) {
    // The angles are set, not added, so repeated calls give the same pose, and any other local
    // tilt of these parts is replaced.
    for (const Ref<Transform>& part :
         {mainScreenCenter, screenCenter, smartphoneCamera ? Ref(smartphoneCamera->transform()) : Ref<Transform>()})
        if (part) part->setLocalEulerAngles(euler);
}

void smartphoneDevice::rotateScreenToRight() {
    setScreenRotation(Vec3::zero);
}

void smartphoneDevice::rotateScreenToLeft() {
    // Half a turn about the local z axis from the pose of `rotateScreenToRight()`.
    setScreenRotation({0, 0, 180});
}

void smartphoneDevice::setFirstOrThirdPersonViewState(bool state) {
    // Recorded before the event check, so the view is known even when its events are off.
    firstPersonActive = state;
    if (!useEventsOnCameraViewChange) return;
    if (state)
        eventOnCameraViewChangeToFirstPerson();
    else
        eventOnCameraViewChangeToThirdPerson();
}

}  // namespace Velmora
