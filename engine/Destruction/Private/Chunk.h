#pragma once

#include "engine/Assets/Mesh.h"

namespace engine::destruction {

/// A piece of a surface that can be cut in two. Cuts are closed with a flat, convex cap, which is exact for convex
/// things and good enough for debris otherwise.
class Chunk {
public:
    /// `firstMaterial` is the number of the mesh's first material; it has `materialCount` of them.
    void add(const Mesh& mesh, const Affine& placement, Color tint, int firstMaterial, int materialCount);

    bool isEmpty() const { return faces.empty(); }
    Bounds bounds() const;
    /// What lies behind the plane.
    Chunk clipped(const Plane& plane) const;
    /// With `origin` as its zero, and one part for each material in use, whose numbers go to `materials`.
    Shared<Mesh> makeMesh(Vec3 origin, std::vector<int>& materials) const;

private:
    struct Corner {
        Vec3 position;
        Vec3 normal;
        Color color;
        Vec2 uv;
    };
    /// A convex polygon.
    struct Face {
        std::vector<Corner> corners;
        int material = 0;
    };

    static std::vector<Corner> outlineOf(std::vector<Corner> corners, Vec3 normal);

    std::vector<Face> faces;
};

}  // namespace engine::destruction
