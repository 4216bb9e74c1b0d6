/*
 * Keeps the list of devices that a character can use, chooses one of them and carries a press of
 * the use button through to it. Trigger contacts fill and empty the list, and each physics step
 * then makes a choice, lets a camera ray refine it to a part of the device, and shows or hides the
 * prompt. A press goes from the input methods to useDevice, which may first start a timed hold,
 * then sends the device its messages and brings outline, prompt and list into line with the
 * result. The list of entries and the list of objects share their indices, so adding and dropping
 * must change both. A listed object becomes the chosen one in a choice step, or directly when a
 * caller names it.
 */
#include "framework/Player/usingDevicesSystem.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RayHit.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/Devices/outlineObjectSystem.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Inventory/useInventoryObject.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/multipleInteractionSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Seconds before a removal asked for from outside takes place, so that the caller's own use ends first.
constexpr float externalRemovalDelay = 0.01f;
/// The obstacle ray aims this far above the character's feet.
constexpr float obstacleRayHeight = 1;

/// Whether the transform is the parent or lies below it.
bool isUnder(const Transform& child, const Transform& parent) {
    // The walk starts at the child itself, so a transform counts as being under itself. It ends at
    // the root, whose parent is null.
    for (const Transform* current = &child; current; current = current->parent().get())
        if (current == &parent) return true;
    return false;
}

}  // namespace

// The list by trigger

void usingDevicesSystem::onTriggerEnter(Collider& other) {
    // While a device is in use no new one is listed. afterUse makes up for this when the use ends,
    // by switching the character's collider off and on so that the triggers report again.
    if (controllerUsingDevice()) return;
    checkTriggerInfo(Ref<Collider>(other), true);
}

// Unlike entering, leaving is handled during a use too, so a device that goes out of reach
// meanwhile doesn't stay listed.
void usingDevicesSystem::onTriggerExit(Collider& other) {
    checkTriggerInfo(Ref<Collider>(other), false);
}

// Also called by afterUse with isEnter false, to take a device off the list as if the character
// had walked out of its trigger.
void usingDevicesSystem::checkTriggerInfo(Ref<Collider> collider, bool isEnter) {
    if (!collider) return;
    const Ref<SceneObject> device(collider->object());
    // The driving test covers both directions: while driving, neither entering nor leaving a
    // trigger changes the list here.
    if (!isDeviceTagged(*device) || isIgnored(device) || driving) return;

    if (isEnter) {
        // The duplicate test has to stand here, because addDeviceToList doesn't make it. A
        // character with several colliders in contact, or a device with several triggers, would
        // otherwise get one entry per contact.
        if (!canUseDevices || usedByAI || existInDeviceList(device)) return;
        // Listed before its settings are looked up, so a tagged device without a
        // deviceStringAction can still be chosen and used. Its entry then keeps the default values
        // of deviceInfo.
        addDeviceToList(device);
        deviceStringManager = device->getComponent<deviceStringAction>();
        if (!deviceStringManager) {
            Log::warning("WARNING: Device String Action component hasn't been configured on {}", device->name());
            return;
        }
        if (deviceStringManager->useRaycastToDetectDeviceParts) searchingDevicesWithRaycast = true;
        return;
    }

    if (existInDeviceList(device)) {
        const Ref<deviceStringAction> settings = device->getComponent<deviceStringAction>();
        if (settings && settings->useRaycastToDetectDeviceParts) searchingDevicesWithRaycast = false;
        if (!(driving && device == currentVehicle)) removeDeviceFromList(device);
        checkIfSetOriginalShaderToPreviousDeviceFound(device);
    }
    // A touch button that follows the prompt stays while the prompt still shows a device in reach: the prompt is only
    // shown again on a change, and would keep no button to use that device with.
    const bool keptByPrompt =
        disableInteractionTouchButtonIfNotDevicesDetected && iconButtonActive && !deviceList.empty();
    if (!driving && !keptByPrompt) enableOrDisableTouchButton(false);
    // With nothing in reach the choice is forgotten and the prompt barred, so the next physics
    // step hides the panel.
    if (deviceList.empty()) {
        objectToUse = nullptr;
        currentDeviceInfo.reset();
        iconButtonCanBeShown = false;
        deviceListContainsElements = false;
    }
}

bool usingDevicesSystem::isDeviceTagged(const SceneObject& device) const {
    for (const std::string& tag : tagsForDevices)
        if (device.tag() == tag) return true;
    return false;
}

bool usingDevicesSystem::isIgnored(Ref<SceneObject> device) const {
    return useObjectListToIgnore && objectListToIgnore.contains(device);
}

// The list

