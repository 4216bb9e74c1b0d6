#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Geometry.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine {
class Mesh;
class TerrainData;
}  // namespace engine

namespace engine::simulation {

/// The triangles of a mesh at one scale, shared by the colliders that use it so. Its tree and its hull are built when
/// they are first asked for.
class MeshGeometry {
public:
    struct Hull {
        std::vector<Vec3> corners;
        std::vector<Plane> faces;
        std::vector<Vec3> triangles;  ///< Three corners each.
    };
    using TriangleVisitor = std::function<void(int index)>;

    /// Null without triangles.
    static std::shared_ptr<MeshGeometry> of(const Mesh& mesh, Vec3 scale);
    static std::shared_ptr<MeshGeometry> of(const TerrainData& terrain, Vec3 scale);

    MeshGeometry(const Mesh& mesh, Vec3 scale);
    ~MeshGeometry();

    const Bounds& bounds() const { return box; }
    /// Whether all behind its faces is solid, as below a terrain, rather than a shell.
    bool isSolidBehind() const { return solidBehind; }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    std::array<Vec3, 3> triangle(int index) const;
    const Hull& hull();

    /// Visits at least the triangles that touch `area`.
    void visitWithin(const Bounds& area, const TriangleVisitor& visit);
    /// Visits at least the triangles that `area` touches as it moves by `motion`.
    void visitAlong(const Bounds& area, Vec3 motion, const TriangleVisitor& visit);

private:
    btBvhTriangleMeshShape& tree();

    std::vector<Vec3> positions;
    std::vector<int> indices;
    Bounds box;
    bool solidBehind = false;
    Hull convexHull;
    std::unique_ptr<btTriangleIndexVertexArray> triangleView;
    std::unique_ptr<btBvhTriangleMeshShape> triangleTree;
};

}  // namespace engine::simulation
