/*
 * Two helpers for angles in degrees and for upright transforms.
 */
#include "game/shooter/Player/CustomExtensions.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

float CustomExtensions::WrapAngle(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    // Exactly half a turn stays positive: 540 leaves 180, while 190 becomes -170.
    return rest > 180 ? rest - 360 : rest;
}

void CustomExtensions::AnulateRotationExceptY(Transform& transform) {
    transform.setEulerAngles({0, transform.eulerAngles().y, 0});
}

}  // namespace Brackwater
