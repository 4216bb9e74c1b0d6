/*
 * Shows damage and healing numbers over the targets registered for one player. Creation finds or
 * makes the shared registry and signs this player up; adding a target builds its widget under the
 * HUD panel, and each damage report hangs a label on that widget and starts a coroutine that moves
 * the label and destroys it at the end. The physics step keeps each widget at its target's place
 * on the screen, and learns from the destroyed labels when a widget has nothing left to show.
 * Reports for a target that was not added first are ignored.
 */
#include "framework/Health/playerDamageOnScreenInfoSystem.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"
#include "engine/Ui/WidgetGroup.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Health/playerHealthBarManagementSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/hudBars.h"

namespace Velmora {

using namespace engine;
using targetInfo = damageOnScreenInfoSystem::targetInfo;

namespace {

constexpr float arrivalDistance = 0.1f;  ///< Canvas units from the goal at which a number has arrived.

/// Numbers from 1 up are whole; smaller ones keep one decimal, and never show as 0.
std::string amountText(float amount) {
    if (amount >= 1) return formatNumber(amount, "F0");
    // Lifts 0.04 to 0.1, which one decimal would otherwise round to 0.0. An amount of exactly 0
    // passes unchanged.
    if (amount > 0 && amount < 0.1f) amount = 0.1f;
    return formatNumber(amount, "F1");
}

}  // namespace

// Set-up

void playerDamageOnScreenInfoSystem::onCreate() {
    // A registry already assigned is kept. Otherwise the scene is searched, and searched again
    // after one has been made, since the making call hands nothing back here.
    if (!damageOnScreenInfoManager) {
        damageOnScreenInfoManager = findComponent<damageOnScreenInfoSystem>();
        if (!damageOnScreenInfoManager) {
            VLM_Utils::instantiateMainManagerOnSceneWithType<damageOnScreenInfoSystem>(mainManagerName);
            damageOnScreenInfoManager = findComponent<damageOnScreenInfoSystem>();
        }
    }
    // Without a registry the switch goes off, and onPhysicsStep then returns at once.
    if (damageOnScreenInfoManager)
        damageOnScreenInfoManager->addNewPlayer(Ref(*this));
    else
        showDamageActive = false;
    if (!mainCamera && mainPlayerCamera) mainCamera = mainPlayerCamera->getMainCamera();
}

void playerDamageOnScreenInfoSystem::onStart() {
    if (!mainPlayerCamera) return;
    mainCanvasSizeDelta = mainPlayerCamera->mainCanvasSizeDelta;
    halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
    usingScreenSpaceCamera = mainPlayerCamera->usingScreenSpaceCamera;
}

// mainPanelParentLocated is written nowhere else in this class, so setDamageInfo shows nothing
// until addNewTarget has come through here.
bool playerDamageOnScreenInfoSystem::locateParent() {
    return locateHudPanel(player, mainPanelName, damageNumberParent, mainPanelParentChecked, mainPanelParentLocated);
}

// Points at the list's own entry, so that changes made through it last; null when no entry has the
// ID.
targetInfo* playerDamageOnScreenInfoSystem::findTarget(int objectID) {
    return targetInfoList.find([&](const targetInfo& it) { return it.ID == objectID; });
}

// Targets

void playerDamageOnScreenInfoSystem::addNewTarget(const targetInfo& newTarget) {
    if (!locateParent() || !damageNumberTargetParent) return;

    // Only the description of the target is copied. The widget, the numbers and the state flags
    // belong to this player's entry and start from their defaults.
    targetInfo entry;
    entry.Name = newTarget.Name;
    entry.target = newTarget.target;
    entry.iconOffset = newTarget.iconOffset;
    entry.useIconOffset = newTarget.useIconOffset;
    entry.ID = newTarget.ID;
    entry.removeDamageInScreenOnDeath = newTarget.removeDamageInScreenOnDeath;

    const Ref<SceneObject> widget = instantiate(damageNumberTargetParent, Placement{damageNumberParent});
    widget->transform().setLocalScale(Vec3::one);
    widget->transform().setLocalPosition({});
    entry.targetRectTransformGameObject = widget;
    entry.targetRectTransform = widget->getComponent<Widget>();
    if (placeMarkAboveDamagedTargets)
        if (const Ref<Picture> marker = widget->getComponentInChildren<Picture>(Inactive::Include))
            marker->setEnabled(true);
    // The widget starts hidden, by alpha or by switching it off, and iconActive says so. The
    // physics step shows it once there is a number and the target is on the screen.
    if (useCanvasGroupOnIcons) {
        entry.mainCanvasGroup = widget->getComponent<WidgetGroup>();
        if (entry.mainCanvasGroup) entry.mainCanvasGroup->setAlpha(0);
    } else {
        widget->setActive(false);
    }
    entry.iconActive = false;
    targetInfoList.add(std::move(entry));
}

// An unknown ID is ignored, so a second removal does no harm. Numbers may still be in flight under
// the widget; their coroutines test the number after each wait, and so end once it is gone.
void playerDamageOnScreenInfoSystem::removeElementFromList(int objectID) {
    const int index = targetInfoList.indexWhere([&](const targetInfo& it) { return it.ID == objectID; });
    if (index < 0) return;
    if (targetInfoList[index].targetRectTransformGameObject)
        destroy(targetInfoList[index].targetRectTransformGameObject);
    targetInfoList.removeAt(index);
}

// The registry hears of it first. If that has already emptied this player's entry, the removal
// below finds nothing and returns.
void playerDamageOnScreenInfoSystem::removeElementFromListByPlayer(int objectID) {
    if (damageOnScreenInfoManager)
        damageOnScreenInfoManager->removeElementFromTargetListCalledByPlayer(objectID, player);
    removeElementFromList(objectID);
}

// Falls back to switching the object when the widget has no group. iconActive records the state,
// so that the physics step calls this only on a change.
void playerDamageOnScreenInfoSystem::setTargetWidgetShown(targetInfo& target, bool state) {
    if (useCanvasGroupOnIcons && target.mainCanvasGroup)
        target.mainCanvasGroup->setAlpha(state ? 1 : 0);
    else if (target.targetRectTransformGameObject)
        target.targetRectTransformGameObject->setActive(state);
    target.iconActive = state;
}

// Numbers

Vec2 playerDamageOnScreenInfoSystem::getRandomDirection() {
    // Drawn from a square, not a circle, so the length varies up to about 1.41: with a rise of 50,
    // a number can fly about 71 units.
    return {Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)};
}

