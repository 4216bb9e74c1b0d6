#include "game/ConstructObjects/ConstructCamera.h"

#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Physics.h"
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

/// Seconds: `speedRotate` is a turn for each pixel dragged as it is at 60 frames a second, the pace it was tuned at.
constexpr float tunedFrameTime = 1.0f / 60;

}  // namespace

void ConstructCamera::onEnable() {
    _characterController = _camera->getComponent<CharacterController>();
    if (!_characterController) {
        const float radius = flightRadius();
        _characterController =
            _camera->object().addComponent<CharacterController>([radius](CharacterController& added) {
                added.setRadius(radius);
                added.setHeight(std::max(SIZE_CHAR_CONTROLLER, 2 * radius));
            });
    }
    rightScreenJoystick->OnDragDeltaEvent.subscribe(this, &ConstructCamera::OnDragDeltaRightScreenJoystick);
}

/// No smaller than the near plane, so that a wall flown up to is not cut open.
float ConstructCamera::flightRadius() const {
    return std::max(SIZE_CHAR_CONTROLLER, lensReach(*_camera));
}

void ConstructCamera::ComeOutOfWalls(Vec3 clear) {
    Transform& flown = _camera->transform();
    const Vec3 way = flown.position() - clear;
    const float reach = way.length();
    if (reach <= 0) return;
    // What the ball overlaps where it starts is no wall ahead, and the flight's own collider stands at the far end.
    const LayerMask solid = Physics::layersCollidingWith(_camera->object().layer());
    std::optional<float> wall;
    for (const RayHit& hit : Physics::castSphereAll(clear, flightRadius(), way, reach, solid, Triggers::Ignore))
        if (hit.distance > 0 && hit.collider != _characterController && (!wall || hit.distance < *wall))
            wall = hit.distance;
    if (wall) flown.setPosition(clear + way.normalized() * *wall);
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
    // A drag turns the view by its length, as on foot: counted by the frame's seconds, the same drag would turn it
    // three times as far at 20 frames a second as at 60. A paused game turns nothing.
    if (Time::delta() <= 0) return;
    const Vec2 turn = dragged * (speedRotate * tunedFrameTime);
    rotateDir.x = clamp(rotateDir.x - turn.y, -pitchAngleClamp, pitchAngleClamp);
    rotateDir.y += turn.x;
}

}  // namespace Quillmark
