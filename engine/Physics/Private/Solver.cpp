#include "engine/Physics/Private/Solver.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "engine/Physics/ContactRule.h"
#include "engine/Physics/Private/Body.h"
#include "engine/Physics/Private/Link.h"

namespace engine::simulation {
namespace {

constexpr float secondsUntilSleep = 0.8f;
constexpr float linkWarmStart = 0.85f;

/// Four floats that are added and multiplied lane by lane, in one instruction where the processor has one.
using Lanes = float __attribute__((vector_size(16)));

/// Every body's angular factor, as Bullet's vectors hold it. A body that may not turn about an axis has no inertia
/// about it instead, and no body here is ever given an angular factor or gyroscopic forces: reading either from each
/// body in every step would bring two of its lines into the cache for nothing.
constexpr Lanes freeTurning{1, 1, 1, 0};

Lanes load(const btVector3& vector) {
    Lanes lanes;
    std::memcpy(&lanes, vector.m_floats, sizeof lanes);
    return lanes;
}

Lanes load(Vec3 vector) {
    return Lanes{vector.x, vector.y, vector.z, 0};
}

/// Writes all four lanes at once, so that the next row reads them straight from this write: Bullet's vectors look at
/// three alone, and the fourth of every one that the solver works with is 0.
void store(btVector3& vector, Lanes value) {
    std::memcpy(vector.m_floats, &value, sizeof value);
}

/// The sums x + y + z of four vectors of products, in that order, as Bullet's and our dot products add them.
Lanes sumsOfThree(Lanes first, Lanes second, Lanes third, Lanes fourth) {
    const Lanes lowerHalves = __builtin_shufflevector(first, second, 0, 4, 1, 5);
    const Lanes otherLowerHalves = __builtin_shufflevector(third, fourth, 0, 4, 1, 5);
    const Lanes upperHalves = __builtin_shufflevector(first, second, 2, 6, 3, 7);
    const Lanes otherUpperHalves = __builtin_shufflevector(third, fourth, 2, 6, 3, 7);
    const Lanes xs = __builtin_shufflevector(lowerHalves, otherLowerHalves, 0, 1, 4, 5);
    const Lanes ys = __builtin_shufflevector(lowerHalves, otherLowerHalves, 2, 3, 6, 7);
    const Lanes zs = __builtin_shufflevector(upperHalves, otherUpperHalves, 0, 1, 4, 5);
    return (xs + ys) + zs;
}

/// Bullet's product of a matrix and a vector, with 0 in the fourth lane.
Lanes times(const btMatrix3x3& matrix, Lanes vector) {
    return sumsOfThree(load(matrix[0]) * vector, load(matrix[1]) * vector, load(matrix[2]) * vector, Lanes{});
}

/// Bullet's dot product, x + y + z in that order.
float dot(Lanes first, Lanes second) {
    const Lanes products = first * second;
    return (products[0] + products[1]) + products[2];
}

/// Bullet's cross product, with 0 in the fourth lane.
Lanes cross(Lanes first, Lanes second) {
    return __builtin_shufflevector(first, first, 1, 2, 0, 3) * __builtin_shufflevector(second, second, 2, 0, 1, 3) -
           __builtin_shufflevector(first, first, 2, 0, 1, 3) * __builtin_shufflevector(second, second, 1, 2, 0, 3);
}

using LaneBits = std::int32_t __attribute__((vector_size(16)));

/// Bullet's -v: the signs of three lanes turned, and the fourth left at 0.
Lanes negated(Lanes vector) {
    constexpr std::int32_t sign = std::numeric_limits<std::int32_t>::min();
    return std::bit_cast<Lanes>(std::bit_cast<LaneBits>(vector) ^ LaneBits{sign, sign, sign, 0});
}

Lanes spread(float value) {
    return Lanes{value, value, value, value};
}

/// A matrix by its columns, the fourth lane of each 0.
struct Columns {
    Lanes x;
    Lanes y;
    Lanes z;
};

Columns columnsOf(const btMatrix3x3& matrix) {
    const Lanes first = load(matrix[0]), second = load(matrix[1]);
    const Lanes third = __builtin_shufflevector(load(matrix[2]), Lanes{}, 0, 1, 2, 4);
    const Lanes firstHalves = __builtin_shufflevector(first, second, 0, 4, 1, 5);
    const Lanes otherHalves = __builtin_shufflevector(first, second, 2, 6, 3, 7);
    return {__builtin_shufflevector(firstHalves, third, 0, 1, 4, 7),
            __builtin_shufflevector(firstHalves, third, 2, 3, 5, 7),
            __builtin_shufflevector(otherHalves, third, 0, 1, 6, 7)};
}

/// Bullet's product of a matrix and a vector, each row's sum in the same order, x + y + z.
Lanes times(const Columns& matrix, Lanes vector) {
    const Lanes xs = __builtin_shufflevector(vector, vector, 0, 0, 0, 0);
    const Lanes ys = __builtin_shufflevector(vector, vector, 1, 1, 1, 1);
    const Lanes zs = __builtin_shufflevector(vector, vector, 2, 2, 2, 2);
    return (matrix.x * xs + matrix.y * ys) + matrix.z * zs;
}

/// What the rows of a batch are known to let its iterations leave out, each exactly as if it were done.
struct Shortcuts {
    bool zeros = false;  ///< Impulses of exactly 0.
    bool factors = false;  ///< Products with the bodies' linear and angular factors, all of them 1.
};

/// Bullet's impulse on a solver body, which the fixed one ignores.
template <Shortcuts known = Shortcuts{}>
void applyImpulse(btSolverBody& body, Lanes normal, Lanes angularComponent, Lanes impulse) {
    if (!body.m_originalBody) return;
    const Lanes push = (normal * load(body.m_invMass)) * impulse;
    const Lanes turn = known.factors ? impulse : impulse * load(body.m_angularFactor);
    store(body.m_deltaLinearVelocity,
          load(body.m_deltaLinearVelocity) + (known.factors ? push : push * load(body.m_linearFactor)));
    store(body.m_deltaAngularVelocity, load(body.m_deltaAngularVelocity) + angularComponent * turn);
}

/// Four vectors by their components: the x of each in `xs`, and so on.
struct Components {
    Lanes xs;
    Lanes ys;
    Lanes zs;
};

Components byComponents(Lanes first, Lanes second, Lanes third, Lanes fourth) {
    const Lanes lowerHalves = __builtin_shufflevector(first, second, 0, 4, 1, 5);
    const Lanes otherLowerHalves = __builtin_shufflevector(third, fourth, 0, 4, 1, 5);
    const Lanes upperHalves = __builtin_shufflevector(first, second, 2, 6, 3, 7);
    const Lanes otherUpperHalves = __builtin_shufflevector(third, fourth, 2, 6, 3, 7);
    return {__builtin_shufflevector(lowerHalves, otherLowerHalves, 0, 1, 4, 5),
            __builtin_shufflevector(lowerHalves, otherLowerHalves, 2, 3, 6, 7),
            __builtin_shufflevector(upperHalves, otherUpperHalves, 0, 1, 4, 5)};
}

/// The four vectors back, each with 0 in the fourth lane.
std::array<Lanes, 4> byVectors(const Components& components) {
    const Lanes lowerHalves = __builtin_shufflevector(components.xs, components.ys, 0, 4, 1, 5);
    const Lanes upperHalves = __builtin_shufflevector(components.xs, components.ys, 2, 6, 3, 7);
    const Lanes lowerZs = __builtin_shufflevector(components.zs, Lanes{}, 0, 4, 1, 5);
    const Lanes upperZs = __builtin_shufflevector(components.zs, Lanes{}, 2, 6, 3, 7);
    return {__builtin_shufflevector(lowerHalves, lowerZs, 0, 1, 4, 5),
            __builtin_shufflevector(lowerHalves, lowerZs, 2, 3, 6, 7),
            __builtin_shufflevector(upperHalves, upperZs, 0, 1, 4, 5),
            __builtin_shufflevector(upperHalves, upperZs, 2, 3, 6, 7)};
}

/// One of the four vectors, with 0 in the fourth lane.
template <int which>
Lanes vectorOf(const Components& components) {
    return Lanes{components.xs[which], components.ys[which], components.zs[which], 0};
}

/// A row as the iterations read it, in the order that they read it: what the bodies' velocities are measured along,
/// the impulse so far and its limits, then what an impulse does to the bodies. It fills two lines of the cache, where
/// Bullet's row takes three. Bullet's row gets the impulse back once the iterations are over.
/// The vectors are kept by their components, in the lanes of the first body's linear part, the second's, the first's
/// angular part and the second's, so that a row's four dot products are three products and two sums, each lane
/// adding x + y, then z, as Bullet does. The fourth lane of Bullet's vectors is left out: no sum reads it.
struct alignas(16) IterationRow {
    IterationRow() {}  // Left unset, as every field is written before the iterations read it.

