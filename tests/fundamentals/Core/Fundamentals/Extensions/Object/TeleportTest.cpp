/*
 * Checks where a walker lands when it teleports, by target mode and by what it has passed through.
 * The fixture spawns a trigger zone with a teleport controller, a trigger without one, two spots
 * and the walker. The tests move the walker, call Teleport and compare its pose, so the results
 * build on the triggers entered earlier in the same test.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Physics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/Teleportation/ObjectTeleportableController.h"
#include "fundamentals/Core/Fundamentals/Extensions/Physics/ManagerSimulationPhysics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Physics/RigidbodyInterpolationPhysics.h"
#include "tests/Support/EngineTest.h"

using namespace engine;
using namespace Fundamentals;

namespace {

class TeleportTest : public EngineTest {
protected:
    TeleportTest() {
        spawnFromText(R"(
objects:
  Zone: {position: [10, 0, 0], rotation: 90, BoxCollider: {trigger: true, size: 2}, ObjectTeleportController: }
  Plain: {position: [20, 0, 0], BoxCollider: {trigger: true, size: 2}}
  Spots: {children: {North: {position: [0, 0, 30]}, South: {position: [0, 0, -30]}}}
  Walker:
    position: [1, 2, 3]
    SphereCollider: {radius: 0.3}
    Rigidbody: {useGravity: false, kinematic: true}
    ObjectTeleportableController: {Teleports: Spots/*}
)");
        walker = findComponent<ObjectTeleportableController>();
    }

    // Runs two frames after the move so that the trigger contact is noticed before the caller goes
    // on.
    void walkTo(Vec3 position) {
        walker->transform().setPosition(position);
        runFrames(2);
    }

    Ref<ObjectTeleportableController> walker;
};

TEST_F(TeleportTest, EachModeFindsItsTargetAndFallsBackToTheStart) {
    int teleports = 0;
    const Connection counting = walker->OnTeleport.connect([&] { ++teleports; });
    walker->Mode = TeleportMode::ActiveTeleport;
    // Plain is a trigger without a controller, so entering it gives no target and the walker
    // returns to its start at (1, 2, 3).
    walkTo({20, 0, 0});
    walker->Teleport();
    EXPECT_TRUE(isNear(walker->transform().position(), {1, 2, 3}));

    walkTo({10, 0, 0});
    // Leaving the zone must not forget it: the teleport from the origin still goes back to Zone
    // and takes over its 90 degree turn.
    walkTo({0, 0, 0});
    walker->Teleport();
    EXPECT_TRUE(isNear(walker->transform().position(), {10, 0, 0}));
    EXPECT_NEAR(walker->transform().eulerAngles().y, 90, 0.01f);

    walker->Mode = TeleportMode::Random;
    for (int draw = 0; draw < 6; ++draw) {
        walker->Teleport();
        // North and South lie at z 30 and -30, so the absolute value accepts either draw.
        EXPECT_NEAR(std::abs(walker->transform().position().z), 30, 1e-3f);
    }
    walker->Teleports.clear();
    walker->Teleport();
    EXPECT_TRUE(isNear(walker->transform().position(), {1, 2, 3}));
    // One fallback, one zone, six random draws and one more fallback make 9, so a fallback raises
    // the event too.
    EXPECT_EQ(teleports, 9);
}

TEST_F(TeleportTest, AnInterpolatedObjectShowsNoBlendFromWhereItWas) {
    make<ManagerSimulationPhysics>();
    walker->object().addComponent<RigidbodyInterpolationPhysics>();
    runFrames(1);
    walker->transform().setPosition({50, 0, 0});
    // These frames fill the interpolator with poses at x 50. If the teleport left them in place,
    // the next frame would show a point between 50 and 1.
    runFrames(3);
    walker->Teleport();
    runFrames(1);
    EXPECT_TRUE(isNear(walker->transform().position(), {1, 2, 3}));
}

}  // namespace
