#pragma once

// The measuring and shaping that both ragdoll builders do on a skeleton.

#include "engine/Core/Geometry.h"
#include "framework/Framework.h"

namespace Velmora::ragdollShapes {

/// What both builders log when a bone that a ragdoll needs has not been found.
inline constexpr const char* missingBonesWarning =
    "WARNING: not all bones necessary for the ragdoll of the new player has been found, assign them manually on the "
    "top part to make sure all of them are configured correctly\n";

/// Y when |y| > |x|, else X; Z when |z| is above both. Ties go to X, then Y.
int dominantAxis(Vec3 vector);
/// The unit vector along the dominant axis, +1 when that component is above 0, else -1.
Vec3 directionVector(Vec3 vector);

/// A capsule from the bone to `endPoint` (world), reaching further to the bone's descendants when `reachDescendants`.
void addCapsule(Transform& bone, Vec3 endPoint, bool reachDescendants, float sizeFactor);

/// The box through the upper legs and upper arms in the space of `relativeTo`, flattened to half its length.
engine::Bounds torsoBounds(const Transform& relativeTo, const Transform& leftHips, const Transform& rightHips,
                           const Transform& leftArm, const Transform& rightArm);
/// Cuts the box's long side at the clip bone, keeping the part below it (`below`) or above it along `worldUp`.
void clip(engine::Bounds& bounds, const Transform& relativeTo, const Transform& clipBone, Vec3 worldUp, bool below);
void addBox(Transform& bone, const engine::Bounds& bounds, float sizeFactor);

/// A sphere of a quarter of the shoulder width, set off from the head bone away from the pelvis.
void addHeadSphere(Transform& head, const Transform& pelvis, const Transform& leftArm, const Transform& rightArm);

/// Destroys at once every joint, rigid body and collider on the object.
void removePhysics(SceneObject& bone);

}  // namespace Velmora::ragdollShapes
