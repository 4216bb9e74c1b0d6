/*
 * Runs the on-screen editor for a weapon's attachments: it opens and closes it, builds the menu,
 * lays the panels over the weapon and moves the camera. Opening starts two routines: editorStep
 * waits until weapon and camera have settled and then places the panels once, while editorInput
 * handles number keys and hovering each frame. Button presses, including those made through number
 * keys, go to checkPressedAttachmentButton, which hands the choice to setAttachmentState. The view
 * found on opening is stored and decides between three branches, so that closing undoes the branch
 * that opening took. movingCamera is shared with the other hand's weapon while dual wielding.
 */
#include <cctype>
#include <cmath>

#include "engine/Input/Input.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Layout.h"
#include "engine/Ui/Pointers.h"
#include "engine/Ui/Widget.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/inputManager.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponAttachmentSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// The camera's move to the weapon ends this close (degrees, metres), or a second after its time.
constexpr float cameraAngleReached = 0.2f;
constexpr float cameraDistanceReached = 0.01f;
constexpr float cameraExtraTime = 1;
/// Seconds after opening before the hover panel follows the finger.
constexpr float hoverDelay = 0.5f;

std::string upperCase(std::string text) {
    // toupper is undefined for negative values, and a plain char can be negative for bytes above
    // 127, hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// Degrees from `from` to `to` about `axis`, positive counter-clockwise seen from where the axis points.
float signedAngleAbout(Vec3 from, Vec3 to, Vec3 axis) {
    // The cross product along the axis gives the sine part and the dot product the cosine part,
    // and 57.29578 turns radians into degrees. From (1,0,0) to (0,1,0) about (0,0,1) gives
    // atan2(1, 0), which is 90. The two vectors may have any length because it scales both parts
    // alike; the axis must have length one.
    return std::atan2(dot(cross(from, to), axis), dot(from, to)) * 57.29578f;
}

void setShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

bool weaponAttachmentSystem::canBeOpened() {
    // The loop below looks at the choice, so a carry-only attachment is enough to open the editor
    // even while its effects are off.
    if (canEditWeaponWithoutAttchments) return true;
    for (const attachmentPlace& place : attachmentInfoList)
        for (const attachmentInfo& attachment : place.attachmentPlaceInfoList)
            if (attachment.attachmentActive) return true;
    return false;
}

void weaponAttachmentSystem::setSecondaryWeaponAttachmentSystem(Ref<weaponAttachmentSystem> other) {
    secondaryWeaponAttachmentSystem = other;
}

// Selects the panel scale and the offset anchors in placePanels, and makes setMovingCameraState
// inform the other hand's system.
void weaponAttachmentSystem::setUsingDualWeaponState(bool state) {
    usingDualWeapon = state;
}

// When off, moveThirdPersonCamera returns before touching movingCamera, so in third person the
// panels wait for the weapon only.
void weaponAttachmentSystem::setAdjustThirdPersonCameraActiveState(bool state) {
    adjustThirdPersonCameraActive = state;
}

// The free camera and the locked camera each have their own setting. The same answer drives the
// weapon's pose and the camera, so both glide or both jump.
bool weaponAttachmentSystem::smoothTransition() {
    const bool freeCamera = weaponsManager->isCameraTypeFree();
    return (freeCamera && useSmoothTransitionFreeCamera) || (!freeCamera && useSmoothTransitionLockedCamera);
}

// The flag is set first because both routines loop on it, and both are stopped before anything
// else so that opening twice cannot leave two loops running. The hover state starts empty in
// either direction.
void weaponAttachmentSystem::openOrCloseWeaponAttachmentEditor(bool state) {
    editingAttachments = state;
    if (state) lastTimeAttachmentsActive = Time::now();
    editorStepCoroutine.stop();
    editorInputCoroutine.stop();
    setShown(attachmentHoverInfoPanelGameObject, false);
    currentHoverAttachmentInfo = -1;
    currentHoverAttachmentPlace = -1;

    if (state) {
        // Read only on opening. By the time of closing the editor itself may have changed the
        // view, and a fresh reading would pick the wrong branch to undo.
        currentlyOnFirstPerson = weaponsManager->isFirstPersonActive();
        previouslyOnFirstPerson = currentlyOnFirstPerson;
        setFirstPersonForAttachmentEditor = weaponsManager->setFirstPersonForAttachmentEditor;
    }

    if (currentlyOnFirstPerson) {
        IKWeaponManager->enableOrDisableEditAttachment(state);
    } else if (setFirstPersonForAttachmentEditor) {
        // The weapon is not sent to its editing pose yet: updateEditorStep does that once the
        // camera has arrived in first person. On closing, the editing pose is ended before the
        // view changes back.
        if (state) {
            weaponsManager->setChangeTypeOfViewState();
        } else {
            IKWeaponManager->stopEditAttachment();
            weaponsManager->setChangeTypeOfViewState();
        }
    } else {
        if (smoothTransition())
            IKWeaponManager->enableOrDisableEditAttachment(state);
        else
            IKWeaponManager->quickEnableOrDisableEditAttachment(state);
        if (state) {
            // In third person the manager is told at once; in the first-person branches
            // updateEditorStep makes this call after the panels are placed.
            weaponsManager->changeCameraStateInPauseManager(false);
            // Must come before moveThirdPersonCamera, which hangs the camera under the weapon's
            // anchor. Saved later, this would hold that anchor and the camera could not return.
            if (mainCameraTransform) cameraParentTransform = mainCameraTransform->parent();
        }
        moveThirdPersonCamera(state);
    }
    if (!state) {
        weaponsManager->changeCameraStateInPauseManager(true);
        movingToFirstPerson = false;
    }

    playSound(state ? startEditWeaponAudioElement : stopEditWeaponAudioElement);
    weaponsManager->openOrCloseWeaponAttachmentEditor(state, disableHUDWhenEditingAttachments);

    if (state) {
        // The menu is built once and then kept hidden between openings, so later openings only
        // bring its marks up to date.
        if (currentWeaponAttachmentsMenu)
            refreshAttachmentMenu();
        else
            createAttachmentMenu();
        // The menu stays hidden until updateEditorStep finds weapon and camera at rest and calls
        // placePanels.
        chechAttachmentPlaces = true;
    } else {
        setShown(currentWeaponAttachmentsMenu, false);
    }
    if (weaponSystem) weaponSystem->enableHUD(!state);

    if (state) {
        restart(editorStepCoroutine, editorStep());
        restart(editorInputCoroutine, editorInput());
    } else {
        editorInputCoroutine.stop();
    }
}

// Ends editing at once: the camera jumps back rather than gliding, and no closing sound is played.
// Does nothing when the editor is not open.
void weaponAttachmentSystem::cancelWeaponAttachmentEditor() {
    if (!editingAttachments) return;
    editorStepCoroutine.stop();
    editorInputCoroutine.stop();
    editingAttachments = false;
    IKWeaponManager->stopEditAttachment();
    weaponsManager->cancelWeaponAttachmentEditor(disableHUDWhenEditingAttachments);
    setShown(currentWeaponAttachmentsMenu, false);
    cameraMovementCoroutine.stop();
    // The movement routine was stopped above and will not reach its own final call, so the moving
    // flag is cleared here, for the other hand's weapon too.
    setMovingCameraState(false);
    // The camera goes back under the parent it had before the editor moved it.
    if (mainCameraTransform) {
        if (cameraParentTransform) mainCameraTransform->setParent(cameraParentTransform, Keep::WorldPose);
        // After moveThirdPersonCamera the targets are zero and identity, which puts the camera
        // exactly on its parent.
        mainCameraTransform->setLocalPose(mainCameraTargetPosition, mainCameraTargetRotation);
    }
    if (weaponSystem) weaponSystem->enableHUD(true);
}

// The menu

void weaponAttachmentSystem::createAttachmentMenu() {
    // Without one of the templates no menu exists; the reference stays empty, setShown ignores it,
    // and the next opening tries again.
    if (!weaponAttachmentsMenu || !attachmentInfoGameObject || !attachmentSlotGameObject) return;
    currentWeaponAttachmentsMenu = instantiate(weaponAttachmentsMenu, {weaponAttachmentsMenu->transform().parent()});
    Transform& menu = currentWeaponAttachmentsMenu->transform();
    menu.setLocalScale(Vec3::one);
    menu.setLocalPosition(Vec3::zero);
    const std::string weaponName = weaponSystem ? weaponSystem->getWeaponSystemName() : object().name();
    currentWeaponAttachmentsMenu->setName("Weapon Attachments Menu (" + weaponName + ")");
    attachmentIconGameObjectList.clear();

    for (int p = 0; p < attachmentInfoList.count(); ++p) {
        attachmentPlace& place = attachmentInfoList[p];
        // Disabled places get a panel too, so that an index in attachmentIconGameObjectList is
        // also the index of its place; refreshAttachmentMenu relies on this.
        const Ref<SceneObject> panel = instantiate(attachmentInfoGameObject, {Ref(menu)});
        panel->setName("Attachment Info (" + place.Name + ")");
        panel->transform().setLocalScale(Vec3::one);
        panel->transform().setLocalPosition(Vec3::zero);
        attachmentIconGameObjectList.add(panel);
        if (const Ref<attachmentIconInfo> holder = panel->getComponent<attachmentIconInfo>())
            place.attachmentIconManager = holder->attachmentIconElement;
        attachmentIcon& icon = place.attachmentIconManager;
        if (icon.attachmentNameText) icon.attachmentNameText->setText(place.Name);
        // The number shown is the digit key that cycles the place: place index 0 shows 1, and
        // checkNumberKeys maps Digit1 back to index 0.
        if (icon.attachmentNumberText) icon.attachmentNumberText->setText(std::to_string(p + 1));

        const Ref<Transform> content =
            icon.attachmentContent ? Ref(icon.attachmentContent->transform()) : Ref(panel->transform());
        // One column more than there are attachments leaves room for the no-attachment button:
        // four attachments give five columns.
        if (icon.attachmentContent)
            if (const Ref<GridLayout> grid = icon.attachmentContent->getComponent<GridLayout>())
                grid->columns = place.attachmentPlaceInfoList.count() + 1;

        bool anyActive = false;
        bool anyEnabled = false;
        for (attachmentInfo& attachment : place.attachmentPlaceInfoList) {
            const Ref<SceneObject> slot = instantiate(attachmentSlotGameObject, {content});
            slot->setName("Attachment Slot (" + attachment.Name + ")");
            if (const Ref<attachmentSlotInfo> holder = slot->getComponent<attachmentSlotInfo>())
                attachment.attachmentSlotManager = holder->slotInfo;
            attachmentSlot& slotRecord = attachment.attachmentSlotManager;
            if (slotRecord.attachmentNameText) slotRecord.attachmentNameText->setText(upperCase(attachment.Name));
            setShown(slotRecord.attachmentSelectedIcon, attachment.attachmentActive);
            // Slots of attachments not owned are built but hidden, so pickupAttachment only has to
            // switch their button on.
            if (!attachment.attachmentEnabled) slot->setActive(false);
            anyActive = anyActive || attachment.attachmentActive;
            anyEnabled = anyEnabled || attachment.attachmentEnabled;
        }
        setShown(icon.notAttachmentButton.attachmentSelectedIcon, !anyActive);
        if (!place.noAttachmentText.empty() && icon.notAttachmentButton.attachmentNameText)
            icon.notAttachmentButton.attachmentNameText->setText(place.noAttachmentText);
        // A place that is switched off or has nothing owned keeps its panel hidden; a later pickup
        // can show it.
        if (!place.attachmentPlaceEnabled || !anyEnabled) panel->setActive(false);
    }
    currentWeaponAttachmentsMenu->setActive(false);
    currentAmountAttachments = attachmentInfoList.count();
}

// Attachments can change while the menu is hidden, by a pickup for example, so the marks are set
// again from the active flags. Disabled places are skipped and keep what they had.
void weaponAttachmentSystem::refreshAttachmentMenu() {
    for (int p = 0; p < attachmentInfoList.count(); ++p) {
        attachmentPlace& place = attachmentInfoList[p];
        if (!place.attachmentPlaceEnabled) continue;
        attachmentIcon& icon = place.attachmentIconManager;
        if (!place.noAttachmentText.empty() && icon.notAttachmentButton.attachmentNameText)
            icon.notAttachmentButton.attachmentNameText->setText(place.noAttachmentText);
        // A place may have been enabled after the menu was built, when its panel was hidden.
        if (attachmentIconGameObjectList.hasIndex(p)) setShown(attachmentIconGameObjectList[p], true);
        bool anyActive = false;
        for (attachmentInfo& attachment : place.attachmentPlaceInfoList) {
            if (attachment.attachmentActive && attachment.attachmentSlotManager.slotButton)
                attachment.attachmentSlotManager.slotButton->object().setActive(true);
            setShown(attachment.attachmentSlotManager.attachmentSelectedIcon, attachment.attachmentActive);
            anyActive = anyActive || attachment.attachmentActive;
        }
        setShown(icon.notAttachmentButton.attachmentSelectedIcon, !anyActive);
        if (anyActive) attachmentsActiveInWeapon = true;
    }
}

// The editor step, after every physics step while the editor is open

Routine weaponAttachmentSystem::editorStep() {
    while (editingAttachments) {
        updateEditorStep();
        co_await afterPhysicsStep();
    }
}

// Has work only while chechAttachmentPlaces is set. Panel positions are projected from the weapon
// through the camera, so both must have come to rest first; once the panels are placed the flag is
// cleared and later steps do nothing.
void weaponAttachmentSystem::updateEditorStep() {
    if (!weaponsManagerFound) return;

    if (chechAttachmentPlaces && !IKWeaponManager->isWeaponMoving()) {
        if (currentlyOnFirstPerson || setFirstPersonForAttachmentEditor) {
            const Ref<playerCamera> rig = weaponsManager->playerCameraManager;
            if (rig && rig->isCameraPlacedInFirstPerson()) {
                // Applies only when the editor itself switched the view, and movingToFirstPerson
                // lets it happen once per opening. The first step after the camera's arrival
                // starts the weapon's move; the steps after it wait for isWeaponMoving to end and
                // then pass by here to place the panels.
                if (setFirstPersonForAttachmentEditor && !previouslyOnFirstPerson && !movingToFirstPerson) {
                    // The view has just reached first person: the weapon now goes to its editing pose.
                    IKWeaponManager->enableOrDisableEditAttachment(true);
                    if (weaponSystem) weaponSystem->enableHUD(false);
                    movingToFirstPerson = true;
                    // Without this return the panels would be laid over a weapon that is about to
                    // move.
                    return;
                }
                placePanels();
                chechAttachmentPlaces = false;
                weaponsManager->changeCameraStateInPauseManager(false);
            }
        } else if (!movingCamera) {
            // In third person the camera must also have finished its own move, since the panels
            // are projected through it.
            placePanels();
            chechAttachmentPlaces = false;
        }
    }
}

Routine weaponAttachmentSystem::editorInput() {
    while (editingAttachments) {
        if (weaponsManagerFound) {
            if (canChangeAttachmentWithNumberKeys) checkNumberKeys();
            if (showCurrentAttachmentHoverInfo) checkHoverInfo();
        }
        co_await nextFrame();
    }
}

// Each press moves the place on to its next owned attachment and after the last one to none. The
// loop is bounded by the nine digit keys and by the number of places, which is set when the menu
// is built.
void weaponAttachmentSystem::checkNumberKeys() {
    for (int k = 1; k <= 9 && k <= currentAmountAttachments; ++k) {
        const auto key = inputManager::keyFromName("Digit" + std::to_string(k));
        if (!key || !Input::wasPressed(*key)) continue;
        if (!attachmentInfoList.hasIndex(k - 1)) continue;
        attachmentPlace& place = attachmentInfoList[k - 1];
        if (!place.attachmentPlaceEnabled) continue;

        const int count = place.attachmentPlaceInfoList.count();
        // Positions count from 1 and 0 means none. With three attachments and the third chosen,
        // next becomes 4 and wraps to 0.
        int next = place.currentAttachmentSelectedIndex + 1;
        if (next > count) next = 0;
        if (next > 0 && !place.attachmentPlaceInfoList[next - 1].attachmentEnabled) {
            int found = 0;
            // Position next is list index next - 1, which was just found not owned, so the search
            // starts at index next. With the first of three chosen and the second not owned, it
            // starts at index 2 and finds position 3; if that is not owned either, found stays 0
            // and the place is emptied.
            for (int i = next; i < count; ++i)
                if (place.attachmentPlaceInfoList[i].attachmentEnabled) {
                    found = i + 1;
                    break;
                }
            next = found;
        }
        // The key goes through the matching menu button, so it gets the same checks, sound and
        // marks as a press on the button. Without a button nothing happens.
        const Ref<Button> button = next == 0 ? place.attachmentIconManager.notAttachmentButton.slotButton
                                             : place.attachmentPlaceInfoList[next - 1].attachmentSlotManager.slotButton;
        if (button) checkPressedAttachmentButton(button);
    }
}

void weaponAttachmentSystem::checkHoverInfo() {
    // Hovering waits out the delay after opening and stays off while the weapon moves, because the
    // panels may not be in place yet.
    if (Time::now() <= lastTimeAttachmentsActive + hoverDelay || IKWeaponManager->isWeaponMoving()) return;

    List<Vec2> fingers;
    if (touchPlatform) {
        // Touches in other phases, such as one that has just begun or ended, do not count as
        // hovering.
        for (const Touch& touch : Input::touches())
            if (touch.phase == TouchPhase::Stationary || touch.phase == TouchPhase::Moved) fingers.add(touch.position);
    } else {
        fingers.add(Input::mousePosition());
    }

    for (const Vec2& finger : fingers) {
        bool slotFound = false;
        for (const WidgetHit& hit : Pointers::raycast(finger)) {
            for (int p = 0; p < attachmentInfoList.count() && !slotFound; ++p) {
                const attachmentPlace& place = attachmentInfoList[p];
                if (!place.attachmentPlaceEnabled) continue;
                for (int i = 0; i < place.attachmentPlaceInfoList.count(); ++i) {
                    const attachmentInfo& attachment = place.attachmentPlaceInfoList[i];
                    const Ref<Button> button = attachment.attachmentSlotManager.slotButton;
                    if (!attachment.attachmentEnabled || !button || hit.object != Ref(button->object())) continue;
                    slotFound = true;
                    // The same slot is still hovered, so its text and position stay as they are.
                    // The break leaves only the inner loop; slotFound ends the outer ones.
                    if (currentHoverAttachmentPlace == p && currentHoverAttachmentInfo == i) break;
                    currentHoverAttachmentPlace = p;
                    currentHoverAttachmentInfo = i;
                    if (attachment.useAttachmentHoverInfo && attachmentHoverInfoPanelGameObject) {
                        Transform& panel = attachmentHoverInfoPanelGameObject->transform();
                        // Becomes the last child of its parent: with five children it takes index
                        // 4, after every sibling.
                        if (const Ref<Transform> parent = panel.parent())
                            panel.setSiblingIndex(parent->childCount() - 1);
                        attachmentHoverInfoPanelGameObject->setActive(true);
                        if (const Ref<Transform> spot =
                                attachment.attachmentSlotManager.attachmentHoverInfoPanelPosition)
                            panel.setPosition(spot->position());
                        if (attachmentHoverInfoText) attachmentHoverInfoText->setText(attachment.attachmentHoverInfo);
                    } else {
                        // A slot without hover text must hide the panel, or the text of the slot
                        // hovered before would stay.
                        setShown(attachmentHoverInfoPanelGameObject, false);
                    }
                    break;
                }
            }
            if (slotFound) break;
        }
        if (!slotFound) {
            setShown(attachmentHoverInfoPanelGameObject, false);
            // Resetting both values makes the next hover count as new, even over the same slot, so
            // the panel is shown and filled again.
            currentHoverAttachmentInfo = -1;
            currentHoverAttachmentPlace = -1;
        }
    }
}

// Placing the panels over the weapon

Vec2 weaponAttachmentSystem::toCanvas(Camera& camera, Vec3 worldPoint, bool& inFront) {
    const Vec3 viewport = camera.worldToViewport(worldPoint);
    inFront = viewport.z > 0;
    // Viewport coordinates run from 0 to 1 from a corner, while the offset is measured from the
    // canvas centre. On a canvas of 1920 by 1080, the point (0.75, 0.5) becomes (1440, 540) and,
    // less (960, 540), ends at (480, 0).
    return Vec2{viewport.x * mainCanvasSizeDelta.x, viewport.y * mainCanvasSizeDelta.y} - halfMainCanvasSizeDelta;
}

void weaponAttachmentSystem::placePanels() {
    setShown(currentWeaponAttachmentsMenu, true);
    // The weapons camera is used for the first-person cases when there is one; otherwise the main
    // camera does the projection.
    currentCamera =
        (currentlyOnFirstPerson || setFirstPersonForAttachmentEditor) && weaponsCamera ? weaponsCamera : mainCamera;
    if (!currentCamera) return;
    Camera& camera = *currentCamera;

    const auto placeAt = [&](const Ref<Widget>& element, Vec3 worldPoint) {
        if (!element) return;
        // A screen-space camera canvas takes an offset in canvas units, the other kind a position
        // in screen pixels with depth 0.
        if (usingScreenSpaceCamera) {
            bool inFront = false;
            element->setOffset(toCanvas(camera, worldPoint, inFront));
        } else {
            const Vec3 screen = camera.worldToScreen(worldPoint);
            element->transform().setPosition({screen.x, screen.y, 0});
        }
    };

    for (attachmentPlace& place : attachmentInfoList) {
        if (!place.attachmentPlaceEnabled) continue;
        attachmentIcon& icon = place.attachmentIconManager;
        if (!icon.iconRectTransform) continue;
        // Set on each placing, so a panel shrunk for dual weapons returns to full size for a
        // single one.
        const float scale = usingDualWeapon ? dualWeaponOffsetScale : 1;
        icon.iconRectTransform->transform().setLocalScale(Vec3::one * scale);

        if (useOffsetPanels) {
            icon.iconRectTransform->object().setActive(true);
            if (icon.attachmentPointTransform) icon.attachmentPointTransform->object().setActive(true);
            const Ref<Transform> offset =
                usingDualWeapon ? place.dualWeaponOffsetAttachmentPlaceTransform : place.offsetAttachmentPlaceTransform;
            if (offset) placeAt(icon.iconRectTransform, offset->position());
            if (icon.attachmentPointTransform && place.offsetAttachmentPointTransform) {
                // The end point is placed beside the panel, then hung under it again.
                Transform& point = icon.attachmentPointTransform->transform();
                const Ref<Transform> pointParent = point.parent();
                // Under the panel's own parent the point is placed by the same measure as the
                // panel itself. Keeping the world pose on the way back leaves it on its spot
                // although its local values change.
                point.setParent(icon.iconRectTransform->transform().parent(), Keep::WorldPose);
                placeAt(icon.attachmentPointTransform, place.offsetAttachmentPointTransform->position());
                point.setParent(pointParent, Keep::WorldPose);
            }
            if (icon.attachmentLineTransform && icon.attachmentPointTransform) {
                Transform& line = icon.attachmentLineTransform->transform();
                line.object().setActive(true);
                // The rotation is cleared first because the angle below is measured from the
                // line's unrotated direction; otherwise each placing would add to the last one.
                line.setLocalRotation(Quat::identity);
                // Needs the end point already in place, which is why the line comes last.
                const Vec3 toPoint = icon.attachmentPointTransform->transform().position() - line.position();
                // The line is turned from its own downward direction, so a point straight below it
                // gives an angle of 0.
                const float angleAbout = signedAngleAbout(-line.up(), toPoint, Vec3::forward);
                line.setLocalRotation(Quat::angleAxis(angleAbout, Vec3::forward));
                const float length = toPoint.length();
                const Vec3 lineScale = line.localScale();
                // Only the length axis is scaled: with the default multiplier of 0.1 a distance of
                // 300 gives a scale of 30, and the thickness is kept.
                line.setLocalScale({lineScale.x, length * UILinesScaleMultiplier, lineScale.z});
            }
        } else {
            // Without offset panels the panel lies directly over its place and needs neither end
            // point nor line.
            if (icon.attachmentPointTransform) icon.attachmentPointTransform->object().setActive(false);
            if (icon.attachmentLineTransform) icon.attachmentLineTransform->object().setActive(false);
            if (place.attachmentPlaceTransform)
                placeAt(icon.iconRectTransform, place.attachmentPlaceTransform->position());
        }
    }
}

// Pressing a button of the menu

void weaponAttachmentSystem::checkPressedAttachmentButton(Ref<Button> pressedButton) {
    // An empty button would compare equal to the empty slotButton of any slot that has none and
    // choose that attachment.
    if (!pressedButton) return;
    // This first pass only looks for a press that would change nothing. Leaving early keeps the
    // events and the sound from being raised again for the attachment in effect, or for none when
    // the place is already empty.
    for (const attachmentPlace& place : attachmentInfoList) {
        if (!place.attachmentPlaceEnabled) continue;
        for (const attachmentInfo& attachment : place.attachmentPlaceInfoList) {
            if (!attachment.attachmentEnabled) continue;
            const bool chosenAlready =
                (attachment.attachmentSlotManager.slotButton == pressedButton && attachment.currentlyActive) ||
                (place.attachmentIconManager.notAttachmentButton.slotButton == pressedButton &&
                 place.currentAttachmentSelectedIndex == 0);
            if (chosenAlready) {
                if (showDebugPrint) Log::info("attachment already active, cancel setup");
                return;
            }
        }
    }

    for (int p = 0; p < attachmentInfoList.count(); ++p) {
        attachmentPlace& place = attachmentInfoList[p];
        if (!place.attachmentPlaceEnabled) continue;
        for (int i = 0; i < place.attachmentPlaceInfoList.count(); ++i) {
            const attachmentInfo& attachment = place.attachmentPlaceInfoList[i];
            if (!attachment.attachmentEnabled) continue;
            if (attachment.attachmentSlotManager.slotButton == pressedButton) {
                // The name is copied because setAttachmentState takes it by reference and raises
                // listeners while still using it.
                const std::string name = attachment.Name;
                setAttachmentState(true, p, i, name);
                refreshSelectedMarks(place, i);
                return;
            }
            // Tested within the loop, so the button answers only in a place with at least one
            // owned attachment. The index passed along has no effect, since an empty name matches
            // no named entry.
            if (place.attachmentIconManager.notAttachmentButton.slotButton == pressedButton) {
                setAttachmentState(false, p, i, "");
                refreshSelectedMarks(place, -1);
                return;
            }
        }
    }
}

// A chosenIndex of -1 stands for none: the no-attachment mark is shown and no slot is marked.
// Clearing the owned slots before marking one leaves a single mark among them.
void weaponAttachmentSystem::refreshSelectedMarks(attachmentPlace& place, int chosenIndex) {
    setShown(place.attachmentIconManager.notAttachmentButton.attachmentSelectedIcon, chosenIndex < 0);
    for (attachmentInfo& attachment : place.attachmentPlaceInfoList)
        if (attachment.attachmentEnabled) setShown(attachment.attachmentSlotManager.attachmentSelectedIcon, false);
    if (place.attachmentPlaceInfoList.hasIndex(chosenIndex))
        setShown(place.attachmentPlaceInfoList[chosenIndex].attachmentSlotManager.attachmentSelectedIcon, true);
}

// The third-person camera's move to the weapon and back

void weaponAttachmentSystem::moveThirdPersonCamera(bool state) {
    if (!adjustThirdPersonCameraActive || !mainCameraTransform) return;
    // Closing during the opening move would otherwise leave two routines pulling the camera to
    // different places.
    cameraMovementCoroutine.stop();
    setMovingCameraState(true);
    // The target is the origin of the new parent, so opening and closing differ only in which
    // parent is used.
    mainCameraTargetPosition = Vec3::zero;
    mainCameraTargetRotation = Quat::identity;
    const Ref<Transform> newParent =
        state ? IKWeaponManager->getThirdPersonAttachmentCameraPosition() : cameraParentTransform;
    // Keeping the world pose means the camera does not jump; its local pose now holds the way left
    // to go, which the routine brings down to zero.
    if (newParent) mainCameraTransform->setParent(newParent, Keep::WorldPose);
    if (!smoothTransition()) {
        // Without a smooth transition the camera is set on its target at once, and the flag is
        // cleared again so the panels need not wait.
        mainCameraTransform->setLocalPose(mainCameraTargetPosition, mainCameraTargetRotation);
        setMovingCameraState(false);
        return;
    }
    restart(cameraMovementCoroutine, thirdPersonCameraMovement());
}

Routine weaponAttachmentSystem::thirdPersonCameraMovement() {
    Transform& camera = *mainCameraTransform;
    // The local position is the way left after the change of parent: 2.4 units at the default
    // speed of 0.8 take 3 seconds.
    const float duration = camera.localPosition().length() / thirdPersonCameraMovementSpeed;
    float t = 0;
    float timer = 0;
    while (true) {
        const float frameTime = Time::delta();
        // With no distance to cover, t reaches 1 in the first frame and a remaining turn is done
        // at once, without dividing by zero.
        t += duration > 0 ? frameTime / duration : 1;
        timer += frameTime;
        // Each frame blends from the current pose, not from the starting one, while t grows, so
        // the camera slows towards the end. With t at 0.1 and then 0.2, the way left is 0.9 and
        // then 0.72 of the distance. At t of 1 the target is met exactly.
        camera.setLocalPose(lerp(camera.localPosition(), mainCameraTargetPosition, clamp01(t)),
                            slerp(camera.localRotation(), mainCameraTargetRotation, clamp01(t)));
        const bool arrived = angle(camera.localRotation(), mainCameraTargetRotation) < cameraAngleReached &&
                             distance(camera.localPosition(), mainCameraTargetPosition) < cameraDistanceReached;
        // The time limit guarantees an end even if the tolerances are never met, for instance when
        // something else moves the camera: a move of 3 seconds stops after 4 at the latest.
        if (arrived || timer > duration + cameraExtraTime) break;
        co_await nextFrame();
    }
    // Clearing the flag is what lets updateEditorStep place the panels in third person.
    setMovingCameraState(false);
}

void weaponAttachmentSystem::setMovingCameraState(bool state) {
    movingCamera = state;
    // The other system's field is written directly; calling its method would bounce back and forth
    // without end when the two systems refer to each other.
    if (usingDualWeapon && secondaryWeaponAttachmentSystem) secondaryWeaponAttachmentSystem->movingCamera = state;
}

}  // namespace Velmora