Ref<Label> playerDamageOnScreenInfoSystem::createNumber(targetInfo& target) {
    if (!damageNumberText || !target.targetRectTransformGameObject) return nullptr;
    const Ref<SceneObject> number =
        instantiate(damageNumberText, Placement{Ref(target.targetRectTransformGameObject->transform())});
    number->setActive(true);
    number->transform().setLocalScale(Vec3::one);
    number->transform().setLocalPosition({});

    damageOnScreenInfoSystem::damageNumberInfo info;
    info.damageNumberText = number->getComponent<Label>();
    info.damageNumberRectTransform = number->getComponent<Widget>();
    // Added at the end of the list, where both callers look for it to attach the movement
    // coroutine.
    target.damageNumberInfoList.add(info);
    target.containsNumberToShow = true;
    return info.damageNumberText;
}

void playerDamageOnScreenInfoSystem::setDamageInfo(int targetID, float amount, bool isDamage, Vec3 direction,
                                                   float healthAmount, float criticalDamageProbability) {
    if (!mainPanelParentLocated) return;
    targetInfo* target = findTarget(targetID);
    if (!target) return;

    // A dead target takes no further numbers until a report brings health above 0, which revives
    // it. The killing hit still gets its number, because isDead is set only at the end of this
    // method.
    if (target->isDead) {
        if (healthAmount <= 0) return;
        target->isDead = false;
    }

    const Ref<Label> number = createNumber(*target);
    if (!number) return;
    // Taken before the critical text adds an entry of its own. With two numbers listed, this one
    // gets index 2 and the critical text index 3, so the last entry would be the wrong one below.
    const int numberIndex = target->damageNumberInfoList.count() - 1;

    std::string text = amountText(amount);
    // A random colour can't tell damage from healing, so the sign does.
    if (useRandomColor) {
        number->setColor({Random::value(), Random::value(), Random::value(), randomColorAlpha});
        text = (isDamage ? "-" : "+") + text;
    } else {
        number->setColor(isDamage ? damageColor : healColor);
    }
    number->setText(text);

    // Only a value of exactly 1 counts as critical; 0.99 adds no text. The direction is reversed,
    // so that with useProjectileDirection the text flies away from the number.
    if (criticalDamageProbability == 1) createCriticalDamageText(*target, -direction);

    restart(target->damageNumberInfoList[numberIndex].movementCoroutine,
            moveNumber(Ref(number->transform()), target->target, {direction.x, direction.y}, isDamage));
    if (healthAmount <= 0) target->isDead = true;
}

