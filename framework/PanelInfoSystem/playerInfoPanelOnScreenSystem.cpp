/*
 * Runs a player's info panel from the moment a trigger asks for it until no trigger is left.
 * getNewPanelInfo copies the trigger's wishes into the members, picks the kind, places it and
 * starts a loop around updateSystem, which keeps a following panel over its point and hides it
 * while that point is off screen. disablePanelInfo drops a trigger, then hands the first one left
 * back to getNewPanelInfo or ends the loop and hides the panel. Placement calls disablePanelInfo
 * too when its point has vanished, so these methods can re-enter one another.
 */
#include "framework/PanelInfoSystem/playerInfoPanelOnScreenSystem.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Layout.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetGroup.h"
#include "framework/Camera/playerCamera.h"
#include "framework/LocalizationSystem/UIElementsLocalizationManager.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/hudBars.h"
#include "framework/PanelInfoSystem/infoPanelOnScreenSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// The routine of the update step asks for a wait this short, which comes to once a frame, also while paused.
constexpr float updateWait = 0.0001f;

// Empty parts are skipped, and the object is touched only when its state really changes.
template <class Part>
void showPart(const Ref<Part>& part, bool state) {
    if (part && part->object().active() != state) part->object().setActive(state);
}

/// The panel's text in the game language; the key's placeholder is kept by the translation and filled after it.
std::string localised(const std::string& text) {
    if (!gameLanguageSelector::isCheckLanguageActive() || text.empty()) return text;
    return Localization::UIElementsLocalizationManager::GetLocalizedValue(text);
}

}  // namespace

// The canvas size and mode decide how calculatePanelPosition turns a world point into a HUD place.
// Without a player camera the mode stays at overlay, where these sizes are not used.
void playerInfoPanelOnScreenSystem::onStart() {
    if (!mainPlayerCamera) return;
    mainCanvasSizeDelta = mainPlayerCamera->getMainCanvasSizeDelta();
    halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = mainPlayerCamera->isUsingScreenSpaceCamera();
}

// Showing

void playerInfoPanelOnScreenSystem::getNewPanelInfo(Ref<infoPanelOnScreenSystem> trigger) {
    if (!panelOnScreenEnabled || !trigger) return;
    // Fetched on first use and then kept; a following panel needs it, as placement projects
    // through it without a check.
    if (!mainCamera && mainPlayerCamera) mainCamera = mainPlayerCamera->getMainCamera();

    useSeparatedTransformForEveryView = trigger->useSeparatedTransformForEveryView;
    transformForThirdPerson = trigger->transformForThirdPerson;
    transformForFirstPerson = trigger->transformForFirstPerson;
    objectToFollow = trigger->objectToFollow;
    const std::string text = textOf(*trigger);

    // A point already listed is not added again, so when disablePanelInfo shows the first entry
    // once more the order of arrival stays as it was.
    if (!panelTransformFoundList.contains(objectToFollow)) {
        panelTransformFoundList.add(objectToFollow);
        infoPanelOnScreenSystemList.add(trigger);
    }
    // The former panel has to go off before chooseKind, which overwrites panelGameObject and with
    // it the way to reach that panel.
    if (panelGameObject && panelGameObject->active()) panelGameObject->setActive(false);
    useFixedPanelPosition = trigger->useFixedPanelPosition;

    if (!chooseKind(trigger->panelName)) {
        Log::warning("WARNING: No panel with the name {} has been found, make sure to configure a panel with that name",
                     trigger->panelName);
        // No panel is left shown: the update step would bring back the kind shown before.
        showPanelInfoActive = false;
        updateCoroutine.stop();
        return;
    }
    showParts(*trigger, text);
    // Kept so that updatePanelText can build the text again after a change of language or key
    // binding.
    shownTrigger = trigger;

    if (useFixedPanelPosition) {
        if (fixedPanelPosition) panelGameObject->transform().setPosition(fixedPanelPosition->position());
        if (useFadePanel) fadePanel(currentInfoPanel, false);
        panelGameObject->setActive(true);
    } else {
        // On false, disablePanelInfo has already run and may have shown another trigger through a
        // nested call of this method. Going on would disturb the panel that it set up.
        if (!calculatePanelPosition()) return;
        // The panel's layout is settled at once so that the second placement sees its final size.
        Layout::updateAll();
        if (!calculatePanelPosition()) return;
        // Woken once so that its parts settle; the update step shows it when its point is on screen.
        panelGameObject->setActive(true);
        panelGameObject->setActive(false);
        if (useFadePanel) fadePanel(currentInfoPanel, false);
    }

    // updateSystem does nothing while this is false, so it is set before the loop begins.
    showPanelInfoActive = true;
    restart(updateCoroutine, updateEveryFrame());
}