    Components along;  ///< Bullet's m_contactNormal1, m_contactNormal2, m_relpos1CrossNormal, m_relpos2CrossNormal.
    float rhs;
    float cfm;
    float diagonalInverse;  ///< Bullet's m_jacDiagABInv.
    float applied;
    float lowerLimit;
    float upperLimit;
    double inverseDiagonal;  ///< 1 / diagonalInverse, by which Bullet measures a row's change.
    /// What an impulse of 1 adds before the bodies' factors: each normal times its body's inverse mass, the product
    /// that Bullet takes first, and Bullet's m_angularComponentA and m_angularComponentB.
    Components push;

    void setUp(Lanes firstNormal, Lanes secondNormal, Lanes firstArm, Lanes secondArm, Lanes firstTurn,
               Lanes secondTurn, const btSolverBody& first, const btSolverBody& second) {
        along = byComponents(firstNormal, secondNormal, firstArm, secondArm);
        push = byComponents(firstNormal * load(first.m_invMass), secondNormal * load(second.m_invMass), firstTurn,
                            secondTurn);
    }
};

/// How the rows of a run that share their bodies are solved.
enum class RunKind : std::uint8_t {
    oneBody,  ///< Only the first body moves, and the rows take exactly nothing from the second.
    twoBodies,  ///< Two different bodies that both move.
    general,  ///< Any other: each row reads and writes the bodies themselves, and leaves the fixed one alone.
};

/// Rows next to each other that act on the same bodies: their velocities stay in registers from one row to the
/// next, where they would otherwise be written and read again for each row.
struct RowRun {
    btSolverBody* first;
    btSolverBody* second;  ///< None for `RunKind::oneBody`.
    int end;  ///< One past its last row; it begins where the run before it ends.
    RunKind kind;
};

/// The rows of one kind in a batch, in the order in which they are solved.
struct RowList {
    std::vector<IterationRow> rows;
    std::vector<RowRun> runs;
};

/// Bullet's impulse on a solver body, which the fixed one ignores, with the push of an impulse of 1 given.
template <Shortcuts known>
void applyPush(btSolverBody& body, Lanes push, Lanes turn, Lanes impulse) {
    if (!body.m_originalBody) return;
    const Lanes along = push * impulse;
    store(body.m_deltaLinearVelocity,
          load(body.m_deltaLinearVelocity) + (known.factors ? along : along * load(body.m_linearFactor)));
    store(body.m_deltaAngularVelocity,
          load(body.m_deltaAngularVelocity) + turn * (known.factors ? impulse : impulse * load(body.m_angularFactor)));
}

/// The velocities of the two bodies of a run while it is solved, by components as a row keeps them.
struct RunVelocities {
    Components velocities;
    Components factors;  ///< The linear factors of both bodies, then their angular ones.

    RunVelocities(const btSolverBody& first, const btSolverBody* second)
        : velocities(byComponents(
              load(first.m_deltaLinearVelocity), second ? load(second->m_deltaLinearVelocity) : Lanes{},
              load(first.m_deltaAngularVelocity), second ? load(second->m_deltaAngularVelocity) : Lanes{})),
          factors(byComponents(load(first.m_linearFactor), second ? load(second->m_linearFactor) : Lanes{},
                               load(first.m_angularFactor), second ? load(second->m_angularFactor) : Lanes{})) {}

    /// Bullet's impulse on both bodies: the linear part is the push times the impulse, times the factor, and the
    /// angular part the turn times the impulse times the factor.
    template <Shortcuts known>
    [[gnu::always_inline]] void apply(const Components& push, Lanes impulse) {
        velocities.xs = velocities.xs + along<known>(push.xs, impulse, factors.xs);
        velocities.ys = velocities.ys + along<known>(push.ys, impulse, factors.ys);
        velocities.zs = velocities.zs + along<known>(push.zs, impulse, factors.zs);
    }

    template <Shortcuts known>
    [[gnu::always_inline]] static Lanes along(Lanes push, Lanes impulse, Lanes factor) {
        if constexpr (known.factors) return push * impulse;
        return __builtin_shufflevector((push * impulse) * factor, push * (impulse * factor), 0, 1, 6, 7);
    }

