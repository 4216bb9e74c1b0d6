/*
 * Follows fixtures in one tree for each role and keeps the pairs whose loose bounds overlap.
 * Changes to a fixture only queue it; `updatePairs` then finds partners for the queued and tests
 * the pairs, new ones included, and `dropExpiredPairs` clears away what ended. A pair is known to
 * `allPairs` and to the lists of both its fixtures. `dissolve` takes it out of those lists at
 * once, but its memory stays until `dropExpiredPairs`, so that the pointers gathered for reports
 * hold in between.
 */
#include "engine/Physics/Private/Broadphase.h"

#include "engine/Physics/Private/Body.h"
#include "engine/Physics/Private/ContactPoints.h"
#include "engine/Physics/Private/Simulation.h"

namespace engine::simulation {
namespace {

/// Metres that a fixture of each role may move before it leaves its loose bounds.
constexpr float slack[roleCount] = {0.01f, 0.3f, 0.06f, 0.15f};
/// Loose bounds also reach ahead by this many of the last move, up to a limit that spares teleports.
constexpr float movesAhead = 3;
constexpr float farthestAhead = 1;

bool seeksEverybody(Role role) {
    return role == Role::Dynamic || role == Role::Trigger;
}

bool mayPair(const Fixture& one, const Fixture& another) {
    return (seeksEverybody(one.role) || seeksEverybody(another.role)) && one.mayMeet(another);
}

bool arePaired(const Fixture& one, const Fixture& another) {
    // Searches the shorter list, since one of the two may have far more pairs than the other.
    if (another.pairs.size() < one.pairs.size()) return arePaired(another, one);
    return std::ranges::any_of(one.pairs, [&](const Pair* pair) { return &pair->other(one) == &another; });
}

/// Who goes first in a pair: a trigger, else a dynamic fixture, and of two such a round one.
auto precedence(const Fixture& fixture) {
    // The greater tuple goes first. The serial settles ties, so the order does not depend on which
    // of the two found the other.
    return std::tuple(fixture.role, fixture.shape.kind == Shape::Kind::Round, fixture.serial);
}

bool isAwake(const Fixture& fixture) {
    return fixture.isDynamic() && fixture.body->isAwake();
}

}  // namespace

void Broadphase::update(Fixture& fixture, Vec3 movement) {
    fixture.movedInStep = step;
    // Half the margin on each side lets two such boxes meet once their fixtures are
    // `contactMargin` apart.
    const Bounds needed = grown(fixture.bounds, contactMargin / 2);
    if (fixture.leaf && fixture.leaf->volume.Contain(toBullet(needed))) return;

    Bounds loose = grown(needed, slack[static_cast<int>(fixture.role)]);
    if (fixture.leaf) {
        // A move of 0.1 reaches 0.3 ahead, and one of 0.5 reaches 1 instead of 1.5. The shifted
        // box is added to the unshifted one, so nothing behind is given up.
        loose.include(Bounds{loose.center + (movement * movesAhead).clampedLength(farthestAhead), loose.extents});
        treeOf(fixture).move(fixture.leaf, loose);
        seekPairs(fixture);
    } else {
        fixture.leaf = treeOf(fixture).insert(fixture, loose);
        reconsider(fixture);  // It may have kept pairs from another role.
    }
}

void Broadphase::remove(Fixture& fixture) {
    while (!fixture.pairs.empty()) dissolve(*fixture.pairs.back());
    if (fixture.leaf) treeOf(fixture).remove(std::exchange(fixture.leaf, nullptr));
}

void Broadphase::setRole(Fixture& fixture, Role role) {
    if (role == fixture.role) return;

    // Pairs survive only a change between the other roles; the next `update` then inserts the
    // fixture anew and has them judged again.
    if (role == Role::Trigger || fixture.role == Role::Trigger) remove(fixture);
    // Must precede the new role, because `treeOf` picks the tree by it.
    if (fixture.leaf) treeOf(fixture).remove(std::exchange(fixture.leaf, nullptr));
    fixture.role = role;
}

void Broadphase::setLayer(Fixture& fixture, int layer) {
    if (fixture.leaf) treeOf(fixture).changeLayer(fixture.leaf, layer);
    fixture.layer = layer;
    reconsider(fixture);
}

void Broadphase::reconsider(Fixture& fixture) {
    fixture.pairsAreStale = true;
    seekPairs(fixture);
}

void Broadphase::seekPairs(Fixture& fixture) {
    // The flag keeps a fixture from being queued twice.
    if (!std::exchange(fixture.queuedForPairing, true)) seekingPairs.emplace_back(fixture.collider);
}

void Broadphase::forgetContacts(Fixture& fixture) {
    for (Pair* pair : fixture.pairs) {
        if (pair->manifold) pair->wakeBodies();
        pair->dropContacts(solver);
        pair->needsTest = true;
    }
}

void Broadphase::tidy() {
    for (BoundsTree& each : trees) each.tidy();
}

void Broadphase::updatePairs() {
    for (const Ref<Collider> collider : seekingPairs) {
        if (!collider) continue;
        Fixture& fixture = Fixture::of(*collider);
        fixture.queuedForPairing = false;
        if (fixture.leaf) findPairsOf(fixture);
    }
    seekingPairs.clear();

    reportablePairs.clear();
    for (Pair* pair : allPairs) {
        if (pair->exists())
            test(*pair);
        else
            leavingPairs.push_back(pair);
    }
    // From here on, a move marks the fixture for the next call's tests.
    ++step;
}

void Broadphase::findPairsOf(Fixture& fixture) {
    // Comes before the return below, so that a fixture which now meets only rays still has its old
    // pairs judged.
    if (std::exchange(fixture.pairsAreStale, false)) judgePairsOf(fixture);
    if (fixture.meetsOnlyRays) return;  // It meets nobody.

    static std::vector<Fixture*> found;
    found.clear();
    const LayerMask meeting = Simulation::get().layerMatrix[fixture.layer];  // As `mayMeet` reads it.
    for (const Role role : {Role::Static, Role::Moving, Role::Dynamic, Role::Trigger}) {
        // One of the two must be a seeker: static and moving fixtures look through two trees,
        // dynamic ones and triggers through all four.
        if (!seeksEverybody(role) && !seeksEverybody(fixture.role)) continue;
        tree(role).visitWithin(fixture.leaf->volume, meeting, [&](Fixture& other) {
            if (fixture.mayMeet(other) && !arePaired(fixture, other)) found.push_back(&other);
        });
    }
    // The trees answer in no useful order, and the order in which pairs are made is the order in
    // which they are tested.
    std::ranges::sort(found, {}, &Fixture::serial);
    for (Fixture* other : found) addPair(fixture, *other);
}

void Broadphase::judgePairsOf(Fixture& fixture) {
    for (Pair* pair : fixture.pairs) {
        Fixture& other = pair->other(fixture);
        pair->expired = !mayPair(fixture, other);
        if (fixture.body && fixture.body == other.body) pair->wasTouching = false;  // Joining a body is no exit.
    }
}

void Broadphase::addPair(Fixture& one, Fixture& another) {
    if (precedence(one) < precedence(another)) return addPair(another, one);

    Pair& pair = *allPairs.emplace_back(&pairPool.make(one, another));
    for (Fixture* fixture : {&one, &another}) {
        pair.placeIn(*fixture) = static_cast<int>(fixture->pairs.size());
        fixture->pairs.push_back(&pair);
    }
}

void Broadphase::test(Pair& pair) {
    const bool changed = pair.needsTest || hasMoved(*pair.first) || hasMoved(*pair.second);
    // Loose bounds decide here, so a pair may outlast its contacts and need not be made again when
    // the two touch once more.
    if (changed && !Intersect(pair.first->leaf->volume, pair.second->leaf->volume)) pair.expired = true;

    if (pair.expired) {
        if (pair.manifold) pair.wakeBodies();
        pair.dropContacts(solver);
        pair.touching = false;
    } else if (pair.isTrigger) {
        if (changed) pair.testOverlap();
    } else if (changed || isAwake(*pair.first) || isAwake(*pair.second)) {
        if (!pair.first->isDynamic()) {  // It was when the pair was made.
            std::swap(pair.first, pair.second);
            // Each place is an index into its own fixture's list, so it has to move along with the
            // fixture.
            std::swap(pair.places[0], pair.places[1]);
        }
        pair.updateContacts(solver, step);
    }
    pair.needsTest = false;
    if (pair.expired) leavingPairs.push_back(&pair);
    // `wasTouching` also lets in an expired pair that has just stopped touching.
    if (pair.manifold || pair.touching || pair.wasTouching) reportablePairs.push_back(&pair);
}

void Broadphase::dropExpiredPairs() {
    for (Pair* pair : leavingPairs)
        if (pair->exists()) dissolve(*pair);
    // The leaving are in the order of all pairs, so they are picked out by their addresses alone.
    std::size_t next = 0;
    // With pairs A B C D of which B and D leave, `next` becomes 1 at B, stays so at C and becomes
    // 2 at D. A pair listed out of order would stop the matching there.
    std::erase_if(allPairs, [&](Pair* pair) {
        if (next == leavingPairs.size() || pair != leavingPairs[next]) return false;
        ++next;
        pairPool.free(*pair);
        return true;
    });
    leavingPairs.clear();
    // It may still point to pairs that were just freed.
    reportablePairs.clear();
}

void Broadphase::dissolve(Pair& pair) {
    if (pair.manifold) pair.wakeBodies();
    pair.dropContacts(solver);
    for (Fixture* fixture : {pair.first, pair.second}) {
        // The last pair fills the gap, which spares shifting the rest: taking P out of P Q R
        // leaves R Q, with R's place now 0. If the pair is itself the last, it is merely popped.
        Pair* last = fixture->pairs.back();
        const int place = pair.placeIn(*fixture);
        last->placeIn(*fixture) = place;
        fixture->pairs[place] = last;
        fixture->pairs.pop_back();
    }
    pair.first = pair.second = nullptr;
}

}  // namespace engine::simulation
