#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Geometry.h"

namespace engine::simulation {

class MeshGeometry;

/// What placing a shape below a parent reads of its local form, for those who keep it apart from the rest.
struct ShapePose {
    Vec3 position;
    Quat rotation;
    Vec3 reach;
};

/// A solid at a pose, with its scale already applied. All kinds but `Mesh` are convex: a core, grown by `radius`.
struct Shape {
    enum class Kind {
        Empty,
        Round,  ///< A sphere or a capsule; its core is a point or a segment.
        Box,
        Hull,
        Mesh,
        Triangle,
    };

    Kind kind = Kind::Empty;
    bool staysUpright = false;  ///< A capsule that does not turn with its parent.
    Vec3 position;
    Quat rotation;
    float radius = 0;
    Vec3 reach;  ///< Round: from the middle to one end of the core, already turned.
    Vec3 halfSize;  ///< Box.
    Vec3 edges[2];  ///< Triangle: from `position` to the other corners, already turned.
    std::shared_ptr<MeshGeometry> geometry;  ///< Hull and mesh.

    // Each of these three is empty when it has no size at all.
    static Shape round(Vec3 center, Vec3 reach, float radius);
    static Shape box(Vec3 center, Vec3 halfSize, Quat rotation = {});
    static Shape mesh(std::shared_ptr<MeshGeometry> geometry, bool convex);
    /// A capsule along one axis of a scaled object.
    static Shape capsule(Vec3 center, float radius, float height, int axis, Vec3 scale);
    static Shape point(Vec3 position) { return {.kind = Kind::Round, .position = position}; }
    static Shape triangle(Vec3 a, Vec3 b, Vec3 c) {
        return {.kind = Kind::Triangle, .position = a, .edges = {b - a, c - a}};
    }

    /// Takes the pose that `local`, of the same shape, has below a parent at this pose. Inline, since every collider
    /// that moves takes it.
    void place(const ShapePose& local, Vec3 parentPosition, Quat parentRotation) {
        position = parentPosition + parentRotation * local.position;
        if (kind == Kind::Round)
            reach = staysUpright ? local.reach : parentRotation * local.reach;
        else
            rotation = parentRotation * local.rotation;
    }
    ShapePose pose() const { return {position, rotation, reach}; }
    Shape placed(Vec3 parentPosition, Quat parentRotation) const;
    Vec3 toLocal(Vec3 point) const { return rotation.inverse() * (point - position); }
    Vec3 toWorld(Vec3 local) const { return position + rotation * local; }

    /// Inline for spheres and capsules, which most colliders that move are, and which casts and contacts ask most.
    Bounds bounds() const {
        if (kind == Kind::Round) return {position, absPerAxis(reach) + Vec3::one * radius};
        return solidBounds();
    }
    /// The point of the core that lies furthest in a direction, from `position`.
    Vec3 support(Vec3 direction) const;
    /// Of a triangle; zero when it has no area.
    Vec3 faceNormal() const;
    /// Half the smallest width.
    float thinness() const;
    /// Adds the corners of the core.
    void appendCorners(std::vector<Vec3>& corners) const;
    void appendTriangles(std::vector<Vec3>& corners) const;

private:
    Bounds solidBounds() const;
};

/// How a shape's matter lies, for each kilogram of it.
struct MassSpread {
    float volume = 0;
    Vec3 center;
    Vec3 variance;  ///< The mean squared distance from the centre along each axis.
};

/// A hull counts as its bounding box.
MassSpread massSpread(const Shape& shape);

inline Bounds grown(const Bounds& bounds, float margin) {
    return {bounds.center, bounds.extents + Vec3::one * margin};
}

/// Unlike `Vec3::normalized`, this holds for very short vectors.
inline Vec3 unit(Vec3 vector) {
    const float length = vector.length();
    return length > 1e-18f ? vector / length : Vec3::zero;
}

}  // namespace engine::simulation
