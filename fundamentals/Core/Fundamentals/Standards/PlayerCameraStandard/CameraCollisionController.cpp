/*
 * Rebuilds the whole list of the avatar's colliders, inactive ones included, so that one switched
 * on later is already in it.
 */
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraCollisionController.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void CameraCollisionController::UpdateAvatarColliders() {
    avatarColliders = getComponentsInChildren<Collider>(Inactive::Include);
}

}  // namespace Fundamentals
