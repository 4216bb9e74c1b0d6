#pragma once

#include <span>
#include <vector>

#include "engine/Assets/Mesh.h"
#include "engine/Scene/Component.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Fundamentals {

/// Mesh operations of dismemberment: copies, and splits of a mesh's triangles by a mask of its vertices.
class MeshExtensions {
public:
    /// One vertex, as `SeparateVerts` sorts it.
    struct Vertex {
        int IDX = 0;  ///< Its index in the mesh of its group.
        int GroupID = 0;  ///< 0 stays, 1 separates.
        Vec3 Coord;
        Vec2 UVCoord;
        engine::SkinWeights boneWeight;
        Vec3 Normal;
        engine::Color color;  ///< Also carried, since the engine's meshes may have vertex colours.
    };

    /// One triangle, as `SeparateVerts` sorts it. The corners point into its list of vertices.
    struct Triangle {
        const Vertex* first = nullptr;
        const Vertex* second = nullptr;
        const Vertex* third = nullptr;
        int SubMeshIndex = 0;
    };

    /// What `SimpleSplit` hands back; set once the split has run to its end.
    struct SplitResult {
        Shared<engine::Mesh> Separated;
    };

    /// An independent copy of every vertex list, sub-mesh and bind pose.
    static Shared<engine::Mesh> Copy(const Shared<engine::Mesh>& mesh);
    /// A new renderer on a new object of the source's object name, below `Destination` at the world's origin. It draws
    /// the same mesh (not a copy) with the same materials and bones.
    static Ref<engine::SkinnedMeshRenderer> Copy(Ref<engine::SkinnedMeshRenderer> skinnedMesh,
                                                 Ref<engine::Transform> Destination);
    /// Moves each triangle whose three corners are set in `mask` out of `mesh` into a new mesh, which it puts into
    /// `result`. Both keep every vertex. The sorting of each sub-mesh runs on a worker; until the routine ends, leave
    /// `mesh` alone. Vertices beyond the mask count as not set.
    static Routine SimpleSplit(Shared<engine::Mesh> mesh, std::vector<bool> mask, Shared<SplitResult> result);
    /// Rebuilds `mesh` from the vertices not listed in `indices`, and answers a new mesh of those listed. Triangles
    /// that mix the two go. Repeated and unknown indices change nothing.
    static Shared<engine::Mesh> SeparateVerts(const Shared<engine::Mesh>& mesh, std::span<const int> indices);
};

}  // namespace Fundamentals
