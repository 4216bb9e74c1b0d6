/*
 * Keeps a health bar on one player's HUD for each registered owner, and can fill one shared panel
 * with the data of the owner nearest the centre of the screen. Bars are added, changed and removed
 * by ID. Each physics step projects the owners through the camera, places their bars and decides
 * which are enabled. Once all are placed, a second pass moves bars off other HUD parts or hides
 * them, and then the panel takes its target. The helpers read fields such as screenPoint,
 * currentSliderOffset and mainCameraPosition, so they rely on the step having set these first.
 */
#include "framework/Health/playerHealthBarManagementSystem.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/LabelKeepOut.h"
#include "engine/Ui/LabelPlacement.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetGroup.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Health/AIHealtSliderInfo.h"
#include "framework/Health/playerDamageOnScreenInfoSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/hudBars.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

/// Whether a projected point lies strictly inside the viewport (0..1) or the screen (pixels), in front of the camera.
bool isOnScreen(Vec3 point, bool viewport, float width, float height) {
    // The depth test is needed because a point behind the camera can still project to x and y
    // within the bounds.
    if (viewport) return point.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
    return point.z > 0 && point.x > 0 && point.x < width && point.y > 0 && point.y < height;
}

/// A standing figure's width, as a share of its height on the screen.
constexpr float figureWidthShare = 0.35f;
/// Metres by which another owner must stand nearer the camera before his figure hides a bar over it: of two side by
/// side, both keep theirs.
constexpr float figureNearerBy = 1;

}  // namespace

// Set-up

void playerHealthBarManagementSystem::onCreate() {
    if (!healthBarManager) {
        healthBarManager = findComponent<healthBarManagementSystem>();
        // Makes the registry when the scene has none, then searches again to get hold of it. If
        // that fails too, showSlidersActive goes off and the physics step does nothing.
        if (!healthBarManager) {
            VLM_Utils::instantiateMainManagerOnSceneWithType<healthBarManagementSystem>(mainManagerName);
            healthBarManager = findComponent<healthBarManagementSystem>();
        }
    }
    if (healthBarManager)
        healthBarManager->addNewPlayer(Ref(*this));
    else
        showSlidersActive = false;
}

void playerHealthBarManagementSystem::onStart() {
    if (mainPlayerCamera) {
        mainCanvasSizeDelta = mainPlayerCamera->mainCanvasSizeDelta;
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = mainPlayerCamera->usingScreenSpaceCamera;
        if (!mainCamera) mainCamera = mainPlayerCamera->getMainCamera();
    }
    // Comes after the camera has been looked up, so that a camera taken from mainPlayerCamera
    // gives its transform as well.
    if (!mainCameraTransform && mainCamera) mainCameraTransform = Ref(mainCamera->transform());
}

bool playerHealthBarManagementSystem::locateParent() {
    return locateHudPanel(playerGameObject, mainPanelName, healtSlidersParent, mainPanelParentChecked,
                          mainPanelParentLocated);
}

// Gives the list's own entry, so callers change it in place; null for an unknown ID, which the
// updating methods treat as nothing to do.
healthSliderInfo* playerHealthBarManagementSystem::findEntry(int objectID) {
    return healthSliderInfoList.find([&](const healthSliderInfo& it) { return it.ID == objectID; });
}

// Bars

