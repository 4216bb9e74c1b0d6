/*
 * Runs a routine that moves, ages and recolours floating labels after each physics step while a
 * character sleeps. setSleepState starts it with a fresh colour fade and, on waking, stops it
 * before clearing the icons. Every step may spawn one icon, then walks sleepIconList, dropping
 * icons that have expired or whose object is gone.
 */
#include "framework/AI/sleepingStateIconSystem.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/WorldLabel.h"
#include "framework/Health/health.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

void sleepingStateIconSystem::getComponents() {
    // A found camera also marks the attachment as done, so later sleeps skip both.
    if (mainCameraTransform) return;
    mainCameraTransform = VLM_Utils::findMainPlayerCameraTransformOnScene();
    if (!parentToAttach) return;
    transform().setParent(parentToAttach);
    transform().setLocalPosition(localOffset);
}

void sleepingStateIconSystem::setSleepState(bool state) {
    sleepStateActive = state;
    if (state) {
        getComponents();
        transitionColor = 0;
        // Read once per sleep and needs healthManager set; a later change to the sedation time
        // does not alter the running fade.
        sleepDuration = healthManager->currentSedateDuration;
        restart(iconRoutine, updateSleepStateCoroutine());
        return;
    }
    stopUpdateSleepStateCoroutine();
    removeIcons();
}

void sleepingStateIconSystem::stopUpdateSleepStateCoroutine() {
    iconRoutine.stop();
}

Routine sleepingStateIconSystem::updateSleepStateCoroutine() {
    while (true) {
        co_await afterPhysicsStep();
        updateSleepState();
    }
}

void sleepingStateIconSystem::removeIcons() {
    for (const sleepIconInfo& icon : sleepIconList)
        if (icon.iconTransform) destroy(Ref<SceneObject>(icon.iconTransform->object()));
    sleepIconList.clear();
}

void sleepingStateIconSystem::spawnIcon() {
    const Vec3 position = spawnPosition->position() + Vec3::up * spawnPositionOffset;
    const Ref<SceneObject> icon = instantiate(sleepIcon, position, sleepIcon->transform().rotation(), spawnPosition);
    icon->setActive(true);
    // The label is optional: without one the icon still moves and expires, but is never coloured.
    const Ref<WorldLabel> text = icon->getComponentInChildren<WorldLabel>(Inactive::Include);
    if (text) text->setColor(startColor);
    sleepIconList.add({Ref(icon->transform()), Time::now(), text});
    lastTimeSpawn = Time::now();
}

void sleepingStateIconSystem::updateSleepState() {
    const float frameTime = Time::physicsStep();
    if (Time::now() > lastTimeSpawn + spawnRate && sleepIconList.count() < maxNumberOfIconsAtTime) spawnIcon();

    for (int index = 0; index < sleepIconList.count(); ++index) {
        // A copy, because erasing below would leave a reference into the list dangling.
        const sleepIconInfo icon = sleepIconList[index];
        if (!icon.iconTransform) {
            // Stepping the index back makes the loop visit the entry that slides into this slot.
            sleepIconList.erase(sleepIconList.begin() + index--);
            continue;
        }
        Transform& place = *icon.iconTransform;
        const Vec3 sway = place.right() * (horizontalMovementAmount * std::sin(Time::now() * horizontalMovementSpeed));
        const Vec3 target = place.position() + sway + Vec3::up * verticalSpeed;
        // Only a fraction of the offset is covered per step, so the speeds multiply: verticalSpeed
        // 0.5 and movementSpeed 2 rise about 1 metre a second.
        place.setPosition(lerp(place.position(), target, frameTime * movementSpeed));

        if (Time::now() > icon.spawnTime + lifeTime) {
            destroy(Ref<SceneObject>(place.object()));
            sleepIconList.erase(sleepIconList.begin() + index--);
            continue;
        }

        place.setLocalScale(place.localScale() + Vec3::one * (increaseSizeSpeed * frameTime));
        if (mainCameraTransform)
            place.setRotation(Quat::lookRotation(place.position() - mainCameraTransform->position()));
        if (changeTextColorToDuration && sleepDuration > 0 && icon.meshText)
            icon.meshText->setColor(lerp(startColor, endColor, transitionColor));
    }
    // One fade is shared by all icons and reaches 1 after sleepDuration seconds: 0.02 s steps over
    // 10 s add 0.002 each. The zero test also guards this division.
    if (changeTextColorToDuration && sleepDuration > 0) transitionColor += frameTime / sleepDuration;
}

}  // namespace Velmora
