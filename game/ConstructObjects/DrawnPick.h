#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Metres along `ray` to where it first meets what is drawn of `object` and its children, or nothing. A thing's
/// colliders are often smaller than its picture (the strands of a wire, the arms of a cactus): this is what the player
/// sees under a point of the screen.
std::optional<float> distanceToDrawn(const SceneObject& object, const engine::Ray& ray);
/// Whether `point` lies within `margin` metres of the box of one of the drawn meshes of `object` and its children, in
/// their own axes: on the ground that the thing stands on, between its legs, under its strands.
bool isWithinDrawn(const SceneObject& object, Vec3 point, float margin);
/// Whether `point` lies inside one of the drawn meshes of `object` and its children: a line from it upwards leaves the
/// mesh through an odd number of its faces. A mesh open at the bottom, as things that stand on the ground often are,
/// still counts.
bool isInsideDrawn(const SceneObject& object, Vec3 point);

}  // namespace Quillmark
