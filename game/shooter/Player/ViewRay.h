#pragma once

#include <optional>

#include "engine/Physics/RayHit.h"
#include "game/Game.h"

namespace Brackwater {

/// The ray through the centre of the camera's picture.
engine::Ray viewRay(const engine::Camera& camera);

/// The first thing along `view` that is not a part of `viewer`. A wall can push the camera right behind the player,
/// whose own back is no target.
std::optional<engine::RayHit> castPast(Ref<Transform> viewer, const engine::Ray& view, float maxDistance,
                                       LayerMask layers);

}  // namespace Brackwater
