/*
 * Keeps pos at a rounded position near the target. A coroutine measures the distance at intervals
 * and leaves pos alone until the target is at least freeArea away.
 */
#include "game/DataSystem/AutoSavePlayerPosition.h"

#include "engine/Scene/Scene.h"
#include "game/DataSystem/WorldSystem.h"

using namespace engine;

namespace Quillmark {

void AutoSavePlayerPosition::onStart() {
    playerSystem = WorldSystem::currentPlayerSystem();
}

void AutoSavePlayerPosition::onEnable() {
    // With a sizeSurface of 8, a freeArea of 8 or more becomes 7, while 6 stays.
    if (sizeSurface <= freeArea) freeArea = sizeSurface - 1;
    snapToTarget();
    restart(following, follow());
}

Routine AutoSavePlayerPosition::follow() {
    while (true) {
        if (distance(targetTransform->position(), pos) >= freeArea) snapToTarget();
        co_await realSeconds(timeUpdate);
    }
}

void AutoSavePlayerPosition::snapToTarget() {
    const Vec3 target = targetTransform->position();
    pos = {roundToEven(target.x), roundToEven(target.y), roundToEven(target.z)};
}

}  // namespace Quillmark