    /// Writes the velocities back; the fourth lane of Bullet's, which nothing reads, becomes 0.
    void store(btSolverBody& first, btSolverBody* second) const {
        const auto [firstLinear, secondLinear, firstAngular, secondAngular] = byVectors(velocities);
        simulation::store(first.m_deltaLinearVelocity, firstLinear);
        simulation::store(first.m_deltaAngularVelocity, firstAngular);
        if (!second) return;
        simulation::store(second->m_deltaLinearVelocity, secondLinear);
        simulation::store(second->m_deltaAngularVelocity, secondAngular);
    }
};

/// Bullet's new impulse of a row, clamped to its limits, from what the bodies' velocities along it come to: the
/// first body's linear and angular parts together, then the second's if `secondCounts`, each times the diagonal.
template <bool isBounded, bool secondCounts>
[[gnu::always_inline]] inline float resolveRow(IterationRow& row, Lanes sums, float lowerLimit, float upperLimit) {
    float impulse = row.rhs - row.applied * row.cfm;
    const Lanes parts = sums + __builtin_shufflevector(sums, sums, 2, 3, 2, 3);
    impulse -= parts[0] * row.diagonalInverse;
    if constexpr (secondCounts) impulse -= parts[1] * row.diagonalInverse;

    const float sum = row.applied + impulse;
    if (sum < lowerLimit) {
        impulse = lowerLimit - row.applied;
        row.applied = lowerLimit;
    } else if (isBounded && sum > upperLimit) {
        impulse = upperLimit - row.applied;
        row.applied = upperLimit;
    } else {
        row.applied = sum;
    }
    return impulse;
}

/// Keeps the largest square of a row's change, as Bullet measures it.
[[gnu::always_inline]] inline void measure(const IterationRow& row, float impulse, float& residual) {
    const float change = static_cast<btScalar>(impulse * row.inverseDiagonal);
    residual = residual > change * change ? residual : change * change;
}

/// Solves the rows of a run whose bodies move and are not the same, with their velocities kept in registers.
/// An impulse of exactly 0 may be left out: a third of the rows are limits that are not reached, or contacts that come
/// apart, and adding 0 to a finite velocity leaves it as it was.
template <bool isBounded, Shortcuts known, bool twoBodies, class Limits>
void solveRun(std::span<IterationRow> rows, int begin, const RowRun& run, float& residual, Limits& limits) {
    RunVelocities bodies(*run.first, twoBodies ? run.second : nullptr);
    float largest = residual;  // Kept apart from `residual`, which a row's fields might otherwise be taken to change.
    for (int index = begin; index < run.end; ++index) {
        IterationRow& row = rows[static_cast<std::size_t>(index)];
        float lowerLimit, upperLimit;
        if (!limits(index, row, lowerLimit, upperLimit)) continue;
        const Components& velocities = bodies.velocities;
        const Lanes sums = (row.along.xs * velocities.xs + row.along.ys * velocities.ys) + row.along.zs * velocities.zs;
        const float impulse = resolveRow<isBounded, twoBodies>(row, sums, lowerLimit, upperLimit);
        if (!known.zeros || impulse != 0) bodies.apply<known>(row.push, spread(impulse));
        measure(row, impulse, largest);
    }
    residual = largest;
    bodies.store(*run.first, twoBodies ? run.second : nullptr);
}

/// Solves the rows of any other run one at a time, on the bodies themselves: they may be the same, or fixed.
template <bool isBounded, Shortcuts known, class Limits>
void solveGeneralRun(std::span<IterationRow> rows, int begin, const RowRun& run, float& residual, Limits& limits) {
    btSolverBody& first = *run.first;
    btSolverBody& second = *run.second;
    for (int index = begin; index < run.end; ++index) {
        IterationRow& row = rows[static_cast<std::size_t>(index)];
        float lowerLimit, upperLimit;
        if (!limits(index, row, lowerLimit, upperLimit)) continue;
        const Lanes sums = sumsOfThree(vectorOf<0>(row.along) * load(first.m_deltaLinearVelocity),
                                       vectorOf<1>(row.along) * load(second.m_deltaLinearVelocity),
                                       vectorOf<2>(row.along) * load(first.m_deltaAngularVelocity),
                                       vectorOf<3>(row.along) * load(second.m_deltaAngularVelocity));
        const float impulse = resolveRow<isBounded, true>(row, sums, lowerLimit, upperLimit);
        if (!known.zeros || impulse != 0) {
            applyPush<known>(first, vectorOf<0>(row.push), vectorOf<2>(row.push), spread(impulse));
            applyPush<known>(second, vectorOf<1>(row.push), vectorOf<3>(row.push), spread(impulse));
        }
        measure(row, impulse, residual);
    }
}

/// Solves the rows of a list in order, each with the limits that `limits` gives it, or not at all if it answers false.
template <bool isBounded, Shortcuts known, class Limits>
void solveRows(RowList& list, float& residual, Limits limits) {
    int begin = 0;
    for (const RowRun& run : list.runs) {
        switch (run.kind) {
            case RunKind::oneBody: solveRun<isBounded, known, false>(list.rows, begin, run, residual, limits); break;
            case RunKind::twoBodies: solveRun<isBounded, known, true>(list.rows, begin, run, residual, limits); break;
            case RunKind::general: solveGeneralRun<isBounded, known>(list.rows, begin, run, residual, limits); break;
        }
        begin = run.end;
    }
}

/// Whether the second body of a row is the fixed one, that never moves, and the row's sums take exactly nothing from
/// it: 0 times its velocities of 0, which is 0, and that times a diagonal that is finite and not -0.
[[gnu::always_inline]] inline bool addsNothing(const IterationRow& row, const btSolverBody& second) {
    const LaneBits parts = std::bit_cast<LaneBits>(row.along.xs) | std::bit_cast<LaneBits>(row.along.ys) |
                           std::bit_cast<LaneBits>(row.along.zs);
    return !second.m_originalBody && (parts[1] | parts[3]) == 0 && std::isfinite(row.diagonalInverse) &&
           !std::signbit(row.diagonalInverse);
}

/// How a row's run may be solved, ending after the row.
[[gnu::always_inline]] inline RowRun runOf(const IterationRow& row, btSolverBody& first, btSolverBody& second,
                                           int end) {
    if (addsNothing(row, second)) {
        if (first.m_originalBody) return {&first, nullptr, end, RunKind::oneBody};
        return {&first, &second, end, RunKind::general};
    }
    const bool bothMove = &first != &second && first.m_originalBody && second.m_originalBody;
    return {&first, &second, end, bothMove ? RunKind::twoBodies : RunKind::general};
}

/// The sizes of all lanes.
Lanes sizes(Lanes vector) {
    return std::bit_cast<Lanes>(std::bit_cast<LaneBits>(vector) & std::numeric_limits<std::int32_t>::max());
}

/// Below this, the product of two numbers is finite.
constexpr float moderate = 1e18f;

/// The sizes of what an impulse of a row acts through.
Lanes sizesOf(Lanes firstNormal, Lanes secondNormal, Lanes firstTurn, Lanes secondTurn) {
    return (sizes(firstNormal) + sizes(secondNormal)) + (sizes(firstTurn) + sizes(secondTurn));
}

/// Lets the run that ends the list take `run` in, or else adds it.
void addRun(RowList& list, const RowRun& run) {
    RowRun* const last = list.runs.empty() ? nullptr : &list.runs.back();
    if (last && last->first == run.first && last->second == run.second && last->kind == run.kind)
        last->end = run.end;
    else
        list.runs.push_back(run);
}

/// Adds the rows from `begin` to `end`, that act on `first` and `second`, to the runs. Only a row on the fixed body can
/// take nothing from it, so that the rows on two that move are one run.
void addRuns(RowList& list, int begin, int end, btSolverBody& first, btSolverBody& second) {
    if (begin == end) return;
    if (second.m_originalBody) {
        addRun(list, runOf(list.rows[static_cast<std::size_t>(begin)], first, second, end));
        return;
    }
    for (int index = begin; index < end; ++index)
        addRun(list, runOf(list.rows[static_cast<std::size_t>(index)], first, second, index + 1));
}

/// Lists the rows of `pool` in the order of `order` for the iterations, and adds the sizes of what an impulse of each
/// acts through to `total`.
void gather(const btConstraintArray& pool, const btAlignedObjectArray<int>& order,
            btAlignedObjectArray<btSolverBody>& bodies, RowList& list, Lanes& total) {
    list.rows.resize(static_cast<std::size_t>(pool.size()));
    list.runs.clear();
    for (int index = 0; index < pool.size(); ++index) {
        const btSolverConstraint& row = pool[order[index]];
        IterationRow& gathered = list.rows[static_cast<std::size_t>(index)];
        btSolverBody& first = bodies[row.m_solverBodyIdA];
        btSolverBody& second = bodies[row.m_solverBodyIdB];
        const Lanes firstNormal = load(row.m_contactNormal1), secondNormal = load(row.m_contactNormal2);
        const Lanes firstTurn = load(row.m_angularComponentA), secondTurn = load(row.m_angularComponentB);
        gathered.setUp(firstNormal, secondNormal, load(row.m_relpos1CrossNormal), load(row.m_relpos2CrossNormal),
                       firstTurn, secondTurn, first, second);
        gathered.rhs = row.m_rhs;
        gathered.cfm = row.m_cfm;
        gathered.diagonalInverse = row.m_jacDiagABInv;
        gathered.applied = row.m_appliedImpulse;
        gathered.lowerLimit = row.m_lowerLimit;
        gathered.upperLimit = row.m_upperLimit;
        gathered.inverseDiagonal = 1. / row.m_jacDiagABInv;
        addRun(list, runOf(gathered, first, second, index + 1));
        total += sizesOf(firstNormal, secondNormal, firstTurn, secondTurn);
    }
}

/// Gives the rows of `pool` the impulses that the iterations found.
void giveBack(const RowList& list, btConstraintArray& pool, const btAlignedObjectArray<int>& order) {
    for (std::size_t index = 0; index < list.rows.size(); ++index)
        pool[order[static_cast<int>(index)]].m_appliedImpulse = list.rows[index].applied;
}

Lanes sizesOfBodies(const btAlignedObjectArray<btSolverBody>& bodies) {
    Lanes total{};
    for (int index = 0; index < bodies.size(); ++index) {
        const btSolverBody& body = bodies[index];
        total += sizes(load(body.m_invMass)) + sizes(load(body.m_linearFactor)) + sizes(load(body.m_angularFactor));
    }
    return total;
}

class LinkSolver final : public btSequentialImpulseConstraintSolver {
    /// Bullet's own, with a moving body's entry written on whole vectors, once.
    void convertBodies(btCollisionObject** bodies, int count, const btContactSolverInfo& settings) override {
        const std::span objects(bodies, static_cast<std::size_t>(count));
        for (btCollisionObject* object : objects) object->setCompanionId(-1);
        m_tmpSolverBodyPool.reserve(count + 1);
        m_tmpSolverBodyPool.resize(0);

        for (btCollisionObject* object : objects) {
            // Only rigid bodies are ever in the world; asking each which it is would read a line of it for nothing.
            btRigidBody* const body = static_cast<btRigidBody*>(object);
            const bool isNew = object->getCompanionId() < 0 && (body->getInvMass() || body->isKinematicObject());
            const int entry = isNew ? m_tmpSolverBodyPool.size() : getOrInitSolverBody(*object, settings.m_timeStep);
            if (!isNew) continue;
            enter(m_tmpSolverBodyPool.expandNonInitializing(), *body, settings.m_timeStep);
            body->setCompanionId(entry);
        }
    }

