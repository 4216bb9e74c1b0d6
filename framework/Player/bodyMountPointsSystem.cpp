/*
 * Resolves named places on a body to bones of the animator's skeleton and parents the listed
 * transforms to them. The bone lookup and the setup pass share one rule, first bone then
 * alternative, but only the setup pass falls back further. Bones are asked for afresh on each
 * call, so `mainAnimator` must be set before one is wanted. The marker toggle is a separate
 * editing aid on the same list.
 */
#include "framework/Player/bodyMountPointsSystem.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

bodyMountPointsSystem::bodyMountPointInfo* bodyMountPointsSystem::findMountPoint(const std::string& mountPointName) {
    return findByName(bodyMountPointInfoList, mountPointName);
}

Ref<Transform> bodyMountPointsSystem::boneFor(const bodyMountPointInfo& mountPoint) const {
    if (const Ref<Transform> bone = mainAnimator->bone(mountPoint.boneToAttach)) return bone;
    return mainAnimator->bone(mountPoint.alternativeBoneToAttach);
}

// Null for an unknown name, an empty list or an unset first transform; later entries are not
// tried.
Ref<Transform> bodyMountPointsSystem::getMountPointTransformByName(const std::string& mountPointName) {
    const bodyMountPointInfo* mountPoint = findMountPoint(mountPointName);
    if (!mountPoint || mountPoint->objectPointInfoList.count() == 0) return nullptr;
    return mountPoint->objectPointInfoList[0].objectTransform;
}

Ref<Transform> bodyMountPointsSystem::getHumanoBoneMountPointTransformByName(const std::string& mountPointName) {
    const bodyMountPointInfo* mountPoint = findMountPoint(mountPointName);
    return mountPoint ? boneFor(*mountPoint) : nullptr;
}

void bodyMountPointsSystem::setCharacterBodyMountPointsInfoList() {
    for (bodyMountPointInfo& mountPoint : bodyMountPointInfoList) {
        Ref<Transform> bone = boneFor(mountPoint);
        // With the default bones, a skeleton lacking both Chest and Spine gets the mount point on
        // its hips without a warning; only when the hips are missing too does it go to the
        // animator's own transform.
        if (!bone) bone = mainAnimator->bone(HumanBone::Hips);
        if (!bone) {
            bone = mainAnimator->transform();
            Log::warning(
                "WARNING: No bone found on character body elements list for {} setting that character element "
                "inside the character model {}",
                mountPoint.Name, mainAnimator->object().name());
        }
        for (objectPointInfo& point : mountPoint.objectPointInfoList) {
            if (!point.objectTransform) continue;
            Transform& placed = *point.objectTransform;
            // Read before the parent changes, since these numbers are relative to the old parent.
            const Vec3 localPosition = placed.localPosition();
            const Vec3 localAngles = placed.localEulerAngles();
            placed.setParent(bone);
            if (point.setPreviousLocalValues) {
                placed.setLocalPosition(localPosition);
                placed.setLocalEulerAngles(localAngles);
            }
            // Offsets come last and win over a kept pose: with `setPreviousLocalValues` and only
            // `usePositionOffset` set, the position is the offset while the old angles stay.
            if (point.usePositionOffset) placed.setLocalPosition(point.positionOffset);
            if (point.useEulerOffset) placed.setLocalEulerAngles(point.eulerOffset);
        }
    }
    updateComponent();
}

// Sockets already placed stay on their present bones until `setCharacterBodyMountPointsInfoList`
// runs again.
void bodyMountPointsSystem::setNewAnimator(Ref<Animator> newAnimator) {
    mainAnimator = newAnimator;
    updateComponent();
}

void bodyMountPointsSystem::toggleEditMountPoint() {
    editingMountPoint = !editingMountPoint;
    if (!editingMountPoint) {
        if (temporalMountPointObjectReference) destroyNow(temporalMountPointObjectReference);
        temporalMountPointTransform = nullptr;
        return;
    }
    // Case is ignored here, so "chest" finds "Chest".
    const bodyMountPointInfo* mountPoint = bodyMountPointInfoList.find(
        [&](const bodyMountPointInfo& candidate) { return equalIgnoringCase(candidate.Name, mountPointToEditName); });
    if (!mountPoint) {
        Log::debug("No mount point found");
        return;
    }
    if (mountPoint->objectPointInfoList.count() == 0) return;
    temporalMountPointTransform = mountPoint->objectPointInfoList[0].objectTransform;
    if (!temporalMountPointObjectReference && mountPointMarkerTemplate && temporalMountPointTransform) {
        temporalMountPointObjectReference = instantiate(mountPointMarkerTemplate);
        Transform& marker = temporalMountPointObjectReference->transform();
        // The parent is set first because the two offsets below are relative to it.
        marker.setParent(temporalMountPointTransform);
        marker.setLocalPosition(mountPointInitialPositionOffset);
        marker.setLocalEulerAngles(mountPointInitialEulerOffset);
    }
}

}  // namespace Velmora