void usingDevicesSystem::addDeviceToList(Ref<SceneObject> device) {
    // Null and ignored objects are dropped silently. The ignore list is tested again here because
    // callers other than the trigger handling reach this method directly.
    if (!device || isIgnored(device)) return;
    deviceInfo entry;
    entry.deviceObject = device;
    entry.deviceTransform = Ref(device->transform());
    if (showDetectedDevicesIconOnScreen && detectedDevicesIconTemplate) {
        // The marker belongs to the entry from here on: dropEntry destroys it together with the
        // entry.
        const Ref<SceneObject> marker = instantiate(detectedDevicesIconTemplate, {detectedDevicesIconParent});
        marker->transform().setLocalPosition(Vec3());
        marker->transform().setLocalScale(Vec3(1, 1, 1));
        entry.deviceIcon = marker;
        entry.deviceIconRectTransform = Ref(marker->transform());
    }
    if (const Ref<deviceStringAction> settings = device->getComponent<deviceStringAction>())
        fillFromSettings(entry, *settings);
    // Both lists grow in the same step, which keeps deviceObjectList[i] the object of
    // deviceList[i]. Code that adds to one alone would make dropEntry remove the wrong object.
    deviceList.add(entry);
    deviceObjectList.add(device);
    deviceListCount = deviceList.count();
    deviceListContainsElements = true;
}

// Copies the settings into the entry, for a listed device as well as for a part found by the
// camera ray. The rejection tests of the choice read these copies and not the component.
void usingDevicesSystem::fillFromSettings(deviceInfo& entry, deviceStringAction& settings) {
    entry.useTransformForStringAction = settings.useTransformForStringAction;
    entry.useSeparatedTransformForEveryView = settings.useSeparatedTransformForEveryViewEnabled();
    // With separate transforms for each view, the one taken depends on firstPersonActive at the
    // moment of the copy. onPhysicsStep refreshes that flag from the camera.
    if (entry.useSeparatedTransformForEveryView)
        entry.positionToIcon = firstPersonActive ? settings.transformForFirstPerson : settings.transformForThirdPerson;
    else
        entry.positionToIcon = settings.getRegularTransformForIcon();
    entry.actionOffset = settings.actionOffset;
    entry.useLocalOffset = settings.useLocalOffset;
    entry.useCustomMinDistanceToUseDevice = settings.useCustomMinDistanceToUseDevice;
    entry.customMinDistanceToUseDevice = settings.customMinDistanceToUseDevice;
    entry.useCustomMinAngleToUse = settings.useCustomMinAngleToUse;
    entry.customMinAngleToUseDevice = settings.customMinAngleToUseDevice;
    entry.useRelativeDirectionBetweenPlayerAndObject = settings.useRelativeDirectionBetweenPlayerAndObject;
    entry.ignoreUseOnlyDeviceIfVisibleOnCamera = settings.ignoreUseOnlyDeviceIfVisibleOnCamera;
    entry.useCustomDeviceTransformPosition = settings.useCustomDeviceTransformPosition;
    entry.customDeviceTransformPosition = settings.customDeviceTransformPosition;
    entry.useFixedDeviceIconPosition = settings.useFixedDeviceIconPosition;
    entry.checkIfObstacleBetweenDeviceAndPlayer = settings.checkIfObstacleBetweenDeviceAndPlayer;
}

// Removes one entry from both lists; the index must be valid. Later entries move down by one, so
// callers loop from the end or restart their scan, and a reference to the entry must not be used
// afterwards. The chosen device is left alone, which is why the removing methods call
// clearChoiceWhenEmpty when they are done.
void usingDevicesSystem::dropEntry(int index) {
    if (deviceList[index].deviceIcon) destroy(deviceList[index].deviceIcon);
    deviceList.removeAt(index);
    deviceObjectList.removeAt(index);
    deviceListCount = deviceList.count();
}

void usingDevicesSystem::clearChoiceWhenEmpty() {
    // With entries left, the old choice stands until the next choice step replaces or rejects it.
    if (!deviceList.empty()) return;
    // No choice step follows on an empty list to take the outline off what was chosen.
    if (currentDeviceToUseFound) checkIfSetOriginalShaderToPreviousDeviceFound(currentDeviceToUseFound);
    objectToUse = nullptr;
    currentDeviceInfo.reset();
    deviceListContainsElements = false;
}

void usingDevicesSystem::removeDeviceFromList(Ref<SceneObject> device) {
    // Runs from the end so that a removal doesn't shift entries still to be visited, and doesn't
    // stop at the first match, since an object may be listed twice.
    for (int index = deviceList.count() - 1; index >= 0; --index) {
        if (deviceList[index].deviceObject != device) continue;
        // A hold on a device that leaves the list is broken off at once, which empties its bar and
        // hides its timer.
        if (holdingInteractionButtonActive && currentDeviceToUseHoldInteraction == device) cancelHoldInteraction();
        dropEntry(index);
    }
    clearChoiceWhenEmpty();
}

void usingDevicesSystem::removeDeviceFromListExternalCall(Ref<SceneObject> device) {
    start(removeLater(device));
}

Routine usingDevicesSystem::removeLater(Ref<SceneObject> device) {
    // The device is held by the routine's own copy of the reference, so the caller's variable may
    // go away during the wait.
    co_await seconds(externalRemovalDelay);
    removeDeviceFromList(device);
    checkIfSetOriginalShaderToPreviousDeviceFound(device);
}

