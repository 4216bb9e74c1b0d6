/*
 * Compares a whole engine frame with a bare Bullet step on the same thousand boxes. Both worlds
 * are filled from one list of positions, and after the timing the top box of each stack is checked
 * in both.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "tools/Bench/Benchmark.h"
#include "tools/Bench/Private/BareBullet.h"

namespace bench {
namespace {

using namespace engine;

constexpr int side = 10;
// A top box starts with its centre at 9.5 m, so it may sink by less than half a metre and still
// count.
constexpr float standingHeight = side - 1;  ///< Metres that the top box of a stack that stands is above.

/// A hundred stacks of ten.
std::vector<Vec3> boxPositions() {
    std::vector<Vec3> positions;
    // Height runs fastest, so ten boxes in a row form one stack, bottom first. Index 123 gives x =
    // 2 * 1.5 = 3, y = 3.5 and z = 1.5.
    for (int index = 0; index < side * side * side; ++index)
        positions.push_back(Vec3(index / side % side * 1.5f, 0.5f + index % side, index / (side * side) * 1.5f));
    return positions;
}

SceneObject& addBox(Vec3 position, Vec3 size) {
    SceneObject& box = SceneObject::create("Box");
    box.transform().setPosition(position);
    box.addComponent<BoxCollider>().setSize(size);
    return box;
}

double run() {
    addBox(BareBullet::groundCenter, BareBullet::groundSize);
    List<Ref<Rigidbody>> bodies;
    for (const Vec3 position : boxPositions()) bodies.add(addBox(position, Vec3::one).addComponent<Rigidbody>());
    const auto frame = [&] {
        // A body at rest may fall asleep and drop out of the simulation's work, so each is woken
        // before every frame.
        for (const Ref<Rigidbody> body : bodies) body->wakeUp();
        Application::runFrame(BareBullet::stepTime);
    };

    // Bullet takes half extents, so this matches the engine's box of size one.
    btBoxShape box({0.5f, 0.5f, 0.5f});
    BareBullet bullet;
    for (const Vec3 position : boxPositions()) bullet.add(box, 1, position);
    const double ratio = compare({"engine frame", frame}, {"bare Bullet step", [&] { bullet.step(); }});

    // A stack that fell would change the work, so both must still stand at the end.
    int standing = 0;
    // Indices 9, 19, 29 and so on are the tops, which relies on the order of boxPositions.
    for (int top = side - 1; top < bodies.count(); top += side)
        standing += bodies[top]->position().y > standingHeight ? 1 : 0;
    fmt::print("stacks standing: {} in the engine, {} in Bullet, of {}\n", standing,
               bullet.countAbove(standingHeight, side), side * side);
    return ratio;
}

const Benchmark boxes("boxes", "A whole frame with 1,000 awake, stacked boxes, against Bullet stepping the same", run);

}  // namespace
}  // namespace bench