void playerHealthBarManagementSystem::addNewTargetSlider(
    Ref<SceneObject> sliderOwner, Ref<SceneObject> sliderPrefab, Vec3 sliderOffset, float healthAmount,
    float shieldAmount, const std::string& ownerName, Color textColor, Color sliderColor, int objectID,
    bool healthBarSliderActiveOnStart, bool useHealthSlideInfoOnScreenValue, bool useCircleHealthSlider) {
    // A missing owner is let through here, but the first step that reaches such an entry removes
    // it again.
    if (!locateParent() || !sliderPrefab) return;

    healthSliderInfo entry;
    entry.Name = ownerName;
    if (sliderOwner) entry.sliderOwner = Ref(sliderOwner->transform());
    entry.useHealthSlideInfoOnScreen = useHealthSlideInfoOnScreenValue;
    entry.ID = objectID;
    entry.sliderCanBeShown = true;

    const Ref<SceneObject> bar = instantiate(sliderPrefab, Placement{healtSlidersParent});
    bar->setName("Health Bar " + (sliderOwner ? sliderOwner->name() : std::string()));
    bar->transform().setLocalScale(Vec3::one);
    bar->transform().setLocalPosition({});
    bar->transform().setLocalRotation({});
    entry.sliderGameObject = bar;
    entry.sliderInfo = bar->getComponent<AIHealtSliderInfo>();

    entry.useCircleHealthSlider = useCircleHealthSlider;
    if (entry.sliderInfo) {
        entry.healthSlider = entry.sliderInfo->healthSlider;
        entry.circleHealthSlider = entry.sliderInfo->circleHealthSlider;
        entry.shieldSlider = entry.sliderInfo->shieldSlider;
    }
    // A circle holds only a share from 0 to 1, so the amount and its maximum are kept in the
    // entry. A straight slider holds both itself.
    if (useCircleHealthSlider) {
        if (entry.circleHealthSlider) entry.circleHealthSlider->setFill(1);
        entry.healthAmount = healthAmount;
        entry.maxHealthAmount = healthAmount;
    } else if (entry.healthSlider) {
        entry.healthSlider->maxValue = healthAmount;
        entry.healthSlider->setValue(healthAmount);
    }
    if (entry.shieldSlider) {
        entry.shieldSlider->maxValue = shieldAmount;
        entry.shieldSlider->setValue(shieldAmount);
    }

    // Starts as enabled although nothing has been checked yet: the physics step acts on
    // differences, so a bar that should not be seen is switched off by the first step that judges
    // it.
    entry.iconCurrentlyEnabled = true;
    // When false, the bar stays hidden until checkFirstLocation has found the owner once.
    entry.sliderOwnerLocated = healthBarSliderActiveOnStart;
    entry.sliderRectTransform = bar->getComponent<Widget>();
    if (useCanvasGroupOnIcons) {
        entry.mainCanvasGroup = bar->getComponent<WidgetGroup>();
        bar->setActive(true);
    }

    entry.sliderOffset = sliderOffset;
    // An offset of zero counts as none. Such a bar stands at the owner's position, and
    // figureScreenRect has no height to work from.
    entry.useSliderOffset = sliderOffset != Vec3{};

    // A bar of the panel is shown through the panel alone, from the start.
    if (entry.useHealthSlideInfoOnScreen) showBar(entry, true);

    // Has to come before the call below, which finds the entry by its ID in the list.
    healthSliderInfoList.add(entry);
    udpateSliderInfo(objectID, ownerName, textColor, sliderColor);
}

void playerHealthBarManagementSystem::removeTargetSlider(int objectID) {
    const int index = healthSliderInfoList.indexWhere([&](const healthSliderInfo& it) { return it.ID == objectID; });
    if (index < 0) return;
    if (healthSliderInfoList[index].sliderGameObject) destroy(healthSliderInfoList[index].sliderGameObject);
    healthSliderInfoList.removeAt(index);
    // The panel's target is remembered by its place in the list.
    if (index == previousTargetIndex) {
        previousTargetIndex = -1;
        if (mainHealtSliderInfoOnScreenGameObject) mainHealtSliderInfoOnScreenGameObject->setActive(false);
    } else if (index < previousTargetIndex) {
        previousTargetIndex--;
    }
}

// The ID is passed by value, which matters: the physics step hands over entry.ID, and that entry
// is gone after the first line.
void playerHealthBarManagementSystem::removeElementFromListByPlayer(int objectID) {
    removeTargetSlider(objectID);
    if (healthBarManager) healthBarManager->removeElementFromObjectiveListCalledByPlayer(objectID, playerGameObject);
}

void playerHealthBarManagementSystem::udpateSliderInfo(int objectID, const std::string& newName, Color textColor,
                                                       Color backgroundColor) {
    healthSliderInfo* entry = findEntry(objectID);
    if (!entry || !entry->sliderInfo) return;
    if (entry->sliderInfo->nameText) {
        entry->sliderInfo->nameText->setText(newName);
        entry->sliderInfo->nameText->setColor(textColor);
    }
    if (entry->sliderInfo->sliderBackground) entry->sliderInfo->sliderBackground->setColor(backgroundColor);
}

