/*
 * Finds, follows and scans objects in the physics step. castScanRay locates an object that carries
 * a scanElementInfo, and setScannedObjectInfo looks up its health or vehicle for the weak-spot
 * markers. On later steps followLocatedObject keeps the icon over it, and executeScanner fills the
 * bar until the record is marked read and its texts are shown. The ray comes last in a step, so
 * what it finds is followed from the next one. reset drops the object and its texts together,
 * after which the search starts again from the ray.
 */
#include <fmt/format.h>

#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Widget.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/Health/health.h"
#include "framework/LocalizationSystem/UIElementsLocalizationManager.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "framework/Others/ScannerSystem/scanElementInfo.h"
#include "framework/Others/ScannerSystem/scannerSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Vehicles/vehicleDamageReceiver.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// A status of the visor in the game language, where the menus' table has it.
std::string inGameLanguage(const std::string& text) {
    if (!gameLanguageSelector::isCheckLanguageActive()) return text;
    return Localization::UIElementsLocalizationManager::GetLocalizedValue(text);
}

/// A number as the HUD writes it: as short as it reads back, so 2 is "2" and 1.5 is "1.5".
std::string numberText(float value) {
    return fmt::format("{}", value);
}

}  // namespace

void scannerSystem::onPhysicsStep() {
    if (holdScannerInputActive) executeScanner();

    if (scannerModeIsActivated) {
        const Vec2 resolution = VLM_Utils::getScreenResolution();
        screenWidth = resolution.x;
        screenHeight = resolution.y;
    }

    if (objectToScanLocated && scannedObject) {
        if (!followLocatedObject()) return;
    } else if (objectToScanLocated) {
        // Destroyed while located: lost as one that leaves the screen, or its bar, texts and weak-spot markers would
        // stay on the HUD.
        loseLocatedObject();
    }

    if (useWeakSpotScanner) placeWeakSpotMarkers();
    if (scannerModeIsActivated) castScanRay();
}

void scannerSystem::onLateUpdate() {
    if (scanInfoPanel && scanInfoPanel->active() != objectToScanLocated) scanInfoPanel->setActive(objectToScanLocated);
}

bool scannerSystem::projectOnScreen(Vec3 position, Vec3& projected) const {
    if (usingScreenSpaceCamera) {
        projected = mainCamera->worldToViewport(position);
        // A point behind the camera can still land inside the frame, so the depth is tested too.
        // The edges count as outside.
        return projected.z > 0 && projected.x > 0 && projected.x < 1 && projected.y > 0 && projected.y < 1;
    }
    projected = mainCamera->worldToScreen(position);
    return projected.z > 0 && projected.x > 0 && projected.x < screenWidth && projected.y > 0 &&
           projected.y < screenHeight;
}

Vec2 scannerSystem::canvasPosition(Vec3 viewportPoint) const {
    // Viewport units start at a corner and the offset at the canvas centre: on a 1920 by 1080
    // canvas, (0.75, 0.5) becomes (480, 0).
    return {viewportPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
            viewportPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y};
}

/// Glides the icon over the located object while it is on screen and near enough the centre, and loses the object
/// when it leaves. False when the object went inactive, which ends the step.
bool scannerSystem::followLocatedObject() {
    targetOnScreen = projectOnScreen(scannedObject->transform().position(), screenPoint);

    centerScreen = {screenWidth / 2, screenHeight / 2, 0};
    if (useMaxDistanceToCameraCenter) {
        // The depth counts as a third axis, so a far object needs a larger limit. A viewport point is measured in
        // pixels too, so that the limit means the same on either kind of canvas.
        const Vec3 inPixels = usingScreenSpaceCamera
                                  ? Vec3(screenPoint.x * screenWidth, screenPoint.y * screenHeight, screenPoint.z)
                                  : screenPoint;
        currentDistanceToTarget = distance(inPixels, centerScreen);
        // On a 1920 by 1080 screen the centre is (960, 540, 0). A point at (1000, 540) and 30 deep
        // is 50 away, so it passes a limit of 50 and fails one of 49.
        if (currentDistanceToTarget > maxDistanceToCameraCenter) targetOnScreen = false;
    }

    const float iconStep = Time::delta() * scaneIconMovementSpeed;
    if (targetOnScreen) {
        if (usingScreenSpaceCamera) {
            iconPosition2d = canvasPosition(screenPoint);
            if (iconRectTransform)
                iconRectTransform->setOffset(moveTowards(iconRectTransform->offset(), iconPosition2d, iconStep));
        } else if (scanIcon) {
            Transform& icon = scanIcon->transform();
            icon.setPosition(moveTowards(icon.position(), screenPoint, iconStep));
        }
        showScanIcon();
        if (useAutoScanner) executeScanner();
    } else {
        loseLocatedObject();
    }

    // An object lost just above has left scannedObject null and skips this. The hold is dropped so
    // that a key still down does not fill the bar for the next object. While lookingObject is
    // still set, activateScanner clears the scan and leaves the visor as it is.
    if (removeLocatedObjectIfDisabledOnScene && scannedObject && !scannedObject->isActiveInHierarchy()) {
        holdScannerInputActive = false;
        activateScanner();
        return false;
    }
    return true;
}

