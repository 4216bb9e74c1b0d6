#pragma once

#include "engine/Rendering/Renderer.h"

namespace engine {

class Mesh;

/// A simpler mesh that stands in for the real one far from the camera.
struct DetailLevel {
    float distance = 30;  ///< Metres from which it is used.
    Shared<Mesh> mesh;
};

/// Draws the mesh of the object's `MeshSource`.
class MeshRenderer : public Renderer {
public:
    List<DetailLevel> detailLevels;  ///< By rising distance.

    MeshRenderer();
    ~MeshRenderer() override;

    /// That of the `MeshSource`; setting it adds one where there is none.
    Shared<Mesh> mesh() const;
    void setMesh(Shared<Mesh> mesh);

    Bounds bounds() const override;
    void submit(RenderQueue& queue) override;

private:
    struct Cache;

    std::unique_ptr<Cache> cache;
};

/// The mesh to show at `distance`.
const Shared<Mesh>& meshAtDistance(const Shared<Mesh>& full, const List<DetailLevel>& levels, float distance);

}  // namespace engine
