#include "engine/Physics/Private/BoundsTree.h"

#include "engine/Physics/Private/Fixture.h"

namespace engine::simulation {
namespace {

// The tree is rebuilt after as many insertions as half its leaves, or after sixteen moves of each.
constexpr int wearOfMove = 1;
constexpr int wearOfInsertion = 32;
constexpr int wearForEachLeaf = 16;
constexpr int fewestLeavesWorthRebuilding = 16;
constexpr int leavesJoinedBottomUp = 4;

}  // namespace

btDbvtNode* BoundsTree::insert(Fixture& fixture, const Bounds& bounds) {
    wear += wearOfInsertion;
    count(fixture.layer, 1);
    return tree.insert(toBullet(bounds), &fixture);
}

void BoundsTree::remove(btDbvtNode* leaf) {
    count(static_cast<const Fixture*>(leaf->data)->layer, -1);
    tree.remove(leaf);
}

void BoundsTree::changeLayer(int from, int to) {
    count(from, -1);
    count(to, 1);
}

void BoundsTree::move(btDbvtNode* leaf, const Bounds& bounds) {
    wear += wearOfMove;
    btDbvtVolume volume = toBullet(bounds);
    tree.update(leaf, volume);
}

void BoundsTree::tidy() {
    if (wear <= tree.m_leaves * wearForEachLeaf) return;
    if (tree.m_leaves >= fewestLeavesWorthRebuilding) tree.optimizeTopDown(leavesJoinedBottomUp);
    wear = 0;
}

void BoundsTree::count(int layer, int change) {
    const LayerMask own = LayerMask::of(layer);
    int& fixtures = fixturesOnLayer[layer & (Layers::count - 1)];  // As LayerMask::of folds it.
    fixtures += change;
    occupied = fixtures > 0 ? occupied | own : occupied & ~own;
}

}  // namespace engine::simulation