void playerDamageOnScreenInfoSystem::createCriticalDamageText(targetInfo& target, Vec3 movementDirection) {
    const Ref<Label> text = createNumber(target);
    if (!text) return;
    text->setColor(damageColor);
    text->setText(criticalDamageText);
    text->bold = true;
    restart(target.damageNumberInfoList.back().movementCoroutine,
            moveNumber(Ref(text->transform()), target.target, {movementDirection.x, movementDirection.y}, true));
}

// The arguments are taken by value because the coroutine runs on over many frames, after the
// caller's own variables have gone.
Routine playerDamageOnScreenInfoSystem::moveNumber(Ref<Transform> number, Ref<Transform> target, Vec2 direction,
                                                   bool isDamage) {
    float rise = movementAmount;
    float radius = maxRadiusToInstantiate;
    // With a rise of 100, a multiplier of 2 and a target 10 metres away, 20 is taken off and the
    // number rises 80. The scatter radius loses the same 20.
    if (checkDistanceToTarget && player && target) {
        const float distance =
            VLM_Utils::distance(player->transform().position(), target->position()) * distanceMultiplierAmount;
        rise = std::abs(rise - distance);
        radius = std::abs(radius - distance);
    }

    if (!number) co_return;
    Vec3 start = number->localPosition();
    if (!useRandomDirection) {
        const Vec2 scatter = Random::insideUnitCircle() * radius;
        start += Vec3{scatter.x, scatter.y, 0};
        number->setLocalPosition(start);
    }

    Vec3 goal = start + Vec3::up * rise;
    if (useRandomDirection) {
        const Vec2 away = getRandomDirection();
        goal = start + Vec3{away.x, away.y, 0} * rise;
    }
    // Replaces either goal chosen above, but for damage only; healing keeps its own. The direction
    // is not normalised here, so a longer one carries the number further.
    if (useProjectileDirection && isDamage) goal = start + Vec3{direction.x, direction.y, 0} * rise;

    co_await moveNumberTowards(number, goal);
    // The number may have been destroyed during the wait, hence the new test. The fall is measured
    // from where the rise ended: a rise of 50 with a factor of 2 falls 100 and ends about 50 below
    // the start.
    if (!useRandomDirection && number) {
        const Vec3 fallGoal = number->localPosition() - Vec3::up * rise * downMovementAmount;
        co_await moveNumberTowards(number, fallGoal);
    }
    // Destroying the number is also the signal by which the physics step drops its entry and later
    // hides the widget.
    if (number) destroy(Ref<SceneObject>(number->object()));
}

Routine playerDamageOnScreenInfoSystem::moveNumberTowards(Ref<Transform> number, Vec3 goal) {
    // At a speed of 100 and a frame of 0.02 seconds a step covers at most 2 units, and the clamp
    // keeps the last one from passing the goal. movementSpeed must be above 0 for the loop to end
    // by itself.
    while (number && (number->localPosition() - goal).length() > arrivalDistance) {
        const Vec3 toGoal = goal - number->localPosition();
        number->setLocalPosition(number->localPosition() + toGoal.clampedLength(movementSpeed * Time::delta()));
        co_await nextFrame();
    }
}

// Each step

