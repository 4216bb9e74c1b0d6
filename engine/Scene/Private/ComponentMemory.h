#pragma once

#include <cstddef>

/// Memory for components and scene objects, in slabs of one size each. Components of a class are mostly made one
/// after another, so they come to lie side by side, and a pass over them reads memory in order instead of hopping from
/// object to object; the objects of a character made at once lie near its components, away from the general heap.
/// Main thread only, like every object.
namespace engine::ComponentMemory {

void* allocate(std::size_t size);
/// `size` is the one that `allocate` was given.
void release(void* memory, std::size_t size) noexcept;

}  // namespace engine::ComponentMemory
