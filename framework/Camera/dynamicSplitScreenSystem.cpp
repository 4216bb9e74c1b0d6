/*
 * Each physics step measures the distance between the two players, turns the divider towards an
 * angle derived from their positions, then either splits the screen or joins it again. The split
 * path works out the offsets and a shift, hands them to placeRigs and divides the viewports last.
 * The flags maxDistanceReached and viewportsSplit remember what has been switched, so the rigs
 * change mode and the viewports are saved once per split, and both go back once.
 */
#include "framework/Camera/dynamicSplitScreenSystem.h"

#include <cmath>

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr int splitterSortingOrder = 2;  ///< Over the see-through things of the two pictures.
/// Below this many metres apart the divider's angle has no direction to follow.
constexpr float samePlaceDistance = 1e-4f;

float degreesOf(float radians) {
    return radians * radiansToDegrees;
}

}  // namespace

void dynamicSplitScreenSystem::setDynamicSplitScreenActiveState(bool state, Ref<SceneObject> firstPlayer,
                                                                Ref<SceneObject> secondPlayer, bool) {
    setDynamicSplitScreenActiveState(state);
    for (const auto& [player, transformSlot, rigSlot, cameraSlot] :
         {std::tuple{firstPlayer, &player1, &mainPlayerCameraManager1, &camera1},
          {secondPlayer, &player2, &mainPlayerCameraManager2, &camera2}}) {
        // A null player leaves that slot's earlier bindings in place, so one player can be rebound
        // without the other.
        if (!player) continue;
        *transformSlot = Ref(player->transform());
        const Ref<playerComponentsManager> hub = player->getComponent<playerComponentsManager>();
        if (!hub) continue;
        *rigSlot = hub->getPlayerCamera();
        if (*rigSlot) *cameraSlot = (*rigSlot)->getMainCamera();
    }
    // Has to follow the loop, which may just have bound a different second camera; set earlier,
    // the mask would land on the previous one.
    if (camera2) camera2->cullingMask = state ? secondPlayerCameraCullingMask : regularCameraCullingMask;
    Log::debug("Setting dynamic split camera state as {}", toText(state));
}

void dynamicSplitScreenSystem::setDynamicSplitScreenActiveState(bool state) {
    dynamicSplitScreenActive = state;
    setEnabled(state);
}

void dynamicSplitScreenSystem::onStart() {
    if (!dynamicSplitScreenActive) return;
    if (splitter)
        if (const Ref<Renderer> look = splitter->getComponent<Renderer>()) look->sortingOrder = splitterSortingOrder;
    // Without both cameras the flag is cleared, and from then on a physics step goes straight to
    // joinAgain.
    if (!camera1 || !camera2) {
        dynamicSplitScreenActive = false;
        return;
    }
    camera1->depth = 1;
    camera2->depth = 0;
}

void dynamicSplitScreenSystem::onPhysicsStep() {
    bool splitThisStep = false;
    if (dynamicSplitScreenActive && player1 && player2) {
        const Vec3 p1 = player1->position();
        const Vec3 p2 = player2->position();
        currentDistance = (p1 - p2).length();

        currentScreenRotation = dividerAngle(p1, p2, currentDistance);
        if (splitter) {
            Transform& divider = splitter->transform();
            // Moves by a fraction of the remaining turn, so the divider eases in instead of
            // jumping: at speed 20 and a delta of 0.02 s the fraction is 0.4.
            divider.setLocalRotation(lerp(divider.localRotation(), Quat::euler({0, 0, currentScreenRotation}),
                                          Time::delta() * screenRotationSpeed));
        }

        if (currentDistance > splitDistance) {
            split(p1, p2);
            splitThisStep = true;
        } else {
            // Close together only the first camera draws, also before the first split: a second camera bound later
            // may still be on.
            if (splitter && splitter->active()) splitter->setActive(false);
            if (camera2 && camera2->enabled()) camera2->setEnabled(false);
        }
    }
    // Also reached when a player reference is gone, so the viewports and rigs do not stay in split
    // mode with nobody to follow.
    if (!splitThisStep) joinAgain();
}

float dynamicSplitScreenSystem::dividerAngle(Vec3 p1, Vec3 p2, float distance) {
    // Two players on one spot give no direction: the divider keeps the angle it had.
    if (distance < samePlaceDistance) return currentScreenRotation;

    float angle = 0;
    if (usingTopDownView) {
        const float dz = p1.z - p2.z;
        // The two branches give angles 180 degrees apart when the players swap places, which is
        // the same line on screen. With p1 at the origin and p2 at x 3, z 4, the ratio is -0.8 and
        // the angle about 143; swapped, it is about 53 - 90 = -37. The clamp keeps rounding from
        // pushing the ratio outside -1 to 1, where acos and asin return NaN.
        angle = p1.x <= p2.x ? degreesOf(std::acos(std::clamp(dz / distance, -1.0f, 1.0f)))
                             : degreesOf(std::asin(std::clamp(dz / distance, -1.0f, 1.0f))) - 90;
    }
    // Runs after the top-down case and replaces its angle when both views are switched on.
    if (using2_5dView) {
        closeVerticalPosition = p1.y - p2.y < 0.5f;
        player1OnLowerPosition = p1.y <= p2.y;
        const float a1 = movingOnXAxis ? p1.x : p1.z;
        const float a2 = movingOnXAxis ? p2.x : p2.z;
        player1OnLeftSide = reverseMovementDirection ? a1 >= a2 : a1 <= a2;
        currentHorizontalDistance = a1 - a2;
        const float ratio = std::clamp(currentHorizontalDistance / distance, -1.0f, 1.0f);
        const Vec2 limits = distance > maxHorizontalDistanceForVerticalSplit ? farScreenRotationClampValues
                                                                             : closeScreenRotationClampValues;
        // The limits are written for the first player on the left and move by 180 degrees for the
        // other side, so they bound the same line. Moving along x without reversal, a ratio of
        // -0.6 gives about -37 degrees on the left, and 0.6 gives about 53 + 90 = 143 on the
        // right, before clamping.
        if (player1OnLeftSide)
            angle = std::clamp(degreesOf(std::asin(ratio)), limits.x, limits.y);
        else
            angle = std::clamp(degreesOf(std::acos(ratio)) + 90, limits.x + 180, limits.y + 180);
    }
    return angle;
}

