/*
 * Keeps a list of icon records and decides at each physics step which icons show and where.
 * Records enter through setPickUpIcon and leave by ID or by index, while onPhysicsStep projects
 * each target through the camera, runs passesCheck, places the icon and finally hands the shown
 * ones to keepIconsClear. These steps share member scratch values such as targetPosition,
 * cameraPosition and screenPoint, so passesCheck and placeIcon rely on the loop having filled them
 * for the current icon. A record's iconActive follows the visibility test, while its object can
 * still be switched off for lack of room.
 */
#include "framework/PickUps/playerPickupIconManager.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/LabelKeepOut.h"
#include "engine/Ui/LabelPlacement.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetGroup.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/hudBars.h"
#include "framework/PickUps/pickUpManager.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

// Set-up

void playerPickupIconManager::onCreate() {
    // An assigned manager is kept; otherwise the named one is requested and then looked up in a
    // second step. If none is found, showIconsActive goes off, so onPhysicsStep returns at once
    // and icons added later start hidden.
    if (!mainPickupManager) {
        VLM_Utils::instantiateMainManagerOnSceneWithType<pickUpManager>(mainManagerName);
        mainPickupManager = findComponent<pickUpManager>();
    }
    if (mainPickupManager)
        mainPickupManager->addNewPlayer(Ref(*this));
    else
        showIconsActive = false;
}

void playerPickupIconManager::onStart() {
    // A camera or transform assigned beforehand wins; the player camera only fills the gaps.
    if (!mainCamera && mainPlayerCamera) mainCamera = mainPlayerCamera->getMainCamera();
    if (!mainCameraTransform && mainCamera) mainCameraTransform = Ref(mainCamera->transform());
    if (mainPlayerCamera) {
        mainCanvasSizeDelta = mainPlayerCamera->getMainCanvasSizeDelta();
        usingScreenSpaceCamera = mainPlayerCamera->usingScreenSpaceCamera;
    }
    halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
}

// The physics step calls this only while screenResolutionAssigned is false, so after a change of
// resolution the old limits stay until it is called again.
void playerPickupIconManager::updateScreenValues() {
    const Vec2 resolution = VLM_Utils::getScreenResolution();
    screenWidth = resolution.x;
    screenHeight = resolution.y;
    screenResolutionAssigned = true;
}

bool playerPickupIconManager::locatePanel() {
    return locateHudPanel(Ref(object()), mainPanelName, pickupObjectIconParent, mainPanelParentChecked,
                          mainPanelParentLocated);
}

// Icons

void playerPickupIconManager::setPickUpIcon(Ref<SceneObject> target, Shared<Texture> texture, int objectID,
                                            Ref<SceneObject> iconPrefab) {
    if (checkIcontype == checkIconType::nothing) return;
    if (!locatePanel()) return;
    const Ref<SceneObject> prefab = iconPrefab ? iconPrefab : pickUpIconObject;
    if (!prefab) return;

    const Ref<SceneObject> icon = instantiate(prefab, Placement{pickupObjectIconParent});
    icon->transform().setLocalScale(Vec3::one);
    icon->transform().setLocalPosition({});
    const Ref<pickUpIcon> parts = icon->getComponent<pickUpIcon>();
    if (!parts) {
        Log::warning("The pickup icon template {} has no pickUpIcon component", prefab->name());
        destroy(icon);
        return;
    }
    // The record is a copy, so later changes live in the list entry and not in the icon's
    // component. A missing iconObject falls back to the new instance, because hiding, placing and
    // removal all go through it.
    pickUpIconInfo record = parts->pickUpElementInfo;
    if (!record.iconObject) record.iconObject = icon;
    record.target = target;
    if (target) record.targetTransform = Ref(target->transform());
    record.ID = objectID;
    icon->setActive(true);
    if (texture && record.pickupIconImage) record.pickupIconImage->setTexture(texture);
    record.iconActive = true;
    pickUpIconList.add(record);

    // enableOrDisableIcon works by index, so the record has to be in the list first. Clearing
    // iconActive as well lets the physics step turn the icon on once showing is enabled.
    if (!showIconsActive) {
        enableOrDisableIcon(false, pickUpIconList.count() - 1);
        pickUpIconList[pickUpIconList.count() - 1].iconActive = false;
    }
}

// Drops the first record with this ID and, unlike removeAtTarget, does not tell the registry; an
// unknown ID does nothing.
void playerPickupIconManager::removeAtTargetByID(int objectID) {
    const int index = pickUpIconList.indexWhere([&](const pickUpIconInfo& it) { return it.ID == objectID; });
    if (index < 0) return;
    if (pickUpIconList[index].iconObject) destroy(pickUpIconList[index].iconObject);
    pickUpIconList.removeAt(index);
}

