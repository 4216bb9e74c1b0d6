#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/Core/Asset.h"
#include "engine/Core/Color.h"
#include "engine/Core/Geometry.h"
#include "engine/Core/List.h"
#include "engine/Core/Shared.h"

namespace engine {

/// The built-in meshes, centred on the origin. Content names them in lower case: `mesh: cube`.
enum class Primitive {
    Cube,  ///< 1 m each way.
    Sphere,  ///< 1 m across.
    Capsule,  ///< 1 m across, 2 m along y.
    Cylinder,  ///< 1 m across, 2 m along y.
    Quad,  ///< 1 m by 1 m in x and y, seen from negative z.
    Plane,  ///< 10 m by 10 m in x and z, seen from above.
};

/// The bones that move one vertex.
struct SkinWeights {
    std::array<std::uint16_t, 4> bones{};  ///< Indices into the mesh's bind poses.
    std::array<float, 4> weights{};  ///< They add up to 1.
};

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
    int firstIndex = 0;
    int indexCount = 0;
};

/// What is added to each vertex at full weight.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< May be empty.
};

/// Triangles, clockwise seen from the front. Edit the lists freely, then call `commit`.
/// Each list of vertex data is either empty or as long as `positions`.
class Mesh : public Asset {
public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;  ///< sRGB, like every `Color`.
    std::vector<Vec2> uvs;  ///< (0, 0) is the lower left corner of an image.
    std::vector<SkinWeights> skinWeights;
    std::vector<std::uint32_t> indices;  ///< Three for each triangle.
    std::vector<SubMesh> subMeshes;  ///< Empty stands for one that covers all indices.
    std::vector<Affine> bindPoses;  ///< For each bone: from the mesh's space into the bone's, at rest.
    std::vector<BlendShape> blendShapes;

    /// Shared by everybody: copy it before editing.
    static Shared<Mesh> primitive(Primitive shape);
    /// Unset unless `name` is that of a primitive.
    static Shared<Mesh> primitiveNamed(std::string_view name);

    /// Publishes edits: recomputes the bounds and raises the version. Throws when the lists do not fit each other.
    void commit();
    /// Differs after every `commit`, and between any two meshes that are not copies of each other.
    std::uint32_t version() const { return revision; }
    const Bounds& bounds() const { return box; }

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh subMesh(int index) const;
    /// The indices of one sub-mesh, three for each triangle.
    std::vector<std::uint32_t> triangles(int subMesh) const;
    /// Gives one sub-mesh other triangles and leaves the others theirs, laying them out one after another in
    /// `indices`. Throws for a sub-mesh that there is not, or a triangle with missing corners. Call `commit` after.
    void setTriangles(int subMesh, std::span<const std::uint32_t> triangles);
    /// -1 when there is none of that name.
    int blendShapeIndex(std::string_view shapeName) const;

    /// Gives each vertex the mean normal of the triangles that share it.
    void recalculateNormals();

private:
    void checkConsistency() const;

    Bounds box;
    std::uint32_t revision = 0;
};

}  // namespace engine
