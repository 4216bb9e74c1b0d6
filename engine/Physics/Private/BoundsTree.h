#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <cstring>
#include <span>

#include "engine/Physics/Private/BlockPool.h"
#include "engine/Physics/Private/BulletMaths.h"
#include "engine/Scene/Layers.h"

namespace engine::simulation {

struct Fixture;

inline btDbvtVolume toBullet(const Bounds& bounds) {
    return btDbvtVolume::FromCE(toBullet(bounds.center), toBullet(bounds.extents));
}

/// A box of a BoundsTree: a fixture's loose bounds, or those of two smaller boxes. It fills one line of the cache, so
/// that a walk down the tree reads one line for each box that it looks at, and learns there whether anything below is
/// on a layer that it wants.
struct alignas(64) BoundsNode {
    bool isLeaf() const { return holdsFixture; }

    btDbvtVolume volume;
    BoundsNode* parent = nullptr;
    LayerMask layers;  ///< Those of the fixtures below.
    bool holdsFixture = false;
    union {
        BoundsNode* children[2] = {};  ///< Of a branch.
        Fixture* fixture;  ///< Of a leaf.
    };
};

/// Finds fixtures by their bounds. The order of its answers means nothing: callers sort them.
class BoundsTree {
public:
    BoundsTree() = default;
    BoundsTree(const BoundsTree&) = delete;
    BoundsTree& operator=(const BoundsTree&) = delete;

    BoundsNode* insert(Fixture& fixture, const Bounds& bounds);
    void move(BoundsNode* leaf, const Bounds& bounds);
    void remove(BoundsNode* leaf);
    /// Its fixture has gone over to another layer.
    void changeLayer(BoundsNode* leaf, int layer);
    /// Rebuilds the tree once enough changes may have left it lopsided.
    void tidy();

    template <class Visit>
    void visitWithin(const btDbvtVolume& area, Visit&& visit) const {
        visitWithin(area, LayerMask::all, visit);
    }
    /// Pair finding and overlap queries walk the tree thousands of times a step, so this walk keeps its own list of
    /// branches still to see instead of calling itself for each node. It passes by branches with nothing on `layers`.
    template <class Visit>
    void visitWithin(const btDbvtVolume& area, LayerMask layers, Visit&& visit) const {
        constexpr int longestList = 64;
        const BoundsNode* waiting[longestList];
        int waitingCount = 0;
        const Lanes areaLow = load(area.Mins()), areaHigh = load(area.Maxs());
        const auto matters = [&](const BoundsNode& node) {
            const Bits sides = (load(node.volume.Mins()) <= areaHigh) & (areaLow <= load(node.volume.Maxs()));
            return (node.layers & layers) != LayerMask::none && (sides[0] & sides[1] & sides[2]) != 0;
        };
        for (const BoundsNode* node = root; node;) {
            if (matters(*node)) {
                if (node->isLeaf()) {
                    visit(*node->fixture);
                } else if (waitingCount < longestList) {
                    waiting[waitingCount++] = node->children[1];
                    node = node->children[0];
                    continue;
                } else {
                    descend(*node, matters, visit);
                }
            }
            node = waitingCount > 0 ? waiting[--waitingCount] : nullptr;
        }
    }

    template <class Visit>
    void visitAlong(const Bounds& area, Vec3 direction, const float& maxDistance, Visit&& visit) const {
        visitAlong(area, direction, maxDistance, LayerMask::all, visit);
    }
    /// Visits what on `layers` that `area` may touch on its way. `visit` may shorten `maxDistance`.
    template <class Visit>
    void visitAlong(const Bounds& area, Vec3 direction, const float& maxDistance, LayerMask layers,
                    Visit&& visit) const {
        if (!root) return;

        const auto inverse = [](float value) { return std::abs(value) > 1e-20f ? 1 / value : 1e20f; };
        const Vec3 high = area.max(), low = area.min();
        // The three axes in the first lanes; the last one holds where the way starts and ends.
        const Lanes pace{inverse(direction.x), inverse(direction.y), inverse(direction.z), 0};
        const Lanes highs{high.x, high.y, high.z, 0}, lows{low.x, low.y, low.z, 0};
        const Bits axes{-1, -1, -1, 0};
        const auto isOnTheWay = [&](const BoundsNode& node) {
            if ((node.layers & layers) == LayerMask::none) return false;
            const btDbvtVolume& volume = node.volume;
            const Lanes toLow = (load(volume.Mins()) - highs) * pace, toHigh = (load(volume.Maxs()) - lows) * pace;
            const Lanes entries = Lanes(Bits(toLow < toHigh ? toLow : toHigh) & axes);
            const Lanes exits =
                Lanes((Bits(toLow > toHigh ? toLow : toHigh) & axes) | Bits(Lanes{0, 0, 0, maxDistance}));
            // As std::max(std::max(x, y), std::max(z, start)) <= std::min(std::min(x, y), std::min(z, end)).
            const Lanes otherEntries = __builtin_shufflevector(entries, entries, 1, 0, 3, 2);
            const Lanes otherExits = __builtin_shufflevector(exits, exits, 1, 0, 3, 2);
            const Lanes entryPairs = entries < otherEntries ? otherEntries : entries;
            const Lanes exitPairs = otherExits < exits ? otherExits : exits;
            return std::max(entryPairs[0], entryPairs[2]) <= std::min(exitPairs[0], exitPairs[2]);
        };
        descend(*root, isOnTheWay, visit);
    }

private:
    /// Bullet's vectors in four lanes, for testing boxes on all three axes at once. The fourth lane means nothing.
    using Lanes = float __attribute__((vector_size(16)));
    using Bits = int __attribute__((vector_size(16)));

    static Lanes load(const btVector3& vector) {
        Lanes lanes;
        std::memcpy(&lanes, vector.m_floats, sizeof lanes);
        return lanes;
    }

    template <class Test, class Visit>
    static void descend(const BoundsNode& top, const Test& matters, Visit& visit) {
        for (const BoundsNode* node = &top; matters(*node); node = node->children[1]) {
            if (node->isLeaf()) return visit(*node->fixture);
            descend(*node->children[0], matters, visit);
        }
    }

    void insertLeaf(BoundsNode& leaf);
    void removeLeaf(BoundsNode& leaf);
    /// Builds a balanced tree over `leaves` and answers its top.
    BoundsNode& build(std::span<BoundsNode*> leaves);
    BoundsNode* root = nullptr;
    int leafCount = 0;
    /// So that the boxes made together, as those of a character's limbs, lie together.
    BlockPool<BoundsNode> nodes;
    int wear = 0;
};

}  // namespace engine::simulation
