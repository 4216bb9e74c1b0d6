#include "engine/Physics/Private/BoundsTree.h"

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
    return tree.insert(toBullet(bounds), &fixture);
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

}  // namespace engine::simulation
