/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, component by
 * component and without changing units or axes.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/Core/Geometry.h"

namespace engine::simulation {

inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btTransform toBullet(Vec3 position, Quat rotation) {
    // `btQuaternion` takes its w last.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), toBullet(position));
}
inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Quat fromBullet(const btQuaternion& rotation) {
    return {rotation.x(), rotation.y(), rotation.z(), rotation.w()};
}

}  // namespace engine::simulation
