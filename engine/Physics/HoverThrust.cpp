/*
 * Casts against the push direction and turns the gap it finds into a damped force at the point.
 */
#include "engine/Physics/HoverThrust.h"

#include <cmath>

#include "engine/Physics/Physics.h"

namespace engine {

float HoverThrust::powerAt(float distance) const {
    if (maxHeight <= 0) return 0;
    return std::pow(clamp01((maxHeight - distance) / maxHeight), exponent);
}

HoverThrust::Result HoverThrust::apply(Rigidbody& body, Vec3 point, Vec3 direction) const {
    Result result;
    if (maxHeight <= 0) return result;
    result.hit = Physics::castRay(point, -direction, maxHeight, layers);
    if (!result.hit) return result;

    result.power = powerAt(result.hit->distance);
    const float speed = dot(direction, body.velocityAt(point));
    // The product keeps the sign of the speed, so damping opposes motion either way. With the
    // defaults at 1 metre, the push is 75 at rest and 35 when rising at 2 metres a second.
    result.push = result.power * force - std::abs(speed) * speed * damping;
    body.addForceAt(direction * result.push, point);
    return result;
}

}  // namespace engine