void playerHealthBarManagementSystem::updateSliderAmount(int objectID, float value) {
    healthSliderInfo* entry = findEntry(objectID);
    if (!entry) return;
    // showPanelTarget copies the values only when the target changes. In between, the panel stays
    // current because this method and its siblings write to it whenever the changed owner is the
    // one it shows.
    const bool panelTarget = useHealthSlideInfoOnScreen && mainHealtSliderInfoOnScreen && previousTargetIndex >= 0 &&
                             healthSliderInfoList.hasIndex(previousTargetIndex) &&
                             healthSliderInfoList[previousTargetIndex].ID == objectID;
    if (entry->useCircleHealthSlider) {
        entry->healthAmount = value;
        // A value of 30 with a maximum of 120 fills a quarter. The maximum must not be 0.
        if (entry->circleHealthSlider) entry->circleHealthSlider->setFill(value / entry->maxHealthAmount);
        if (panelTarget && mainHealtSliderInfoOnScreen->circleHealthSlider)
            mainHealtSliderInfoOnScreen->circleHealthSlider->setFill(value / entry->maxHealthAmount);
    } else {
        if (entry->healthSlider) entry->healthSlider->setValue(value);
        if (panelTarget && mainHealtSliderInfoOnScreen->healthSlider)
            mainHealtSliderInfoOnScreen->healthSlider->setValue(value);
    }
}

// Shields use a straight slider for both kinds of bar, so there is no share to work out here.
void playerHealthBarManagementSystem::updateShieldSliderAmount(int objectID, float value) {
    healthSliderInfo* entry = findEntry(objectID);
    if (!entry || !entry->shieldSlider) return;
    entry->shieldSlider->setValue(value);
    if (useHealthSlideInfoOnScreen && mainHealtSliderInfoOnScreen && mainHealtSliderInfoOnScreen->shieldSlider &&
        healthSliderInfoList.hasIndex(previousTargetIndex) && healthSliderInfoList[previousTargetIndex].ID == objectID)
        mainHealtSliderInfoOnScreen->shieldSlider->setValue(value);
}

// A circle has to be refilled, since its share depends on the maximum: 50 of 100 fills half, and
// after a change to 200 only a quarter. A straight slider keeps its value and gets just the new
// limit.
void playerHealthBarManagementSystem::updateSliderMaxValue(int objectID, float newMaxValue) {
    healthSliderInfo* entry = findEntry(objectID);
    if (!entry) return;
    const bool panelTarget = useHealthSlideInfoOnScreen && mainHealtSliderInfoOnScreen &&
                             healthSliderInfoList.hasIndex(previousTargetIndex) &&
                             healthSliderInfoList[previousTargetIndex].ID == objectID;
    if (entry->useCircleHealthSlider) {
        entry->maxHealthAmount = newMaxValue;
        if (entry->circleHealthSlider) entry->circleHealthSlider->setFill(entry->healthAmount / newMaxValue);
        if (panelTarget && mainHealtSliderInfoOnScreen->circleHealthSlider)
            mainHealtSliderInfoOnScreen->circleHealthSlider->setFill(entry->healthAmount / newMaxValue);
    } else {
        if (entry->healthSlider) entry->healthSlider->maxValue = newMaxValue;
        if (panelTarget && mainHealtSliderInfoOnScreen->healthSlider)
            mainHealtSliderInfoOnScreen->healthSlider->maxValue = newMaxValue;
    }
}

void playerHealthBarManagementSystem::updateShieldSliderMaxValue(int objectID, float newMaxValue) {
    healthSliderInfo* entry = findEntry(objectID);
    if (!entry || !entry->shieldSlider) return;
    entry->shieldSlider->maxValue = newMaxValue;
    if (useHealthSlideInfoOnScreen && mainHealtSliderInfoOnScreen && mainHealtSliderInfoOnScreen->shieldSlider &&
        healthSliderInfoList.hasIndex(previousTargetIndex) && healthSliderInfoList[previousTargetIndex].ID == objectID)
        mainHealtSliderInfoOnScreen->shieldSlider->maxValue = newMaxValue;
}

// Replaces the height alone and leaves x and z as they were. The flag is worked out again, because
// a height of 0 can turn the whole offset into none.
void playerHealthBarManagementSystem::updateSliderOffset(int objectID, float value) {
    healthSliderInfo* entry = findEntry(objectID);
    if (!entry) return;
    entry->sliderOffset.y = value;
    entry->useSliderOffset = entry->sliderOffset != Vec3{};
}

// A veto from outside that takes effect in the next physics step, which hides the bar and skips
// the remaining checks for that owner.
void playerHealthBarManagementSystem::setSliderVisibleState(int objectID, bool state) {
    if (healthSliderInfo* entry = findEntry(objectID)) entry->sliderCanBeShown = state;
}

// Setting this to false hides the bar at the next full step and sends the owner back to
// checkFirstLocation to be found again.
void playerHealthBarManagementSystem::setSliderLocatedState(int objectID, bool state) {
    if (healthSliderInfo* entry = findEntry(objectID)) entry->sliderOwnerLocated = state;
}

