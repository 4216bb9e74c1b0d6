#pragma once

#include "engine/Assets/Mesh.h"
#include "engine/Rendering/Private/Pipeline/RenderQueue.h"

namespace engine {

bool mirrors(const Affine& placement);

/// A renderer's own copy of a mesh, painted and in the world. It is worked out again only when something changes.
class PlacedMesh {
public:
    /// Sets the position and the normal of `vertices`, which stand for those of the mesh from `firstVertex` on.
    using Place = std::function<void(std::span<WorldVertex> vertices, std::size_t firstVertex)>;
    /// The look of each sub-mesh.
    using Looks = std::function<Appearance(int part)>;

    /// For a mesh that moves with `transform`.
    void submitRigid(RenderQueue& queue, const Sighting& sighting, const Mesh& mesh, const Looks& looks,
                     const Transform& transform);
    /// `place` is called when `moved`, or when the mesh or its paint has changed.
    void submit(RenderQueue& queue, const Sighting& sighting, const Mesh& mesh, const Looks& looks, bool mirrored,
                bool moved, const Place& place);

private:
    struct Part {
        Triangles triangles;
        std::size_t firstVertex = 0;
        std::optional<Paint> paint;  ///< Nothing before it is built.
    };

    static void build(Part& part, const Mesh& mesh, SubMesh range, bool mirrored);

    std::vector<Part> parts;
    const Mesh* builtFrom = nullptr;
    std::uint32_t builtVersion = 0;
    bool builtMirrored = false;
    std::optional<std::uint32_t> poseVersion;
};

}  // namespace engine