void usingDevicesSystem::removeDeviceFromListUsingParent(Ref<SceneObject> parent) {
    if (!parent) return;
    for (int index = deviceList.count() - 1; index >= 0; --index) {
        const Ref<Transform> deviceTransform = deviceList[index].deviceTransform;
        // Takes the parent's own entry as well as those below it. For a parent with two listed
        // children, one call drops all three if the parent is listed too.
        if (deviceTransform && isUnder(*deviceTransform, parent->transform())) dropEntry(index);
    }
    clearChoiceWhenEmpty();
}

void usingDevicesSystem::removeVehicleFromList() {
    // Only the list entry goes; currentVehicle keeps pointing to the vehicle until
    // removeCurrentVehicle or a setter changes it.
    if (currentVehicle) removeDeviceFromList(currentVehicle);
}

void usingDevicesSystem::clearDeviceList() {
    for (int index = deviceList.count() - 1; index >= 0; --index) dropEntry(index);
    clearChoiceWhenEmpty();
}

// If the given device isn't listed, nothing is spared and the list ends up empty.
void usingDevicesSystem::clearDeviceListButOne(Ref<SceneObject> device) {
    for (int index = deviceList.count() - 1; index >= 0; --index) {
        const Ref<SceneObject> listed = deviceList[index].deviceObject;
        if (listed == device) continue;
        if (holdingInteractionButtonActive && currentDeviceToUseHoldInteraction == listed) cancelHoldInteraction();
        dropEntry(index);
    }
    clearChoiceWhenEmpty();
}

bool usingDevicesSystem::existInDeviceList(Ref<SceneObject> device) const {
    return device && deviceObjectList.contains(device);
}

bool usingDevicesSystem::isCurrentDeviceToUseFound(Ref<SceneObject> device) const {
    return device && currentDeviceToUseFound == device;
}

// Carries out a removal that was put off with setObjectToRemoveAferStopUse. It waits until the
// controller no longer uses a device and the object is still the chosen one; until then the
// request stays pending for the next call. A new choice is made straight away, so the next device
// in reach takes over.
void usingDevicesSystem::checkIfRemoveDeviceFromList() {
    if (controllerUsingDevice() || !objectToRemoveAferStopUse || objectToUse != objectToRemoveAferStopUse) return;
    removeDeviceFromList(objectToRemoveAferStopUse);
    objectToRemoveAferStopUse = nullptr;
    updateClosestDeviceList();
}

// The frame

void usingDevicesSystem::onStart() {
    readPromptStartValues();
    touchButtonFound = static_cast<bool>(touchButton);
    // The camera has to be settled before its transform is read from it. References that were
    // already set are kept.
    if (!mainCamera && playerCameraManager) mainCamera = playerCameraManager->getMainCamera();
    if (mainCamera && !mainCameraTransform) mainCameraTransform = Ref(mainCamera->transform());
}

void usingDevicesSystem::onPhysicsStep() {
    if (!touchButtonShownOnFirstStep) {
        touchButtonShownOnFirstStep = true;
        if (keepInteractionTouchButtonAlwaysActive && touchButton) touchButton->setActive(true);
    }
    if (usedByAI) return;
    if (playerCameraManager) firstPersonActive = playerCameraManager->isFirstPersonActive();

    // A character that is dead or down can use nothing, so it is offered nothing.
    const bool onItsFeet = !playerControllerManager || playerControllerManager->canRagdollMove;
    if (onItsFeet && !deviceList.empty() && !examiningObject && !driving) {
        // The full choice, with markers and with the distance and view tests. It has to come
        // before the ray check, because a change of device discards the part picked earlier.
        const int index = getclosestDevice(true, true);
        if (index >= 0 && iconButtonCanBeShown) {
            // A copy, not a reference: the prompt may be switched to the part's entry below
            // without touching the list.
            currentDeviceInfo = deviceList[index];
            if (searchingDevicesWithRaycast) {
                checkCameraRayOnDeviceParts();
                if (secondaryDeviceFound) {
                    iconButtonCanBeShown = true;
                    currentDeviceInfo = secondaryDeviceInfo;
                } else {
                    // The ray rests on no part, so the prompt falls back to the whole device,
                    // unless that device's settings say it shows no icon of its own.
                    if (deviceStringManager && !deviceStringManager->showIcon) currentDeviceInfo.reset();
                    secondaryDeviceStringManager = nullptr;
                    secondaryDeviceInfo.reset();
                }
            }
            if (!showUseDeviceIconEnabled) return;
            if (currentDeviceInfo) {
                placePrompt(*currentDeviceInfo);
                return;
            }
        }
    }
    // Reached when there is no device to offer: an empty list, a rejected choice, a barred prompt,
    // driving, examining or a character that is down.
    enableOrDisableIconButton(false);
}