void dynamicSplitScreenSystem::split(Vec3 p1, Vec3 p2) {
    const float half = splitDistance / 2;
    const Vec3 toMiddle = (p1 + p2) / 2 - p1;
    // Each axis is limited to half the split distance, so a rig never moves farther from its
    // player than that on one axis. With splitDistance 5 and players at x 0 and x 20, the middle
    // is 10 away, the shift is 2.5 and the rigs aim at 2.5 and 17.5. At exactly 5 apart on one
    // axis both would aim at the middle, so the pictures part without a jump.
    const Vec3 shift{std::clamp(toMiddle.x, -half, half), std::clamp(toMiddle.y, -half, half),
                     std::clamp(toMiddle.z, -half, half)};

    if (splitter && !splitter->active()) {
        splitter->setActive(true);
        if (camera2) camera2->setEnabled(true);
    }
    // Only the first step of a split takes the rigs off the shared framing; joinAgain reads the
    // same flag to know that they must be put back.
    if (!maxDistanceReached) {
        if (mainPlayerCameraManager1) mainPlayerCameraManager1->setFollowingMultipleTargetsState(false, false);
        if (mainPlayerCameraManager2) mainPlayerCameraManager2->setFollowingMultipleTargetsState(false, false);
        maxDistanceReached = true;
    }
    if (usingTopDownView) {
        currentExtraPositionOffset1 = extraPositionOffset1TopDown;
        currentExtraPositionOffset2 = extraPositionOffset2TopDown;
    }

    if (using2_5dView && movingOnXAxis) {
        const float height =
            horizontaAxisOffset2_5d *
            (1 - std::clamp(currentHorizontalDistance / minHorizontalAxisDistanceToOffset2_5d, 0.0f, 1.0f));
        currentExtraPositionOffset1.y = height;
        currentExtraPositionOffset2.y = height;
        if (closeVerticalPosition) {
            const float eased = height * (1 - std::clamp(3 * Time::delta(), 0.0f, 1.0f));
            currentExtraPositionOffset1.y = eased;
            currentExtraPositionOffset2.y = eased;
        } else if ((player1OnLeftSide && !player1OnLowerPosition) || (!player1OnLeftSide && player1OnLowerPosition)) {
            currentExtraPositionOffset1.y = -height;
        } else {
            currentExtraPositionOffset2.y = -height;
        }
    }
    placeRigs(p1, p2, shift);
    splitViewports(p1, p2);
}

void dynamicSplitScreenSystem::splitViewports(Vec3 p1, Vec3 p2) {
    if (!camera1 || !camera2) return;
    // Saved on the first split step only: on later steps the cameras already hold half-screen
    // rectangles, which would overwrite the real ones.
    if (!viewportsSplit) {
        ownViewport1 = camera1->viewport;
        ownViewport2 = camera2->viewport;
        viewportsSplit = true;
    }
    // The second player to the right of the first, as the first camera sees them, puts the first on the left.
    const bool secondOnTheRight = dot(p2 - p1, camera1->transform().right()) >= 0;
    const Rect left{0, 0, 0.5f, 1};
    const Rect right{0.5f, 0, 0.5f, 1};
    camera1->viewport = secondOnTheRight ? left : right;
    camera2->viewport = secondOnTheRight ? right : left;
}

void dynamicSplitScreenSystem::restoreViewports() {
    if (!viewportsSplit) return;
    if (camera1) camera1->viewport = ownViewport1;
    if (camera2) camera2->viewport = ownViewport2;
    viewportsSplit = false;
}

void dynamicSplitScreenSystem::placeRigs(Vec3 p1, Vec3 p2, Vec3 shift) {
    Vec3 target1 = p1 + shift + currentExtraPositionOffset1;
    Vec3 target2 = p2 - shift + currentExtraPositionOffset2;
    if (using2_5dView) {
        // The side view drops the vertical part of the shift, so each rig's height comes from its
        // own player plus the offset.
        target1.y = p1.y + currentExtraPositionOffset1.y;
        target2.y = p2.y + currentExtraPositionOffset2.y;
    }
    // The offset is the gap between the target and where the rig stands now, so it has to be
    // worked out anew on each split step.
    if (mainPlayerCameraManager1)
        mainPlayerCameraManager1->extraPositionOffset = target1 - mainPlayerCameraManager1->transform().position();
    if (mainPlayerCameraManager2)
        mainPlayerCameraManager2->extraPositionOffset = target2 - mainPlayerCameraManager2->transform().position();
}

void dynamicSplitScreenSystem::joinAgain() {
    // Comes before the early return because the viewports have their own flag, set only when both
    // cameras exist, while the rigs' flag does not depend on the cameras.
    restoreViewports();
    if (!maxDistanceReached) return;
    for (const Ref<playerCamera>& rig : {mainPlayerCameraManager1, mainPlayerCameraManager2}) {
        if (!rig) continue;
        rig->setFollowingMultipleTargetsState(true, false);
        rig->extraPositionOffset = {};
    }
    maxDistanceReached = false;
}

}  // namespace Velmora
