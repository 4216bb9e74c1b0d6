/*
 * Looks for the cloth marker from a collider upwards; triggers never count.
 */
#include "game/shooter/World/Cloth.h"

#include "engine/Physics/Collider.h"

namespace Brackwater {

bool isCloth(const engine::Collider& solid) {
    return !solid.isTrigger() && solid.getComponentInParent<Cloth>();
}

}  // namespace Brackwater
