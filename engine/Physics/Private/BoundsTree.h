#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <array>
#include <cstring>

#include "engine/Physics/Private/BulletMaths.h"
#include "engine/Scene/Layers.h"

namespace engine::simulation {

struct Fixture;

inline btDbvtVolume toBullet(const Bounds& bounds) {
    return btDbvtVolume::FromCE(toBullet(bounds.center), toBullet(bounds.extents));
}

/// Finds fixtures by their bounds. The order of its answers means nothing: callers sort them.
class BoundsTree {
public:
    btDbvtNode* insert(Fixture& fixture, const Bounds& bounds);
    void move(btDbvtNode* leaf, const Bounds& bounds);
    void remove(btDbvtNode* leaf);
    /// One of its fixtures has gone over to another layer.
    void changeLayer(int from, int to);
    /// The layers of its fixtures, for a query to pass by a tree that holds nothing it wants.
    LayerMask layers() const { return occupied; }
    /// Rebuilds the tree once enough changes may have left it lopsided.
    void tidy();

    /// Pair finding and overlap queries walk the tree thousands of times a step, so this walk keeps its own list of
    /// branches still to see instead of calling itself for each node.
    template <class Visit>
    void visitWithin(const btDbvtVolume& area, Visit&& visit) const {
        constexpr int longestList = 64;
        const btDbvtNode* waiting[longestList];
        int waitingCount = 0;
        const Lanes areaLow = load(area.Mins()), areaHigh = load(area.Maxs());
        const auto overlaps = [&](const btDbvtVolume& volume) {
            const Bits sides = (load(volume.Mins()) <= areaHigh) & (areaLow <= load(volume.Maxs()));
            return (sides[0] & sides[1] & sides[2]) != 0;
        };
        for (const btDbvtNode* node = tree.m_root; node;) {
            if (overlaps(node->volume)) {
                if (node->isleaf()) {
                    visit(*static_cast<Fixture*>(node->data));
                } else if (waitingCount < longestList) {
                    waiting[waitingCount++] = node->childs[1];
                    node = node->childs[0];
                    continue;
                } else {
                    descend(
                        *node, [&](const btDbvtVolume& volume) { return Intersect(volume, area); }, visit);
                }
            }
            node = waitingCount > 0 ? waiting[--waitingCount] : nullptr;
        }
    }

    /// Visits what `area` may touch on its way. `visit` may shorten `maxDistance`.
    template <class Visit>
    void visitAlong(const Bounds& area, Vec3 direction, const float& maxDistance, Visit&& visit) const {
        if (!tree.m_root) return;

        const auto inverse = [](float value) { return std::abs(value) > 1e-20f ? 1 / value : 1e20f; };
        const Vec3 high = area.max(), low = area.min();
        // The three axes in the first lanes; the last one holds where the way starts and ends.
        const Lanes pace{inverse(direction.x), inverse(direction.y), inverse(direction.z), 0};
        const Lanes highs{high.x, high.y, high.z, 0}, lows{low.x, low.y, low.z, 0};
        const Bits axes{-1, -1, -1, 0};
        const auto isOnTheWay = [&](const btDbvtVolume& volume) {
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
        descend(*tree.m_root, isOnTheWay, visit);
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
    static void descend(const btDbvtNode& root, const Test& matters, Visit& visit) {
        for (const btDbvtNode* node = &root; matters(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(*static_cast<Fixture*>(node->data));
            descend(*node->childs[0], matters, visit);
        }
    }

    void count(int layer, int change);

    btDbvt tree;
    int wear = 0;
    std::array<int, Layers::count> fixturesOnLayer{};
    LayerMask occupied;
};

}  // namespace engine::simulation
