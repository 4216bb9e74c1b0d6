#include <btBulletDynamicsCommon.h>

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "tools/Bench/Benchmark.h"

namespace bench {
namespace {

using namespace engine;

constexpr int side = 10;
constexpr float stepTime = 0.02f;
constexpr float friction = 0.6f;
constexpr Vec3 groundCenter{0, -0.5f, 0};
constexpr Vec3 groundSize{200, 1, 200};

/// A hundred stacks of ten.
std::vector<Vec3> boxPositions() {
    std::vector<Vec3> positions;
    for (int index = 0; index < side * side * side; ++index)
        positions.push_back(Vec3(index / side % side * 1.5f, 0.5f + index % side, index / (side * side) * 1.5f));
    return positions;
}

class BareBullet {
public:
    BareBullet() {
        world.setGravity({0, -9.81f, 0});
        add(groundShape, 0, groundCenter);
        for (const Vec3 position : boxPositions()) add(boxShape, 1, position).setActivationState(DISABLE_DEACTIVATION);
    }

    void step() { world.stepSimulation(stepTime, 0); }

private:
    btRigidBody& add(btBoxShape& shape, float mass, Vec3 position) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
        shape.calculateLocalInertia(mass, info.m_localInertia);
        info.m_startWorldTransform.setOrigin({position.x, position.y, position.z});
        info.m_friction = std::sqrt(friction);  // Bullet multiplies the two sides.
        world.addRigidBody(&bodies.emplace_back(info));
        return bodies.back();
    }

    btBoxShape groundShape{btVector3(groundSize.x, groundSize.y, groundSize.z) / 2};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

SceneObject& addBox(Vec3 position, Vec3 size) {
    SceneObject& box = SceneObject::create("Box");
    box.transform().setPosition(position);
    box.addComponent<BoxCollider>().setSize(size);
    return box;
}

double run() {
    addBox(groundCenter, groundSize);
    List<Ref<Rigidbody>> bodies;
    for (const Vec3 position : boxPositions()) bodies.add(addBox(position, Vec3::one).addComponent<Rigidbody>());
    const auto frame = [&] {
        for (const Ref<Rigidbody> body : bodies) body->wakeUp();
        Application::runFrame(stepTime);
    };

    BareBullet bullet;
    return compare({"engine frame", frame}, {"bare Bullet step", [&] { bullet.step(); }});
}

const Benchmark boxes("boxes", "A whole frame with 1,000 awake, stacked boxes, against Bullet stepping the same", run);

}  // namespace
}  // namespace bench
