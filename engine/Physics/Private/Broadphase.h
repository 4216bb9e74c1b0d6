#pragma once

#include <array>

#include "engine/Physics/Private/BlockPool.h"
#include "engine/Physics/Private/BoundsTree.h"
#include "engine/Physics/Private/Pair.h"

namespace engine::simulation {

/// Knows where every fixture is, for queries, triggers and contacts alike, and keeps the pairs that may touch.
/// Fixtures lie in loose bounds and look for new pairs only when they leave them. One that is merely moved looks among
/// dynamic fixtures and triggers alone, which is what makes thousands of animated limbs cheap.
class Broadphase {
public:
    explicit Broadphase(Solver& solver) : solver(solver) {}

    /// Adds the fixture, or follows it after it moved by `movement`.
    void update(Fixture& fixture, Vec3 movement);
    /// Its pairs go without an exit.
    void remove(Fixture& fixture);
    void setRole(Fixture& fixture, Role role);
    void setLayer(Fixture& fixture, int layer);
    /// Whom it may meet has changed: its pairs are judged again, and new ones sought.
    void reconsider(Fixture& fixture);
    /// Its contact points no longer hold.
    void forgetContacts(Fixture& fixture);
    void tidy();

    /// Begins a step: finds new pairs, and the overlaps and contacts of all that moved.
    void updatePairs();
    /// Ends a step.
    void dropExpiredPairs();
    /// Of this step, those with contacts or touching, now or before: the others have nothing to report.
    const std::vector<Pair*>& pairsToReport() const { return reportablePairs; }
    bool hasMoved(const Fixture& fixture) const { return fixture.movedInStep == step; }
    const BoundsTree& tree(Role role) const { return trees[static_cast<int>(role)]; }

    template <class Visit>
    void visitWithin(const Bounds& area, bool withTriggers, Visit visit) const {
        visitWithin(area, withTriggers, LayerMask::all, visit);
    }
    /// Passes by the branches of the trees that hold nothing on `layers`.
    template <class Visit>
    void visitWithin(const Bounds& area, bool withTriggers, LayerMask layers, Visit visit) const {
        const btDbvtVolume volume = toBullet(area);
        for (const BoundsTree& each : searched(withTriggers)) each.visitWithin(volume, layers, visit);
    }
    /// `visit` may shorten `maxDistance`.
    template <class Visit>
    void visitAlong(const Bounds& area, Vec3 direction, const float& maxDistance, bool withTriggers,
                    Visit visit) const {
        visitAlong(area, direction, maxDistance, withTriggers, LayerMask::all, visit);
    }
    /// Passes by the branches of the trees that hold nothing on `layers`.
    template <class Visit>
    void visitAlong(const Bounds& area, Vec3 direction, const float& maxDistance, bool withTriggers, LayerMask layers,
                    Visit visit) const {
        for (const BoundsTree& each : searched(withTriggers))
            each.visitAlong(area, direction, maxDistance, layers, visit);
    }

private:
    std::span<const BoundsTree> searched(bool withTriggers) const {
        return std::span(trees).first(withTriggers ? roleCount : roleCount - 1);
    }
    BoundsTree& treeOf(const Fixture& fixture) { return trees[static_cast<int>(fixture.role)]; }
    /// It left its loose bounds, and may have come near others.
    void seekPairs(Fixture& fixture);
    void findPairsOf(Fixture& fixture);
    /// Expires those of its pairs that may no longer be.
    void judgePairsOf(Fixture& fixture);
    void addPair(Fixture& one, Fixture& another);
    void test(Pair& pair);
    void dissolve(Pair& pair);

    Solver& solver;
    std::array<BoundsTree, roleCount> trees;
    /// In the order they were made, which is the order they are tested in. Every step tests them all, so they come
    /// from blocks of their own.
    std::vector<Pair*> allPairs;
    BlockPool<Pair> pairPool;
    // Found while testing, so that reports and the end of a step need not read every pair again.
    std::vector<Pair*> reportablePairs;
    std::vector<Pair*> leavingPairs;  ///< Dissolved or expired, in the order of `allPairs`.
    std::vector<Ref<Collider>> seekingPairs;
    int step = 0;
};

}  // namespace engine::simulation
