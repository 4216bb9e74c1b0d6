#include "engine/Physics/CharacterController.h"

#include "engine/Physics/Private/CharacterMover.h"
#include "engine/Physics/Private/Finite.h"
#include "engine/Physics/Private/Simulation.h"
#include "engine/Scene/Hooks.h"
#include "engine/Scene/Scene.h"

namespace engine {

using namespace simulation;

Event<const ControllerHit&> CharacterController::anyHit;

void CharacterController::setCenter(Vec3 center) {
    if (center == middle || !accepts(*this, "center", center.isFinite())) return;
    middle = center;
    reshape();
}

void CharacterController::setRadius(float radius) {
    if (radius == roundness || !accepts(*this, "radius", std::isfinite(radius))) return;
    roundness = radius;
    reshape();
}

void CharacterController::setHeight(float height) {
    if (height == length || !accepts(*this, "height", std::isfinite(height))) return;
    length = height;
    reshape();
}

void CharacterController::onEnable() {
    Collider::onEnable();
    lastTouched = {};
    lastVelocity = {};
    ground = nullptr;
}

Shape CharacterController::makeShape(Vec3 scale) const {
    Shape capsule = Shape::capsule(middle, roundness, length, 1, scale);
    capsule.staysUpright = true;
    return capsule;
}

TouchedSides CharacterController::move(Vec3 motion) {
    if (!isActiveAndEnabled() || !accepts(*this, "move", std::isfinite(motion.length()))) return {};

    Simulation::synced();
    const Vec3 start = transform().position();
    const Shape capsule = Fixture::of(*this).localShape.placed(start, transform().rotation());
    if (capsule.kind == Shape::Kind::Empty) {
        transform().setPosition(start + motion);
        return lastTouched = {};
    }

    const Vec3 carried = groundMovement();
    CharacterMover mover(*this, capsule, 1.5f * motion.length() + carried.length());
    mover.settle(carried);
    const Vec3 settled = mover.result().position;
    mover.move(motion, lastTouched.below || motion.y <= 0);

    const CharacterMover::Progress& result = mover.result();
    if (result.position != capsule.position) transform().setPosition(start + (result.position - capsule.position));
    lastVelocity = Time::delta() > 0 ? (result.position - settled) / Time::delta() : Vec3::zero;
    lastTouched = result.touched;
    rememberGround(result.ground);

    for (const CharacterMover::Touch& touch : result.touches) {
        if (!isAlive() || !touch.collider) continue;
        const ControllerHit hit{this,         touch.collider,  touch.collider->body(), touch.point,
                                touch.normal, touch.direction, motion.length()};
        Hooks::controllerHit(object(), hit);
        if (hit.controller && hit.collider) anyHit(hit);
    }
    return result.touched;
}

Vec3 CharacterController::groundMovement() const {
    constexpr float farthestRide = 5;  // Ground that jumps further than this in one frame was teleported.
    const bool stillStandsThere =
        ground && ground->object().isActiveInHierarchy() && transform().position() == placeInWorld;
    if (!stillStandsThere || ground->poseVersion() == groundVersion) return {};

    const Vec3 movement = ground->pointToWorld(placeOnGround) - placeInWorld;
    return movement.length() < farthestRide ? movement : Vec3::zero;
}

void CharacterController::rememberGround(Ref<Collider> collider) {
    // Only what is steered carries a character: not a crate that tumbles under it, nor the head of another.
    const bool carries = collider && !Fixture::of(*collider).isDynamic() && collider->ignoreGroup() == nullptr &&
                         !collider.as<CharacterController>();
    ground = carries ? &collider->transform() : nullptr;
    if (!ground) return;

    placeInWorld = transform().position();
    placeOnGround = ground->pointToLocal(placeInWorld);
    groundVersion = ground->poseVersion();
}

}  // namespace engine
