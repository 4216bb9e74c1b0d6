#pragma once

#include "engine/Assets/Mesh.h"

namespace engine {

/// How `MeshCut` treats the cut.
struct MeshCutSettings {
    /// Points of the cut closer than this are one point, and vertices closer than this to the plane lie on it. In the
    /// units of the mesh; a millionth of the mesh's size is added, so that large meshes weld alike.
    float weldDistance = 1e-5f;
    /// Times the cut faces' texture repeats across a unit of length of the mesh.
    float capTextureScale = 1;
    /// Closes each side's hole with flat faces, wherever the cut edges go all the way round.
    bool capHoles = true;
    /// The sub-mesh that takes the cut faces. -1 adds one after the others, so that it can take a material of its
    /// own; a piece cut again may name the one it already has.
    int capSubMesh = -1;
};

/// Where the vertices of a skinned mesh stand at the moment of a cut, so that it is cut as it is seen.
struct MeshPose {
    std::vector<Vec3> positions;  ///< For each vertex, in the space of the cut.
    /// For each vertex, the blend of its bones' placements, from the mesh's space into that of the cut. The cut faces'
    /// normals go back through it, so that skinning turns them to face along the plane again.
    std::vector<Affine> placements;
    /// Those of the mesh's blend shapes in the pose, which come before the bones.
    std::vector<float> blendShapeWeights;
};

/// The two sides of a cut: both are set, or neither when the plane misses the mesh.
struct MeshHalves {
    Shared<Mesh> front;  ///< Where the plane's normal points.
    Shared<Mesh> behind;
    int capSubMesh = -1;  ///< The sub-mesh of each half that holds its cut faces.
    int openEdges = 0;  ///< Cut edges that ran into the mesh's border, so that part of the hole stays open.

    explicit operator bool() const { return front && behind; }
};

/// Cuts a mesh in two along a plane. Triangles that cross the plane are split, their vertices' attributes blended
/// (normals, colours, texture coordinates, bone weights, blend shapes); each side's hole is closed with flat faces
/// that face out of that side, on the plane's own texture coordinates. The halves keep the mesh's space, bones and
/// sub-meshes.
class MeshCut {
public:
    /// `plane` is in the space of the mesh. Throws when the plane or the mesh holds numbers that are not finite, the
    /// plane has no normal, or the mesh does not fit together.
    static MeshHalves cut(const Mesh& mesh, const Plane& plane, const MeshCutSettings& settings = {});
    /// Cuts a skinned mesh as it stands in `pose`, where `plane` lies. The halves are in the mesh's own space and stay
    /// skinned: drawn with the same bones in the same pose, they show the cut just there.
    static MeshHalves cut(const Mesh& mesh, const MeshPose& pose, const Plane& plane,
                          const MeshCutSettings& settings = {});
};

/// The volume that a closed mesh, facing outwards, encloses; meaningless for an open one.
float enclosedVolume(const Mesh& mesh);

}  // namespace engine
