/*
 * Keeps boxes in a binary tree where each branch holds the union of its two children's boxes and
 * layers, so that a walk can pass by whole branches. Inserting or removing links a single leaf and
 * then mends the boxes above it, climbing only as far as something changes; a move does one after
 * the other. Insertions and moves add to `wear`, which `tidy` weighs against the number of leaves
 * before it builds all branches anew. Leaves keep their addresses through this, so the pointer
 * that `insert` answers holds until `remove`.
 */
#include "engine/Physics/Private/BoundsTree.h"

#include <algorithm>
#include <vector>

#include "engine/Physics/Private/Fixture.h"

namespace engine::simulation {
namespace {

// The tree is rebuilt after as many insertions as half its leaves, or after sixteen moves of each.
constexpr int wearOfMove = 1;
constexpr int wearOfInsertion = 32;
// With 100 leaves the limit is 1600: 50 insertions just reach it, and the 51st passes it.
constexpr int wearForEachLeaf = 16;
constexpr int fewestLeavesWorthRebuilding = 16;

btDbvtVolume merged(const btDbvtVolume& one, const btDbvtVolume& another) {
    btDbvtVolume both;
    Merge(one, another, both);
    return both;
}

void refit(BoundsNode& node) {
    node.volume = merged(node.children[0]->volume, node.children[1]->volume);
    node.layers = node.children[0]->layers | node.children[1]->layers;
}

// Layers count as well as the box: a branch that is large enough must still learn of a layer that
// is new below it, or walks for that layer would pass it by.
bool covers(const BoundsNode& node, const BoundsNode& part) {
    return node.volume.Contain(part.volume) && (node.layers & part.layers) == part.layers;
}

int placeIn(const BoundsNode& parent, const BoundsNode& child) {
    return parent.children[1] == &child ? 1 : 0;
}

/// Twice the distance between the centres, along the axes.
float apartness(const btDbvtVolume& one, const btDbvtVolume& another) {
    const btVector3 offset = (one.Mins() + one.Maxs()) - (another.Mins() + another.Maxs());
    return std::abs(offset.x()) + std::abs(offset.y()) + std::abs(offset.z());
}

btVector3 doubledCenter(const BoundsNode& node) {
    return node.volume.Mins() + node.volume.Maxs();
}

}  // namespace

BoundsNode* BoundsTree::insert(Fixture& fixture, const Bounds& bounds) {
    wear += wearOfInsertion;
    BoundsNode& leaf = nodes.make();
    leaf.volume = toBullet(bounds);
    leaf.layers = LayerMask::of(fixture.layer);
    leaf.holdsFixture = true;
    leaf.fixture = &fixture;
    insertLeaf(leaf);
    ++leafCount;
    return &leaf;
}

void BoundsTree::remove(BoundsNode* leaf) {
    removeLeaf(*leaf);
    nodes.free(*leaf);
    --leafCount;
}

void BoundsTree::changeLayer(BoundsNode* leaf, int layer) {
    leaf->layers = LayerMask::of(layer);
    // A mask depends only on the two below it, so the first one that stays as it was ends the
    // climb.
    for (BoundsNode* above = leaf->parent; above; above = above->parent) {
        const LayerMask before = above->layers;
        refit(*above);
        if (above->layers == before) break;
    }
}

void BoundsTree::move(BoundsNode* leaf, const Bounds& bounds) {
    wear += wearOfMove;
    removeLeaf(*leaf);
    // Set before `insertLeaf`, which steers by this box and merges it into those above.
    leaf->volume = toBullet(bounds);
    insertLeaf(*leaf);
}

void BoundsTree::tidy() {
    if (wear <= leafCount * wearForEachLeaf) return;
    wear = 0;
    // This also ensures that `root` is there and that `build` gets at least one leaf, without
    // which it would not end.
    if (leafCount < fewestLeavesWorthRebuilding) return;

    std::vector<BoundsNode*> leaves;
    leaves.reserve(leafCount);
    std::vector<BoundsNode*> waiting{root};
    while (!waiting.empty()) {
        BoundsNode* node = waiting.back();
        waiting.pop_back();
        if (node->isLeaf()) {
            leaves.push_back(node);
            continue;
        }
        waiting.push_back(node->children[1]);
        waiting.push_back(node->children[0]);
        // Only branches go back to the pool, once their children have been read. `build` makes as
        // many again: one fewer than there are leaves.
        nodes.free(*node);
    }
    root = &build(leaves);
    // `build` sets the parent of each child, but leaves that of its topmost node to the caller.
    root->parent = nullptr;
}

BoundsNode& BoundsTree::build(std::span<BoundsNode*> leaves) {
    if (leaves.size() == 1) return *leaves.front();

    btDbvtVolume spread = btDbvtVolume::FromMM(doubledCenter(*leaves.front()), doubledCenter(*leaves.front()));
    for (const BoundsNode* leaf : leaves) {
        const btVector3 center = doubledCenter(*leaf);
        spread = merged(spread, btDbvtVolume::FromMM(center, center));
    }
    const btVector3 size = spread.Maxs() - spread.Mins();
    const int axis = size.x() >= size.y() && size.x() >= size.z() ? 0 : size.y() >= size.z() ? 1 : 2;
    const auto middle = leaves.begin() + static_cast<std::ptrdiff_t>(leaves.size() / 2);
    // Only the split matters, not the order within the halves. It goes by count, so even leaves
    // with the same centre are parted: 5 become 2 and 3, and 1000 lie at most 10 branches deep.
    std::nth_element(leaves.begin(), middle, leaves.end(), [&](const BoundsNode* one, const BoundsNode* another) {
        return doubledCenter(*one)[axis] < doubledCenter(*another)[axis];
    });

    BoundsNode& node = nodes.make();
    node.children[0] = &build(leaves.first(leaves.size() / 2));
    node.children[1] = &build(leaves.subspan(leaves.size() / 2));
    for (BoundsNode* child : node.children) child->parent = &node;
    refit(node);
    return node;
}

/// Goes down towards the nearer child until it meets a leaf, and pairs the new one with that.
void BoundsTree::insertLeaf(BoundsNode& leaf) {
    if (!root) {
        root = &leaf;
        leaf.parent = nullptr;
        return;
    }

    BoundsNode* sibling = root;
    while (!sibling->isLeaf()) {
        const bool second = apartness(leaf.volume, sibling->children[0]->volume) >=
                            apartness(leaf.volume, sibling->children[1]->volume);
        sibling = sibling->children[second ? 1 : 0];
    }

    BoundsNode* above = sibling->parent;
    BoundsNode& branch = nodes.make();
    branch.parent = above;
    branch.children[0] = sibling;
    branch.children[1] = &leaf;
    refit(branch);
    sibling->parent = leaf.parent = &branch;
    if (!above) {
        root = &branch;
        return;
    }

    // Comes before the climb, because `refit` reads the children of `above`.
    above->children[placeIn(*above, *sibling)] = &branch;
    for (const BoundsNode* grown = &branch; above && !covers(*above, *grown); above = above->parent) {
        refit(*above);
        grown = above;
    }
}

/// Its sibling takes the place of their parent, and the boxes above shrink to fit.
void BoundsTree::removeLeaf(BoundsNode& leaf) {
    if (&leaf == root) {
        root = nullptr;
        return;
    }

    BoundsNode& parent = *leaf.parent;
    BoundsNode* above = parent.parent;
    BoundsNode& sibling = *parent.children[1 - placeIn(parent, leaf)];
    sibling.parent = above;
    if (above)
        above->children[placeIn(*above, parent)] = &sibling;
    else
        root = &sibling;
    nodes.free(parent);

    // What lies higher is made from this box and its layers, so once both come out unchanged
    // nothing above can change either.
    for (; above; above = above->parent) {
        const btDbvtVolume before = above->volume;
        const LayerMask layersBefore = above->layers;
        refit(*above);
        if (!NotEqual(before, above->volume) && above->layers == layersBefore) break;
    }
}

}  // namespace engine::simulation
