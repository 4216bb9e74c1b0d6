#include "game/ConstructObjects/ConstructCamera.h"

#include "engine/Physics/CharacterController.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

namespace {

/// Metres from the eye to the corners of the near plane, which would cut open what the camera comes up to any closer.
float lensReach(const Camera& camera) {
    const float halfHeight = std::tan(camera.fieldOfView / 2 * degreesToRadians);
    return camera.nearClip * std::sqrt(1 + halfHeight * halfHeight * (1 + camera.aspect() * camera.aspect()));
}

}  // namespace

void ConstructCamera::onEnable() {
    _characterController = _camera->getComponent<CharacterController>();
    if (!_characterController) {
        // No smaller than the near plane, so that a wall flown up to is not cut open.
        const float radius = std::max(SIZE_CHAR_CONTROLLER, lensReach(*_camera));
        _characterController =
            _camera->object().addComponent<CharacterController>([radius](CharacterController& added) {
                added.setRadius(radius);
                added.setHeight(std::max(SIZE_CHAR_CONTROLLER, 2 * radius));
            });
    }
    rightScreenJoystick->OnDragDeltaEvent.subscribe(this, &ConstructCamera::OnDragDeltaRightScreenJoystick);
}

void ConstructCamera::onDisable() {
    destroyNow(_characterController);
    rightScreenJoystick->OnDragDeltaEvent.unsubscribe(this);
}

void ConstructCamera::onLateUpdate() {
    Transform& flown = _camera->transform();
    flown.setRotation(lerp(flown.rotation(), Quat::euler(rotateDir), lerpRotate * Time::delta()));
    moveOnTheLevel();
    moveUpAndDown();
}

void ConstructCamera::moveOnTheLevel() {
    if (leftScreenJoystick->IsMoving()) {
        // Up and forward together, so that the stick also moves a camera that looks straight down.
        const Vec2 stick = leftScreenJoystick->NormDelta();
        delta = _camera->transform()
                    .directionToWorld(Vec3(stick.x, stick.y, stick.y) * (speedMove * Time::delta()))
                    .withY(0);
        lerpMoveFactor = 1;
    } else if (lerpMoveFactor >= ZERO_LIM) {
        lerpMoveFactor -= lerpMoveFactor * lerpMove * Time::delta();
    } else {
        return;
    }
    // The step is that of the last frame that moved, so a paused frame would repeat it for ever.
    if (Time::delta() > 0) _characterController->move(delta * lerpMoveFactor);
    keepInRange();
}

void ConstructCamera::moveUpAndDown() {
    const Transform& flown = _camera->transform();
    const Vec3 rise = Vec3::up * (speedMove * Time::delta());
    if (upMoveActionButton->IsPointerEnter() && flown.position().y < heightMaxClamp) _characterController->move(rise);
    if (downMoveActionButton->IsPointerEnter() && flown.position().y > heightMinClamp)
        _characterController->move(-rise);
}

void ConstructCamera::keepInRange() {
    Transform& flown = _camera->transform();
    const Vec3 level = flown.position().withY(0);
    if (level.length() > planeClamp) flown.setPosition(level.clampedLength(planeClamp).withY(flown.position().y));
}

void ConstructCamera::OnDragDeltaRightScreenJoystick(Vec2 dragged) {
    const Vec2 turn = dragged * (speedRotate * LOOK_FRAME_TIME);
    rotateDir.x = clamp(rotateDir.x - turn.y, -pitchAngleClamp, pitchAngleClamp);
    rotateDir.y += turn.x;
}

}  // namespace Quillmark
