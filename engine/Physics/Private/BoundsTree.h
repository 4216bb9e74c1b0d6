#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <emmintrin.h>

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
        const Vec3 high = area.max(), low = area.min();
        // The three axes in the first lanes; the last one holds where the way starts and ends.
        const __m128 pace = _mm_setr_ps(inverse(direction.x), inverse(direction.y), inverse(direction.z), 0);
        const __m128 highs = _mm_setr_ps(high.x, high.y, high.z, 0), lows = _mm_setr_ps(low.x, low.y, low.z, 0);
        const __m128 axes = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
        const auto isOnTheWay = [&](const btDbvtVolume& volume) {
            const __m128 toLow = _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(volume.Mins().m_floats), highs), pace);
            const __m128 toHigh = _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(volume.Maxs().m_floats), lows), pace);
            const __m128 end =
                _mm_shuffle_ps(_mm_set_ss(maxDistance), _mm_set_ss(maxDistance), _MM_SHUFFLE(0, 1, 1, 1));
            const __m128 entries = _mm_and_ps(_mm_min_ps(toLow, toHigh), axes);
            const __m128 exits = _mm_or_ps(_mm_and_ps(_mm_max_ps(toLow, toHigh), axes), end);
            // In the order of max(max(x, y), max(z, start)) and min(min(x, y), min(z, end)); std::max(a, b) is
            // _mm_max_ps(b, a), and std::min likewise, also for NaN.
            const __m128 entryPairs = _mm_max_ps(_mm_shuffle_ps(entries, entries, _MM_SHUFFLE(2, 3, 0, 1)), entries);
            const __m128 exitPairs = _mm_min_ps(_mm_shuffle_ps(exits, exits, _MM_SHUFFLE(2, 3, 0, 1)), exits);
            return _mm_cvtss_f32(_mm_max_ss(_mm_movehl_ps(entryPairs, entryPairs), entryPairs)) <=
                   _mm_cvtss_f32(_mm_min_ss(_mm_movehl_ps(exitPairs, exitPairs), exitPairs));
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

    void count(int layer, int change);

    btDbvt tree;
    int wear = 0;
    std::array<int, Layers::count> fixturesOnLayer{};
    LayerMask occupied;
};

}  // namespace engine::simulation