// When no kind has the name, the current members still hold the former kind's parts; the caller
// must then stop the updates instead of using them.
bool playerInfoPanelOnScreenSystem::chooseKind(const std::string& kindName) {
    bool found = false;
    // Every kind of the name becomes current in turn, so the last one wins.
    for (int index = 0; index < panelGameObjectList.count(); ++index) {
        infoPanel& kind = panelGameObjectList[index];
        kind.isActive = kind.Name == kindName;
        if (!kind.isActive) continue;
        found = true;
        currentInfoPanel = index;
        panelText = kind.panelText;
        panelGameObject = kind.panelGameObject;
        panelRectTransform = kind.panelRectTransform;
        fixedPanelPosition = kind.fixedPanelPosition;
        currentPanelImage = kind.panelImage;
        currentPanelNameText = kind.panelNameText;
    }
    return found;
}

void playerInfoPanelOnScreenSystem::showParts(const infoPanelOnScreenSystem& trigger, const std::string& text) {
    if (panelText) panelText->text = text;
    panelOffset = trigger.panelOffset;
    if (currentPanelImage) {
        // Set either way, because the kind is shared: a picture left by the former trigger would
        // otherwise stay on a panel that wants none.
        showPart(currentPanelImage, trigger.setImageOnPanel);
        if (trigger.setImageOnPanel) currentPanelImage->texture = trigger.imageOnPanel;
    }
    if (currentPanelNameText) {
        showPart(currentPanelNameText, trigger.usePanelNameText);
        if (trigger.usePanelNameText) currentPanelNameText->text = trigger.panelNameText;
    }
}

std::string playerInfoPanelOnScreenSystem::textOf(const infoPanelOnScreenSystem& trigger) const {
    return withActionKey(localised(trigger.panelOnScreenText), actionNameField, playerInput,
                         trigger.includedActionNameOnText);
}

void playerInfoPanelOnScreenSystem::updatePanelText() {
    if (!showPanelInfoActive || !shownTrigger || !panelText) return;
    panelText->text = textOf(*shownTrigger);
}

// Forgetting

void playerInfoPanelOnScreenSystem::disablePanelInfo(Ref<Transform> followed) {
    // Done first so that the entry shown next still has both its point and its trigger.
    forgetTriggersWithoutTheirPoint();

    if (followed && panelTransformFoundList.contains(followed)) {
        panelTransformFoundList.remove(followed);
        const int trigger = infoPanelOnScreenSystemList.indexWhere(
            [&](const Ref<infoPanelOnScreenSystem>& it) { return it && it->objectToFollow == followed; });
        if (trigger >= 0) infoPanelOnScreenSystemList.removeAt(trigger);
    }

    if (!panelTransformFoundList.empty() && !infoPanelOnScreenSystemList.empty()) {
        // The first entry left is the oldest. With A, B and C entered in that order, each with its
        // own point, C is on show; leaving C brings up A, and leaving A then brings up B.
        getNewPanelInfo(infoPanelOnScreenSystemList[0]);
        return;
    }

    showPanelInfoActive = false;
    updateCoroutine.stop();
    // With fading on, the object has to stay active until fadeTo reaches alpha 0 and switches it
    // off; otherwise it goes off at once.
    if (useFadePanel)
        fadePanel(currentInfoPanel, true);
    else if (panelGameObject)
        panelGameObject->setActive(false);
}

void playerInfoPanelOnScreenSystem::forgetTriggersWithoutTheirPoint() {
    // A point and its trigger go together: when either is gone both are dropped. Keeping a trigger whose point was
    // destroyed would show it again, find its point gone and forget it again, for ever.
    const int count = std::max(panelTransformFoundList.count(), infoPanelOnScreenSystemList.count());
    // Walking backwards keeps a removal from shifting entries not yet visited. The larger count
    // also catches a surplus in one list: with 3 points and 2 triggers, index 2 has no trigger and
    // its point is dropped.
    for (int index = count - 1; index >= 0; --index) {
        const bool pointGone = !panelTransformFoundList.hasIndex(index) || !panelTransformFoundList[index];
        const bool triggerGone = !infoPanelOnScreenSystemList.hasIndex(index) || !infoPanelOnScreenSystemList[index];
        if (!pointGone && !triggerGone) continue;
        if (panelTransformFoundList.hasIndex(index)) panelTransformFoundList.removeAt(index);
        if (infoPanelOnScreenSystemList.hasIndex(index)) infoPanelOnScreenSystemList.removeAt(index);
    }
}

// Updating and placing

Routine playerInfoPanelOnScreenSystem::updateEveryFrame() {
    for (;;) {
        updateSystem();
        co_await realSeconds(updateWait);
    }
}

