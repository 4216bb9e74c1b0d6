#pragma once

#include "engine/Physics/RayHit.h"
#include "framework/Framework.h"
#include "framework/Health/weakSpotInfo.h"

namespace engine {
class ClipPlayer;
class Label;
class Slider;
class Widget;
}  // namespace engine

namespace Velmora {

class health;
class scanElementInfo;
class vehicleHUDManager;

/// The scanner visor of a character's camera. Switched on, it takes the view to first person, narrows the scanner
/// camera, shows the scanner HUD and looks along the view for objects that carry a `scanElementInfo`. The object in
/// view gets an icon that glides over it; holding the scanner input (or keeping it in view, with the auto scanner)
/// fills the bar, and a full bar shows the object's name and description, and for a character or vehicle its weak
/// spots. Nothing works until a scene sets `scannerSystemEnabled`.
class scannerSystem : public engine::Component {
public:
    bool scannerSystemEnabled = false;

    // How far it looks.
    bool infiniteScanDistance = false;
    float scanDistance = 0;  ///< Metres.
    bool scanDistanceAffectedByZoom = false;
    float scanDistanceExtraWithZoom = 0;  ///< Metres added each time the zoom goes on.
    LayerMask layer;  ///< What the scan ray hits.

    bool ignoreChangeToFirstPersonEnabled = false;  ///< The visor leaves the view as it is.
    bool removeLocatedObjectIfDisabledOnScene = true;

    // The scanner camera's field of view, in degrees.
    float initialCameraFov = 0;  ///< While the visor is on.
    float zoomCameraFov = 0;  ///< While it zooms.
    float fovChangeSpeed = 0;  ///< Degrees a second.

    float scanSpeed = 0;  ///< Bar units a second.
    float scaneIconMovementSpeed = 0;  ///< Canvas units (or pixels) a second.
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter =
        0;  ///< Pixels between the object's screen point, its depth as a third axis, and the centre.
    bool useAutoScanner = false;  ///< Scans what is in view without the input held.
    bool useWeakSpotScanner = false;

    // The HUD's words.
    std::string scanCompleteString = "SCAN COMPLETED";
    std::string scanVisorActiveString = "SCAN VISOR ACTIVE";
    std::string scanningString = "SCANNING...";
    std::string emptyScannerInfoString = "...";
    std::string scannerAnimationName = "scannerTarget";  ///< The icon's clip, played backwards when the icon appears.

    CallbackList<> eventOnScannerEnabled;
    CallbackList<> eventOnScannerDisabled;

    // The HUD and the scene.
    Ref<SceneObject> scannerHUD;
    Ref<SceneObject> scanIcon;
    Ref<engine::Widget> scanIconRect;
    Ref<engine::Widget> iconRectTransform;
    Ref<engine::ClipPlayer> iconAnimation;
    Ref<SceneObject> scannerCamera;
    Ref<SceneObject> scannerCameraUI;
    Ref<engine::Slider> slider;  ///< The scan's progress.
    Ref<engine::Label> objectName;
    Ref<engine::Label> objectInfo;
    /// Holds the bar, the name and the description: shown only while something is located, so that the visor does
    /// not lay an empty card over the view.
    Ref<SceneObject> scanInfoPanel;
    Ref<engine::Label> scanStatus;
    Ref<Transform> healthInfoParent;  ///< Holds the weak-spot markers.
    Ref<SceneObject> healthElement;  ///< The marker template, with a `weakSpotInfo`.
    Ref<engine::Label> objectScannedHealthNameText;
    Ref<engine::Label> objectScannedHealthAmountText;
    Ref<engine::Camera> scannerMainCamera;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> playerControllerManager;
    Ref<Transform> mainCameraTransform;  ///< Where the scan ray starts, along its forward.
    Ref<engine::Camera> mainCamera;  ///< Projects to the screen; the player camera's when empty.

    // State.
    bool holdScannerInputActive = false;
    bool zoomActive = false;
    bool scannerModeIsActivated = false;
    bool isFirstPersonView = false;
    bool lookingObject = false;  ///< The ray rests on an object with a scan record.
    bool objectToScanLocated = false;
    bool targetOnScreen = false;
    bool usingScreenSpaceCamera = false;
    bool pauseEnableOrDisableScannerCameraElement = false;
    float originalScannerCameraFov = 0;
    float targetScannerCameraFov = 0;
    float distanceToScan = 0;
    float originalScanDistance = 0;
    float currentDistanceToTarget = 0;
    float screenWidth = 0;
    float screenHeight = 0;
    Ref<SceneObject> scannedObject;
    Ref<scanElementInfo> currentObjectToScan;
    Ref<SceneObject> currentGameObjectInScanner;
    Ref<health> currentScannedObjectHealth;
    Ref<vehicleHUDManager> currentScannedVehicle;
    List<healthElementInfo> healtWeakSpotList;  ///< The markers, made once and reused.
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    Vec2 iconPosition2d;
    Vec3 screenPoint;
    Vec3 centerScreen;
    engine::RayHit hit;

    // Input.
    void inputHoldScanner();
    /// A press and release switches the visor; while the ray rests on a scannable object it only clears the scan.
    void inputReleaseScanner();

    void activateScanner();
    /// Switches the visor on or off, when the character and the camera allow it.
    void enableScanner();
    /// Switches the visor off whatever the state.
    void disableScanner();
    /// Switches the scanner's zoomed field of view (and its extra scan distance) on or off.
    void enableOrDisableScannerZoom(bool state);
    void checkScanDistance(bool state);
    bool isScannerActivated() const { return scannerModeIsActivated; }
    bool playerIsBusy();

    // The scan.
    void executeScanner();
    void objectChecked();
    void reset();
    void setScannedObjectInfo();
    void addHealthWeakSpotList();
    void disableHealtWeakSpotList();

    // The scanner camera.
    void enableOrDisableScannerCameraComponents(bool state);
    void enableOrDisableScannerCamera(bool state);
    void toggleScannerCameraElement();
    void setPauseEnableOrDisableScannerCameraElementState(bool state) {
        pauseEnableOrDisableScannerCameraElement = state;
    }
    void togglePauseEnableOrDisableScannerCameraElementState() {
        pauseEnableOrDisableScannerCameraElement = !pauseEnableOrDisableScannerCameraElement;
    }
    void setScannerSystemEnabledState(bool state) { scannerSystemEnabled = state; }

protected:
    void onStart() override;
    void onPhysicsStep() override;
    void onLateUpdate() override;

private:
    // Each physics step.
    bool followLocatedObject();
    /// The icon back to the centre and hidden, and the scan cleared.
    void loseLocatedObject();
    void placeWeakSpotMarkers();
    void castScanRay();
    /// Where the point falls on the screen, and whether that is inside it: viewport units on a screen-space canvas,
    /// pixels otherwise.
    bool projectOnScreen(Vec3 position, Vec3& projected) const;
    Vec2 canvasPosition(Vec3 viewportPoint) const;
    void hideScanIcon();
    void showScanIcon();

    // The weak-spot markers.
    healthElementInfo& markerAt(int index);
    void showWeakSpot(healthElementInfo& marker, Ref<Transform> spot, bool killedWithOneShoot, float damageMultiplier);
    void hideMarkersFrom(int index);

    // The field of view.
    void checkScannerCameraFov();
    void startFovChange();
    Routine changeFovRoutine();
    float scannerCameraFov() const;

    void fireStateEvent();

    RoutineHandle fovRoutine;
};

}  // namespace Velmora
