#pragma once

#include "engine/Rendering/MeshRenderer.h"

namespace engine {
struct MeshPose;
}

namespace engine {

/// Draws a mesh that bends with a skeleton. Meshes made for the same skeleton can be swapped in play.
class SkinnedMeshRenderer : public Renderer {
public:
    Shared<Mesh> mesh;
    List<Ref<Transform>> bones;  ///< In the order of the mesh's bind poses.
    List<float> blendShapeWeights;  ///< From 0 to 1, in the order of the mesh's blend shapes.
    List<DetailLevel> detailLevels;  ///< By rising distance.

    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    /// The mesh in its present pose, in the space of this object.
    Shared<Mesh> bakeMesh() const;
    /// Where each vertex of the mesh stands in its present pose, in the space of this object, for cutting it as seen.
    MeshPose pose() const;

    Bounds bounds() const override;
    void submit(RenderQueue& queue) override;

private:
    struct Cache;

    std::unique_ptr<Cache> cache;
};

}  // namespace engine