void usingDevicesSystem::checkCameraRayOnDeviceParts() {
    if (!mainCameraTransform) return;
    const std::optional<RayHit> hit =
        Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), raycastDistance, layer);
    if (!hit) {
        secondaryDeviceStringManager = nullptr;
        secondaryDeviceInfo.reset();
        // Forgetting the last hit lets a look away and back at the same part load its settings
        // again; otherwise the test for an unchanged hit would return early.
        lastSecondaryObjectHit = nullptr;
        return;
    }
    const Ref<SceneObject> hitObject(hit->collider->object());
    // Settings and prompt texts are loaded just when the ray moves to another object, not in each
    // physics step that it rests on the same one.
    if (hitObject == lastSecondaryObjectHit) return;
    lastSecondaryObjectHit = hitObject;
    if (const Ref<deviceStringAction> settings = hitObject->getComponent<deviceStringAction>()) {
        secondaryDeviceStringManager = settings;
        deviceInfo entry;
        entry.deviceObject = hitObject;
        entry.deviceTransform = Ref(hitObject->transform());
        fillFromSettings(entry, *settings);
        secondaryDeviceInfo = entry;
        secondaryDeviceFound = true;
    } else {
        secondaryDeviceStringManager = nullptr;
        secondaryDeviceInfo.reset();
        secondaryDeviceFound = false;
    }
    checkDeviceName();
}

// The choice

void usingDevicesSystem::updateClosestDeviceList() {
    getclosestDevice(false, false);
}

// Makes one choice in three stages: find the entry with the smallest measure, test that one
// against the limits, then switch texts and outline if the chosen device changed. On a rejection
// it returns -1 and does not fall back to the second nearest, so a blocked device at 1 m hides a
// free one at 2 m.
int usingDevicesSystem::getclosestDevice(bool activeDevicesIcons, bool checkForCameraDistance) {
    float best = std::numeric_limits<float>::infinity();
    int chosen = -1;
    const Vec3 characterPosition = transform().position();
    const Vec2 screen = VLM_Utils::getScreenResolution();
    // On a screen of 1920 by 1080 this is (960, 540, 0).
    const Vec3 screenCentre(screen.x / 2, screen.y / 2, 0);
    const bool lockedView = playerControllerManager && playerControllerManager->lockedCameraActive;
    // With a locked camera the screen centre is no guide to what the player means, so the distance
    // to the character decides, as it does without a camera.
    const bool towardsScreenCentre = getClosestDeviceToCameraCenter && !lockedView && mainCamera;

    for (int index = 0; index < deviceList.count(); ++index) {
        const deviceInfo& entry = deviceList[index];
        // Restarting is sound because entries before the dropped one keep their indices. With an
        // empty entry at 2 and 1 chosen so far, entry 3 becomes 2, the scan begins again at 0, and
        // 1 is still the right index.
        if (!entry.deviceObject) {
            dropEntry(index);
            index = -1;  // the scan starts again
            continue;
        }
        // An inactive device ends the whole step with no choice; the scan resumes with the
        // shortened list on the next call. One call therefore drops at most one such entry.
        if (checkIfDevicesObjectDetectedNotActive && !entry.deviceObject->isActiveInHierarchy()) {
            dropEntry(index);
            clearChoiceWhenEmpty();
            return -1;
        }
        const Vec3 devicePosition = entry.deviceTransform->position();
        float measure;
        if (towardsScreenCentre) {
            measure = distance(mainCamera->worldToScreen(devicePosition), screenCentre);
            // Entries at or beyond the limit are left out before the comparison. With the default
            // limit of 20, a measure of 20 is already too far.
            if (useMaxDistanceToCameraCenter && measure >= maxDistanceToCameraCenter) continue;
        } else {
            measure = distance(devicePosition, characterPosition);
        }
        // Strictly less, so of two devices with the same measure the one listed earlier wins.
        if (measure < best) {
            best = measure;
            chosen = index;
        }
    }

    bool rejected = false;
    if (chosen >= 0) {
        const deviceInfo& entry = deviceList[chosen];
        // Obstacle and angle are tested in every call, distance and visibility only on request.
        // updateClosestDeviceList leaves the latter out.
        rejected = blockedByObstacle(entry) || (checkForCameraDistance && rejectedByDistanceOrView(entry)) ||
                   rejectedByAngle(entry);
    }
    // Placed before the returns below, so that the markers are kept up to date even in a step
    // whose choice is rejected.
    if (activeDevicesIcons && showDetectedDevicesIconOnScreen) placeMarkers(chosen);

    if (rejected || (chosen < 0 && towardsScreenCentre && useMaxDistanceToCameraCenter)) {
        checkIfSetOriginalShaderToPreviousDeviceFound(objectToUse);
        objectToUse = nullptr;
        return -1;
    }
    if (chosen < 0) return -1;

    deviceInfo& entry = deviceList[chosen];
    // An unchanged choice ends here, so texts are loaded and the outline set just when the device
    // changes.
    if (entry.deviceObject == objectToUse) return chosen;
    // Must run before objectToUse is overwritten, while it still names the device that carries the
    // outline.
    checkIfSetOriginalShaderToPreviousDeviceFound(objectToUse);
    objectToUse = entry.deviceObject;
    setCurrentDeviceStringManagerInfo(entry);
    secondaryDeviceStringManager = nullptr;
    secondaryDeviceInfo.reset();
    checkIfSetNewShaderToDeviceFound(objectToUse);
    return chosen;
}