    /// Bullet's entry for a body that moves.
    static void enter(btSolverBody& entry, btRigidBody& body, float seconds) {
        store(entry.m_deltaLinearVelocity, Lanes{});
        store(entry.m_deltaAngularVelocity, Lanes{});
        store(entry.m_pushVelocity, Lanes{});
        store(entry.m_turnVelocity, Lanes{});
        entry.m_worldTransform = body.getWorldTransform();
        const float inverseMass = body.getInvMass();
        store(entry.m_invMass, spread(inverseMass) * load(body.getLinearFactor()));
        entry.m_originalBody = &body;
        store(entry.m_angularFactor, freeTurning);
        entry.m_linearFactor = body.getLinearFactor();
        entry.m_linearVelocity = body.getLinearVelocity();
        entry.m_angularVelocity = body.getAngularVelocity();
        store(entry.m_externalForceImpulse, (load(body.getTotalForce()) * spread(inverseMass)) * spread(seconds));
        const btMatrix3x3& turning = body.getInvInertiaTensorWorld();
        const btVector3& torque = body.getTotalTorque();
        const Lanes turn = (load(turning[0]) * spread(torque.x()) + load(turning[1]) * spread(torque.y())) +
                           load(turning[2]) * spread(torque.z());
        store(entry.m_externalTorqueImpulse, turn * spread(seconds));
    }

    /// The rows of links go straight into the form that the iterations read, and into Bullet's pool only for
    /// Bullet's own iterations.
    void convertJoints(btTypedConstraint** constraints, int count, const btContactSolverInfo& settings) override {
        solvedLinks = std::span(constraints, static_cast<std::size_t>(count));
        linkRows.rows.clear();
        linkSpans.clear();
        linkSizes = Lanes{};
        linkRowsArePooled = false;
        std::size_t rowCount = 0;
        for (btTypedConstraint* constraint : solvedLinks) rowCount += static_cast<Link&>(*constraint).rows.size();
        linkRows.rows.resize(rowCount);

        int next = 0;
        for (btTypedConstraint* constraint : solvedLinks) {
            auto& link = static_cast<Link&>(*constraint);
            const int first = solverBodyOf(link.getRigidBodyA(), settings);
            const int second = solverBodyOf(link.getRigidBodyB(), settings);
            const auto lastImpulses = std::exchange(link.impulses, {});
            const LinkMotion motion = motionOf(link, m_tmpSolverBodyPool[first], m_tmpSolverBodyPool[second]);
            const int begin = next;
            for (const Row& row : link.rows) {
                IterationRow& converted = linkRows.rows[static_cast<std::size_t>(next++)];
                convert(row, motion, converted);
                converted.applied = clamp(lastImpulses[row.slot] * linkWarmStart, row.leastImpulse, row.mostImpulse);
            }
            linkSpans.push_back({next, first, second});
            warmStart(std::span(linkRows.rows).subspan(static_cast<std::size_t>(begin), link.rows.size()), motion);
        }
    }

    /// Puts the rows of the links into Bullet's pool, with every field as Bullet's own rows would have them.
    void poolLinkRows(const btContactSolverInfo& settings) {
        btConstraintArray& pool = m_tmpSolverNonContactConstraintPool;
        const int start = pool.size();
        pool.resizeNoInitialize(start + static_cast<int>(linkRows.rows.size()));
        const IterationRow* next = linkRows.rows.data();
        int index = start;
        for (btTypedConstraint* constraint : solvedLinks) {
            const int first = solverBodyOf(constraint->getRigidBodyA(), settings);
            const int second = solverBodyOf(constraint->getRigidBodyB(), settings);
            for (std::size_t count = static_cast<Link&>(*constraint).rows.size(); count > 0; --count) {
                const IterationRow& row = *next++;
                btSolverConstraint& pooled = pool[index++];
                store(pooled.m_contactNormal1, vectorOf<0>(row.along));
                store(pooled.m_contactNormal2, vectorOf<1>(row.along));
                store(pooled.m_relpos1CrossNormal, vectorOf<2>(row.along));
                store(pooled.m_relpos2CrossNormal, vectorOf<3>(row.along));
                store(pooled.m_angularComponentA, vectorOf<2>(row.push));
                store(pooled.m_angularComponentB, vectorOf<3>(row.push));
                pooled.m_jacDiagABInv = row.diagonalInverse;
                pooled.m_rhs = row.rhs;
                pooled.m_cfm = row.cfm;
                pooled.m_lowerLimit = row.lowerLimit;
                pooled.m_upperLimit = row.upperLimit;
                pooled.m_appliedImpulse = row.applied;
                pooled.m_originalContactPoint = constraint;
                pooled.m_overrideNumSolverIterations = settings.m_numIterations;
                pooled.m_solverBodyIdA = first;
                pooled.m_solverBodyIdB = second;
                pooled.m_frictionIndex = 0;
                pooled.m_friction = 0;
                pooled.m_appliedPushImpulse = 0;
                pooled.m_rhsPenetration = 0;
            }
        }
        linkRowsArePooled = true;
    }

    /// Bullet's rows for the points of the manifolds, on whole vectors, for the ways of solving that the simulation
    /// uses. Bullet's own code takes any other.
    void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& settings) override {
        constexpr int otherFriction = SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_ENABLE_FRICTION_DIRECTION_CACHING |
                                      SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;
        const bool isPlain = (settings.m_solverMode & otherFriction) == 0;
        for (btPersistentManifold* manifold : std::span(manifolds, static_cast<std::size_t>(count))) {
            if (isPlain && isPlainManifold(*manifold))
                convertManifold(*manifold, settings);
            else
                convertContact(manifold, settings);
        }
        if (leavesItToBullet(settings)) poolLinkRows(settings);
    }

    /// Whether the batch is solved by Bullet's own iterations, for ways of solving that ours do not take.
    bool leavesItToBullet(const btContactSolverInfo& settings) const {
        constexpr int reordering = SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
        return (settings.m_solverMode & reordering) != 0 || m_tmpSolverContactRollingFrictionConstraintPool.size() > 0;
    }

    static bool isPlainManifold(const btPersistentManifold& manifold) {
        if (manifold.getBody0()->hasAnisotropicFriction() || manifold.getBody1()->hasAnisotropicFriction())
            return false;
        for (int index = 0; index < manifold.getNumContacts(); ++index)
            if (manifold.getContactPoint(index).m_combinedRollingFriction > 0) return false;
        return true;
    }

    void convertManifold(btPersistentManifold& manifold, const btContactSolverInfo& settings) {
        // Bullet hands the bodies of a manifold out as constant, and changes them all the same.
        btCollisionObject& firstObject = *const_cast<btCollisionObject*>(manifold.getBody0());
        btCollisionObject& secondObject = *const_cast<btCollisionObject*>(manifold.getBody1());
        const int first = solverBodyOf(firstObject, settings);
        const int second = solverBodyOf(secondObject, settings);
        if (m_tmpSolverBodyPool[first].m_invMass.fuzzyZero() && m_tmpSolverBodyPool[second].m_invMass.fuzzyZero())
            return;  // Two bodies that cannot move.

        for (int index = 0; index < manifold.getNumContacts(); ++index) {
            btManifoldPoint& point = manifold.getContactPoint(index);
            if (!(point.getDistance() <= manifold.getContactProcessingThreshold())) continue;
            const Arms arms{load(point.getPositionWorldOnA()) - load(firstObject.getWorldTransform().getOrigin()),
                            load(point.getPositionWorldOnB()) - load(secondObject.getWorldTransform().getOrigin())};
            convertPoint(point, first, second, arms, settings);
        }
    }

    /// Where a point is from the centres of the two bodies.
    struct Arms {
        Lanes first;
        Lanes second;
    };

    void convertPoint(btManifoldPoint& point, int first, int second, const Arms& arms,
                      const btContactSolverInfo& settings) {
        const int contactIndex = m_tmpSolverContactConstraintPool.size();
        btSolverConstraint& row = m_tmpSolverContactConstraintPool.expandNonInitializing();
        row.m_solverBodyIdA = first;
        row.m_solverBodyIdB = second;
        row.m_originalContactPoint = &point;

        const Lanes slip =
            velocityAt(m_tmpSolverBodyPool[first], arms.first) - velocityAt(m_tmpSolverBodyPool[second], arms.second);
        const Lanes normal = load(point.m_normalWorldOnB);
        const float approach = dot(normal, slip);
        setUpContact(row, point, arms, settings);
        row.m_frictionIndex = m_tmpSolverContactFrictionConstraintPool.size();

        Lanes sliding = slip - normal * spread(approach);
        const float slidingSquared = dot(sliding, sliding);
        if (slidingSquared > SIMD_EPSILON) {
            sliding = sliding * spread(1.f / std::sqrt(slidingSquared));
            store(point.m_lateralFrictionDir1, sliding);
        } else {
            btPlaneSpace1(point.m_normalWorldOnB, point.m_lateralFrictionDir1, point.m_lateralFrictionDir2);
            sliding = load(point.m_lateralFrictionDir1);
        }
        btSolverConstraint& friction = m_tmpSolverContactFrictionConstraintPool.expandNonInitializing();
        friction.m_frictionIndex = contactIndex;
        setUpFriction(friction, sliding, first, second, point, arms, settings);
    }

