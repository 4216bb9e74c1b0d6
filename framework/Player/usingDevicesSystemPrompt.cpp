// The prompt that names the chosen device and the key that uses it, the markers of the listed devices, the outline
// of the chosen one and the timed message.

#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/LabelKeepOut.h"
#include "engine/Ui/LabelPlacement.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/Devices/outlineObjectSystem.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Input/playerInputManager.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "framework/LocalizationSystem/interactionObjectsLocalizationManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/usingDevicesSystem.h"

namespace Velmora {

using namespace engine;

namespace {

// The text comes back unchanged while the language check is off or when it is empty. Otherwise it
// serves as the lookup key for the localization manager.
std::string localised(const std::string& text) {
    if (!gameLanguageSelector::checkLanguageActiveValue || text.empty()) return text;
    return Localization::interactionObjectsLocalizationManager::GetLocalizedValue(text);
}

// A null reference is skipped, so the optional panels and icons in the prompt can be left
// unassigned.
void setShown(const Ref<SceneObject>& object, bool state) {
    if (object) object->setActive(state);
}

// Switches the scene object that carries the widget, not just the widget component. A Ref to a
// SceneObject takes the plain overload above, since a non-template function wins over a template
// on an equal match.
template <class Widget>
void setShown(const Ref<Widget>& widget, bool state) {
    if (widget) widget->object().setActive(state);
}

}  // namespace

// Must run while the prompt still stands at its start position. That position is read afresh on
// each call and is where placePrompt later returns the prompt, so a call after the prompt has
// moved would record the moved place instead.
void usingDevicesSystem::readPromptStartValues() {
    if (!iconButtonRectTransform && iconButton) iconButtonRectTransform = Ref(iconButton->transform());
    if (iconButtonRectTransform) originalDeviceIconPosition = iconButtonRectTransform->position();
    // Captured only once, because writeIconAndDescription swaps this texture for some layouts and
    // a later read could take the swapped one for the original.
    if (touchButtonRawImage && !originalTouchButtonRawImage) originalTouchButtonRawImage = touchButtonRawImage->texture;
    // The HUD's canvas as the camera knows it; the screen while the camera has been told of none.
    const Vec2 canvas = playerCameraManager ? playerCameraManager->getMainCanvasSizeDelta() : Vec2();
    mainCanvasSizeDelta = canvas.x > 0 && canvas.y > 0 ? canvas : VLM_Utils::getScreenResolution();
    halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = playerCameraManager && playerCameraManager->isUsingScreenSpaceCamera();
}

// Loading a device

void usingDevicesSystem::setCurrentDeviceStringManagerInfo(deviceInfo& entry) {
    // Needs entry.deviceObject to be set. The steps below depend on their order: the layout is
    // chosen first, then the key labels and texts are written into that layout's widgets.
    deviceStringManager = entry.deviceObject->getComponent<deviceStringAction>();
    if (!deviceStringManager) {
        currentDeviceActionText.clear();
        iconButtonCanBeShown = false;
        enableOrDisableTouchButton(false);
        return;
    }
    const deviceStringAction& settings = *deviceStringManager;
    fillFromSettings(entry, *deviceStringManager);
    // Set ahead of loadTextsFrom, which assigns it again, because the next test already needs to
    // know whether there is an action text.
    currentDeviceActionText = settings.currentDeviceAction;
    // With showIcon, iconEnabled and a non-empty action text the icon may be shown. If one of them
    // fails, it may still be shown while devices are searched for by raycast.
    iconButtonCanBeShown = settings.showIcon && !currentDeviceActionText.empty() && settings.iconEnabled
                               ? true
                               : searchingDevicesWithRaycast;
    // A touch button that follows the prompt stays while the prompt stays shown for the newly chosen device: the
    // prompt is only shown again on a change, and would keep no button to use it with.
    enableOrDisableTouchButton(settings.showTouchIconButton ||
                               (disableInteractionTouchButtonIfNotDevicesDetected && iconButtonActive));
    // Has to come before setKeyText and setInteractionButtonName, as both pick their widgets
    // through currentIconButtonInfo.
    if (useIconButtonInfoList) chooseIconButtonLayout(settings);
    setKeyText(true);
    loadTextsFrom(settings);
    setInteractionButtonName();
    // chooseIconButtonLayout only hides the other panels, so the chosen one is switched on here.
    // iconButtonActive is not touched by this.
    if (currentIconButtonInfo) setShown(iconButtonInfoList[*currentIconButtonInfo].iconButtonPanel, true);
}

void usingDevicesSystem::chooseIconButtonLayout(const deviceStringAction& settings) {
    const std::string& wanted =
        settings.useCustomIconButtonInfo ? settings.customIconButtonInfoName : defaultIconButtonName;
    // Cleared first so that a name found nowhere in the list leaves no layout chosen, and the text
    // methods then use the default widgets.
    currentIconButtonInfo.reset();
    for (int index = 0; index < iconButtonInfoList.count(); ++index)
        if (iconButtonInfoList[index].Name == wanted) currentIconButtonInfo = index;  // the last of equals wins
    // With no layout chosen, an empty index differs from every number, so all the panels are
    // hidden.
    for (int index = 0; index < iconButtonInfoList.count(); ++index)
        if (index != currentIconButtonInfo) setShown(iconButtonInfoList[index].iconButtonPanel, false);
}

// Only copies the settings into fields. Nothing changes on screen until setInteractionButtonName
// writes those fields to the widgets.
void usingDevicesSystem::loadTextsFrom(const deviceStringAction& settings) {
    currentDeviceActionText = settings.currentDeviceAction;
    currenDeviceActionName = settings.deviceName;
    currentDeviceNameTextFontSize = settings.getTextFontSize();
    currentDeviceIconTexture = settings.iconTexture;
    currentDeviceDescription = settings.objectDescription;
    currentDeviceDescriptionFontSize = settings.descriptionFontSize;
}

void usingDevicesSystem::checkDeviceName() {
    // The secondary settings win whenever they are set. The layout is not chosen again here, so
    // the new texts go into the one already in use.
    const Ref<deviceStringAction> settings =
        secondaryDeviceStringManager ? secondaryDeviceStringManager : deviceStringManager;
    if (!settings) return;
    setKeyText(true);
    loadTextsFrom(*settings);
    setInteractionButtonName();
}

void usingDevicesSystem::reloadDeviceStringActionOnPlayer(Ref<SceneObject> device) {
    // The null test matters because a null device would equal an empty objectToUse and refresh the
    // texts with nothing chosen.
    if (device && device == objectToUse) checkDeviceName();
}

// Texts

void usingDevicesSystem::setKeyText(bool state) {
    const iconButtonInfo* layout = currentIconButtonInfo ? &iconButtonInfoList[*currentIconButtonInfo] : nullptr;
    // A chosen layout supplies its own widgets here even where they are null. The name, action,
    // image and description widgets work differently: they fall back to the defaults one by one.
    currentTouchButtonIcon = layout ? layout->touchButtonIcon : touchButtonIcon;
    currentKetText = layout ? layout->keyText : keyText;
    currentExtraTextStartActionKey = layout ? layout->extraTextStartActionKey : extraTextStartActionKey;
    currentExtraTextEndActionKey = layout ? layout->extraTextEndActionKey : extraTextEndActionKey;
    useMultipleInteractionInfo = layout && layout->useMultipleInteractionInfo;
    currentKeyTextList = useMultipleInteractionInfo ? layout->keyTextList : List<Ref<Label>>();
    // Without any key label the method ends here, so the touch icon is not switched either.
    if (!currentKetText && currentKeyTextList.empty()) return;

    const bool touch = playerInput && playerInput->isUsingTouchControls();
    setShown(currentTouchButtonIcon, touch);
    setShown(currentKetText, !touch);
    for (const Ref<Label>& label : currentKeyTextList) setShown(label, !touch);
    // With touch controls the labels are hidden and there is no key to name, so their old text is
    // left in place.
    if (touch) return;

    // Wraps the key bound to an action in the two extra texts. With "[" and "]" around a key named
    // "E" the label reads "[E]"; without a player input only the brackets remain.
    const auto bracketed = [&](const std::string& actionName) {
        const std::string key = playerInput ? playerInput->getButtonKey(actionName) : std::string();
        return currentExtraTextStartActionKey + key + currentExtraTextEndActionKey;
    };
    if (currentKetText) currentKetText->text = state ? bracketed(useDevicesActionName) : std::string();
    const List<std::string> noNames;
    const List<std::string>& names = deviceStringManager ? deviceStringManager->multipleInteractionNameList : noNames;
    // Labels and interaction names are paired by index. A label past the end of the names, or one
    // whose name has no entry in multipleInteractionInfoList, is blanked so that it can't keep the
    // key of an earlier device.
    for (int index = 0; index < currentKeyTextList.count(); ++index) {
        if (!currentKeyTextList[index]) continue;
        std::string text;
        if (state && index < names.count()) {
            const multipleInteractionInfo* info =
                multipleInteractionInfoList.find([&](const multipleInteractionInfo& entry) {
                    return entry.multipleInteractionNameList.contains(names[index]);
                });
            if (info) text = bracketed(info->inputName);
        }
        currentKeyTextList[index]->text = text;
    }
}

void usingDevicesSystem::setInteractionButtonName() {
    const iconButtonInfo* layout = currentIconButtonInfo ? &iconButtonInfoList[*currentIconButtonInfo] : nullptr;
    currentObjectNameText = layout && layout->objectNameText ? layout->objectNameText : objectNameText;
    // Guards the writers below: writeAmount dereferences objectToUse and writeActionAndName
    // dereferences currentObjectNameText without testing them again.
    if (!objectToUse || !currentObjectNameText) return;
    writeActionAndName();
    writeIconAndDescription();
    writeAmount();
    // The device's own size comes first, then the default. With a device size of 0 and a default
    // of 20 the label gets 20; if neither is positive, it keeps the size it has.
    if (currentDeviceNameTextFontSize > 0)
        currentObjectNameText->fontSize = static_cast<float>(currentDeviceNameTextFontSize);
    else if (defaultDeviceNameFontSize > 0)
        currentObjectNameText->fontSize = static_cast<float>(defaultDeviceNameFontSize);
}

void usingDevicesSystem::writeActionAndName() {
    const iconButtonInfo* layout = currentIconButtonInfo ? &iconButtonInfoList[*currentIconButtonInfo] : nullptr;
    currentActionText = layout && layout->actionText ? layout->actionText : actionText;
    currentActionTextList = layout && layout->useMultipleInteractionInfo ? layout->actionTextList : List<Ref<Label>>();
    // A prompt without a widget for the action is left as it is, name and all.
    if (!currentActionText && currentActionTextList.empty()) return;
    currentObjectNameText->text = localised(currenDeviceActionName);
    if (!currentActionTextList.empty()) {
        const List<std::string> noNames;
        const List<std::string>& names =
            deviceStringManager ? deviceStringManager->multipleInteractionNameList : noNames;
        // Stops at the shorter of the two lists. With three labels and two names, the third label
        // is not written.
        for (int index = 0; index < currentActionTextList.count() && index < names.count(); ++index)
            if (currentActionTextList[index]) currentActionTextList[index]->text = localised(names[index]);
        // A layout with several action labels shows one text per interaction, so the single action
        // label is not written.
        return;
    }
    if (currentActionText) currentActionText->text = localised(currentDeviceActionText);
}

void usingDevicesSystem::writeIconAndDescription() {
    const iconButtonInfo* layout = currentIconButtonInfo ? &iconButtonInfoList[*currentIconButtonInfo] : nullptr;
    currentObjectImage = layout && layout->objectImage ? layout->objectImage : objectImage;
    currentObjectDescriptionText =
        layout && layout->objectDescriptionText ? layout->objectDescriptionText : objectDescriptionText;
    if (currentObjectImage) {
        // Without a texture the image is hidden rather than emptied, so the icon of an earlier
        // device does not show beside this one.
        setShown(currentObjectImage, static_cast<bool>(currentDeviceIconTexture));
        if (currentDeviceIconTexture) currentObjectImage->texture = currentDeviceIconTexture;
    }
    if (currentObjectDescriptionText) {
        const bool described = !currentDeviceDescription.empty();
        setShown(currentObjectDescriptionText, described);
        if (described) {
            currentObjectDescriptionText->text = localised(currentDeviceDescription);
            currentObjectDescriptionText->fontSize = static_cast<float>(currentDeviceDescriptionFontSize);
        }
    }
    if (touchButtonRawImage) {
        usingNewTouchButtonRawImageIcon = layout && layout->setNewTouchButtonRawImageIcon;
        // Written on every pass, so that a device whose layout brings no icon of its own gets the
        // original back after one that replaced it. The flag can only be true with a layout, which
        // makes the dereference valid.
        touchButtonRawImage->texture =
            usingNewTouchButtonRawImageIcon ? layout->newTouchButtonRawImageIcon : originalTouchButtonRawImage;
    }
}

void usingDevicesSystem::writeAmount() {
    // The pickup is searched for from the object up through its parents, so the chosen object may
    // be a child of the one holding the component.
    const Ref<pickUpObject> pickup = objectToUse->getComponentInParent<pickUpObject>();
    currentDeviceIsPickup = static_cast<bool>(pickup);
    // An amount of 5 shows as "x 5". An amount of 1 shows only with usePickUpAmountIfEqualToOne,
    // and 0 hides the panel.
    const bool shown = pickup && showCurrentDeviceAmount &&
                       (pickup->amount > 1 || (pickup->amount == 1 && usePickUpAmountIfEqualToOne));
    setShown(currentDeviceAmountTextPanel, shown);
    if (shown && currentDeviceAmountText) currentDeviceAmountText->text = fmt::format("x {}", pickup->amount);
}

// Placement

Vec3 usingDevicesSystem::iconPointOf(const deviceInfo& entry) const {
    // positionToIcon must be set; both callers test it first. A transform made for the prompt is
    // used as it stands, without the offset. Otherwise an offset of 1.5 lifts the point 1.5 units
    // along the transform's own up or the world's up.
    const Transform& at = *entry.positionToIcon;
    if (entry.useTransformForStringAction) return at.position();
    return at.position() + (entry.useLocalOffset ? at.up() : Vec3(0, 1, 0)) * entry.actionOffset;
}

bool usingDevicesSystem::screenPointOf(Vec3 point, Vec3& placed) const {
    // Without a camera the result is false and placed stays untouched. With one, placed is filled
    // in even when the point is off screen, so callers must go by the returned value.
    if (!mainCamera) return false;
    if (usingScreenSpaceCamera) {
        const Vec3 viewport = mainCamera->worldToViewport(point);
        // Viewport coordinates run from 0 to 1, while the canvas offset is measured from the
        // centre. On a canvas 1920 wide, a viewport x of 0.75 gives 1440 - 960 = 480.
        placed = {viewport.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                  viewport.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y, 0};
        return viewport.z > 0 && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
    }
    const Vec3 screen = mainCamera->worldToScreen(point);
    const Vec2 size = VLM_Utils::getScreenResolution();
    placed = {screen.x, screen.y, 0};
    // A positive z means the point is in front of the camera. Without that test, a point behind it
    // could project inside the screen and pass as visible.
    return screen.z > 0 && screen.x > 0 && screen.x < size.x && screen.y > 0 && screen.y < size.y;
}

void usingDevicesSystem::placeOnScreen(Transform& widget, Vec3 placed) const {
    // On a camera's canvas the point is the anchored position; a world position there would be metres in the scene.
    if (usingScreenSpaceCamera)
        Widget::of(widget).setOffset(placed.xy());
    else
        widget.setPosition(placed);
}

void usingDevicesSystem::placePrompt(deviceInfo& entry) {
    const auto moveTo = [&](Vec3 position) {
        if (iconButtonRectTransform) iconButtonRectTransform->setPosition(position);
        enableOrDisableIconButton(true);
    };
    // In this mode the prompt shows at its start position without asking whether the device is on
    // screen.
    if (useFixedDeviceIconPosition && !deviceOnScreenIfUseFixedIconPosition) return moveTo(originalDeviceIconPosition);
    // A change between first and third person reloads the entry once. This comes before
    // positionToIcon is read, since the reload hands the entry to fillFromSettings.
    if (entry.useSeparatedTransformForEveryView && cameraViewChecked != firstPersonActive) {
        cameraViewChecked = firstPersonActive;
        setCurrentDeviceStringManagerInfo(entry);
    }
    // With no point to place it at, the prompt keeps its present position and visibility.
    if (!entry.positionToIcon) return;

    Vec3 placed;
    if (!screenPointOf(iconPointOf(entry), placed)) {
        // Kept at its start position while off screen, the prompt already shows the hold there.
        if (!showInteractionPanelIfObjectNotOnScreen && pinHoldPromptToEdge(iconPointOf(entry)))
            return enableOrDisableIconButton(true);
        // Off screen there are three outcomes: the prompt waits at its start position if the panel
        // is to show anyway, sticks to the screen edge during a hold on this device, or is hidden.
        if (showInteractionPanelIfObjectNotOnScreen)
            moveTo(originalDeviceIconPosition);
        else
            enableOrDisableIconButton(false);
        return;
    }
    const iconButtonInfo* layout = currentIconButtonInfo ? &iconButtonInfoList[*currentIconButtonInfo] : nullptr;
    const bool fixedLayout = layout && layout->useFixedPosition;
    // Reached only with the device on screen, so these fixed positions still hide the prompt when
    // the device leaves the view, unless the panel is set to show off screen. A layout's own
    // transform is preferred over the start position.
    if (fixedLayout || useFixedDeviceIconPosition || entry.useFixedDeviceIconPosition) {
        const bool toLayout = fixedLayout && layout->fixedPositionTransform;
        return moveTo(toLayout ? layout->fixedPositionTransform->position() : originalDeviceIconPosition);
    }
    if (iconButtonRectTransform) {
        placeOnScreen(*iconButtonRectTransform, placed);
        // keepOffFigure measures and shifts in screen pixels, which would not fit the anchored
        // offsets used on a camera's canvas.
        if (!usingScreenSpaceCamera) keepOffFigure(*iconButtonRectTransform);
    }
    enableOrDisableIconButton(true);
}

bool usingDevicesSystem::pinHoldPromptToEdge(Vec3 point) {
    // Only a hold in progress on the chosen device keeps the prompt visible off screen. A false
    // result leaves the prompt unmoved, and the caller then hides it.
    if (!holdingInteractionButtonActive || currentDeviceToUseHoldInteraction != objectToUse) return false;
    if (!mainCamera || !iconButtonRectTransform || usingScreenSpaceCamera) return false;
    // Clear of the edge by the prompt's half size and a little more.
    constexpr float edgeMargin = 12;
    const Vec2 size = VLM_Utils::getScreenResolution();
    const Vec2 centre = size / 2;
    const Vec3 screen = mainCamera->worldToScreen(point);
    // A point behind the camera projects mirrored through the centre; its side is the other one.
    Vec2 towards = screen.xy() - centre;
    if (screen.z < 0) towards = -towards;
    // A point exactly at the centre gives no direction, so right is taken. Otherwise both ratios
    // below would be infinite, and zero times infinity is not a number.
    if (towards == Vec2::zero) towards = {1, 0};
    const Vec2 half = Widget::of(*iconButtonRectTransform).rect().size() / 2 + Vec2(edgeMargin, edgeMargin);
    // Held at zero so that a prompt larger than the screen ends up centred on that axis instead of
    // being pushed the opposite way.
    const Vec2 reach{std::max(centre.x - half.x, 0.0f), std::max(centre.y - half.y, 0.0f)};
    // Along the way to the device, as far as the screen goes. A point behind the camera goes all the way to the edge
    // even where its mirrored projection falls inside the screen: in the middle it would say nothing of its side.
    const float scale = std::min(towards.x != 0 ? reach.x / std::abs(towards.x) : infinity,
                                 towards.y != 0 ? reach.y / std::abs(towards.y) : infinity);
    // On a 1920 by 1080 screen with a 200 by 60 prompt, reach is 848 by 498. For towards = (2000,
    // 500) the ratios are 0.424 and 0.996; the smaller wins and the prompt lands at (1808, 752).
    // The cap of 1 keeps a point in front of the camera from being pushed out beyond its own
    // projection.
    const Vec2 pinned = centre + towards * (screen.z < 0 ? scale : std::min(scale, 1.0f));
    iconButtonRectTransform->setPosition({pinned.x, pinned.y, 0});
    return true;
}

// Needs mainCamera set. placePrompt calls it only after screenPointOf has succeeded, which ensures
// that.
void usingDevicesSystem::keepOffFigure(Transform& prompt) const {
    List<Rect> keptOff;
    for (const Ref<LabelKeepOut> keepOut : LabelKeepOut::active())
        if (const std::optional<Rect> rect = keepOut->screenRect(*mainCamera)) keptOff.add(*rect);
    if (keptOff.empty()) return;
    const Widget& widget = Widget::of(prompt);
    const Rect local = widget.rect();
    // The widget's rectangle is in its local space, while the kept-off rectangles are on screen,
    // so both corners are converted before they are compared.
    const Vec2 low = widget.localToScreen(local.min());
    const Vec2 high = widget.localToScreen(local.max());
    const Rect drawn = Rect{low.x, low.y, 0, 0}.joinedWith({high.x, high.y, 0, 0});
    // Where there is no room near, it stays over the device: the offer must show.
    const LabelPlacement::Placement moved = LabelPlacement::place({{drawn, 0}}, keptOff, mainCamera->pixelRect())[0];
    // The shift is added to the current position, so it holds wherever the widget's pivot lies
    // within its rectangle.
    if (moved.shown) prompt.setPosition(prompt.position() + Vec3(moved.shift.x, moved.shift.y, 0));
}

void usingDevicesSystem::placeMarkers(int chosen) {
    for (int index = 0; index < deviceList.count(); ++index) {
        const deviceInfo& entry = deviceList[index];
        if (!entry.deviceIcon) continue;
        // The chosen device is marked by the prompt itself, so its marker is hidden. An index
        // outside the list, such as -1, leaves every device with its marker.
        if (index == chosen) {
            entry.deviceIcon->setActive(false);
            continue;
        }
        // An entry without an icon point is marked at the device's own position, with no offset.
        const Vec3 point = entry.positionToIcon ? iconPointOf(entry) : entry.deviceTransform->position();
        Vec3 placed;
        const bool onScreen = screenPointOf(point, placed);
        entry.deviceIcon->setActive(onScreen);
        if (onScreen) placeOnScreen(entry.deviceIcon->transform(), placed);
    }
}

// Showing and hiding

void usingDevicesSystem::setIconButtonState(bool state) {
    if (currentIconButtonInfo) setShown(iconButtonInfoList[*currentIconButtonInfo].iconButtonPanel, state);
    setShown(iconButton, state);
    if (disableInteractionTouchButtonIfNotDevicesDetected) enableOrDisableTouchButton(state);
    iconButtonActive = state;
    // The markers go away together with the prompt. Showing the prompt does not bring them back;
    // placeMarkers does that.
    if (!state && showDetectedDevicesIconOnScreen)
        for (const deviceInfo& entry : deviceList) setShown(entry.deviceIcon, false);
}

void usingDevicesSystem::enableOrDisableIconButton(bool state) {
    // Placement asks for a state each time it runs, so only a real change reaches the panels, the
    // touch button and the markers.
    if (iconButtonActive != state) setIconButtonState(state);
}

void usingDevicesSystem::enableOrDisableTouchButton(bool state) {
    // With the button kept always active, requests to show it are ignored as well as those to hide
    // it.
    if (keepInteractionTouchButtonAlwaysActive) return;
    setShown(touchButton, state);
}

// Outline

void usingDevicesSystem::checkIfSetNewShaderToDeviceFound(Ref<SceneObject> device) {
    if (!useDeviceFoundShader || !device) return;
    const Ref<outlineObjectSystem> outline = device->getComponent<outlineObjectSystem>();
    // A device without an outline component is not recorded in currentDeviceToUseFound.
    if (!outline) return;
    outline->setOutlineState(true, deviceFoundShader, shaderOutlineWidth, shaderOutlineColor, Ref(object()));
    currentDeviceToUseFound = device;
}

void usingDevicesSystem::checkIfSetOriginalShaderToPreviousDeviceFound(Ref<SceneObject> device) {
    if (useDeviceFoundShader && device) {
        const Ref<outlineObjectSystem> outline = device->getComponent<outlineObjectSystem>();
        // While the grabber is outlining the same mesh, the outline stays on; switching it off
        // here would take it away from an object the grabber still marks.
        const bool grabberOutlinesIt = outline && grabObjectsManager &&
                                       grabObjectsManager->useObjectToGrabFoundShader &&
                                       grabObjectsManager->isCurrentObjectToGrabFound(outline->getMeshParent());
        if (outline && !grabberOutlinesIt) outline->setOutlineState(false, nullptr, 0, Color(), Ref(object()));
    }
    // Cleared even when the device is null or the shader is not in use, so no earlier device stays
    // recorded.
    currentDeviceToUseFound = nullptr;
}

// The timed message

void usingDevicesSystem::checkShowObjectMessage(const std::string& message, float waitTime) {
    // The earlier timer must end first, or it would close the new message too soon. If a 5 second
    // message is replaced after 4 seconds, the old timer would hide the new one a second later.
    messageRoutine.stop();
    if (interactionMessageText) interactionMessageText->text = localised(message);
    setShown(interactionMessagePanel, true);
    // A wait of zero or less starts no timer, and the message stays up until stopShowObjectMessage
    // or the timer of a later message hides it.
    if (waitTime > 0) messageRoutine = start(showMessageFor(waitTime));
}

Routine usingDevicesSystem::showMessageFor(float waitTime) {
    co_await seconds(waitTime);
    setShown(interactionMessagePanel, false);
}

void usingDevicesSystem::stopShowObjectMessage() {
    // Ends the pending wait as well, so it can't hide the panel again later.
    messageRoutine.stop();
    setShown(interactionMessagePanel, false);
}

}  // namespace Velmora