// The ray runs from the device towards the character, and the first thing it meets must be the
// character's main collider. If it meets nothing within raycastDistance, the way counts as clear.
bool usingDevicesSystem::blockedByObstacle(const deviceInfo& entry) const {
    if (ignoreCheckIfObstacleBetweenDeviceAndPlayer || !entry.checkIfObstacleBetweenDeviceAndPlayer) return false;
    const Vec3 from = entry.deviceTransform->position();
    const Vec3 target = transform().position() + transform().up() * obstacleRayHeight;
    const std::optional<RayHit> hit = Physics::castRay(from, target - from, raycastDistance, layer);
    return hit && hit->collider != mainCollider;
}

bool usingDevicesSystem::rejectedByDistanceOrView(const deviceInfo& entry) const {
    const Vec3 devicePosition = entry.deviceTransform->position();
    if (useMinDistanceToUseDevices) {
        // The device's own reach replaces the general one, even when it is larger. The limit
        // itself is still in reach: with 4, a device at 4 m passes and one at 4.1 m doesn't.
        const float reach =
            entry.useCustomMinDistanceToUseDevice ? entry.customMinDistanceToUseDevice : minDistanceToUseDevices;
        if (distance(devicePosition, transform().position()) > reach) return true;
    }
    // Not applied during a use, so a device that the camera has turned away from can still be
    // chosen, and so be stopped.
    if (useOnlyDeviceIfVisibleOnCamera && !controllerUsingDevice() && !entry.ignoreUseOnlyDeviceIfVisibleOnCamera &&
        mainCamera) {
        const Vec3 point = entry.useCustomDeviceTransformPosition && entry.customDeviceTransformPosition
                               ? entry.customDeviceTransformPosition->position()
                               : devicePosition;
        const Vec3 screenPoint = mainCamera->worldToScreen(point);
        const Vec2 screen = VLM_Utils::getScreenResolution();
        // The depth test is needed because a point behind the camera can also project to
        // coordinates inside the screen.
        const bool onScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screen.x && screenPoint.y > 0 &&
                              screenPoint.y < screen.y;
        if (!onScreen) return true;
    }
    return false;
}

bool usingDevicesSystem::rejectedByAngle(const deviceInfo& entry) const {
    if (!entry.useCustomMinAngleToUse) return false;
    // Either the direction from the character to the device, which asks whether the character
    // faces it, or the device's own forward axis, which asks whether both point the same way.
    const Vec3 towards = entry.useRelativeDirectionBetweenPlayerAndObject
                             ? (entry.deviceTransform->position() - transform().position()).normalized()
                             : entry.deviceTransform->forward();
    const float angle = signedAngle(transform().forward(), towards, transform().up());
    // The sign only tells left from right, so it is dropped. With a limit of 45, an angle of -50
    // is rejected and one of -45 accepted.
    return std::abs(angle) > entry.customMinAngleToUseDevice;
}

// Using

bool usingDevicesSystem::controllerUsingDevice() const {
    return playerControllerManager && playerControllerManager->usingDevice;
}

void usingDevicesSystem::checkIfStopUseDevice() {
    if (controllerUsingDevice()) useDevice();
}

void usingDevicesSystem::useCurrentDevice(Ref<SceneObject> device) {
    objectToUse = device;
    useDevice();
}

void usingDevicesSystem::useDevice() {
    if (playerControllerManager) {
        if (!playerControllerManager->canRagdollMove) return;
        // An open player menu blocks the use only if ignoreIfUsingDeviceActiveState is set,
        // ignoreIfPlayerMenuActiveState is not, and no device is in use. A running use can thus be
        // ended from within a menu.
        if (playerControllerManager->playerMenuActive && !ignoreIfPlayerMenuActiveState &&
            ignoreIfUsingDeviceActiveState && !playerControllerManager->usingDevice)
            return;
    }
    // A part under the camera ray takes precedence over the chosen device. Its entry and its
    // settings must both be there.
    const bool secondary = secondaryDeviceInfo && secondaryDeviceStringManager;
    const Ref<SceneObject> target = secondary ? secondaryDeviceInfo->deviceObject : objectToUse;
    if (!target || !canUseDevices) return;
    const Ref<deviceStringAction> settings = target->getComponent<deviceStringAction>();

    // A press that only starts a hold ends here. holdInteraction comes back through
    // useCurrentDevice when the time is up.
    if (useBlockedByHold(target, settings.get())) return;

    if (checkMultipleInteractionActive) {
        const Ref<multipleInteractionSystem> interactions = target->getComponent<multipleInteractionSystem>();
        // A press by interaction name does nothing at all on a device that doesn't support
        // multiple interactions; it isn't turned into a plain use.
        if (!interactions || !settings || !settings->useMultipleInteraction) return;
        // Loops over a copy, so an interaction that changes the character's list doesn't disturb
        // the loop.
        for (const multipleInteractionInfo& info : List<multipleInteractionInfo>(multipleInteractionInfoList)) {
            if (info.inputName != currentMultipleInteractionName) continue;
            const bool offered = std::any_of(
                info.multipleInteractionNameList.begin(), info.multipleInteractionNameList.end(),
                [&](const std::string& name) { return settings->multipleInteractionNameList.contains(name); });
            if (offered) interactions->activateInteraction(info.multipleInteractionNameList, Ref(object()));
        }
    }

    sendUseMessages(target);
    afterUse(target);
}