    /// Bullet's velocity of a body at a point, before this step's impulses.
    static Lanes velocityAt(const btSolverBody& body, Lanes arm) {
        if (!body.m_originalBody) return Lanes{};
        return (load(body.m_linearVelocity) + load(body.m_externalForceImpulse)) +
               cross(load(body.m_angularVelocity) + load(body.m_externalTorqueImpulse), arm);
    }

    /// What an impulse along `axis` at a point turns a body by; 0 for the fixed body.
    static Lanes turnOf(const btRigidBody* body, Lanes twist) {
        if (!body) return Lanes{};
        return times(body->getInvInertiaTensorWorld(), twist) * freeTurning;
    }

    void setUpContact(btSolverConstraint& row, btManifoldPoint& point, const Arms& arms,
                      const btContactSolverInfo& settings) {
        btSolverBody& first = m_tmpSolverBodyPool[row.m_solverBodyIdA];
        btSolverBody& second = m_tmpSolverBodyPool[row.m_solverBodyIdB];
        const btRigidBody* const firstBody = first.m_originalBody;
        const btRigidBody* const secondBody = second.m_originalBody;
        const float inverseStep = btScalar(1) / settings.m_timeStep;
        auto [softness, correction] = softnessOf(point, settings);
        softness *= inverseStep;

        const Lanes normal = load(point.m_normalWorldOnB);
        const Lanes firstTwist = cross(arms.first, normal);
        const Lanes secondTwist = cross(arms.second, normal);
        const Lanes firstTurn = turnOf(firstBody, firstTwist);
        const Lanes secondTurn = turnOf(secondBody, negated(secondTwist));
        store(row.m_angularComponentA, firstTurn);
        store(row.m_angularComponentB, secondTurn);
        const float firstResponse =
            firstBody ? firstBody->getInvMass() + dot(normal, cross(firstTurn, arms.first)) : 0.f;
        const float secondResponse =
            secondBody ? secondBody->getInvMass() + dot(normal, cross(negated(secondTurn), arms.second)) : 0.f;
        row.m_jacDiagABInv = settings.m_sor / (firstResponse + secondResponse + softness);

        const Lanes firstNormal = firstBody ? normal : Lanes{};
        const Lanes secondNormal = secondBody ? negated(normal) : Lanes{};
        const Lanes firstArm = firstBody ? firstTwist : Lanes{};
        const Lanes secondArm = secondBody ? negated(secondTwist) : Lanes{};
        store(row.m_contactNormal1, firstNormal);
        store(row.m_contactNormal2, secondNormal);
        store(row.m_relpos1CrossNormal, firstArm);
        store(row.m_relpos2CrossNormal, secondArm);

        const float penetration = point.getDistance() + settings.m_linearSlop;
        const float bounce = bounceOf(point, arms, firstBody, secondBody);
        row.m_friction = point.m_combinedFriction;

        row.m_appliedImpulse = (settings.m_solverMode & SOLVER_USE_WARMSTARTING) != 0
                                   ? point.m_appliedImpulse * settings.m_warmstartingFactor
                                   : 0.f;
        if ((settings.m_solverMode & SOLVER_USE_WARMSTARTING) != 0) {
            const float impulse = row.m_appliedImpulse;
            applyImpulse(first, firstNormal, firstTurn, spread(impulse));
            if (secondBody) applyImpulse(second, negated(secondNormal), negated(secondTurn), spread(-impulse));
        }
        row.m_appliedPushImpulse = 0.f;

        const Lanes speeds =
            sumsOfThree(firstNormal * (load(first.m_linearVelocity) + pushOf(first, first.m_externalForceImpulse)),
                        firstArm * (load(first.m_angularVelocity) + pushOf(first, first.m_externalTorqueImpulse)),
                        secondNormal * (load(second.m_linearVelocity) + pushOf(second, second.m_externalForceImpulse)),
                        secondArm * (load(second.m_angularVelocity) + pushOf(second, second.m_externalTorqueImpulse)));
        const float approach = (speeds[0] + speeds[1]) + (speeds[2] + speeds[3]);

        float positionError = 0.f;
        float speedError = bounce - approach;
        if (penetration > 0)
            speedError -= penetration * inverseStep;
        else
            positionError = -penetration * correction * inverseStep;
        const float positionImpulse = positionError * row.m_jacDiagABInv;
        const float speedImpulse = speedError * row.m_jacDiagABInv;
        if (!settings.m_splitImpulse || penetration > settings.m_splitImpulsePenetrationThreshold) {
            row.m_rhs = positionImpulse + speedImpulse;
            row.m_rhsPenetration = 0.f;
        } else {
            row.m_rhs = speedImpulse;
            row.m_rhsPenetration = positionImpulse;
        }
        row.m_cfm = softness * row.m_jacDiagABInv;
        row.m_lowerLimit = 0;
        row.m_upperLimit = 1e10f;
    }

    /// Bullet's external push on a solver body, which the fixed one lacks.
    static Lanes pushOf(const btSolverBody& body, const btVector3& push) {
        return body.m_originalBody ? load(push) : Lanes{};
    }

    /// The softness and the share of the depth that is made good in a step, as a point may set them.
    static std::pair<float, float> softnessOf(const btManifoldPoint& point, const btContactSolverInfo& settings) {
        float softness = settings.m_globalCfm;
        float correction = settings.m_erp2;
        const int flags = point.m_contactPointFlags;
        if ((flags & BT_CONTACT_FLAG_HAS_CONTACT_CFM) || (flags & BT_CONTACT_FLAG_HAS_CONTACT_ERP)) {
            if (flags & BT_CONTACT_FLAG_HAS_CONTACT_CFM) softness = point.m_contactCFM;
            if (flags & BT_CONTACT_FLAG_HAS_CONTACT_ERP) correction = point.m_contactERP;
        } else if (flags & BT_CONTACT_FLAG_CONTACT_STIFFNESS_DAMPING) {
            float denominator =
                settings.m_timeStep * point.m_combinedContactStiffness1 + point.m_combinedContactDamping1;
            if (denominator < SIMD_EPSILON) denominator = SIMD_EPSILON;
            softness = btScalar(1) / denominator;
            correction = (settings.m_timeStep * point.m_combinedContactStiffness1) / denominator;
        }
        return {softness, correction};
    }

    /// The speed at which the bodies are to part, from the speed at which they meet at the start of the step.
    static float bounceOf(const btManifoldPoint& point, const Arms& arms, const btRigidBody* firstBody,
                          const btRigidBody* secondBody) {
        const Lanes firstVelocity =
            firstBody ? load(firstBody->getLinearVelocity()) + cross(load(firstBody->getAngularVelocity()), arms.first)
                      : Lanes{};
        const Lanes secondVelocity = secondBody ? load(secondBody->getLinearVelocity()) +
                                                      cross(load(secondBody->getAngularVelocity()), arms.second)
                                                : Lanes{};
        const float approach = dot(load(point.m_normalWorldOnB), firstVelocity - secondVelocity);
        return Physics::bounceSpeed(approach, point.m_combinedRestitution);
    }