// Switching on is provisional: the next full step judges each bar again and hides those that fail
// its checks.
void playerHealthBarManagementSystem::enableOrDisableHealhtBars(bool state) {
    for (int index = 0; index < healthSliderInfoList.count(); index++) {
        healthSliderInfo& entry = healthSliderInfoList[index];
        // A bar of the panel stays hidden here too: only the panel shows it.
        if (entry.sliderGameObject && entry.sliderOwner) showBar(entry, state);
    }
}

void playerHealthBarManagementSystem::showBar(healthSliderInfo& entry, bool state) {
    // A bar of the panel never shows itself, but follows the state so that it can become the panel's target.
    const bool shown = state && !entry.useHealthSlideInfoOnScreen;
    if (entry.sliderGameObject) {
        // Falls back to switching the object when the bar carries no group.
        if (useCanvasGroupOnIcons && entry.mainCanvasGroup)
            entry.mainCanvasGroup->setAlpha(shown ? 1 : 0);
        else
            entry.sliderGameObject->setActive(shown);
    }
    entry.iconCurrentlyEnabled = state;
}

// Works on the entry that the physics step is visiting, so currentHealthSliderInfo must be set
// before the call.
void playerHealthBarManagementSystem::setCurrentHealthSliderState(bool state) {
    if (healthSliderInfoList.hasIndex(currentHealthSliderInfo))
        showBar(healthSliderInfoList[currentHealthSliderInfo], state);
}

void playerHealthBarManagementSystem::pauseOrResumeShowHealthSliders(bool state) {
    showSlidersPaused = state;
    // Switches the parent of the bars, not the bars, so each keeps its own state for when the
    // pause ends.
    if (healtSlidersParent) healtSlidersParent->object().setActive(!showSlidersPaused);
}

// Each step

