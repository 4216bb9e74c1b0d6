#pragma once

#include "engine/Assets/Mesh.h"
#include "engine/Rendering/Private/Pipeline/Triangles.h"

namespace engine {

/// For each bone, a box in the mesh's space round the vertices that it moves; nothing when it moves none.
std::vector<std::optional<Bounds>> boundsByBone(const Mesh& mesh);

/// Sets the position and the normal of `vertices`, which stand for those of the mesh from `firstVertex` on.
/// `palette` places the mesh for each bone; a mesh without skin weights follows the first.
void skin(const Mesh& mesh, std::span<const Affine> palette, std::span<const float> blendShapeWeights,
          std::span<WorldVertex> vertices, std::size_t firstVertex);

}  // namespace engine
