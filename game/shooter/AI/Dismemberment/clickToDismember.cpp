/*
 * Each frame, turns a new press into a ray from the main camera and cuts the limb that it hits.
 */
#include "game/shooter/AI/Dismemberment/clickToDismember.h"

#include "engine/Input/Input.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/Dismemberment/limbDM.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float reach = 150;

/// Where the mouse button or the first finger went down in this frame.
std::optional<Vec2> pressedPoint() {
    if (Input::wasPressed(Key::MouseLeft)) return Input::mousePosition();

    // The mouse goes first. Only the first touch counts, so a second finger put down while the
    // first rests does nothing.
    const List<Touch>& touches = Input::touches();
    if (!touches.empty() && touches.front().phase == TouchPhase::Began) return touches.front().position;
    return std::nullopt;
}

}  // namespace

void clickToDismember::onUpdate() {
    const std::optional<Vec2> point = pressedPoint();
    if (!point) return;

    const std::optional<RayHit> hit = Physics::castRay(Camera::main()->screenRay(*point), reach, layerM);
    if (!hit) return;
    // The limb must sit on the very object that was hit; its parents are not searched.
    if (const Ref<limbDM> limb = hit->collider->getComponent<limbDM>()) limb->dismemberMe();
}

}  // namespace Brackwater