void scannerSystem::loseLocatedObject() {
    if (scanIconRect) scanIconRect->setOffset({0, 0});
    hideScanIcon();
    reset();
}

void scannerSystem::placeWeakSpotMarkers() {
    if (!currentScannedObjectHealth && !currentScannedVehicle) return;
    for (healthElementInfo& marker : healtWeakSpotList) {
        if (!marker.used || !marker.target) continue;
        Vec3 projected;
        const bool onScreen = projectOnScreen(marker.target->position(), projected);
        const Ref<SceneObject>& markerObject = marker.healthElementGameObject;
        if (!onScreen) {
            // Hidden but still used, so it comes back once its spot is on screen again.
            if (markerObject->active()) markerObject->setActive(false);
            continue;
        }
        if (!markerObject->active()) markerObject->setActive(true);
        if (usingScreenSpaceCamera)
            marker.healthElementRectTransform->setOffset(canvasPosition(projected));
        else
            markerObject->transform().setPosition({projected.x, projected.y, 0});
    }
}

void scannerSystem::castScanRay() {
    const Transform& origin = *mainCameraTransform;
    const std::optional<RayHit> found = Physics::castRay(origin.position(), origin.forward(), distanceToScan, layer);
    // A miss only frees the visor. The located object stays, and its scan can go on while
    // followLocatedObject finds it on screen.
    if (!found) {
        // Nothing in view: the visor may switch again. Left set, it could not be switched off at all.
        lookingObject = false;
        return;
    }
    hit = *found;
    const Ref<SceneObject> hitObject = Ref(hit.collider->object());
    if (!hitObject->getComponent<scanElementInfo>()) {
        lookingObject = false;
        return;
    }
    if (!scannedObject) {
        scannedObject = hitObject;
        objectToScanLocated = true;
        setScannedObjectInfo();
    } else if (scannedObject != hitObject) {
        scannedObject = hitObject;
        objectToScanLocated = true;
        setScannedObjectInfo();
        // Cleared again, so that the next step takes the new object from the start.
        reset();
    }
    // Set after a swap as well, so the visor stays locked although reset has just dropped the
    // object.
    lookingObject = true;
}

// --- The scan ---

void scannerSystem::executeScanner() {
    if (!scannedObject) return;
    // A record read before skips the bar and is shown at once, which also keeps scanObject from
    // firing its event a second time.
    if (!currentObjectToScan->dataObject.read) {
        scanStatus->setText(inGameLanguage(scanningString));
        slider->setValue(slider->value() + Time::delta() * scanSpeed);
        // Counts on the slider stopping at maxValue, since a value past it would not match. With a
        // maxValue of 1, a scanSpeed of 0.5 and steps of 0.02 seconds, the bar gains 0.01 a step
        // and is full after about 100.
        if (slider->value() != slider->maxValue) return;
        currentObjectToScan->scanObject();
    }
    objectChecked();
}

void scannerSystem::objectChecked() {
    slider->setValue(slider->maxValue);
    objectInfo->setText(currentObjectToScan->dataObject.info);
    objectName->setText(currentObjectToScan->dataObject.name);
    scanStatus->setText(inGameLanguage(scanCompleteString));
}

// Needs the slider and the three labels to be set. It leaves lookingObject and
// holdScannerInputActive alone, so the visor stays locked while the ray rests on the object, and a
// held input starts on the next one found.
void scannerSystem::reset() {
    slider->setValue(0);
    scanStatus->setText(inGameLanguage(scanVisorActiveString));
    objectInfo->setText(emptyScannerInfoString);
    objectName->setText("");
    scannedObject = nullptr;
    currentObjectToScan = nullptr;
    currentGameObjectInScanner = nullptr;
    currentScannedObjectHealth = nullptr;
    currentScannedVehicle = nullptr;
    if (useWeakSpotScanner) disableHealtWeakSpotList();
    objectToScanLocated = false;
}

