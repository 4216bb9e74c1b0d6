/*
 * Shows the player's wounds on the screen: a tint that follows lost health, and for each listed
 * attacker either a marker where he stands in view or an arrow turned towards him. `setDamageDir`
 * or `checkHealthState` sets `wounding`; `onPhysicsStep` then updates tint and attackers until
 * healing may begin, and `fade` clears the tint and hides the screen. The icon code passes its
 * projection through shared members, so `projectAttackerPoint` must run before `screenPoint` and
 * `targetOnScreen` are read.
 */
#include "framework/Health/damageScreenSystem.h"

#include <cmath>

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Health/health.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

Ref<SceneObject> makeIcon(Ref<SceneObject> iconTemplate, Ref<SceneObject> parent) {
    if (!iconTemplate) return nullptr;
    const Ref<SceneObject> icon =
        instantiate(iconTemplate, Placement{parent ? Ref(parent->transform()) : Ref<Transform>()});
    // Scale and position are reset under the new parent, so that the icon does not keep an offset
    // or size from the template. Without a template the result is null, which is why each icon is
    // tested before use.
    icon->transform().setLocalScale(Vec3::one);
    icon->transform().setLocalPosition({});
    return icon;
}

}  // namespace

void damageScreenSystem::onStart() {
    if (usedByAI) return;
    if (damageImage) damageImage->setColor(damageColor);
    updateScreenValues();
    if (checkHealthAmountOnStart) checkHealthState();
    if (!mainCamera && mainPlayerCamera) mainCamera = mainPlayerCamera->getMainCamera();
}

void damageScreenSystem::updateScreenValues() {
    if (!mainPlayerCamera) return;
    mainCanvasSizeDelta = mainPlayerCamera->mainCanvasSizeDelta;
    halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
    usingScreenSpaceCamera = mainPlayerCamera->usingScreenSpaceCamera;
}

void damageScreenSystem::checkHealthState() {
    if (!damageScreenEnabled || !healtManager) return;
    // Missing health at the start counts as a fresh wound, but no attacker is listed for it.
    if (healtManager->healthAmount >= healtManager->maxHealthAmount) return;
    lastTimeWounded = Time::now();
    showDamageImage = true;
    wounding = true;
    if (damageScreen) damageScreen->setActive(true);
}

void damageScreenSystem::setDamageDir(Ref<SceneObject> enemy, bool showDamageImageValue) {
    if (showAllDamageDirections) {
        // A hit without an attacker adds nothing to the list. The flag makes healing wait for the
        // full delay, where an empty list alone would let it begin at once.
        if (!enemy) noAttackerFound = true;
        int found = -1;
        for (int index = 0; index < enemiesDamageList.count(); index++)
            if (enemy && enemiesDamageList[index].enemy == enemy) found = index;
        if (found >= 0) {
            noAttackerFound = false;
            // A known attacker only has his time renewed, so repeated hits from him share one pair
            // of icons.
            enemiesDamageList[found].woundTime = Time::now();
        } else if (enemy) {
            damageInfo attacker;
            attacker.enemy = enemy;
            attacker.damageDirection = makeIcon(damageDirectionIcon, damageScreen);
            attacker.damagePosition = makeIcon(damagePositionIcon, damageScreen);
            if (attacker.damagePosition)
                attacker.damagePositionRectTransform = attacker.damagePosition->getComponent<Widget>();
            attacker.woundTime = Time::now();
            enemiesDamageList.add(attacker);
        }
    }
    lastTimeWounded = Time::now();
    showDamageImage = showDamageImageValue;
    wounding = true;
    if (damageScreen) damageScreen->setActive(true);
}

void damageScreenSystem::onPhysicsStep() {
    if (usedByAI || !damageScreenEnabled) return;

    if (wounding) {
        if (showDamageImage) updateTint();
        // The dead see no more of who hurt them: a marker or an arrow would stand over the death screen.
        if (healtManager && healtManager->isDead())
            dropAttackers();
        else
            updateAttackers();

        const float now = Time::now();
        canStartToHeal = now > lastTimeWounded + timeToStartToHeal;
        // With all directions shown, healing waits for the list to empty. If the delay is 3
        // seconds and A hits at 10 and B at 12, A goes after 13 and B after 15, and healing starts
        // then. Otherwise only the time since the last hit counts. This must follow
        // `updateAttackers`, which empties the list.
        const bool startHealing = showAllDamageDirections
                                      ? enemiesDamageList.count() == 0 && (!noAttackerFound || canStartToHeal)
                                      : canStartToHeal;
        if (startHealing) {
            wounding = false;
            healWounds = true;
        }
    }

    // The second case lets the tint fade during the wait after a hit that left no attacker in the
    // list.
    if (healWounds || (wounding && showAllDamageDirections && enemiesDamageList.count() == 0)) fade();
}

void damageScreenSystem::updateTint() {
    if (!damageImage || !healtManager) return;
    Color tint = damageImage->color;
    if (tint.a < maxAlphaDamage) {
        // The tint heads for the share of health lost: 25 of 100 left gives 0.75. Each step covers
        // a part of the remaining distance, so from 0.25 a part of 0.1 leads to 0.30. From
        // `maxAlphaDamage` up it is held at that value.
        const float missing = 1 - healtManager->healthAmount / healtManager->maxHealthAmount;
        tint.a = std::clamp(lerp(tint.a, missing, fadeToDamageColorSpeed * Time::delta()), 0.0f, 1.0f);
    } else {
        tint.a = maxAlphaDamage;
    }
    damageImage->setColor(tint);
}

