/*
 * Solves the launch angle of a drag-free arc in the vertical plane through both points, then turns
 * that angle into a velocity.
 */
#include "game/shooter/Bullet/BallisticsUtils.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

Vec3 BallisticsUtils::LaunchVelocity(BallisticTrajectoryType type, Vec3 launchPoint, Vec3 targetPoint, float speed,
                                     float gravity) {
    const Vec3 toTarget = targetPoint - launchPoint;
    const Vec3 heading = toTarget.withY(0).normalized();
    // Without this exit a target straight above or below would give a reach of 0, by which the
    // elevation is divided.
    if (heading == Vec3::zero) return Vec3::up * (sign(toTarget.y) * speed);

    const float reach = toTarget.withY(0).length();
    const float speedSquared = square(speed);
    const float discriminant =
        square(speedSquared) - gravity * (gravity * square(reach) + 2 * toTarget.y * speedSquared);
    // Below 0 the target is out of reach, and both types then fall back on the same angle.
    const float root = discriminant >= 0 ? std::sqrt(discriminant) : 0;
    // Speed 20, gravity 10 and a level target 24 away give a root of 320: Low rises 80 / 240,
    // about 18 degrees, High 720 / 240, about 72.
    const float rise = type == BallisticTrajectoryType::High ? speedSquared + root : speedSquared - root;
    const float elevation = std::atan(rise / (gravity * reach));
    return (heading * std::cos(elevation) + Vec3::up * std::sin(elevation)) * speed;
}

}  // namespace Brackwater
