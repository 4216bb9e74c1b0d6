#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// Bytes in a line of the processor's cache.
inline constexpr std::size_t cacheLineBytes = 64;

/// An allocator whose blocks start on a line of the cache. For the few small items of an object that a pass over
/// thousands of objects reads each frame: three of 40 bytes then take two lines, where from anywhere they mostly
/// take three.
template <class T>
struct LineAligned {
    using value_type = T;

    LineAligned() = default;
    template <class U>
    LineAligned(const LineAligned<U>&) {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(::operator new (count * sizeof(T), std::align_val_t{cacheLineBytes}));
    }
    void deallocate(T* items, std::size_t count) noexcept {
        ::operator delete (items, count * sizeof(T), std::align_val_t{cacheLineBytes});
    }

    template <class U>
    bool operator==(const LineAligned<U>&) const {
        return true;
    }
};

}  // namespace engine
