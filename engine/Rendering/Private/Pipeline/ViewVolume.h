#pragma once

#include "engine/Rendering/Private/Pipeline/Triangles.h"

namespace engine {

class Camera;

/// The part of the world that a camera, or the sun's shadow map, takes in.
struct ViewVolume {
    /// A 4 by 4 matrix, by rows.
    using Matrix = std::array<Vec4, 4>;

    Affine pose;  ///< Without scale; it looks along z.
    Vec2 halfSize;  ///< In metres: everywhere when orthographic, else at a depth of 1.
    float nearClip = 0;
    float farClip = 0;
    bool orthographic = false;
    std::array<Plane, 6> planes;  ///< Their normals point inwards.

    ViewVolume() = default;
    ViewVolume(const Affine& pose, Vec2 halfSize, float nearClip, float farClip, bool orthographic);
    /// It ends at `reach` when that is nearer than the camera's own limit.
    static ViewVolume of(const Camera& camera, float reach = infinity);

    bool touches(const Bounds& bounds) const { return touchesSwept(bounds, Vec3::zero); }
    /// Whether the box may touch it anywhere on its way along `sweep`.
    bool touchesSwept(const Bounds& bounds, Vec3 sweep) const;
    /// How large a length looks at that distance, as a part of half the view's height.
    float apparentSize(float length, float distance) const;
    Viewpoint viewpoint() const;
    Matrix worldToClip() const;
};

}  // namespace engine
