#pragma once

#include "engine/Rendering/Private/Pipeline/RenderQueue.h"
#include "engine/Rendering/Private/Pipeline/VertexStore.h"

namespace engine {

/// One draw call.
struct Batch {
    Surface surface;
    const VertexStore* store = nullptr;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

/// Turns a queue into a few draw calls. The vertices of what stands still stay on the device and those of what moves
/// are sent again; a picture then is a list of indices that picks the visible triangles, surface by surface.
class Batcher {
public:
    std::vector<Batch> shadows;
    std::vector<Batch> solids;  ///< Within each, from front to back.
    std::vector<Batch> seeThrough;  ///< From back to front.

    /// Without a view the items keep their order.
    void prepare(std::span<const RenderItem> items, const SceneView* view);

private:
    using Items = std::vector<const RenderItem*>;

    void placeVertices(std::span<const RenderItem> items);
    const VertexStore& storeOf(const RenderItem& item) const;
    /// `viewpoint` drops the triangles that face away from it.
    void append(std::vector<Batch>& batches, const Surface& surface, const RenderItem& item,
                const std::optional<Viewpoint>& viewpoint);
    void batchBySurface(std::vector<Batch>& batches, const Items& items, Surface (*surfaceOf)(const RenderItem&),
                        const std::optional<Viewpoint>& viewpoint);

    GpuObject indexBuffer{GpuObject::Kind::Buffer};
    std::ptrdiff_t indexCapacity = 0;  ///< Bytes; the buffer is kept, and only grows.
    VertexStore settled{indexBuffer};
    VertexStore moving{indexBuffer};
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
