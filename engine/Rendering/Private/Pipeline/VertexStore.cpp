#include "engine/Rendering/Private/Pipeline/VertexStore.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

/// A lasting store has room for this many times what one picture needs, so that looking round does not refill it.
constexpr std::size_t lastingRoomFactor = 4;

std::uint32_t lastEpoch = 0;

void describeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(WorldVertex),
                          reinterpret_cast<const void*>(offset));
}

GLsizeiptr bytesOf(std::size_t vertexCount) {
    return static_cast<GLsizeiptr>(vertexCount * sizeof(WorldVertex));
}

}  // namespace

VertexStore::VertexStore(const GpuObject& indexBuffer) : epoch(++lastEpoch) {
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.name());
    describeAttribute(0, 3, GL_FLOAT, offsetof(WorldVertex, position));
    describeAttribute(1, 3, GL_FLOAT, offsetof(WorldVertex, normal));
    describeAttribute(2, 2, GL_FLOAT, offsetof(WorldVertex, uv));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(WorldVertex, color));
    describeAttribute(4, 1, GL_FLOAT, offsetof(WorldVertex, glow));
}

void VertexStore::place(std::span<Triangles* const> wanted) {
    if (used + countMissing(wanted) > capacity) startAfresh(wanted, lastingRoomFactor);
    append(wanted);
}

void VertexStore::replace(std::span<Triangles* const> wanted) {
    startAfresh(wanted, 1);
    append(wanted);
}

void VertexStore::bind() const {
    glBindVertexArray(layout.name());
}

std::size_t VertexStore::countMissing(std::span<Triangles* const> wanted) const {
    std::size_t count = 0;
    for (const Triangles* triangles : wanted)
        if (triangles->slot.epoch != epoch) count += triangles->vertices.size();
    return count;
}

void VertexStore::startAfresh(std::span<Triangles* const> wanted, std::size_t roomFactor) {
    epoch = ++lastEpoch;
    used = 0;
    // The buffer is kept while it has room. Given new storage in every frame, a software rasteriser frees and takes
    // blocks of megabytes each time, and the heap grew by their fragments to 600 MB in a few minutes of play.
    const std::size_t needed = countMissing(wanted) * roomFactor;
    if (needed <= capacity && capacity > 0) return;
    capacity = needed;
    glBindBuffer(GL_ARRAY_BUFFER, buffer.name());
    glBufferData(GL_ARRAY_BUFFER, bytesOf(capacity), nullptr, GL_DYNAMIC_DRAW);
}

void VertexStore::append(std::span<Triangles* const> wanted) {
    staging.clear();
    for (Triangles* triangles : wanted) {
        if (triangles->slot.epoch == epoch) continue;
        triangles->slot = {epoch, static_cast<std::uint32_t>(used + staging.size())};
        staging.insert(staging.end(), triangles->vertices.begin(), triangles->vertices.end());
    }
    if (staging.empty()) return;

    glBindBuffer(GL_ARRAY_BUFFER, buffer.name());
    glBufferSubData(GL_ARRAY_BUFFER, bytesOf(used), bytesOf(staging.size()), staging.data());
    used += staging.size();
}

}  // namespace engine
