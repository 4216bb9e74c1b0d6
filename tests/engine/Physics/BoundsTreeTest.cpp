#include <algorithm>
#include <type_traits>

#include "engine/Physics/Private/Fixture.h"
#include "tests/engine/Physics/Private/PhysicsTest.h"

namespace engine {
namespace {

// Whichever header comes first, a fixture's leaf is a box of the tree, so that every file sees one Fixture.
static_assert(std::is_same_v<decltype(simulation::Fixture::leaf), simulation::BoundsNode*>);

/// Many boxes scattered over a field, moved, removed and added again, so that the trees that queries walk grow, shrink
/// and are rebuilt; the answers are checked against a look at every box.
class BoundsTreeTest : public PhysicsTest {
protected:
    static constexpr int boxCount = 300;

    /// Somewhere on a field of 50 by 10 by 50 metres, by a formula that gives each box a place of its own in each
    /// round. Corners fall on odd hundredths, and the areas below ask about even ones, so that nothing merely touches.
    static Vec3 placeOf(int index, int round) {
        const int mixed = index * 7919 + round * 104729;
        return Vec3(static_cast<float>(mixed % 101), static_cast<float>(mixed / 7 % 19),
                    static_cast<float>(mixed / 3 % 97)) /
                   2 +
               Vec3::one * 0.01f;
    }
    static Vec3 sizeOf(int index) { return Vec3::one * (0.4f + static_cast<float>(index % 7) / 5); }

    void add(int index, int round) {
        boxes[index] = &box(placeOf(index, round), sizeOf(index), fmt::format("Box{}", index));
    }
    static Bounds boundsOf(const BoxCollider& each) { return {each.transform().position(), each.size() / 2}; }

    void expectQueriesFindWhatEveryBoxTells() {
        for (int round = 0; round < 40; ++round) {
            const Bounds area{Vec3(static_cast<float>(round * 13 % 50), static_cast<float>(round % 10),
                                   static_cast<float>(round * 29 % 50)),
                              Vec3(1 + round % 5, 1 + round % 3, 2 + round % 4)};
            List<Ref<Collider>> expected;
            for (const Ref<BoxCollider> each : boxes)
                if (each && boundsOf(*each).intersects(area)) expected.add(each.get());
            std::sort(expected.begin(), expected.end());
            ASSERT_EQ(Physics::overlapBox(area.center, area.extents), expected) << "area " << round;

            // Straight down onto the field, where a box is hit if the ray passes over it.
            const Vec3 origin{area.center.x, 20, area.center.z};
            List<Ref<Collider>> below;
            for (const Ref<BoxCollider> each : boxes) {
                if (!each) continue;
                const Bounds bounds = boundsOf(*each);
                const Vec3 offset = absPerAxis(bounds.center - origin);
                if (offset.x < bounds.extents.x && offset.z < bounds.extents.z) below.add(each.get());
            }
            List<Ref<Collider>> hit;
            for (const RayHit& each : Physics::castRayAll(origin, Vec3::down, 30)) hit.add(each.collider);
            std::sort(below.begin(), below.end());
            std::sort(hit.begin(), hit.end());
            ASSERT_EQ(hit, below) << "ray " << round;
        }
    }

    std::array<Ref<BoxCollider>, boxCount> boxes;
};

TEST_F(BoundsTreeTest, QueriesFindWhatALookAtEveryBoxFindsThroughMovesRemovalsAndRebuilds) {
    for (int index = 0; index < boxCount; ++index) add(index, 0);
    expectQueriesFindWhatEveryBoxTells();

    // Enough moves for every tree to be rebuilt more than once on the way.
    for (int round = 1; round <= 60; ++round) {
        for (int index = round % 3; index < boxCount; index += 3)
            boxes[index]->transform().setPosition(placeOf(index, round));
        Physics::overlapSphere(Vec3::zero, 1);
    }
    expectQueriesFindWhatEveryBoxTells();

    for (int index = 0; index < boxCount; index += 2) destroyNow(boxes[index]->object());
    expectQueriesFindWhatEveryBoxTells();

    for (int index = 0; index < boxCount; index += 2) add(index, 50);
    for (int index = 1; index < boxCount; index += 4) boxes[index]->setEnabled(false);
    for (int index = 1; index < boxCount; index += 4) boxes[index] = nullptr;
    expectQueriesFindWhatEveryBoxTells();
}

}  // namespace
}  // namespace engine
