#include "engine/Physics/Private/Solver.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/Physics/Private/Body.h"
#include "engine/Physics/Private/Link.h"

namespace engine::simulation {
namespace {

constexpr float secondsUntilSleep = 0.8f;
constexpr float slowestBounce = 1;  ///< Metres a second.
constexpr float linkWarmStart = 0.85f;

class LinkSolver final : public btSequentialImpulseConstraintSolver {
    void convertJoints(btTypedConstraint** constraints, int count, const btContactSolverInfo& settings) override {
        results.clear();
        for (btTypedConstraint* constraint : std::span(constraints, static_cast<std::size_t>(count))) {
            auto& link = static_cast<Link&>(*constraint);
            const int first = getOrInitSolverBody(link.getRigidBodyA(), settings.m_timeStep);
            const int second = getOrInitSolverBody(link.getRigidBodyB(), settings.m_timeStep);
            const auto lastImpulses = std::exchange(link.impulses, {});
            for (const Row& row : link.rows) {
                btSolverConstraint& converted = m_tmpSolverNonContactConstraintPool.expand(btSolverConstraint());
                converted.m_originalContactPoint = constraint;
                converted.m_overrideNumSolverIterations = settings.m_numIterations;
                converted.m_solverBodyIdA = first;
                converted.m_solverBodyIdB = second;
                convert(row, link, converted);
                warmStart(converted, clamp(lastImpulses[row.slot] * linkWarmStart, row.leastImpulse, row.mostImpulse));
                results.push_back(&link.impulses[row.slot]);
            }
        }
    }

    void convert(const Row& row, const Link& link, btSolverConstraint& converted) {
        converted.m_contactNormal1 = toBullet(row.linear);
        converted.m_contactNormal2 = toBullet(-row.linear);
        converted.m_relpos1CrossNormal = toBullet(row.angularOnFirst);
        converted.m_relpos2CrossNormal = toBullet(-row.angularOnSecond);
        converted.m_angularComponentA =
            link.getRigidBodyA().getInvInertiaTensorWorld() * converted.m_relpos1CrossNormal;
        converted.m_angularComponentB =
            link.getRigidBodyB().getInvInertiaTensorWorld() * converted.m_relpos2CrossNormal;

        const btSolverBody& first = m_tmpSolverBodyPool[converted.m_solverBodyIdA];
        const btSolverBody& second = m_tmpSolverBodyPool[converted.m_solverBodyIdB];
        const float response = dot(row.linear * row.linear, fromBullet(first.m_invMass + second.m_invMass)) +
                               converted.m_angularComponentA.dot(converted.m_relpos1CrossNormal) +
                               converted.m_angularComponentB.dot(converted.m_relpos2CrossNormal);
        const float speed = converted.m_contactNormal1.dot(first.m_linearVelocity + first.m_externalForceImpulse -
                                                           second.m_linearVelocity - second.m_externalForceImpulse) +
                            converted.m_relpos1CrossNormal.dot(first.m_angularVelocity) +
                            converted.m_relpos2CrossNormal.dot(second.m_angularVelocity);

        converted.m_jacDiagABInv = response > 1e-12f ? 1 / (response + row.softness) : 0;
        converted.m_rhs = (row.speed - speed) * converted.m_jacDiagABInv;
        converted.m_cfm = row.softness * converted.m_jacDiagABInv;
        converted.m_lowerLimit = row.leastImpulse;
        converted.m_upperLimit = row.mostImpulse;
    }

    void warmStart(btSolverConstraint& row, float impulse) {
        btSolverBody& first = m_tmpSolverBodyPool[row.m_solverBodyIdA];
        btSolverBody& second = m_tmpSolverBodyPool[row.m_solverBodyIdB];
        row.m_appliedImpulse = impulse;
        first.internalApplyImpulse(row.m_contactNormal1 * first.m_invMass, row.m_angularComponentA, impulse);
        second.internalApplyImpulse(row.m_contactNormal2 * second.m_invMass, row.m_angularComponentB, impulse);
    }

    /// The links are rows of the pool already: Bullet would only look up the bodies of each one again, in every
    /// iteration, to find that it has nothing more to solve.
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                  btPersistentManifold** manifolds, int manifoldCount, btTypedConstraint**, int,
                                  const btContactSolverInfo& settings, btIDebugDraw* drawer) override {
        return btSequentialImpulseConstraintSolver::solveSingleIteration(iteration, bodies, bodyCount, manifolds,
                                                                         manifoldCount, nullptr, 0, settings, drawer);
    }

    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& settings) override {
        for (int index = 0; index < m_tmpSolverNonContactConstraintPool.size(); ++index)
            *results[index] = m_tmpSolverNonContactConstraintPool[index].m_appliedImpulse;
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, settings);
    }

    std::vector<float*> results;  ///< Where the impulse of each row in the pool goes.
};

/// A world that is handed its bodies and links for each step, and does no collision detection of its own.
class IslandWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void solve(std::span<Body* const> bodies, std::span<Link* const> links, float seconds) {
        for (Body* body : bodies) {
            m_collisionObjects.push_back(&body->rigid);
            m_nonStaticRigidBodies.push_back(&body->rigid);
        }
        for (Link* link : links) m_constraints.push_back(link);
        getSolverInfo().m_timeStep = seconds;
        calculateSimulationIslands();
        solveConstraints(getSolverInfo());
    }

    void finishStep(float seconds) {
        updateActivationState(seconds);
        m_collisionObjects.resizeNoInitialize(0);
        m_nonStaticRigidBodies.resizeNoInitialize(0);
        m_constraints.resizeNoInitialize(0);
    }

private:
    void calculateSimulationIslands() override {
        m_islandManager->updateActivationState(this, m_dispatcher1);
        for (int index = 0; index < m_dispatcher1->getNumManifolds(); ++index) {
            const btPersistentManifold& manifold = *m_dispatcher1->getManifoldByIndexInternal(index);
            unite(*manifold.getBody0(), *manifold.getBody1());
        }
        for (int index = 0; index < m_constraints.size(); ++index)
            unite(m_constraints[index]->getRigidBodyA(), m_constraints[index]->getRigidBodyB());
        m_islandManager->storeIslandActivationState(this);
    }

    void unite(const btCollisionObject& first, const btCollisionObject& second) {
        if (!first.isStaticOrKinematicObject() && !second.isStaticOrKinematicObject())
            m_islandManager->getUnionFind().unite(first.getIslandTag(), second.getIslandTag());
    }
};

}  // namespace

struct Solver::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase emptyBroadphase;
    LinkSolver solver;
    IslandWorld world{&dispatcher, &emptyBroadphase, &solver, &configuration};
};

Solver::Solver() : ground(makeImmovableBody()), parts(std::make_unique<Parts>()) {
    gDeactivationTime = secondsUntilSleep;
    parts->dispatcher.setDispatcherFlags(0);  // The contact margin is the same for shapes of every size.
    parts->world.getSolverInfo().m_restitutionVelocityThreshold = slowestBounce;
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
