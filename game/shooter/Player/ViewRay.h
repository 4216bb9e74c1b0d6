#pragma once

#include <optional>

#include "engine/Physics/RayHit.h"
#include "game/Game.h"

namespace Brackwater {

/// The ray through the centre of the camera's picture.
engine::Ray viewRay(const engine::Camera& camera);

/// The first thing along `view` that is not a part of `viewer`. A wall can push the camera right behind the player,
/// whose own back is no target; nor is a post or a pillar that the view goes right through before it comes level with
/// him, between the camera and his back, which the camera looks through.
std::optional<engine::RayHit> castPast(Ref<Transform> viewer, const engine::Ray& view, float maxDistance,
                                       LayerMask layers);

/// Whether `castPast` goes on past `hit`, met along `view`: it is a part of `viewer`, or a post or a pillar that the
/// view goes right through before it comes level with him. What it does not go past takes a shot along that line.
bool isLookedPast(Ref<Transform> viewer, const engine::Ray& view, const engine::RayHit& hit);

/// A living foe of `viewer`'s, within `reach` metres of him, whose body `view` passes within `margin`
/// metres of, with nothing solid between the camera and it: the nearest part of it, as a hit at that part's middle.
/// Beside a player who stands close, the crosshair passes over the head or the shoulder of one that claws at him,
/// and a shot along it would go into the sky or the ground beyond. Failing that, a part that, seen from above, `view`
/// passes within `margin` of and over, no higher than that above the foe's crown: one that stoops just right of the
/// crosshair and below it, its head beside the crosshair and its arm under it; not one whose part lies out at the
/// edge of the picture or below it, by the camera. Failing that too, a part of one in front of him that his figure
/// covers from the camera, near the crosshair: one that claws at him from ahead, which no turn brings out from behind
/// him. Never one at his back. None where `view` meets what it would hit first.
std::optional<engine::RayHit> castAtCloseFoe(Ref<Transform> viewer, const engine::Ray& view, float margin, float reach,
                                             LayerMask layers);

}  // namespace Brackwater