void playerDamageOnScreenInfoSystem::onPhysicsStep() {
    if (!showDamageActive || showDamagePaused || !mainCamera) return;

    // Numbers show only at their target: one whose target is out of the picture, though before the camera, would be
    // left at the screen's edge far from what was hit.
    const Vec2 screenSize = usingScreenSpaceCamera ? Vec2{1, 1} : VLM_Utils::getScreenResolution();
    targetInfoListCount = targetInfoList.count();
    // The count is read anew each turn because removals shorten the list. After one, index steps
    // back so that the entry which moved into the gap is not skipped.
    for (int index = 0; index < targetInfoList.count(); index++) {
        targetInfo& target = targetInfoList[index];

        // A dead target is removed only here, with no numbers left, so its last ones finish their
        // flight first.
        if (!target.containsNumberToShow) {
            if (target.iconActive) setTargetWidgetShown(target, false);
            if (target.isDead && target.removeDamageInScreenOnDeath) {
                removeElementFromListByPlayer(target.ID);
                index--;
            }
            continue;
        }
        if (!target.target || !target.targetRectTransformGameObject) {
            removeElementFromListByPlayer(target.ID);
            index--;
            continue;
        }

        currenMapObjectPosition = target.target->position();
        if (target.useIconOffset) currenMapObjectPosition += target.iconOffset;
        screenPoint = usingScreenSpaceCamera ? mainCamera->worldToViewport(currenMapObjectPosition)
                                             : mainCamera->worldToScreen(currenMapObjectPosition);
        targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenSize.x && screenPoint.y > 0 &&
                         screenPoint.y < screenSize.y;
        if (targetOnScreen) {
            if (!target.iconActive) setTargetWidgetShown(target, true);
            // Turns 0..1 into an offset from the canvas centre: 0.75 of a canvas 1920 wide is 1440
            // - 960, or 480 to the right.
            if (usingScreenSpaceCamera) {
                iconPosition2d = {screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                                  screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y};
                if (target.targetRectTransform) target.targetRectTransform->setOffset(iconPosition2d);
            } else {
                // Only ever raises the widget; with no bar to clear, the bound is minus infinity
                // and the projected height stands.
                const float y = std::max(screenPoint.y, lowestClearOfBar(*target.target));
                target.targetRectTransformGameObject->transform().setPosition({screenPoint.x, y, 0});
            }
        } else if (target.iconActive) {
            setTargetWidgetShown(target, false);
        }

        // Labels that moveNumber has destroyed test as null. When the last is dropped the flag
        // falls, and the next step hides the widget.
        target.damageNumberInfoList.removeWhere(
            [](const damageOnScreenInfoSystem::damageNumberInfo& it) { return !it.damageNumberText; });
        if (target.damageNumberInfoList.count() == 0) target.containsNumberToShow = false;
    }
}

float playerDamageOnScreenInfoSystem::lowestClearOfBar(const Transform& target) const {
    // The numbers rise from above the target's own health bar where this player's screen shows one: started on it,
    // scattered as they are, they would stand over its name.
    const Ref<playerHealthBarManagementSystem> bars = object().getComponent<playerHealthBarManagementSystem>();
    if (!bars) return -infinity;
    for (const healthSliderInfo& entry : bars->healthSliderInfoList) {
        if (entry.sliderOwner.get() != &target || !entry.iconCurrentlyEnabled || !entry.keptClear) continue;
        if (!entry.sliderRectTransform || !entry.sliderGameObject || !entry.sliderGameObject->active())
            return -infinity;
        const Widget& bar = *entry.sliderRectTransform;
        // Takes the higher of the two corners, so the result holds whichever of them lies on top
        // of the screen.
        const float barTop = std::max(bar.localToScreen(bar.rect().min()).y, bar.localToScreen(bar.rect().max()).y);
        float numberHalfHeight = 0;
        if (damageNumberText)
            if (const Ref<Widget> number = damageNumberText->getComponent<Widget>())
                numberHalfHeight = number->rect().height / 2;
        // With the bar's top at 500, a scatter of 30 and a half height of 20, the widget stands at
        // 550. A number scattered fully downwards then has its lower edge at 500, just on the
        // bar's top.
        return barTop + maxRadiusToInstantiate + numberHalfHeight;
    }
    return -infinity;
}

}  // namespace Velmora
