#pragma once

#include "engine/Rendering/Private/Device/GpuObject.h"
#include "engine/Rendering/Private/Pipeline/Triangles.h"

namespace engine {

/// A vertex buffer that holds many `Triangles`. It is only appended to; when it is full it starts afresh, and whatever
/// is still wanted is uploaded again.
class VertexStore {
public:
    explicit VertexStore(const GpuObject& indexBuffer);

    /// Gives each a slot, unless it has one here.
    void place(std::span<Triangles* const> wanted);
    /// The same, after dropping all that it holds.
    void replace(std::span<Triangles* const> wanted);
    void bind() const;

private:
    std::size_t countMissing(std::span<Triangles* const> wanted) const;
    void startAfresh(std::span<Triangles* const> wanted, std::size_t roomFactor);
    void append(std::span<Triangles* const> wanted);

    GpuObject layout{GpuObject::Kind::VertexArray};
    GpuObject buffer{GpuObject::Kind::Buffer};
    std::vector<WorldVertex> staging;
    std::uint32_t epoch;  ///< Marks the slots that still hold; no two stores share one.
    std::size_t used = 0;
    std::size_t capacity = 0;
};

}  // namespace engine