void damageScreenSystem::updateAttackers() {
    // The icons are only placed with `showDamageDirection`, but attackers expire either way, so that a list kept for
    // every attacker empties and lets the tint fade.
    if (!showDamageDirection && !showAllDamageDirections) return;

    if (showDamageDirection && !usingScreenSpaceCamera) {
        // The resolution is read again at each step, so the pixel bounds follow a change of window
        // size.
        const Vec2 resolution = VLM_Utils::getScreenResolution();
        screenWidth = resolution.x;
        screenHeight = resolution.y;
    }

    const float now = Time::now();
    for (int index = 0; index < enemiesDamageList.count(); index++) {
        damageInfo& attacker = enemiesDamageList[index];
        // Attackers that no longer exist are dropped, and so is the player himself, who needs no
        // arrow to his own place.
        if (!attacker.enemy || attacker.enemy == playerControllerGameObject) {
            // Removal moves the next entry into this slot, so the index steps back to visit it:
            // with A, B and C, removing A at 0 brings the loop to 0 again, now B.
            removeAttacker(index--);
            continue;
        }
        if (showDamageDirection) placeAttackerIcons(attacker);
        // Expiry comes last because `attacker` must not be used once its entry is removed.
        if (now > attacker.woundTime + timeToStartToHeal) removeAttacker(index--);
    }
}

void damageScreenSystem::dropAttackers() {
    while (!enemiesDamageList.empty()) removeAttacker(enemiesDamageList.count() - 1);
}

void damageScreenSystem::removeAttacker(int index) {
    damageInfo& attacker = enemiesDamageList[index];
    // The icons go first, while the entry still holds the references to them; removing the entry
    // alone would leave them on the screen.
    if (attacker.damageDirection) destroy(attacker.damageDirection);
    if (attacker.damagePosition) destroy(attacker.damagePosition);
    enemiesDamageList.removeAt(index);
}

void damageScreenSystem::projectAttackerPoint(Vec3 position) {
    currentPosition = position;
    // Viewport coordinates run from 0 to 1 and screen coordinates in pixels, hence the two sets of
    // bounds below. The depth must be positive too, since a point behind the camera can also land
    // within those bounds.
    screenPoint = usingScreenSpaceCamera ? mainCamera->worldToViewport(currentPosition)
                                         : mainCamera->worldToScreen(currentPosition);
    targetOnScreen = usingScreenSpaceCamera ? screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < 1 &&
                                                  screenPoint.y > 0 && screenPoint.y < 1
                                            : screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenWidth &&
                                                  screenPoint.y > 0 && screenPoint.y < screenHeight;
}

void damageScreenSystem::placeAttackerIcons(damageInfo& attacker) {
    if (!mainCamera) return;
    const Vec3 feet = attacker.enemy->transform().position();
    projectAttackerPoint(feet);
    // A character's position is at his feet, which for one who strikes from close in front lie below the picture
    // while the rest of him fills it: the arrow would point down, which reads as a blow from behind. Where his body
    // is in view, so is he.
    if (!targetOnScreen) {
        const Ref<health> attackerHealth = attacker.enemy->getComponent<health>();
        if (attackerHealth && attackerHealth->placeToShoot) {
            projectAttackerPoint(attackerHealth->placeToShoot->position());
            // If the body is out of view as well, the feet are projected again, so that the
            // arrow's angle is taken from them and not from the last point tried.
            if (!targetOnScreen) projectAttackerPoint(feet);
        }
    }

    if (targetOnScreen) {
        if (attacker.damageDirection) attacker.damageDirection->setActive(false);
        if (showDamagePositionWhenEnemyVisible && attacker.damagePosition) {
            attacker.damagePosition->setActive(true);
            if (usingScreenSpaceCamera) {
                // Turns a viewport point into an offset from the canvas centre: on a canvas 1920
                // wide, x 0.75 gives 1440 - 960 = 480 to the right.
                iconPosition2d = {screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                                  screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y};
                if (attacker.damagePositionRectTransform)
                    attacker.damagePositionRectTransform->setOffset(iconPosition2d);
            } else {
                attacker.damagePosition->transform().setPosition({screenPoint.x, screenPoint.y, 0});
            }
        }
        return;
    }

    if (attacker.damageDirection && !attacker.damageDirection->active()) {
        attacker.damageDirection->setActive(true);
        if (attacker.damagePosition) attacker.damagePosition->setActive(false);
    }
    if (usingScreenSpaceCamera)
        screenCenter = {screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                        screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y};
    else
        screenCenter = Vec2{screenPoint.x, screenPoint.y} - Vec2{screenWidth / 2, screenHeight / 2};
    // Behind the camera the projection comes out mirrored through the centre.
    if (screenPoint.z < 0) screenCenter = -screenCenter;
    // `atan2` measures from the right-hand axis, while the icon unturned stands for straight up,
    // so 90 is taken off. A point above gives 0, one to the right -90, one to the left 90 and one
    // below -180.
    angle = std::atan2(screenCenter.y, screenCenter.x) * radiansToDegrees - 90;
    if (attacker.damageDirection) attacker.damageDirection->transform().setLocalEulerAngles({0, 0, angle});
}

void damageScreenSystem::fade() {
    if (showDamageImage && damageImage) {
        Color tint = damageImage->color;
        // The alpha falls at a steady rate: from 0.6 at a speed of 0.3 it takes about two seconds.
        // Until it reaches 0 the method returns early, so the screen stays on and `healWounds`
        // stays set.
        tint.a -= fadeToTransparentSpeed * Time::delta();
        if (tint.a > 0) {
            damageImage->setColor(tint);
            return;
        }
        tint.a = 0;
        damageImage->setColor(tint);
    }
    // Reached when the tint is gone, or at once when the hit asked for no tint.
    if (damageScreen) damageScreen->setActive(false);
    healWounds = false;
}

}  // namespace Velmora
