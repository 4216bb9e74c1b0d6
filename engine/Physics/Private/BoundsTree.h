#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <cstring>

#include "engine/Physics/Private/BulletMaths.h"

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
    void remove(btDbvtNode* leaf) { tree.remove(leaf); }
    /// Rebuilds the tree once enough changes may have left it lopsided.
    void tidy();

    /// Pair finding and overlap queries walk the tree thousands of times a step, so this walk keeps its own list of
    /// branches still to see instead of calling itself for each node.
    template <class Visit>
    void visitWithin(const btDbvtVolume& area, Visit&& visit) const {
        constexpr int longestList = 64;
        const btDbvtNode* waiting[longestList];
        int waitingCount = 0;
        const Lanes areaLow = lanesOf(area.Mins()), areaHigh = lanesOf(area.Maxs());
        const auto overlaps = [&](const btDbvtVolume& volume) {
            const LaneMask sides = (lanesOf(volume.Mins()) <= areaHigh) & (areaLow <= lanesOf(volume.Maxs()));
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
        const Vec3 pace{inverse(direction.x), inverse(direction.y), inverse(direction.z)};
        const Vec3 high = area.max(), low = area.min();
        const auto isOnTheWay = [&](const btDbvtVolume& volume) {
            const Vec3 toLow = (fromBullet(volume.Mins()) - high) * pace,
                       toHigh = (fromBullet(volume.Maxs()) - low) * pace;
            const Vec3 entries = minPerAxis(toLow, toHigh), exits = maxPerAxis(toLow, toHigh);
            return std::max(std::max(entries.x, entries.y), std::max(entries.z, 0.0f)) <=
                   std::min(std::min(exits.x, exits.y), std::min(exits.z, maxDistance));
        };
        descend(*tree.m_root, isOnTheWay, visit);
    }

private:
    /// Bullet's vectors in four lanes, for the comparisons of `Intersect` on all three axes at once. The fourth lane
    /// means nothing.
    using Lanes = float __attribute__((vector_size(16)));
    using LaneMask = int __attribute__((vector_size(16)));

    static Lanes lanesOf(const btVector3& vector) {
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

    btDbvt tree;
    int wear = 0;
};

}  // namespace engine::simulation