void playerHealthBarManagementSystem::onPhysicsStep() {
    if (!showSlidersActive || showSlidersPaused || healthSliderInfoList.count() == 0 || !mainCamera) return;

    // Another camera's view drawn instead of the whole of this one, as a watchtower's, shows the owners elsewhere: bars
    // placed for this camera would float over nobody there.
    if (isViewCovered()) {
        // Done once, on the step when the cover begins; viewCovered keeps later steps from
        // repeating it.
        if (!viewCovered) disableHealhtBars();
        viewCovered = true;
        return;
    }
    viewCovered = false;

    isLockedCameraActive = mainPlayerCamera && !mainPlayerCamera->isCameraTypeFree();
    if (isLockedCameraActive && disableHealthBarsOnLockedCamera) {
        // The same kind of latch: the bars are hidden on the first step with the locked camera,
        // and the latch is released when that state ends.
        if (!checkDisableHealthBars) {
            disableHealhtBars();
            checkDisableHealthBars = true;
        }
        return;
    }
    checkDisableHealthBars = false;

    currentLayer =
        playerControllerManager && playerControllerManager->isPlayerOnFirstPerson() ? layerForFirstPerson : layer;
    // Read in each step so that a change of resolution is followed. In viewport mode the bounds
    // are 0 to 1 and the centre is 0.5, so none of this is needed.
    if (!usingScreenSpaceCamera) {
        const Vec2 resolution = VLM_Utils::getScreenResolution();
        screenWidth = resolution.x;
        screenHeight = resolution.y;
        if (useHealthSlideInfoOnScreen) centerScreen = {screenWidth / 2, screenHeight / 2, 0};
    }

    // With a locked camera, distances and rays start from its own position where one is set. The
    // forward direction below still comes from the main camera.
    const Ref<Transform> cameraPlace = isLockedCameraActive && mainPlayerCamera->lockedCameraPosition
                                           ? mainPlayerCamera->lockedCameraPosition
                                           : mainCameraTransform;
    mainCameraPosition = cameraPlace ? cameraPlace->position() : mainCamera->transform().position();
    mainCameraForward = mainCameraTransform ? mainCameraTransform->forward() : mainCamera->transform().forward();

    if (useHealthSlideInfoOnScreen) {
        // Starting at infinity lets the first candidate win, and an index still at -1 after the
        // walk means that no owner qualified.
        minDistanceToTarget = infinity;
        currentTargetIndex = -1;
        currentTargetID = -1;
    }

    healthSliderInfoListCount = healthSliderInfoList.count();
    // The count can be fixed beforehand because the one removal in the loop leaves the method
    // straight away.
    for (int index = 0; index < healthSliderInfoListCount; index++) {
        currentHealthSliderInfo = index;
        healthSliderInfo& entry = healthSliderInfoList[index];

        if (!entry.sliderOwner) {
            // The others wait for the next step, since the list has just changed under the walk.
            removeElementFromListByPlayer(entry.ID);
            // This also puts off keepBarsClear and the panel's choice until the next step.
            return;
        }
        if (!entry.sliderCanBeShown) {
            if (entry.iconCurrentlyEnabled) setCurrentHealthSliderState(false);
            continue;
        }

        currentPosition = entry.sliderOwner->position();
        // The sight checks start from this raised point, while the bar itself is projected from
        // the owner's position plus his offset.
        positionUpDirection = currentPosition + upDirection;
        currentSliderOffset = entry.useSliderOffset ? currentPosition + entry.sliderOffset : currentPosition;

        screenPoint = usingScreenSpaceCamera ? mainCamera->worldToViewport(currentSliderOffset)
                                             : mainCamera->worldToScreen(currentSliderOffset);
        targetOnScreen = isOnScreen(screenPoint, usingScreenSpaceCamera, screenWidth, screenHeight);

        if (targetOnScreen && entry.sliderOwnerLocated) {
            // The bar is put back on its projected place in each step, which undoes the shift
            // keepBarsClear gave it before. Without that the shifts would add up.
            placeBar(entry);
            activeIcon = isVisibleFromCamera(entry, currentPosition, positionUpDirection);
            if (activeIcon != entry.iconCurrentlyEnabled) setCurrentHealthSliderState(activeIcon);

            if (useHealthSlideInfoOnScreen && entry.useHealthSlideInfoOnScreen && activeIcon) {
                // Depth is left out, so only the distance on the screen decides. It is in viewport
                // shares or in pixels, but is compared only with others of the same step.
                const Vec3 fromCentre = usingScreenSpaceCamera ? Vec3{screenPoint.x - 0.5f, screenPoint.y - 0.5f, 0}
                                                               : Vec3{screenPoint.x, screenPoint.y, 0} - centerScreen;
                currentDistanceToTarget = fromCentre.length();
                // On a tie the earlier entry in the list stays the target.
                if (currentDistanceToTarget < minDistanceToTarget) {
                    minDistanceToTarget = currentDistanceToTarget;
                    currentTargetIndex = index;
                    currentTargetID = entry.ID;
                }
            }
        } else if (entry.iconCurrentlyEnabled) {
            setCurrentHealthSliderState(false);
        }

        // Runs after the bar has been handled, so an owner found now gets his bar from the next
        // step on.
        if (!entry.sliderOwnerLocated) checkFirstLocation(entry, currentPosition);
    }

    // Has to wait for the end of the walk, since placing one bar depends on where the others
    // stand.
    keepBarsClear();
    if (useHealthSlideInfoOnScreen) showPanelTarget();
}

