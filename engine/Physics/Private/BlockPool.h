#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::simulation {

/// Things of one type, taken from blocks of their own instead of the general heap, so that those made one after
/// another lie together and nothing else lies among them. What is freed is made again; blocks are kept until the pool
/// goes.
template <class T, std::size_t perBlock = 256>
class BlockPool {
public:
    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    template <class... Arguments>
    T& make(Arguments&&... arguments) {
        return *new (takeSlot()) T(std::forward<Arguments>(arguments)...);
    }

    void free(T& thing) {
        thing.~T();
        freeSlots = new (static_cast<void*>(&thing)) FreeSlot{freeSlots};
    }

private:
    static_assert(std::is_trivially_destructible_v<T>, "a pool that goes does not destroy what is left in it");

    struct FreeSlot {
        FreeSlot* next;
    };
    struct alignas(std::max(alignof(T), alignof(FreeSlot))) Slot {
        std::byte bytes[std::max(sizeof(T), sizeof(FreeSlot))];
    };

    void* takeSlot() {
        if (freeSlots) return std::exchange(freeSlots, freeSlots->next);
        if (blocks.empty() || usedInLastBlock == perBlock) {
            blocks.push_back(std::make_unique_for_overwrite<Slot[]>(perBlock));
            usedInLastBlock = 0;
        }
        return &blocks.back()[usedInLastBlock++];
    }

    std::vector<std::unique_ptr<Slot[]>> blocks;
    std::size_t usedInLastBlock = 0;
    FreeSlot* freeSlots = nullptr;
};

}  // namespace engine::simulation
