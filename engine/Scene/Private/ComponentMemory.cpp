#include "engine/Scene/Private/ComponentMemory.h"

#include <array>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine::ComponentMemory {
namespace {

// The address sanitizer has to see every allocation to find a use after freeing. GCC and Clang tell of it apart.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRACKWATER_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(BRACKWATER_ADDRESS_SANITIZER)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif

constexpr std::size_t granule = 16;
constexpr std::size_t largestPooled = 2048;  ///< Bytes; larger components come from the general heap.
constexpr std::size_t slabBytes = std::size_t{64} << 10;
constexpr std::size_t cacheLine = 64;

/// Starts on a line of the cache, so that in a class whose slots are whole lines each slot keeps its fields in the
/// lines that its layout intends.
struct alignas(cacheLine) Slab {
    std::byte bytes[slabBytes];
};

struct FreeSlot {
    FreeSlot* next;
};

class SizeClass {
public:
    void* take(std::size_t slotSize) {
        if (!freeSlots) addSlab(slotSize);
        return std::exchange(freeSlots, freeSlots->next);
    }

    void give(void* memory) { freeSlots = new (memory) FreeSlot{freeSlots}; }

private:
    /// Threads the new slab's slots so that they are taken in the order of their addresses.
    void addSlab(std::size_t slotSize) {
        std::byte* slab = slabs.emplace_back(std::make_unique_for_overwrite<Slab>())->bytes;
        for (std::size_t offset = (slabBytes / slotSize) * slotSize; offset > 0; offset -= slotSize)
            give(slab + offset - slotSize);
    }

    FreeSlot* freeSlots = nullptr;
    std::vector<std::unique_ptr<Slab>> slabs;  ///< Never handed back: what was freed is made again.
};

std::size_t classOf(std::size_t size) {
    return (size + granule - 1) / granule;
}

SizeClass& sizeClass(std::size_t index) {
    // Made on first use and never destroyed, since static components may be freed after the end of main.
    static auto* const classes = new std::array<SizeClass, largestPooled / granule + 1>;
    return (*classes)[index];
}

}  // namespace

void* allocate(std::size_t size) {
    if (!pooled || size > largestPooled) return ::operator new(size);
    const std::size_t index = classOf(size);
    return sizeClass(index).take(index * granule);
}

void release(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (!pooled || size > largestPooled) return ::operator delete(memory);
    sizeClass(classOf(size)).give(memory);
}

}  // namespace engine::ComponentMemory