// Returns true just for the press that starts a hold. While a hold is running it returns false,
// which lets the call made at the end of holdInteraction through; a target that doesn't ask for a
// hold cancels the running one and is used at once.
bool usingDevicesSystem::useBlockedByHold(Ref<SceneObject> target, deviceStringAction* settings) {
    if (!holdInteractionButtonEnabled) return false;
    const bool asksForHold = settings && settings->useHoldInteractionButton;
    if (holdingInteractionButtonActive) {
        if (!asksForHold) cancelHoldInteraction();
        return false;
    }
    if (!asksForHold) return false;
    currentDeviceToUseHoldInteraction = target;
    currentHoldInteractionButtonDuration = settings->holdInteractionButtonDuration;
    const iconButtonInfo* layout = currentIconButtonInfo ? &iconButtonInfoList[*currentIconButtonInfo] : nullptr;
    currentHoldInteractionSlider = layout ? layout->holdInteractionSlider : nullptr;
    showHoldInteractionTimer = layout && layout->showHoldInteractionTimer;
    holdInteractionTimerText = layout ? layout->holdInteractionTimerText : nullptr;
    if (showHoldInteractionTimer && holdInteractionTimerText) holdInteractionTimerText->object().setActive(true);
    // From empty, in the frame of the press too: the timer kept the figure at which the last hold ended.
    showHoldProgress(0);
    // Set before the routine starts, because inputActivateDevice reads it right after useDevice to
    // leave the interaction actions to the end of the hold.
    holdingInteractionButtonActive = true;
    restart(holdRoutine, holdInteraction());
    return true;
}

Routine usingDevicesSystem::holdInteraction() {
    float elapsed = 0;
    while (elapsed < currentHoldInteractionButtonDuration) {
        co_await nextFrame();
        elapsed += Time::delta();
        // The last step is left without a progress update. With a duration of 1 s and frames of
        // 0.4 s the bar shows 0.4 and 0.8, and at 1.2 the loop ends. A duration of 0 skips the
        // loop altogether.
        if (elapsed >= currentHoldInteractionButtonDuration) break;
        showHoldProgress(elapsed);
    }
    co_await nextFrame();
    const Ref<SceneObject> target = currentDeviceToUseHoldInteraction;
    // The device may have left the list during the hold, in which case it isn't used. The
    // interaction actions run either way.
    if (existInDeviceList(target)) useCurrentDevice(target);
    runInteractionActions();
    // Has to come last: it stops this very routine, and the flag it clears is what lets the use
    // above pass useBlockedByHold.
    cancelHoldInteraction();
}

void usingDevicesSystem::showHoldProgress(float elapsed) {
    const float duration = currentHoldInteractionButtonDuration;
    // A duration of 0 counts as complete and avoids a division by zero.
    if (currentHoldInteractionSlider) currentHoldInteractionSlider->fill = duration > 0 ? elapsed / duration : 1;
    if (!showHoldInteractionTimer || !holdInteractionTimerText) return;
    // Rounded up to the tenth, as a countdown reads: "0.0" only once nothing is left to hold, not beside a bar that
    // has a frame or two to go. The small allowance keeps a whole tenth, summed from frame times, from rounding up to
    // the next.
    constexpr float tenthsAllowance = 1e-3f;
    const float left = duration - elapsed;
    // With 0.62 s left, 6.2 less the allowance rounds up to 7 and reads "0.7"; with 1.5 s left,
    // 14.999 rounds up to 15 and reads "1.5". The lower bound of 1 keeps a tiny remainder, which
    // the allowance would push to 0, at "0.1".
    const float tenthsLeft = left > 0 ? std::max(1.0f, std::ceil(left * 10 - tenthsAllowance)) : 0;
    holdInteractionTimerText->text = fmt::format("{:.1f}", tenthsLeft / 10);
}

