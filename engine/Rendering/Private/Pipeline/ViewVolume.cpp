/*
 * Describes a view by six planes for culling and by a matrix for drawing, both derived from the
 * same pose, half size and clip distances. The constructor computes the planes once, while
 * `worldToClip` reads the fields at each call, so changing a field afterwards would make the two
 * disagree.
 */
#include "engine/Rendering/Private/Pipeline/ViewVolume.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Transform.h"

namespace engine {

ViewVolume::ViewVolume(const Affine& pose, Vec2 halfSize, float nearClip, float farClip, bool orthographic)
    : pose(pose), halfSize(halfSize), nearClip(nearClip), farClip(farClip), orthographic(orthographic) {
    // An orthographic side is moved out by `half`; a perspective one passes through the eye and
    // leans. With half 1, its normal is x + z, so a point at depth 5 lies on the left plane at x =
    // -5.
    const auto side = [&](Vec3 inwards, float half) {
        return orthographic ? Plane::through(pose.origin - inwards * half, inwards)
                            : Plane::through(pose.origin, inwards + pose.z * half);
    };
    planes = {side(pose.x, halfSize.x),
              side(-pose.x, halfSize.x),
              Plane::through(pose.origin + pose.z * nearClip, pose.z),
              Plane::through(pose.origin + pose.z * farClip, -pose.z),
              side(pose.y, halfSize.y),
              side(-pose.y, halfSize.y)};
}

ViewVolume ViewVolume::of(const Camera& camera, float reach) {
    const Affine pose = Affine::from(camera.transform().position(), camera.transform().rotation());
    return {pose, camera.halfSizeAt(1), camera.nearClip, std::min(camera.farClip, reach), camera.orthographic};
}

// A box is rejected only when it is wholly behind one plane, so some near the corners pass without
// touching. The sweep counts only where it leads inwards: 5 behind a plane with a reach of 2, a
// box fails, but a sweep of 4 inwards gives -5 + 2 + 4 = 1 and it passes.
bool ViewVolume::touchesSwept(const Bounds& bounds, Vec3 sweep) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        const float reach = dot(absPerAxis(plane.normal), bounds.extents) + std::max(0.0f, dot(plane.normal, sweep));
        return plane.signedDistance(bounds.center) + reach >= 0;
    });
}

// In perspective the distance must not be 0. A length of 2 at distance 10 with a half height of
// 0.5 gives 0.4.
float ViewVolume::apparentSize(float length, float distance) const {
    return length / (halfSize.y * (orthographic ? 1 : distance));
}

Viewpoint ViewVolume::viewpoint() const {
    return orthographic ? Viewpoint{-pose.z, 0} : Viewpoint{pose.origin, 1};
}

ViewVolume::Matrix ViewVolume::worldToClip() const {
    const auto row = [&](Vec3 axis, float scale, float shift = 0) {
        // Subtracting the origin's share makes the row measure from the eye.
        return Vec4{axis.x * scale, axis.y * scale, axis.z * scale, shift - dot(axis, pose.origin) * scale};
    };
    const Vec4 x = row(pose.x, 1 / halfSize.x);
    const Vec4 y = row(pose.y, 1 / halfSize.y);
    const float span = farClip - nearClip;
    if (orthographic) return {x, y, row(pose.z, 2 / span, -(farClip + nearClip) / span), Vec4{0, 0, 0, 1}};
    // The last row yields the depth, by which the result is later divided. With clips at 1 and 3,
    // z is 2 * depth - 3: depth 1 gives -1 / 1 = -1, and depth 3 gives 3 / 3 = 1.
    return {x, y, row(pose.z, (farClip + nearClip) / span, -2 * farClip * nearClip / span), row(pose.z, 1)};
}

}  // namespace engine