    void setUpFriction(btSolverConstraint& row, Lanes axis, int first, int second, const btManifoldPoint& point,
                       const Arms& arms, const btContactSolverInfo& settings) {
        const btSolverBody& firstSolverBody = m_tmpSolverBodyPool[first];
        const btSolverBody& secondSolverBody = m_tmpSolverBodyPool[second];
        const btRigidBody* const firstBody = firstSolverBody.m_originalBody;
        const btRigidBody* const secondBody = secondSolverBody.m_originalBody;
        row.m_solverBodyIdA = first;
        row.m_solverBodyIdB = second;
        row.m_friction = point.m_combinedFriction;
        row.m_originalContactPoint = nullptr;
        row.m_appliedImpulse = 0.f;
        row.m_appliedPushImpulse = 0.f;

        const Lanes firstNormal = firstBody ? axis : Lanes{};
        const Lanes firstArm = firstBody ? cross(arms.first, firstNormal) : Lanes{};
        const Lanes firstTurn = turnOf(firstBody, firstArm);
        const Lanes secondNormal = secondBody ? negated(axis) : Lanes{};
        const Lanes secondArm = secondBody ? cross(arms.second, secondNormal) : Lanes{};
        const Lanes secondTurn = turnOf(secondBody, secondArm);
        store(row.m_contactNormal1, firstNormal);
        store(row.m_relpos1CrossNormal, firstArm);
        store(row.m_angularComponentA, firstTurn);
        store(row.m_contactNormal2, secondNormal);
        store(row.m_relpos2CrossNormal, secondArm);
        store(row.m_angularComponentB, secondTurn);

        const float firstResponse = firstBody ? firstBody->getInvMass() + dot(axis, cross(firstTurn, arms.first)) : 0.f;
        const float secondResponse =
            secondBody ? secondBody->getInvMass() + dot(axis, cross(negated(secondTurn), arms.second)) : 0.f;
        row.m_jacDiagABInv = settings.m_sor / (firstResponse + secondResponse);

        const Lanes speeds = sumsOfThree(firstNormal * (firstBody ? load(firstSolverBody.m_linearVelocity) +
                                                                        load(firstSolverBody.m_externalForceImpulse)
                                                                  : Lanes{}),
                                         firstArm * (firstBody ? load(firstSolverBody.m_angularVelocity) : Lanes{}),
                                         secondNormal * (secondBody ? load(secondSolverBody.m_linearVelocity) +
                                                                          load(secondSolverBody.m_externalForceImpulse)
                                                                    : Lanes{}),
                                         secondArm * (secondBody ? load(secondSolverBody.m_angularVelocity) : Lanes{}));
        const float approach = (speeds[0] + speeds[1]) + (speeds[2] + speeds[3]);
        const float speedImpulse = (0.f - approach) * row.m_jacDiagABInv;

        float positionImpulse = 0.f;
        if (point.m_contactPointFlags & BT_CONTACT_FLAG_FRICTION_ANCHOR) {
            const float distance = dot(load(point.getPositionWorldOnA()) - load(point.getPositionWorldOnB()), axis);
            const float positionError = -distance * settings.m_frictionERP / settings.m_timeStep;
            positionImpulse = positionError * row.m_jacDiagABInv;
        }
        row.m_rhs = positionImpulse + speedImpulse;
        row.m_rhsPenetration = 0.f;
        row.m_cfm = 0.f;
        row.m_lowerLimit = -row.m_friction;
        row.m_upperLimit = row.m_friction;
    }

    /// Bullet's own look-up, without a call for a body that it knows already.
    int solverBodyOf(btCollisionObject& body, const btContactSolverInfo& settings) {
        const int known = body.getCompanionId();
        return known >= 0 ? known : getOrInitSolverBody(body, settings.m_timeStep);
    }

    /// Bullet's sums and products for a row, on whole vectors.
    /// What the rows of a link share: its bodies and how they move before this step's impulses.
    struct LinkMotion {
        btSolverBody* first;
        btSolverBody* second;
        Columns firstTurning;  ///< The inverse inertia of the first body.
        Columns secondTurning;
        Lanes inverseMasses;  ///< Both bodies' together.
        Lanes approach;  ///< The first body's velocity less the second's, with this step's forces.
        Lanes firstSpin;
        Lanes secondSpin;
    };

    static LinkMotion motionOf(const Link& link, btSolverBody& first, btSolverBody& second) {
        return {&first,
                &second,
                columnsOf(link.getRigidBodyA().getInvInertiaTensorWorld()),
                columnsOf(link.getRigidBodyB().getInvInertiaTensorWorld()),
                load(first.m_invMass) + load(second.m_invMass),
                ((load(first.m_linearVelocity) + load(first.m_externalForceImpulse)) - load(second.m_linearVelocity)) -
                    load(second.m_externalForceImpulse),
                load(first.m_angularVelocity),
                load(second.m_angularVelocity)};
    }

    /// All of a row for the iterations but its impulse.
    void convert(const Row& row, const LinkMotion& motion, IterationRow& converted) {
        const Lanes normal = load(row.linear);
        const Lanes firstArm = load(row.angularOnFirst);
        const Lanes secondArm = negated(load(row.angularOnSecond));
        const Lanes firstTurn = times(motion.firstTurning, firstArm);
        const Lanes secondTurn = times(motion.secondTurning, secondArm);
        converted.setUp(normal, negated(normal), firstArm, secondArm, firstTurn, secondTurn, *motion.first,
                        *motion.second);
        linkSizes += sizesOf(normal, negated(normal), firstTurn, secondTurn);

        const Lanes sums = sumsOfThree((normal * normal) * motion.inverseMasses, firstTurn * firstArm,
                                       secondTurn * secondArm, normal * motion.approach);
        const Lanes spins = sumsOfThree(firstArm * motion.firstSpin, secondArm * motion.secondSpin, Lanes{}, Lanes{});
        const float response = sums[0] + sums[1] + sums[2];
        const float speed = sums[3] + spins[0] + spins[1];

        converted.diagonalInverse = response > 1e-12f ? 1 / (response + row.softness) : 0;
        converted.rhs = (row.speed - speed) * converted.diagonalInverse;
        converted.cfm = row.softness * converted.diagonalInverse;
        converted.lowerLimit = row.leastImpulse;
        converted.upperLimit = row.mostImpulse;
        converted.inverseDiagonal = 1. / converted.diagonalInverse;
    }

    /// Applies the impulses that the rows of a link start from, in order.
    static void warmStart(std::span<const IterationRow> rows, const LinkMotion& motion) {
        btSolverBody& first = *motion.first;
        btSolverBody& second = *motion.second;
        if (&first == &second || !first.m_originalBody || !second.m_originalBody) {
            for (const IterationRow& row : rows) {
                applyPush<Shortcuts{}>(first, vectorOf<0>(row.push), vectorOf<2>(row.push), spread(row.applied));
                applyPush<Shortcuts{}>(second, vectorOf<1>(row.push), vectorOf<3>(row.push), spread(row.applied));
            }
            return;
        }
        RunVelocities bodies(first, &second);
        if (hasUnitFactors(first) && hasUnitFactors(second)) {
            for (const IterationRow& row : rows) bodies.apply<Shortcuts{false, true}>(row.push, spread(row.applied));
        } else {
            for (const IterationRow& row : rows) bodies.apply<Shortcuts{}>(row.push, spread(row.applied));
        }
        bodies.store(first, &second);
    }

    /// Bullet's pushes that part bodies which are in deeper than a bounce lets it make good. Most contacts have no
    /// such push, and then do nothing in any iteration but add the square of a change of 0 to its measure: the same
    /// number each time, and of a stretch of them, the largest, unless one is not a number.
    void solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject**, int, btPersistentManifold**, int,
                                                       btTypedConstraint**, int, const btContactSolverInfo& settings,
                                                       btIDebugDraw*) override {
        if (!settings.m_splitImpulse) return;
        planPushes();
        if (pushes.empty()) return;  // Nothing to push, so that every iteration would change nothing.
        for (int iteration = 0; iteration < settings.m_numIterations; ++iteration) {
            float residual = 0;
            for (const PushStep& step : pushes) {
                float square = step.square;
                if (step.row) {
                    const float change =
                        resolveSplitPenetrationImpulse(m_tmpSolverBodyPool[step.row->m_solverBodyIdA],
                                                       m_tmpSolverBodyPool[step.row->m_solverBodyIdB], *step.row);
                    square = change * change;
                }
                residual = residual > square ? residual : square;
            }
            if (residual <= settings.m_leastSquaresResidualThreshold || iteration >= settings.m_numIterations - 1)
                break;
        }
    }

    /// Lists the contact rows in Bullet's order as steps: those that push, and between them, what the others add to
    /// the measure.
    void planPushes() {
        pushes.clear();
        bool anyPushes = false;
        const btConstraintArray& contacts = m_tmpSolverContactConstraintPool;
        for (int index = 0; index < contacts.size(); ++index) {
            const btSolverConstraint& row = contacts[m_orderTmpConstraintPool[index]];
            if (row.m_rhsPenetration != 0) {
                pushes.push_back({&row, 0});
                anyPushes = true;
                continue;
            }
            // Bullet's change of a row without a push: 0 times the inverse of its diagonal.
            const float change = static_cast<btScalar>(0.f * (1. / row.m_jacDiagABInv));
            const float square = change * change;
            PushStep* const last = pushes.empty() ? nullptr : &pushes.back();
            if (last && !last->row && !std::isnan(last->square) && !std::isnan(square))
                last->square = last->square > square ? last->square : square;
            else
                pushes.push_back({nullptr, square});
        }
        if (!anyPushes) pushes.clear();
    }