void playerPickupIconManager::removeAtTarget(int objectIndex) {
    if (!pickUpIconList.hasIndex(objectIndex)) {
        Log::info(
            "WARNING: the index to remove in player pickup icon manager is not correct, check the object picked to see "
            "if the icon is configured correctly");
        return;
    }
    // The ID is read first because removeAt discards the record, and the registry is told by ID
    // rather than by index.
    const int objectID = pickUpIconList[objectIndex].ID;
    if (pickUpIconList[objectIndex].iconObject) destroy(pickUpIconList[objectIndex].iconObject);
    pickUpIconList.removeAt(objectIndex);
    if (mainPickupManager) mainPickupManager->removeElementFromPickupListCalledByPlayer(objectID);
}

void playerPickupIconManager::setPauseState(bool state, int index) {
    // A player that made fewer icons than the registry holds has no icon at that place.
    if (pickUpIconList.hasIndex(index)) pickUpIconList[index].paused = state;
}

// Leaves iconActive alone, so callers update it themselves. With canvas groups the object stays as
// it is and only the alpha switches between 0 and 1.
void playerPickupIconManager::enableOrDisableIcon(bool state, int index) {
    if (!pickUpIconList.hasIndex(index)) return;
    pickUpIconInfo& icon = pickUpIconList[index];
    if (useCanvasGroupOnIcons) {
        const float alpha = state ? 1.0f : 0.0f;
        if (icon.mainCanvasGroup && icon.mainCanvasGroup->alpha != alpha) icon.mainCanvasGroup->setAlpha(alpha);
    } else if (icon.iconObject && icon.iconObject->active() != state) {
        icon.iconObject->setActive(state);
    }
}

// Switching the parent panel hides the icons together while each keeps its own state; the physics
// step also stops until showing resumes.
void playerPickupIconManager::pauseOrResumeShowIcons(bool state) {
    showIconsPaused = state;
    if (pickupObjectIconParent) pickupObjectIconParent->object().setActive(!showIconsPaused);
}

// Each step

void playerPickupIconManager::onPhysicsStep() {
    if (!showIconsActive || showIconsPaused || pickUpIconList.count() == 0 || !mainCamera) return;

    // The two flags make the mask change only when the view switches, so a new value in layer or
    // layerForFirstPerson takes effect at the next switch.
    const bool firstPerson = playerControllerManager && playerControllerManager->isPlayerOnFirstPerson();
    if (firstPerson && !layerForFirstPersonAssigned) {
        currentLayer = layerForFirstPerson;
        layerForFirstPersonAssigned = true;
        layerForThirdPersonAssigned = false;
    } else if (!firstPerson && !layerForThirdPersonAssigned) {
        currentLayer = layer;
        layerForThirdPersonAssigned = true;
        layerForFirstPersonAssigned = false;
    }
    if (!usingScreenSpaceCamera && !screenResolutionAssigned) updateScreenValues();

    cameraPosition = mainCameraTransform ? mainCameraTransform->position() : mainCamera->transform().position();
    pickUpIconListCount = pickUpIconList.count();
    for (int index = 0; index < pickUpIconListCount; index++) {
        currentPickUpIconInfo = index;
        pickUpIconInfo& icon = pickUpIconList[index];
        // A paused or targetless record is hidden once; the cleared iconActive keeps later steps
        // from repeating the call.
        if (icon.paused || !icon.targetTransform) {
            if (icon.iconActive) {
                enableOrDisableIcon(false, index);
                icon.iconActive = false;
            }
            continue;
        }

        targetPosition = icon.targetTransform->position();
        // Viewport coordinates run from 0 to 1 across the view, whereas the other branch compares
        // pixels with the stored screen size. The z test rejects points behind the camera, whose x
        // and y could still fall inside the limits.
        if (usingScreenSpaceCamera) {
            screenPoint = mainCamera->worldToViewport(targetPosition);
            targetOnScreen =
                screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < 1 && screenPoint.y > 0 && screenPoint.y < 1;
        } else {
            screenPoint = mainCamera->worldToScreen(targetPosition);
            targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenWidth &&
                             screenPoint.y > 0 && screenPoint.y < screenHeight;
        }

        if (!targetOnScreen || !passesCheck()) {
            if (icon.iconActive) {
                enableOrDisableIcon(false, index);
                icon.iconActive = false;
            }
            continue;
        }
        if (!icon.iconActive) {
            enableOrDisableIcon(true, index);
            icon.iconActive = true;
        }
        // Placed again at each step even when already shown, so the shift added by keepIconsClear
        // starts from the projected point and does not pile up.
        placeIcon(icon);
    }
    keepIconsClear();
}