void playerInfoPanelOnScreenSystem::updateSystem() {
    if (!panelOnScreenEnabled || !showPanelInfoActive) return;
    if (useFixedPanelPosition) {
        // A fixed panel needs no placing, but it must still go when the object it tells about is
        // gone.
        if (!objectToFollow) disablePanelInfo(nullptr);
        return;
    }
    // After a false result targetOnScreen may be out of date, and the panel has already been
    // replaced or hidden.
    if (calculatePanelPosition()) enableOrDisablePanel(targetOnScreen);
}

bool playerInfoPanelOnScreenSystem::calculatePanelPosition() {
    if (!objectToFollow) {
        disablePanelInfo(nullptr);
        return false;
    }

    Vec3 point = objectToFollow->position();
    // The view's own point only moves the panel. objectToFollow must exist all the same, being
    // what the trigger is filed under, and both view transforms must be set when this flag is on.
    if (useSeparatedTransformForEveryView) {
        const bool firstPerson = mainPlayerCamera && mainPlayerCamera->isFirstPersonActive();
        point = (firstPerson ? transformForFirstPerson : transformForThirdPerson)->position();
    }
    // Added in world axes before the projection, so under a perspective camera the shift on screen
    // shrinks with distance.
    point += panelOffset;

    if (!usingScreenSpaceCamera) {
        // Read at each placement, so a change of resolution is picked up.
        const Vec2 screen = VLM_Utils::getScreenResolution();
        screenWidth = screen.x;
        screenHeight = screen.y;
    }

    // Exactly on an edge counts as off the screen, as does anything behind the camera.
    if (usingScreenSpaceCamera) {
        screenPoint = mainCamera->worldToViewport(point);
        targetOnScreen =
            screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < 1 && screenPoint.y > 0 && screenPoint.y < 1;
        // Viewport values run from 0 to 1 from a corner, while the offset is measured from the
        // canvas centre. On a canvas of 1920 by 1080, the viewport point (0.75, 0.5) gives 1440 -
        // 960 = 480 and 540 - 540 = 0.
        iconPosition2d = {screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                          screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y};
        panelRectTransform->setOffset(iconPosition2d);
        currentPanelPosition = Vec3(iconPosition2d.x, iconPosition2d.y, 0);
    } else {
        screenPoint = mainCamera->worldToScreen(point);
        targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenWidth && screenPoint.y > 0 &&
                         screenPoint.y < screenHeight;
        // On an overlay canvas a world position is a screen pixel.
        currentPanelPosition = Vec3(screenPoint.x, screenPoint.y, 0);
        panelGameObject->transform().setPosition(currentPanelPosition);
    }
    return true;
}

void playerInfoPanelOnScreenSystem::enableOrDisablePanel(bool state) {
    if (panelGameObject && panelGameObject->active() != state) panelGameObject->setActive(state);
}

// Fading

void playerInfoPanelOnScreenSystem::fadePanel(int panelIndex, bool fadingPanel) {
    // The index is -1 until a kind has been chosen, and then there is nothing to fade.
    if (!panelGameObjectList.hasIndex(panelIndex)) return;
    // The handle belongs to the kind, so a new fade takes the place of one still running on the
    // same panel and the two do not pull its alpha in opposite directions.
    restart(panelGameObjectList[panelIndex].fadeCoroutine, fadeTo(panelIndex, fadingPanel));
}

Routine playerInfoPanelOnScreenSystem::fadeTo(int panelIndex, bool fadingOut) {
    const float target = fadingOut ? 0.0f : 1.0f;
    // The speed is alpha a second: at 2, a full fade takes half a second.
    const float speed = fadingOut ? fadeOnPanelSpeed : fadeOffPanelSpeed;
    if (!fadingOut && panelGameObjectList.hasIndex(currentInfoPanel)) {
        WidgetGroup& current = *panelGameObjectList[currentInfoPanel].mainCanvasGroup;
        // Only a fully opaque panel starts over from 0. One caught halfway through fading out, say
        // at 0.4, rises from there without a jump.
        if (current.alpha == 1) current.alpha = 0;
    }
    for (;;) {
        // Looked up again on each pass, since the list may change while the routine waits for the
        // next frame.
        const infoPanel& panel = panelGameObjectList[panelIndex];
        WidgetGroup& group = *panel.mainCanvasGroup;
        // The exact comparison relies on moveTowards stopping on the target without passing it.
        if (group.alpha == target) {
            if (fadingOut && panel.panelGameObject) panel.panelGameObject->setActive(false);
            co_return;
        }
        group.alpha = moveTowards(group.alpha, target, Time::delta() * speed);
        co_await nextFrame();
    }
}

}  // namespace Velmora