void scannerSystem::setScannedObjectInfo() {
    currentObjectToScan = scannedObject->getComponent<scanElementInfo>();
    currentGameObjectInScanner = currentObjectToScan->dataGameObject;
    if (!useWeakSpotScanner || !currentGameObjectInScanner) return;

    currentScannedObjectHealth = currentGameObjectInScanner->getComponent<health>();
    if (!currentScannedObjectHealth)
        if (const Ref<characterDamageReceiver> part =
                currentGameObjectInScanner->getComponent<characterDamageReceiver>())
            currentScannedObjectHealth = part->healthManager;

    // A health without weak spots is not enough, so a vehicle is looked for next. With no spots on
    // either, the object can still be scanned but no markers are set up.
    if (!currentScannedObjectHealth || currentScannedObjectHealth->advancedSettings.weakSpots.empty()) {
        currentScannedVehicle = currentGameObjectInScanner->getComponent<vehicleHUDManager>();
        if (!currentScannedVehicle)
            if (const Ref<vehicleDamageReceiver> part =
                    currentGameObjectInScanner->getComponent<vehicleDamageReceiver>())
                currentScannedVehicle = part->hudManager;
        if (!currentScannedVehicle || currentScannedVehicle->advancedSettings.damageReceiverList.empty()) return;
    }
    addHealthWeakSpotList();
}

// --- The weak-spot markers ---

healthElementInfo& scannerSystem::markerAt(int index) {
    // Markers are made on demand: an index equal to the count adds one, so callers must go up from
    // 0 without gaps. Use the reference at once, as a later add can move the list's elements.
    if (healtWeakSpotList.hasIndex(index)) return healtWeakSpotList[index];
    const Ref<SceneObject> made = instantiate(healthElement, healthElement->transform().position(), Quat::identity);
    Transform& placed = made->transform();
    placed.setParent(healthInfoParent);
    placed.setLocalScale(Vec3::one);
    placed.setLocalPosition(Vec3::zero);
    healtWeakSpotList.add(made->getComponent<weakSpotInfo>()->elementInfo);
    return healtWeakSpotList.back();
}

void scannerSystem::showWeakSpot(healthElementInfo& marker, Ref<Transform> spot, bool killedWithOneShoot,
                                 float damageMultiplier) {
    // The marker is not switched on here; placeWeakSpotMarkers does that once the spot is on
    // screen. A multiplier of 1.5 reads "x1.5".
    marker.target = spot;
    marker.healthSpot->setText(killedWithOneShoot ? "Death" : "x" + numberText(damageMultiplier));
    marker.used = true;
}

// Keeps the markers for reuse. If five were made for an earlier object and this one has three
// spots, index 3 hides the last two; index 0 hides them all.
void scannerSystem::hideMarkersFrom(int index) {
    for (; index < healtWeakSpotList.count(); index++) {
        healthElementInfo& marker = healtWeakSpotList[index];
        marker.healthElementGameObject->setActive(false);
        marker.used = false;
    }
}

void scannerSystem::addHealthWeakSpotList() {
    healthInfoParent->object().setActive(true);
    int count = 0;
    // A vehicle wins when both are set, since setScannedObjectInfo looks for one only after the
    // health turned out to have no spots. The health amount is read once here and does not follow
    // later damage.
    if (currentScannedVehicle) {
        vehicleHUDManager& vehicle = *currentScannedVehicle;
        for (const vehicleHUDManager::damageReceiverInfo& part : vehicle.advancedSettings.damageReceiverList)
            showWeakSpot(markerAt(count++), part.spotTransform, part.killedWithOneShoot, part.damageMultiplier);
        objectScannedHealthNameText->setText(vehicle.vehicleName);
        objectScannedHealthAmountText->setText(numberText(vehicle.getCurrentHealthAmount()));
    } else {
        health& character = *currentScannedObjectHealth;
        for (const weakSpot& spot : character.advancedSettings.weakSpots)
            showWeakSpot(markerAt(count++), spot.spotTransform, spot.killedWithOneShoot, spot.damageMultiplier);
        objectScannedHealthNameText->setText(character.characterName);
        objectScannedHealthAmountText->setText(numberText(character.getCurrentHealthAmount()));
    }
    hideMarkersFrom(count);
}

// Clearing the used flags stops placeWeakSpotMarkers from turning markers on again for an object
// no longer scanned.
void scannerSystem::disableHealtWeakSpotList() {
    hideMarkersFrom(0);
    if (healthInfoParent) healthInfoParent->object().setActive(false);
}

}  // namespace Velmora