void playerHealthBarManagementSystem::keepBarsClear() {
    // Placed in screen pixels only: a bar on a screen-space camera's canvas stands in the canvas's own units.
    if (usingScreenSpaceCamera) return;
    // The two lists run in parallel: index i means the same bar in both, and later in placements
    // and figures too. placed points into healthSliderInfoList, which must not change before this
    // method ends.
    List<LabelPlacement::Label> labels;
    List<healthSliderInfo*> placed;
    for (healthSliderInfo& entry : healthSliderInfoList) {
        if (!entry.iconCurrentlyEnabled || entry.useHealthSlideInfoOnScreen || !entry.sliderGameObject ||
            !entry.sliderRectTransform || !entry.sliderOwner)
            continue;
        // Besides its rectangle and its owner's distance from the camera, each bar passes on
        // whether the last pass left it shown.
        labels.add({screenRectOf(*entry.sliderRectTransform),
                    VLM_Utils::distance(entry.sliderOwner->position(), mainCameraPosition), entry.keptClear});
        placed.add(&entry);
    }
    if (labels.empty()) return;

    // The bars keep off the HUD's panels, as the labels over the scene do, but not off one another, which the rules
    // place themselves, nor off the floating numbers of damage, which pass over them for a moment.
    const Rect screen = mainCamera->pixelRect();
    // The bars' own parts are named as exceptions, or each bar would be asked to keep off itself.
    List<Rect> keptOff = LabelPlacement::withRoomsBetween(LabelPlacement::widgetRects(screen, barsAndNumbers()));
    for (const Ref<LabelKeepOut> keepOut : LabelKeepOut::active())
        if (const std::optional<Rect> rect = keepOut->screenRect(*mainCamera)) keptOff.add(*rect);
    List<LabelPlacement::Placement> placements = LabelPlacement::place(labels, keptOff, screen);

    // The bar of one who stands behind another, which the screen shows low over the nearer one's body or, moved off
    // his bar, stacked on it, reads as his: the nearer wins, and the farther bar hides, where it stands and where it
    // was moved to alike.
    List<std::optional<Rect>> figures;
    for (const healthSliderInfo* entry : placed) figures.add(figureScreenRect(*entry));
    for (int index = 0; index < placed.count(); ++index) {
        LabelPlacement::Placement& placement = placements[index];
        if (!placement.shown) continue;
        const Rect& own = labels[index].rect;
        const Rect moved{own.x + placement.shift.x, own.y + placement.shift.y, own.width, own.height};
        for (int other = 0; other < placed.count(); ++other) {
            // At distances of 10 and 9.5 neither figure hides the other's bar, as 9.5 is more than
            // 10 - 1. At 10 and 8 the nearer one can hide the farther. The same test leaves out a
            // bar's own figure, whose distance is equal.
            if (!figures[other] || labels[other].distance > labels[index].distance - figureNearerBy) continue;
            if (figures[other]->overlaps(own) || figures[other]->overlaps(moved)) placement.shown = false;
        }
    }

    for (int index = 0; index < placed.count(); ++index) {
        healthSliderInfo& entry = *placed[index];
        const LabelPlacement::Placement& placement = placements[index];
        // Kept for the next pass, and read by those who ask whether the bar is really on the
        // screen, such as shownBarScreenRect.
        entry.keptClear = placement.shown;
        if (placement.shown) {
            Transform& at = entry.sliderGameObject->transform();
            // Adds to the position that placeBar set earlier in this same step.
            at.setPosition(at.position() + Vec3(placement.shift.x, placement.shift.y, 0));
        }
        // Uses drawBar rather than showBar so that iconCurrentlyEnabled stays true. A bar hidden
        // only for lack of room thus remains a candidate in the next pass.
        drawBar(entry, placement.shown);
    }
}

std::optional<Rect> playerHealthBarManagementSystem::figureScreenRect(const healthSliderInfo& entry) const {
    // The offset is taken as the figure's height, so without one no figure can be estimated, and
    // this owner hides nobody's bar.
    if (!entry.useSliderOffset) return std::nullopt;
    const Vec3 feet = mainCamera->worldToScreen(entry.sliderOwner->position());
    const Vec3 top = mainCamera->worldToScreen(entry.sliderOwner->position() + entry.sliderOffset);
    // A point at or before the near plane gives no usable screen position, so such an owner has no
    // figure either.
    if (feet.z <= mainCamera->nearClip || top.z <= mainCamera->nearClip) return std::nullopt;
    // With the feet at y 200 and the top at 400, the figure is 200 high and 70 wide, centred
    // between the two points.
    const float height = std::abs(top.y - feet.y);
    const float width = height * figureWidthShare;
    const float middle = (feet.x + top.x) / 2;
    return Rect{middle - width / 2, std::min(feet.y, top.y), width, height};
}

// Joins the two corners as empty rectangles, so it does not matter which of them lies lower or
// further left on the screen.
Rect playerHealthBarManagementSystem::screenRectOf(const Widget& bar) {
    const Rect local = bar.rect();
    const Vec2 low = bar.localToScreen(local.min());
    const Vec2 high = bar.localToScreen(local.max());
    return Rect{low.x, low.y, 0, 0}.joinedWith({high.x, high.y, 0, 0});
}

// Answers only for a bar that is really drawn, and in pixel mode only; otherwise the result is
// empty.
std::optional<Rect> playerHealthBarManagementSystem::shownBarScreenRect(const Transform& owner) const {
    if (usingScreenSpaceCamera) return std::nullopt;
    const healthSliderInfo* entry =
        healthSliderInfoList.find([&](const healthSliderInfo& it) { return it.sliderOwner == &owner; });
    // Being enabled is not enough, as keepBarsClear may have hidden the bar. The check through the
    // hierarchy also covers a pause, which switches off the parent and leaves the bar's own state
    // alone.
    if (!entry || !entry->iconCurrentlyEnabled || !entry->keptClear || entry->useHealthSlideInfoOnScreen ||
        !entry->sliderGameObject || !entry->sliderRectTransform || !entry->sliderGameObject->isActiveInHierarchy())
        return std::nullopt;
    if (useCanvasGroupOnIcons && entry->mainCanvasGroup && entry->mainCanvasGroup->alpha <= 0) return std::nullopt;
    return screenRectOf(*entry->sliderRectTransform);
}