// Serves both a hold that was broken off and one that has run its full time. It can also be called
// with no hold running, since the widgets are tested for null.
void usingDevicesSystem::cancelHoldInteraction() {
    if (currentHoldInteractionSlider) currentHoldInteractionSlider->fill = 0;
    if (holdInteractionTimerText) holdInteractionTimerText->object().setActive(false);
    holdingInteractionButtonActive = false;
    currentDeviceToUseHoldInteraction = nullptr;
    holdRoutine.stop();
}

void usingDevicesSystem::sendUseMessages(Ref<SceneObject> target) {
    const Ref<SceneObject> character(object());
    if (const Ref<vehicleHUDManager> vehicle = target->getComponent<vehicleHUDManager>()) {
        currentVehicle = target;
        vehicle->currentPassenger = character;
    }
    if (const Ref<pickUpObject> pickup = target->getComponent<pickUpObject>()) pickup->setCurrentUser(character);
    // The user is sent before the use, so that the device already knows who is acting when it is
    // activated.
    target->sendMessage(setCurrentUserOnDeviceFunctionName, character);
    target->sendMessage(useDeviceFunctionName);
}

// Brings the outline, the prompt and the list into line with the state after the messages. Since a
// device toggles, the controller's flag is what tells whether the press began a use or ended one.
void usingDevicesSystem::afterUse(Ref<SceneObject> target) {
    if (controllerUsingDevice()) {
        checkIfSetOriginalShaderToPreviousDeviceFound(target);
        usingDevicePreviously = true;
    } else {
        if (existInDeviceList(target))
            checkIfSetNewShaderToDeviceFound(target);
        else
            checkIfSetOriginalShaderToPreviousDeviceFound(target);
        if (usingDevicePreviously && playerControllerManager && playerControllerManager->mainCollider) {
            // Off and on again, so that the triggers around the character report it anew.
            Collider& capsule = *playerControllerManager->mainCollider;
            // The off and on pair runs even for a disabled collider, and the saved state is put
            // back at the end: one that was off goes off, on, off.
            const bool wasEnabled = capsule.enabled();
            capsule.setEnabled(false);
            capsule.setEnabled(true);
            capsule.setEnabled(wasEnabled);
        }
        usingDevicePreviously = false;
    }

    // The target is tested again although useDevice already did so, because being used can remove
    // an object from the scene.
    Ref<deviceStringAction> settings = target ? target->getComponent<deviceStringAction>() : nullptr;
    if (settings && settings->setUsingDeviceState) {
        settings->checkSetUsingDeviceState();
        if (settings->usingDevice && settings->hideIconOnUseDevice) iconButtonCanBeShown = false;
        if (!settings->usingDevice && settings->showIconOnStopUseDevice) iconButtonCanBeShown = true;
    }

    // Must follow the messages: only then does the controller's flag show that the use is over and
    // a removal that was put off may take place.
    checkIfRemoveDeviceFromList();

    if (!target || target->getComponent<useInventoryObject>()) return;
    // While a part is picked by the ray, the settings of the whole device stay in place.
    if (!secondaryDeviceStringManager) deviceStringManager = settings;
    if (!settings) return;
    if (settings->disableIconOnPress) {
        // Takes the device off the list as if the character had left its trigger, and skips the
        // prompt updates below, which would concern a device no longer on offer.
        if (const Ref<Collider> collider = target->getComponent<Collider>()) checkTriggerInfo(collider, false);
        return;
    }
    if (settings->hideIconOnPress) iconButtonCanBeShown = false;
    if (settings->reloadDeviceActionOnPress) checkDeviceName();
    setInteractionButtonName();
}

// Input

void usingDevicesSystem::inputActivateDevice() {
    if (useDeviceButtonEnabled) {
        const Ref<deviceStringAction> settings =
            objectToUse ? objectToUse->getComponent<deviceStringAction>() : nullptr;
        // For a pickup, when holding the button gathers everything around, the press alone decides
        // nothing: the release tells a short press from a long one. A pickup that asks for a hold
        // of its own is the exception and starts it here.
        if (!currentDeviceIsPickup || !holdButtonToTakePickupsAround ||
            (settings && settings->useHoldInteractionButton))
            useDevice();
    }
    // If the press started a hold, the actions wait until holdInteraction runs them. Otherwise
    // they run on each press, even with no device in reach.
    if (!holdingInteractionButtonActive) runInteractionActions();
}

void usingDevicesSystem::inputActivateDeviceByName(const std::string& interactionName) {
    // The flag and the name hold for this one call and are cleared afterwards, so a later plain
    // press isn't taken for a named interaction.
    checkMultipleInteractionActive = true;
    currentMultipleInteractionName = interactionName;
    inputActivateDevice();
    checkMultipleInteractionActive = false;
    currentMultipleInteractionName.clear();
}

void usingDevicesSystem::runInteractionActions() {
    if (!useInteractionActions) return;
    const bool paused =
        playerControllerManager && (playerControllerManager->gamePaused || playerControllerManager->playerMenuActive);
    for (int index = 0; index < interactionActionInfoList.count(); ++index) {
        interactionActionInfo& action = interactionActionInfoList[index];
        // Kept as authored: an action that may be used while paused is the one held back by a pause.
        if (!action.canBeUsedOnGamePaused || !paused) action.eventOnInteraction();
    }
}