    /// Bullet's pass in the order that it takes without shuffling or interleaving, on the rows as the iterations read
    /// them. The links' rows are among them already: Bullet would also look up the bodies of each link again, to find
    /// that it has nothing more to solve.
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                  btPersistentManifold** manifolds, int manifoldCount, btTypedConstraint**, int,
                                  const btContactSolverInfo& settings, btIDebugDraw* drawer) override {
        if (linkRowsArePooled)
            return btSequentialImpulseConstraintSolver::solveSingleIteration(
                iteration, bodies, bodyCount, manifolds, manifoldCount, nullptr, 0, settings, drawer);

        if (iteration == 0) gatherRows();
        if (skipsZeros)
            return unitFactors ? solveAll<Shortcuts{true, true}>(iteration, settings)
                               : solveAll<Shortcuts{true, false}>(iteration, settings);
        return unitFactors ? solveAll<Shortcuts{false, true}>(iteration, settings)
                           : solveAll<Shortcuts{false, false}>(iteration, settings);
    }

    /// The rows of links are all solved as often as contacts, so that each is due in every iteration. A friction row
    /// is due while its contact presses, and may then hold as much as its friction times that pressure.
    template <Shortcuts known>
    btScalar solveAll(int iteration, const btContactSolverInfo& settings) {
        float residual = 0;  // The largest square of a row's change, as Bullet measures it.
        if (iteration >= settings.m_numIterations) return residual;

        const auto ownLimits = [](int, const IterationRow& row, float& lowerLimit, float& upperLimit) {
            lowerLimit = row.lowerLimit;
            upperLimit = row.upperLimit;
            return true;
        };
        solveRows<true, known>(linkRows, residual, ownLimits);
        solveRows<false, known>(contactRows, residual, ownLimits);
        solveRows<true, known>(frictionRows, residual,
                               [&](int index, const IterationRow&, float& lowerLimit, float& upperLimit) {
                                   const Grip& grip = grips[static_cast<std::size_t>(index)];
                                   const float pressure = contactRows.rows[grip.contact].applied;
                                   if (!(pressure > 0)) return false;
                                   lowerLimit = -(grip.friction * pressure);
                                   upperLimit = grip.friction * pressure;
                                   return true;
                               });
        return residual;
    }

    /// Lists the rows of the batch for its iterations, and finds whether an impulse of 0 may be left out: it may, if
    /// what it would add is 0 for every row, as it is when all that a row acts through is finite. The velocities
    /// that it is added to are never -0, as they start at 0 and a sum is -0 only of two -0.
    void gatherRows() {
        Lanes total = sizesOfBodies(m_tmpSolverBodyPool) + linkSizes;
        gather(m_tmpSolverContactConstraintPool, m_orderTmpConstraintPool, m_tmpSolverBodyPool, contactRows, total);
        gather(m_tmpSolverContactFrictionConstraintPool, m_orderFrictionConstraintPool, m_tmpSolverBodyPool,
               frictionRows, total);
        gatherLinkRuns();
        gatherGrips();
        rowsAreGathered = true;
        skipsZeros = total[0] + total[1] + total[2] + total[3] < moderate;
        unitFactors = true;
        for (int index = 0; index < m_tmpSolverBodyPool.size(); ++index)
            unitFactors = unitFactors && hasUnitFactors(m_tmpSolverBodyPool[index]);
    }

    /// The runs of the links' rows, once the batch has all of its solver bodies: the list of them grows while the rows
    /// are set up, for the kinematic bodies that contacts reach, and may move.
    void gatherLinkRuns() {
        linkRows.runs.clear();
        int begin = 0;
        for (const LinkSpan& span : linkSpans) {
            addRuns(linkRows, begin, span.end, m_tmpSolverBodyPool[span.first], m_tmpSolverBodyPool[span.second]);
            begin = span.end;
        }
    }

    /// Where the contact of each friction row is among the contact rows that are solved, and its friction.
    void gatherGrips() {
        const btConstraintArray& contacts = m_tmpSolverContactConstraintPool;
        contactPlaces.resize(static_cast<std::size_t>(contacts.size()));
        for (int place = 0; place < contacts.size(); ++place)
            contactPlaces[static_cast<std::size_t>(m_orderTmpConstraintPool[place])] = place;
        const btConstraintArray& frictions = m_tmpSolverContactFrictionConstraintPool;
        grips.resize(static_cast<std::size_t>(frictions.size()));
        for (int place = 0; place < frictions.size(); ++place) {
            const btSolverConstraint& row = frictions[m_orderFrictionConstraintPool[place]];
            grips[static_cast<std::size_t>(place)] = {row.m_friction,
                                                      contactPlaces[static_cast<std::size_t>(row.m_frictionIndex)]};
        }
    }

    /// Gives Bullet's rows the impulses that the iterations found, for the finish to read.
    void giveBackRows() {
        if (!std::exchange(rowsAreGathered, false)) return;
        giveBack(contactRows, m_tmpSolverContactConstraintPool, m_orderTmpConstraintPool);
        giveBack(frictionRows, m_tmpSolverContactFrictionConstraintPool, m_orderFrictionConstraintPool);
    }

    static bool isUnit(const btVector3& factor) { return factor.x() == 1 && factor.y() == 1 && factor.z() == 1; }

    static bool hasUnitFactors(const btSolverBody& body) {
        return isUnit(body.m_linearFactor) && isUnit(body.m_angularFactor);
    }

    /// Lets each link keep the impulses of its rows, in order, as `impulseOf` gives them by the row's place.
    template <class ImpulseOf>
    void keepLinkImpulses(ImpulseOf impulseOf) {
        int index = 0;
        for (btTypedConstraint* constraint : solvedLinks) {
            auto& link = static_cast<Link&>(*constraint);
            for (const Row& row : link.rows) link.impulses[row.slot] = impulseOf(index++);
        }
    }

    /// Bullet's finish, but for what it writes back to joints: a link keeps its impulses itself, and has neither
    /// feedback nor an impulse that breaks it.
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject**, int, const btContactSolverInfo& settings) override {
        giveBackRows();
        if (linkRowsArePooled)
            keepLinkImpulses([&](int index) { return m_tmpSolverNonContactConstraintPool[index].m_appliedImpulse; });
        else
            keepLinkImpulses([&](int index) { return linkRows.rows[static_cast<std::size_t>(index)].applied; });
        if ((settings.m_solverMode & SOLVER_USE_WARMSTARTING) != 0)
            writeBackContacts(0, m_tmpSolverContactConstraintPool.size(), settings);
        writeBackBodies(0, m_tmpSolverBodyPool.size(), settings);

        m_tmpSolverContactConstraintPool.resizeNoInitialize(0);
        m_tmpSolverNonContactConstraintPool.resizeNoInitialize(0);
        m_tmpSolverContactFrictionConstraintPool.resizeNoInitialize(0);
        m_tmpSolverContactRollingFrictionConstraintPool.resizeNoInitialize(0);
        m_tmpSolverBodyPool.resizeNoInitialize(0);
        return 0;
    }

    std::span<btTypedConstraint*> solvedLinks;  ///< Whose rows are `linkRows`, in order.
    // For the batch that is being solved:
    RowList linkRows;
    Lanes linkSizes{};  ///< Of what the impulses of the links' rows act through.
    /// The rows of a link, and its bodies' places in the batch's list of them.
    struct LinkSpan {
        int end;  ///< One past its last row in `linkRows`.
        int first;
        int second;
    };
    std::vector<LinkSpan> linkSpans;
    bool linkRowsArePooled = false;  ///< Whether Bullet's iterations solve the batch, from its pool.
    RowList contactRows;
    RowList frictionRows;
    /// What a friction row is allowed to hold, for its contact's pressure.
    struct Grip {
        float friction;
        int contact;  ///< Among `contactRows`.
    };
    std::vector<Grip> grips;  ///< By friction row.
    std::vector<int> contactPlaces;  ///< By Bullet's contact row: its place in `contactRows`.
    /// A contact row that pushes, or a stretch of those that do not, with the largest square of their changes.
    struct PushStep {
        const btSolverConstraint* row;
        float square;
    };
    std::vector<PushStep> pushes;
    bool rowsAreGathered = false;  ///< Whether the rows hold impulses that Bullet's rows have yet to get.
    bool skipsZeros = false;
    bool unitFactors = false;  ///< Whether every body moves freely along and about each axis.
};