// Lists each bar as well as the panel, so that a bar is covered even when it hangs elsewhere. The
// panel of the damage numbers is added when the same object carries that component.
List<Ref<Transform>> playerHealthBarManagementSystem::barsAndNumbers() const {
    List<Ref<Transform>> parts;
    if (healtSlidersParent) parts.add(healtSlidersParent);
    for (const healthSliderInfo& entry : healthSliderInfoList)
        if (entry.sliderGameObject) parts.add(Ref(entry.sliderGameObject->transform()));
    if (const Ref<playerDamageOnScreenInfoSystem> numbers = object().getComponent<playerDamageOnScreenInfoSystem>())
        if (numbers->damageNumberParent) parts.add(numbers->damageNumberParent);
    return parts;
}

// Changes only what is seen and leaves iconCurrentlyEnabled alone, unlike showBar. The bar's
// object must exist, which keepBarsClear has checked.
void playerHealthBarManagementSystem::drawBar(healthSliderInfo& entry, bool drawn) {
    if (useCanvasGroupOnIcons && entry.mainCanvasGroup)
        entry.mainCanvasGroup->setAlpha(drawn ? 1 : 0);
    else
        entry.sliderGameObject->setActive(drawn);
}

void playerHealthBarManagementSystem::placeBar(healthSliderInfo& entry) {
    if (!entry.sliderRectTransform) return;
    if (usingScreenSpaceCamera) {
        // On a canvas of 1920 by 1080, the viewport point (0.25, 0.5) becomes (-480, 0), measured
        // from the centre.
        iconPosition2d = {screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                          screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y};
        entry.sliderRectTransform->setOffset(iconPosition2d);
    } else {
        entry.sliderGameObject->transform().setPosition(screenPoint);
    }
}

bool playerHealthBarManagementSystem::isVisibleFromCamera(const healthSliderInfo& entry, Vec3 ownerPosition,
                                                          Vec3 rayStart) {
    // Kept in a field because it serves both the range check and, further down, the length of the
    // ray.
    distanceToMainCamera = VLM_Utils::distance(ownerPosition, mainCameraPosition);
    switch (checkBarType) {
        // This mode skips the range and the player's body as well as the ray; the bar still needs
        // an owner who is located and on the screen.
        case checkBarTypes::always_visible: return true;
        case checkBarTypes::distance:
            return distanceToMainCamera < distanceToShowSlider && !isBehindPlayer(rayStart, currentSliderOffset);
        case checkBarTypes::raycast: break;
    }
    // Cheaper range test first, then the player's body; the ray for other obstacles is cast only
    // if both are passed.
    if (distanceToMainCamera >= distanceToShowSlider || isBehindPlayer(rayStart, currentSliderOffset)) return false;

    direction = mainCameraPosition - rayStart;
    const auto hit = Physics::castRay(rayStart, direction, distanceToMainCamera, currentLayer);
    if (showGizmo) VLM_Utils::ForDebug(rayStart, direction.normalized() * distanceToMainCamera, 1, 20);
    // Visible when nothing lies in between, or when the first thing hit is the owner's own object.
    // A collider on a child object is a different object and counts as an obstacle.
    return !hit || &hit->collider->object() == &entry.sliderOwner->object();
}

bool playerHealthBarManagementSystem::isViewCovered() const {
    const Rect whole{0, 0, 1, 1};
    return std::ranges::any_of(Camera::all(), [&](const Ref<Camera>& camera) {
        // One that keeps the picture drawn before it, as a weapons camera does, draws over it, not instead of it.
        const bool ownPicture =
            camera->background == Camera::Background::Sky || camera->background == Camera::Background::Color;
        // The other camera must draw later, to the screen and over the whole of it. A viewport
        // starting at x 0.5, as in a split screen, fails the test and leaves the bars on.
        // mainCamera must be set, which the physics step checks first.
        return camera != mainCamera && camera->isActiveAndEnabled() && !camera->target && ownPicture &&
               camera->depth > mainCamera->depth && camera->viewport.x <= whole.x && camera->viewport.y <= whole.y &&
               camera->viewport.x + camera->viewport.width >= whole.width &&
               camera->viewport.y + camera->viewport.height >= whole.height;
    });
}