void playerPickupIconManager::keepIconsClear() {
    // Placed in screen pixels only: an icon on a screen-space camera's canvas stands in the canvas's own units.
    if (usingScreenSpaceCamera) return;
    List<LabelPlacement::Label> labels;
    // These pointers lead into pickUpIconList, so the list must not grow or shrink before the last
    // loop ends. Labels and pointers are added in pairs, which lets one index serve both and the
    // placements.
    List<pickUpIconInfo*> placed;
    for (pickUpIconInfo& icon : pickUpIconList) {
        // Tests iconActive and not the object's active state, so an icon hidden earlier for lack
        // of room competes again.
        if (!icon.iconActive || !icon.iconObject || !icon.iconRectTransform || !icon.targetTransform) continue;
        const Widget& widget = *icon.iconRectTransform;
        const Rect local = widget.rect();
        const Vec2 low = widget.localToScreen(local.min());
        const Vec2 high = widget.localToScreen(local.max());
        // Joining two empty rectangles gives the bounds whichever corner ends up lower on the
        // screen. The keptClear value carries the previous placement's outcome into this one.
        labels.add({Rect{low.x, low.y, 0, 0}.joinedWith({high.x, high.y, 0, 0}),
                    VLM_Utils::distance(icon.targetTransform->position(), cameraPosition), icon.keptClear});
        placed.add(&icon);
    }
    if (labels.empty()) return;

    const Rect screen = mainCamera->pixelRect();
    List<Ref<Transform>> ownIcons;
    if (pickupObjectIconParent) ownIcons.add(pickupObjectIconParent);
    List<Rect> keptOff = LabelPlacement::withRoomsBetween(LabelPlacement::widgetRects(screen, ownIcons));
    for (const Ref<LabelKeepOut> keepOut : LabelKeepOut::active())
        if (const std::optional<Rect> rect = keepOut->screenRect(*mainCamera)) keptOff.add(*rect);
    const List<LabelPlacement::Placement> placements = LabelPlacement::place(labels, keptOff, screen);

    for (int index = 0; index < placed.count(); ++index) {
        pickUpIconInfo& icon = *placed[index];
        const LabelPlacement::Placement& placement = placements[index];
        icon.keptClear = placement.shown;
        if (icon.iconObject->active() != placement.shown) icon.iconObject->setActive(placement.shown);
        if (!placement.shown) continue;
        Transform& at = icon.iconObject->transform();
        at.setPosition(at.position() + Vec3(placement.shift.x, placement.shift.y, 0));
        // With useCanvasGroupOnIcons the alpha is the on/off switch, so the distance fade is
        // applied only without it.
        if (icon.mainCanvasGroup && !useCanvasGroupOnIcons)
            icon.mainCanvasGroup->setAlpha(LabelPlacement::fadeAt(labels[index].distance, maxDistanceIconEnabled));
    }
}

bool playerPickupIconManager::passesCheck() {
    if (checkIcontype == checkIconType::always_visible || checkIcontype == checkIconType::nothing) return true;
    // With a limit of 20, a pickup 25 away fails; one 15 away passes for the distance kind and
    // goes on to the ray test for raycast.
    distance = VLM_Utils::distance(targetPosition, cameraPosition);
    if (distance > maxDistanceIconEnabled) return false;
    if (checkIcontype == checkIconType::distance) return true;

    // The direction runs from the pickup to the camera, and the measured distance is the ray's
    // limit, so objects beyond the camera do not hide the icon.
    direction = cameraPosition - targetPosition;
    // The ray starts inside the pickup's own colliders, which it therefore skips.
    return !Physics::castRay(targetPosition, direction, distance, currentLayer);
}

void playerPickupIconManager::placeIcon(pickUpIconInfo& icon) {
    if (usingScreenSpaceCamera) {
        // Subtracting half the canvas moves the origin from the corner to the centre: on a canvas
        // 1920 wide, x = 0.75 gives 1440 - 960 = 480, and x = 0.5 gives 0.
        iconPosition2d = {screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                          screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y};
        if (icon.iconRectTransform) icon.iconRectTransform->setOffset(iconPosition2d);
    } else if (icon.iconObject) {
        icon.iconObject->transform().setPosition({screenPoint.x, screenPoint.y, 0});
    }
}

}  // namespace Velmora
