/*
 * Matches objects entering and leaving the trigger against the listed tags, then registers this
 * target with their headTrack or withdraws it. For a given head position it also answers whether
 * the target can be seen and which point to look at. The enabled flag, the collider and the
 * optional list of stored lookers work together: switching off withdraws the target from the
 * stored lookers before the trigger goes quiet.
 */
#include "framework/Player/AnimatorIK/headTrackTarget.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/AnimatorIK/headTrack.h"

namespace Velmora {

using namespace engine;

void headTrackTarget::onCreate() {
    if (!mainCollider) mainCollider = object().getComponent<Collider>();
}

Vec3 headTrackTarget::getLookPositon() {
    // Whether targetToLook is set is settled on the first call and remembered, so it has to be
    // assigned before then. With it, the offset is added along the world axes; without it, the
    // offset turns with this object.
    if (!targetLoLookChecked) {
        targetToLookLocated = static_cast<bool>(targetToLook);
        targetLoLookChecked = true;
    }
    return targetToLookLocated ? targetToLook->position() + positionOffset : transform().pointToWorld(positionOffset);
}

bool headTrackTarget::lookTargetVisible(Vec3 headPosition, LayerMask layer) {
    if (!targetEnabled) return false;
    positionToLook = getLookPositon();
    const float distanceToHead = distance(headPosition, positionToLook);
    switch (visibilityTypes) {
        case targetVisibilityTypes::None: return distanceToHead <= minDistanceToLook;
        case targetVisibilityTypes::Raycast: {
            if (distanceToHead > minDistanceToLook) return false;
            const std::optional<RayHit> hit =
                Physics::castLine(headPosition, positionToLook, useCustomLayer ? customLayer : layer);
            // The view is clear when the line meets nothing or the hit reports this very
            // transform. A hit that reports another transform, even a child's, counts as an
            // obstacle.
            return !hit || hit->transform() == Ref<Transform>(transform());
        }
    }
    return false;
}

void headTrackTarget::onTriggerEnter(Collider& other) {
    checkTriggerInfo(other.object(), true);
}

void headTrackTarget::onTriggerExit(Collider& other) {
    checkTriggerInfo(other.object(), false);
}

void headTrackTarget::checkTriggerInfo(Ref<SceneObject> objectToCheck, bool isEnter) {
    if (!tagsToLocate.contains(objectToCheck->tag())) return;
    const Ref<headTrack> looker = objectToCheck->getComponent<headTrack>();
    if (!looker || !looker->enabled()) return;
    if (isEnter) {
        looker->checkHeadTrackTarget(this);
        if (storeHeadTrackFound && !headTrackFoundList.contains(looker)) headTrackFoundList.push_back(looker);
    } else {
        looker->removeHeadTrackTarget(this);
        if (storeHeadTrackFound) headTrackFoundList.remove(looker);
    }
}

void headTrackTarget::addTagToLocate(const std::string& tagToAdd) {
    if (tagsToLocate.contains(tagToAdd)) return;
    tagsToLocate.push_back(tagToAdd);
    if (!mainCollider) return;
    // Off and on again, so that whoever is inside already enters afresh.
    mainCollider->setEnabled(false);
    mainCollider->setEnabled(true);
}

void headTrackTarget::removeTagToLocate(const std::string& tagToRemove) {
    if (!tagsToLocate.contains(tagToRemove)) return;
    if (storeHeadTrackFound) {
        // Runs backward because removeAt shifts the later entries down. The lookers must be told
        // now: once the tag is off the list, checkTriggerInfo ignores their exit.
        for (int index = headTrackFoundList.count() - 1; index >= 0; --index) {
            const Ref<headTrack> looker = headTrackFoundList[index];
            if (!looker || looker->object().tag() != tagToRemove) continue;
            looker->removeHeadTrackTarget(this);
            headTrackFoundList.removeAt(index);
        }
    }
    tagsToLocate.remove(tagToRemove);
}

void headTrackTarget::removeAllHeadTracksFoundAndDisableHeadTrack() {
    for (int index = 0; index < headTrackFoundList.count(); ++index)
        if (const Ref<headTrack> looker = headTrackFoundList[index]) looker->removeHeadTrackTarget(this);
    headTrackFoundList.clear();
    if (mainCollider) mainCollider->setEnabled(false);
    targetEnabled = false;
}

void headTrackTarget::enableHeadTrack() {
    targetEnabled = true;
    if (mainCollider) mainCollider->setEnabled(true);
}

}  // namespace Velmora
