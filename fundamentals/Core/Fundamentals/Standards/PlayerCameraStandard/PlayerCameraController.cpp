/*
 * Hands the camera rig to the last avatar input found among its parents. takeControl creates that
 * avatar's layout, carries the view mode over, points the view controller at the new root and its
 * force, and then passes on the player flag.
 */
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/PlayerCameraController.h"

#include "engine/Physics/ConstantForce.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraCollisionController.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraViewConfiguration.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraViewController.h"

using namespace engine;

namespace Fundamentals {

void PlayerCameraController::onCreate() {
    // Comes before takeControl, which writes to this controller.
    camController = getComponent<CameraViewController>();
    takeControl();
}

void PlayerCameraController::takeControl() {
    const List<Ref<AvatarOverallInput>> avatars = getComponentsInParent<AvatarOverallInput>();
    // Calling again under the same avatar changes nothing, so its layout is not created a second
    // time.
    if (avatars.empty() || avatars.back() == controllableAvatar) return;
    AvatarOverallInput& candidate = *avatars.back();

    placeLayoutOf(candidate);

    // Read while controllableAvatar still refers to the old avatar; it is null on the first
    // takeover.
    const Ref<CameraViewConfiguration> previousModes =
        controllableAvatar ? controllableAvatar->getComponent<CameraViewConfiguration>() : nullptr;
    // setActiveMode searches for the camera below the candidate, which works because the rig is
    // already its descendant. It also settles what happens when the new avatar has no mode of that
    // name.
    candidate.getComponent<CameraViewConfiguration>()->setActiveMode(previousModes ? previousModes->activeMode()
                                                                                   : std::string());

    camController->Collision = candidate.getComponentInParent<CameraCollisionController>();
    // Taken from the object that holds the collision component, so the force and the root that the
    // view measures from belong together.
    camController->constantForce = camController->Collision->getComponent<ConstantForce>();

    // The old avatar gives up the player before the new one gets it, so the two are not marked at
    // the same time.
    if (controllableAvatar) controllableAvatar->SetHasPlayer(false);
    candidate.SetHasPlayer(true);
    controllableAvatar = candidate;
}

void PlayerCameraController::placeLayoutOf(AvatarOverallInput& avatar) {
    // The former avatar's layout is removed before the next is created under the same parent; on
    // the first takeover there is none.
    if (lastAvatarLayout) {
        lastAvatarLayout->setActive(false);
        destroy(lastAvatarLayout);
    }
    lastAvatarLayout = instantiate(avatar.AvatarLayoutPrefab, {.parent = AvatarLayoutParent});
}

}  // namespace Fundamentals
