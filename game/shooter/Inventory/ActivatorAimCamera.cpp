/*
 * Each update places the aim object relative to the player's body, then eases its direction
 * towards the fire point, using the player found in `onStart`.
 */
#include "game/shooter/Inventory/ActivatorAimCamera.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float eyeAhead = 0.5f;
constexpr float eyeHeight = 1.65f;

}  // namespace

void ActivatorAimCamera::onStart() {
    playerBehaviour = PlayerBehaviour::GetInstance();
}

void ActivatorAimCamera::onUpdate() {
    if (!aimCameraObj) return;

    const Transform& body = playerBehaviour->transform();
    Transform& eye = aimCameraObj->transform();
    eye.setPosition(body.position() + body.forward() * eyeAhead + body.up() * eyeHeight);

    const Vec3 toAimPoint = (playerBehaviour->FirePoint() - eye.position()).normalized();
    // The step is a share of the gap: at speed 6, a frame of 0.02 s closes 12 percent.
    eye.setForward(lerp(eye.forward(), toAimPoint, Time::delta() * speedLerpRotate));
}

}  // namespace Brackwater
