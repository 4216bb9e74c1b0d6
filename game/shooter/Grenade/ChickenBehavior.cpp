/*
 * Walks an object along a level direction, one step in each frame, and turns it when a timer runs
 * out. The first direction is chosen at the start, before any step needs it.
 */
#include "game/shooter/Grenade/ChickenBehavior.h"

#include "engine/Animation/Animator.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Lunegrove::Brackwater::Chicken {

namespace {

constexpr int walkParameter = nameId("Walk");
constexpr float heightBlend = 0.1f;  ///< The part of the way to the ground that it covers in a frame.

}  // namespace

void ChickenBehavior::onUpdate() {
    walk();
    _directionChangeTimer -= Time::delta();
    if (_directionChangeTimer <= 0) changeDirection();
}

void ChickenBehavior::walk() {
    const Vec3 next = transform().position() + _moveDirection * (_moveSpeed * Time::delta());
    // With the defaults the ray starts 1 m above the next position and is 1.5 m long, so it finds
    // ground from 1 m above to 0.5 m below. If it finds none, the object stands still until a turn
    // leads it elsewhere.
    const std::optional<RayHit> ground =
        Physics::castRay(next + Vec3::up * _groundCheckDistance, Vec3::down, _groundCheckDistance + _maxStepHeight);
    if (ground)
        transform().setPose(next.withY(lerp(next.y, ground->point.y, heightBlend)), Quat::lookRotation(_moveDirection));
    _animator->setBool(walkParameter, ground.has_value());
}

void ChickenBehavior::changeDirection() {
    SetRandomDirection();
    // 2 seconds give or take 1, so from 1 to 3 with the defaults.
    _directionChangeTimer = _directionChangeTime + Random::range(-_randomDirectionFactor, _randomDirectionFactor);
}

void ChickenBehavior::SetRandomDirection() {
    const float x = Random::range(-1.0f, 1.0f);
    const float z = Random::range(-1.0f, 1.0f);
    // Brought to length 1 so that the draw does not affect the speed: (0.3, 0, 0.4) becomes (0.6,
    // 0, 0.8).
    _moveDirection = Vec3(x, 0, z).normalized();
}

}  // namespace Lunegrove::Brackwater::Chicken