void usingDevicesSystem::inputHoldToPickObjectsAround() {
    if (!useDeviceButtonEnabled || !currentDeviceIsPickup || !holdButtonToTakePickupsAround) return;
    holdingButton = true;
    lastTimePressedButton = Time::now();
}

void usingDevicesSystem::inputReleaseToPickObjectsAround() {
    if (!useDeviceButtonEnabled) return;
    if (currentDeviceIsPickup && holdButtonToTakePickupsAround && holdingButton) {
        // With the default of 0.5 s, a press at 10.0 released at 10.4 uses the chosen pickup, and
        // one released at 10.6 takes all of them.
        if (Time::now() > lastTimePressedButton + holdButtonTime)
            takeEveryPickupAround();
        else if (!holdingInteractionButtonActive)
            useDevice();
        holdingButton = false;
    }
    // Letting go early ends the hold without a use. After a completed hold the flag is already
    // cleared and nothing happens.
    if (holdingInteractionButtonActive) cancelHoldInteraction();
}

void usingDevicesSystem::takeEveryPickupAround() {
    if ((playerControllerManager && !playerControllerManager->canRagdollMove) || !canUseDevices) return;
    // A copy is needed because taking a pickup can remove it from deviceObjectList while the loop
    // runs.
    const List<Ref<SceneObject>> listed = deviceObjectList;
    for (const Ref<SceneObject>& device : listed) {
        if (!device) continue;
        const Ref<pickUpObject> pickup = device->getComponentInParent<pickUpObject>();
        if (!pickup) continue;
        if (holdingInteractionButtonActive) {
            const Ref<deviceStringAction> settings = device->getComponent<deviceStringAction>();
            // A running hold is not a way round devices that ask for one of their own: they are
            // left where they are.
            if (settings && settings->useHoldInteractionButton) continue;
        }
        const bool examineSkipped = pickup->ignoreExamineObjectBeforeStoreEnabled;
        // Examining is switched off for the length of the message, so that a whole group can be
        // taken without stopping at each object. The former value is put back if the pickup still
        // exists afterwards.
        pickup->ignoreExamineObjectBeforeStoreEnabled = true;
        device->sendMessage(useDeviceFunctionName);
        if (pickup) pickup->ignoreExamineObjectBeforeStoreEnabled = examineSkipped;
    }
    updateClosestDeviceList();
}

// Flags

void usingDevicesSystem::setExamineteDevicesCameraState(bool state, bool useBlurUIPanel) {
    if (examinateDevicesCamera) examinateDevicesCamera->setEnabled(state);
    // The panels are touched just when the caller asks for them, so the call that ends an
    // examination needs the same flag as the one that began it.
    if (useBlurUIPanel) {
        if (examineObjectRenderTexturePanel) examineObjectRenderTexturePanel->setActive(state);
        if (examineObjectBlurPanelParent) examineObjectBlurPanelParent->setActive(state);
    }
    // While this is set, onPhysicsStep makes no choice and hides the prompt.
    examiningObject = state;
}

void usingDevicesSystem::setUseDeviceButtonEnabledState(bool state) {
    useDeviceButtonEnabled = state;
    // Forgets a press in progress, so that a release after the button is enabled again isn't
    // measured from a press made before.
    holdingButton = false;
}

void usingDevicesSystem::setPauseUseDeviceButtonForDurationState(float seconds) {
    // A new pause replaces the running one instead of adding to it: 2 s begun at 0 and 1 s begun
    // at 1.5 end at 2.5.
    restart(pauseRoutine, pauseUseButton(seconds));
}

void usingDevicesSystem::stopSetPauseUseDeviceButtonForDurationState() {
    // Stops the countdown only. If the button was disabled by it, it stays so until
    // setUseDeviceButtonEnabledState is called.
    pauseRoutine.stop();
}

Routine usingDevicesSystem::pauseUseButton(float duration) {
    setUseDeviceButtonEnabledState(false);
    co_await seconds(duration);
    setUseDeviceButtonEnabledState(true);
}

void usingDevicesSystem::setDrivingState(bool state) {
    driving = state;
    iconButtonCanBeShown = !state;
}

void usingDevicesSystem::removeCurrentVehicle(Ref<SceneObject> vehicle) {
    // A vehicle other than the current one is ignored, and the current one is kept while it is
    // being driven.
    if (currentVehicle == vehicle && !driving) currentVehicle = nullptr;
}

void usingDevicesSystem::disableIcon() {
    enableOrDisableTouchButton(false);
    // The device list is kept. With the choice cleared, the next choice step treats even the same
    // device as new and loads its texts and outline again.
    objectToUse = nullptr;
    driving = false;
    iconButtonCanBeShown = true;
}

}  // namespace Velmora