int islandOf(const btTypedConstraint& link) {
    const int first = link.getRigidBodyA().getIslandTag();
    return first >= 0 ? first : link.getRigidBodyB().getIslandTag();
}

/// Gathers islands into batches for the solver, as Bullet's own world does. Bullet looks for the links of each island
/// from the start of the sorted list, which costs the square of their number.
class IslandBatches final : public btSimulationIslandManager::IslandCallback {
public:
    IslandBatches(btConstraintSolver& solver, btDispatcher& dispatcher) : solver(solver), dispatcher(dispatcher) {}

    /// `sorted` is ordered by island, and stays as it is until the batches are solved.
    void begin(const btContactSolverInfo& solving, btAlignedObjectArray<btTypedConstraint*>& sorted, int islandCount) {
        settings = &solving;
        links = sorted.size() > 0 ? &sorted[0] : nullptr;
        linkCount = sorted.size();
        firstLinks.assign(static_cast<std::size_t>(islandCount), -1);
        linkCounts.assign(static_cast<std::size_t>(islandCount), 0);
        for (int index = 0; index < linkCount; ++index) {
            const int island = islandOf(*links[index]);
            if (island < 0 || island >= islandCount) continue;
            if (firstLinks[island] < 0) firstLinks[island] = index;
            ++linkCounts[island];
        }
    }

    void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                       int island) override {
        if (island < 0) {
            solve(bodies, bodyCount, manifolds, manifoldCount, links, linkCount);
            return;
        }
        const bool isKnown = island < static_cast<int>(firstLinks.size()) && firstLinks[island] >= 0;
        btTypedConstraint** first = isKnown ? links + firstLinks[island] : nullptr;
        const int count = isKnown ? linkCounts[island] : 0;
        if (settings->m_minimumSolverBatchSize <= 1) {
            solve(bodies, bodyCount, manifolds, manifoldCount, first, count);
            return;
        }
        batchBodies.insert(batchBodies.end(), bodies, bodies + bodyCount);
        batchManifolds.insert(batchManifolds.end(), manifolds, manifolds + manifoldCount);
        batchLinks.insert(batchLinks.end(), first, first + count);
        if (static_cast<int>(batchLinks.size() + batchManifolds.size()) > settings->m_minimumSolverBatchSize) finish();
    }

    /// Solves what is still gathered.
    void finish() {
        solve(batchBodies.data(), static_cast<int>(batchBodies.size()), batchManifolds.data(),
              static_cast<int>(batchManifolds.size()), batchLinks.data(), static_cast<int>(batchLinks.size()));
        batchBodies.clear();
        batchManifolds.clear();
        batchLinks.clear();
    }

private:
    void solve(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
               btTypedConstraint** constraints, int constraintCount) {
        solver.solveGroup(bodyCount > 0 ? bodies : nullptr, bodyCount, manifoldCount > 0 ? manifolds : nullptr,
                          manifoldCount, constraintCount > 0 ? constraints : nullptr, constraintCount, *settings,
                          nullptr, &dispatcher);
    }

    btConstraintSolver& solver;
    btDispatcher& dispatcher;
    const btContactSolverInfo* settings = nullptr;
    btTypedConstraint** links = nullptr;
    int linkCount = 0;
    std::vector<int> firstLinks;  ///< By island: where its links begin in the sorted list, or -1.
    std::vector<int> linkCounts;
    std::vector<btCollisionObject*> batchBodies;
    std::vector<btPersistentManifold*> batchManifolds;
    std::vector<btTypedConstraint*> batchLinks;
};

/// A world that is handed its bodies and links for each step, and does no collision detection of its own.
class IslandWorld final : public btDiscreteDynamicsWorld {
public:
    IslandWorld(btDispatcher& dispatcher, btBroadphaseInterface& broadphase, btConstraintSolver& solver,
                btCollisionConfiguration& configuration)
        : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration), batches(solver, dispatcher) {}

    void solve(std::span<Body* const> bodies, std::span<Link* const> links, float seconds) {
        for (Body* body : bodies) {
            m_collisionObjects.push_back(&body->rigid);
            m_nonStaticRigidBodies.push_back(&body->rigid);
        }
        for (Link* link : links) m_constraints.push_back(link);
        getSolverInfo().m_timeStep = seconds;
        calculateSimulationIslands();
        solveIslands();
    }

    void finishStep(float seconds) {
        updateActivationState(seconds);
        m_collisionObjects.resizeNoInitialize(0);
        m_nonStaticRigidBodies.resizeNoInitialize(0);
        m_constraints.resizeNoInitialize(0);
    }

private:
    void calculateSimulationIslands() override {
        numberBodies();
        for (int index = 0; index < m_dispatcher1->getNumManifolds(); ++index) {
            const btPersistentManifold& manifold = *m_dispatcher1->getManifoldByIndexInternal(index);
            unite(*manifold.getBody0(), *manifold.getBody1());
        }
        for (int index = 0; index < m_constraints.size(); ++index)
            unite(m_constraints[index]->getRigidBodyA(), m_constraints[index]->getRigidBodyB());
        m_islandManager->storeIslandActivationState(this);
    }

    /// Bullet's start of the islands, but that it leaves each body's hit fraction alone: Bullet sets it to 1, which it
    /// always is here, as nothing sweeps bodies, and that write alone would bring a line of every body into the cache.
    void numberBodies() {
        int island = 0;
        for (int index = 0; index < m_collisionObjects.size(); ++index) {
            btCollisionObject& body = *m_collisionObjects[index];
            if (!body.isStaticOrKinematicObject()) body.setIslandTag(island++);
            body.setCompanionId(-1);
        }
        m_islandManager->initUnionFind(island);
        m_islandManager->findUnions(m_dispatcher1, this);
    }

    void unite(const btCollisionObject& first, const btCollisionObject& second) {
        if (!first.isStaticOrKinematicObject() && !second.isStaticOrKinematicObject())
            m_islandManager->getUnionFind().unite(first.getIslandTag(), second.getIslandTag());
    }

    /// What Bullet's world does to solve its constraints, with the links of each island found at once.
    void solveIslands() {
        m_sortedConstraints.copyFromArray(m_constraints);
        m_sortedConstraints.quickSort([](const btTypedConstraint* one, const btTypedConstraint* another) {
            return islandOf(*one) < islandOf(*another);
        });
        batches.begin(getSolverInfo(), m_sortedConstraints, m_collisionObjects.size());
        m_constraintSolver->prepareSolve(m_collisionObjects.size(), m_dispatcher1->getNumManifolds());
        m_islandManager->buildAndProcessIslands(m_dispatcher1, this, &batches);
        batches.finish();
        m_constraintSolver->allSolved(getSolverInfo(), nullptr);
    }

    IslandBatches batches;
};

}  // namespace

struct Solver::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase emptyBroadphase;
    LinkSolver solver;
    IslandWorld world{dispatcher, emptyBroadphase, solver, configuration};
};

Solver::Solver() : ground(makeImmovableBody()), parts(std::make_unique<Parts>()) {
    gDeactivationTime = secondsUntilSleep;
    parts->dispatcher.setDispatcherFlags(0);  // The contact margin is the same for shapes of every size.
    parts->world.getSolverInfo().m_restitutionVelocityThreshold = Physics::slowestBounce;
}

Solver::~Solver() = default;

btPersistentManifold* Solver::addManifold(const btRigidBody& first, const btRigidBody& second) {
    return parts->dispatcher.getNewManifold(&first, &second);
}

void Solver::removeManifold(btPersistentManifold* manifold) {
    parts->dispatcher.releaseManifold(manifold);
}

void Solver::solve(std::span<Body* const> bodies, std::span<Link* const> links, float seconds) {
    parts->world.solve(bodies, links, seconds);
}

void Solver::updateSleep(float seconds) {
    parts->world.finishStep(seconds);
}

}  // namespace engine::simulation