bool playerHealthBarManagementSystem::isBehindPlayer(Vec3 chest, Vec3 barPoint) const {
    if (!playerGameObject) return false;
    // The player's own body between the camera and the owner's chest and head, the head taken half way up to the bar:
    // the bar would stand over the player's head and read as his.
    const Ref<Transform> player = playerGameObject->transform();
    // The filter accepts only colliders within the player's own hierarchy, so walls and other
    // figures are passed over and don't count here.
    const auto hidden = [&](Vec3 point) {
        const Vec3 towards = point - mainCameraPosition;
        return Physics::castRay(mainCameraPosition, towards, towards.length(), LayerMask::all, Triggers::Ignore,
                                [&](const RayHit& hit) { return hit.collider->transform().isWithin(player); })
            .has_value();
    };
    // Both points must be covered; if either can be seen, the bar stays. With the chest at a
    // height of 1 and the bar at 2, the second point lies at 1.5.
    return hidden(chest) && hidden(lerp(chest, barPoint, 0.5f));
}

void playerHealthBarManagementSystem::checkFirstLocation(healthSliderInfo& entry, Vec3 ownerPosition) {
    // A locked camera uses the screen rule whatever mode is set. This method only ever sets the
    // flag, so an owner once found stays found until setSliderLocatedState clears it.
    if (isLockedCameraActive || showSliderFirstTimeMode == showSliderModeFirstTime::inScreen) {
        if (targetOnScreen) entry.sliderOwnerLocated = true;
        return;
    }
    if (showSliderFirstTimeMode == showSliderModeFirstTime::distance) {
        if (VLM_Utils::distance(ownerPosition, mainCameraPosition) < distanceToShowSlider)
            entry.sliderOwnerLocated = true;
        return;
    }
    // The remaining mode asks that the camera looks straight at the owner within range. Any
    // collider in his hierarchy will do, so a hit on a limb finds him too.
    const auto hit = Physics::castRay(mainCameraPosition, mainCameraForward, distanceToShowSlider, currentLayer);
    if (hit && hit->collider->transform().isWithin(entry.sliderOwner)) entry.sliderOwnerLocated = true;
}

void playerHealthBarManagementSystem::showPanelTarget() {
    if (!mainHealtSliderInfoOnScreenGameObject || !mainHealtSliderInfoOnScreen) return;

    // No candidate this step: the panel is closed once, and the index of -1 keeps later steps from
    // closing it again.
    if (currentTargetIndex < 0) {
        if (previousTargetIndex != -1) {
            mainHealtSliderInfoOnScreenGameObject->setActive(false);
            previousTargetIndex = -1;
        }
        return;
    }
    // The same target needs no new copy, as the update methods have kept its values current. This
    // relies on removeTargetSlider correcting the remembered index when the list shrinks.
    if (currentTargetIndex == previousTargetIndex) return;

    const healthSliderInfo& target = healthSliderInfoList[currentTargetIndex];
    AIHealtSliderInfo& panel = *mainHealtSliderInfoOnScreen;
    mainHealtSliderInfoOnScreenGameObject->setActive(true);
    if (target.useCircleHealthSlider) {
        if (panel.circleHealthSlider && target.circleHealthSlider)
            panel.circleHealthSlider->setFill(target.circleHealthSlider->fill);
    } else if (panel.healthSlider && target.healthSlider) {
        // The maximum goes first, so that the value arrives within the range of the new target and
        // not of the last one.
        panel.healthSlider->maxValue = target.healthSlider->maxValue;
        panel.healthSlider->setValue(target.healthSlider->value());
    }
    if (panel.nameText) panel.nameText->setText(target.Name);
    if (panel.shieldSlider) {
        // The panel is reused from one owner to the next, so its shield slider has to be switched
        // off for an owner without one and on again for the next who has it.
        panel.shieldSlider->object().setActive(bool(target.shieldSlider));
        if (target.shieldSlider) {
            panel.shieldSlider->maxValue = target.shieldSlider->maxValue;
            panel.shieldSlider->setValue(target.shieldSlider->value());
        }
    }
    if (panel.sliderBackground && target.sliderInfo && target.sliderInfo->sliderBackground)
        panel.sliderBackground->setColor(target.sliderInfo->sliderBackground->color);
    // From here on the update methods send this owner's changes to the panel as well.
    previousTargetIndex = currentTargetIndex;
}

}  // namespace Velmora
