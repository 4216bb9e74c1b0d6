#pragma once

#include "engine/Scene/Routine.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace Velmora {

class cameraCaptureSystem;
class cameraPerspectiveSystem;
class eventObjectFoundOnRaycastSystem;
class overrideElementControlSystem;
class playerWeaponSystem;
class playerWeaponsManager;

/// A phone held like a weapon, with a camera of its own whose picture shows on its screen: it zooms by sweeping the
/// field of view and takes photos, which are stored, count for a perspective puzzle, and tell what they show that it
/// was photographed.
class smartphoneDevice : public engine::Component {
public:
    // Photos.
    bool canMakePhotos = false;
    bool usePhotoSound = false;
    Shared<engine::AudioClip> photoSound;
    Audio::AudioElement photoAudioElement;  ///< The shutter as played.
    Ref<engine::AudioSource> mainAudioSource;
    bool canUseFlash = false;
    float flashDuration = 0.1f;  ///< Seconds the flash shows for each photo.
    Ref<SceneObject> cameraFlash;
    bool storeCapturesEnabled = true;  ///< Photos are stored as capture files.
    bool checkObjectFoundOnCapture = false;  ///< Photographed objects are told.
    LayerMask layerToCheckObjectFound;
    float rayDistanceToCheckObjectFound = 0;
    bool useCapsuleRaycast = false;  ///< Every object in a capsule along the shot, not just the one hit.
    float capsuleCastRadius = 0;

    // Zoom.
    bool canUseZoom = false;
    float maxZoomAmout = 0;  ///< Widest field of view, in degrees. Content spells it so.
    float minZoomAmount = 0;  ///< Narrowest field of view.
    float zoomSpeed = 0;  ///< Degrees a second.

    // What a photo sets off.
    bool useOverrideSystemOnCapture = false;  ///< The aimed object is handed to the override system.
    bool sendObjectOnCapture = false;
    Ref<SceneObject> objectToSendOnCapture;  ///< Given to a photographed object's capture event.
    bool useEventOnCapture = false;
    CallbackList<> eventOnCapture;
    bool useEventsOnCameraViewChange = false;
    CallbackList<> eventOnCameraViewChangeToThirdPerson;
    CallbackList<> eventOnCameraViewChangeToFirstPerson;
    bool useEventsOnSmartphoneTurnOnOff = false;
    CallbackList<> eventOnSmartphoneTurnedOn;
    CallbackList<> eventOnSmartphoneTurnedOff;

    // Parts.
    Ref<SceneObject> smartphoneCamera;  ///< Active while on, like the screen.
    Ref<SceneObject> smartphoneScreenCanvas;
    Ref<SceneObject> smartphoneScreenCenter;
    Ref<Transform> mainScreenCenter;  ///< Turned with the screen.
    Ref<Transform> screenCenter;  ///< Turned with the screen.
    Ref<engine::Camera> smartphoneMainCamera;
    Ref<playerWeaponSystem> weaponManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;  ///< From the weapon when unset.
    Ref<eventObjectFoundOnRaycastSystem> mainEventObjectFoundOnRaycastSystem;
    bool showDebugPrint = false;

    // State.
    bool isActivated = false;
    bool firstPersonActive = false;
    bool changingZoom = false;
    float currentFov = 0;
    float zoomDirection = -1;  ///< The sweep starts toward a narrower view.
    bool perspectiveSystemLocated = false;
    Ref<cameraPerspectiveSystem> currentPerspectiveSystem;  ///< The perspective puzzle that a photo is checked against.
    Ref<cameraCaptureSystem> cameraCaptureManager;
    bool cameraCaptureManagerLocated = false;
    Ref<Transform> playerCameraTransform;  ///< The character's camera rig.
    Ref<Transform> raycastTransform;  ///< The character camera's own: the origin and direction of the photo ray.
    Ref<overrideElementControlSystem> mainOverrideElementControlSystem;
    List<Ref<SceneObject>> hits;  ///< What the last capsule found.
    engine::RoutineHandle flashCoroutine;
    bool componentsInitialized = false;

    void onStart() override;
    void onUpdate() override;

    void turnOn() { setSmartphoneState(true); }
    void turnOff() { setSmartphoneState(false); }
    void changeSmartphoneState() { setSmartphoneState(!isActivated); }
    void setSmartphoneState(bool state);
    void takePhoto();
    void changeZoom() { changingZoom = !changingZoom; }
    void rotateScreenToRight();
    void rotateScreenToLeft();
    void setFirstOrThirdPersonViewState(bool state);
    void setCurrentPerspectiveSystem(Ref<cameraPerspectiveSystem> perspective) {
        currentPerspectiveSystem = perspective;
        perspectiveSystemLocated = bool(perspective);
    }
    void removeCurrentPerspectiveSystem() {
        currentPerspectiveSystem = nullptr;
        perspectiveSystemLocated = false;
    }
    Ref<engine::Camera> getSmarthphoneMainCamera() const { return smartphoneMainCamera; }
    void setUseEventOnCaptureState(bool state) { useEventOnCapture = state; }
    void setStoreCapturesEnabledState(bool state) { storeCapturesEnabled = state; }
    void setUseOverrideSystemOnCaptureState(bool state) { useOverrideSystemOnCapture = state; }

    /// Tells a photographed object that it was.
    void checkObjectDetected(Ref<SceneObject> objectDetected);

private:
    Routine showFlash();
    void initializeComponents();
    void setScreenRotation(Vec3 euler);
};

}  // namespace Velmora
