/*
 * Checks two ways in which an object acts on bodies that touch it. An impulse pad replaces the
 * velocity of what enters its trigger, which is tested by flying a sphere into it. A snap platform
 * takes a touching body along as its child, which is tested by handing it collision data directly,
 * without a physics step.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Physics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/CollisionData.h"
#include "fundamentals/Core/Fundamentals/Extensions/Physics/ObjectImpulsePhysics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Physics/ObjectSnapPhysics.h"
#include "tests/Support/EngineTest.h"

using namespace engine;
using namespace Fundamentals;

namespace {

class BodyReactionsTest : public EngineTest {};

TEST_F(BodyReactionsTest, APadThrowsBodiesAlongItsOwnAxesAndAZeroDirectionStopsThem) {
    const Ref<ObjectImpulsePhysics> pad =
        spawnFromText(
            "{rotation: 90, BoxCollider: {trigger: true, size: 2}, ObjectImpulsePhysics: {Direction: [0, 0, 3], "
            "Power: 7}}")
            ->getComponent<ObjectImpulsePhysics>();
    // The sphere starts at x -3 and flies at 5 towards the pad. With radius 0.3 it meets the box's
    // face at x -1, so the contact comes when its centre is near -1.3.
    const auto throwIn = [] {
        const Ref<Rigidbody> body =
            spawnFromText("{position: [-3, 0, 0], SphereCollider: {radius: 0.3}, Rigidbody: {useGravity: false}}")
                ->getComponent<Rigidbody>();
        body->setVelocity({5, 0, 0});
        run(1s);
        return body;
    };
    // The pad's turn of 90 degrees points its z axis along the world's x. The result is 7, not 21
    // or 12: Direction counts without its length, and the old speed of 5 is replaced, not added
    // to.
    EXPECT_TRUE(isNear(throwIn()->velocity(), {7, 0, 0}, 0.01f));

    pad->Direction = Vec3::zero;
    const Ref<Rigidbody> stopped = throwIn();
    EXPECT_TRUE(isNear(stopped->velocity(), Vec3::zero));
    // An unstopped sphere would be at x 2 after the second.
    EXPECT_LT(stopped->transform().position().x, -0.5f);
}

TEST_F(BodyReactionsTest, APlatformCarriesTheOutermostBodyAndHandsItBack) {
    const Ref<SceneObject> world = SceneObject::create("World");
    ObjectSnapPhysics& platform = make<ObjectSnapPhysics>();
    platform.transform().setParent(world->transform());
    const Ref<SceneObject> crate =
        spawnFromText("{position: [1, 2, 0], Rigidbody: {kinematic: true}, children: {Lid: {BoxCollider: }}}");
    const Shared<CollisionData> touch = makeShared<CollisionData>();
    // The touch names the collider of the child Lid, while the crate above it holds the body. It
    // is the crate that has to be moved.
    touch->OtherCollider = findObject("Lid")->getComponent<Collider>();

    platform.Attach(touch);
    // A repeated touch must change nothing, so that one Detach is enough to undo both.
    platform.Attach(touch);
    EXPECT_EQ(crate->transform().parent(), platform.transform());
    platform.transform().setPosition({5, 0, 0});
    EXPECT_TRUE(isNear(crate->transform().position(), {6, 2, 0}));

    platform.Detach(touch);
    // The crate goes to the platform's own parent and keeps its place in the world.
    EXPECT_EQ(crate->transform().parent(), world->transform());
    EXPECT_TRUE(isNear(crate->transform().position(), {6, 2, 0}));

    // Without a body there is nothing to carry.
    const Shared<CollisionData> wall = makeShared<CollisionData>();
    wall->OtherCollider = spawnFromText("{BoxCollider: }")->getComponent<Collider>();
    platform.Attach(wall);
    EXPECT_EQ(platform.transform().childCount(), 0);
    platform.Detach(wall);
}

}  // namespace
