#pragma once

#include <btBulletDynamicsCommon.h>

#include <deque>

#include "engine/Core/Vec3.h"

namespace bench {

/// Bullet as it comes, with a flat ground at height 0: the baseline of the physical benchmarks.
class BareBullet {
public:
    static constexpr float stepTime = 0.02f;
    static constexpr engine::Vec3 groundCenter{0, -0.5f, 0};
    static constexpr engine::Vec3 groundSize{200, 1, 200};

    BareBullet() {
        world.setGravity({0, -9.81f, 0});
        add(groundShape, 0, groundCenter);
    }

    /// A body with mass never sleeps. The shape must outlive the world.
    btRigidBody& add(btCollisionShape& shape, float mass, engine::Vec3 position) {
        constexpr float friction = 0.6f;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
        shape.calculateLocalInertia(mass, info.m_localInertia);
        info.m_startWorldTransform.setOrigin(toBullet(position));
        info.m_friction = std::sqrt(friction);  // Bullet multiplies the two sides.

        btRigidBody& body = bodies.emplace_back(info);
        if (mass > 0) body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
        return body;
    }

    /// A ball joint with limits at a point of the world. The two bodies do not collide with each other.
    void join(btRigidBody& parent, btRigidBody& child, engine::Vec3 point) {
        const btTransform frame(btQuaternion({0, 0, 1}, SIMD_HALF_PI), toBullet(point));
        btConeTwistConstraint& joint =
            joints.emplace_back(parent, child, parent.getWorldTransform().inverseTimes(frame),
                                child.getWorldTransform().inverseTimes(frame));
        joint.setLimit(SIMD_PI / 4, SIMD_PI / 4, SIMD_PI / 8);
        world.addConstraint(&joint, true);
    }

    void step() { world.stepSimulation(stepTime, 0); }

    /// Of every `stride`th body with mass, counting from the last of the first `stride`: how many are that high.
    int countAbove(float height, int stride) const {
        int above = 0, index = 0;
        for (const btRigidBody& body : bodies) {
            if (body.getInvMass() == 0 || ++index % stride != 0) continue;
            above += body.getCenterOfMassPosition().y() > height ? 1 : 0;
        }
        return above;
    }

private:
    static btVector3 toBullet(engine::Vec3 vector) { return {vector.x, vector.y, vector.z}; }

    btBoxShape groundShape{toBullet(groundSize / 2)};
    std::deque<btRigidBody> bodies;
    std::deque<btConeTwistConstraint> joints;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace bench
