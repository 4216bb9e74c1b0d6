/*
 * Drives a hoverboard with forward held into the trigger of a rail and checks how the rail takes
 * over its body, carries it along and gives it back. The tests follow the ride by the rail's
 * inside and moving flags. While the rail holds the board the body is kinematic, so a release
 * shows in the body turning dynamic again and in the speed it gets. The last test leaves the rails
 * alone and follows the rider's lean as the input reverses.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Rigidbody.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/hoverBoardAnimationSystem.h"
#include "framework/Vehicles/hoverBoardController.h"
#include "framework/Vehicles/hoverBoardWayPoints.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Vehicles/VehicleYardTest.h"

namespace Velmora {
namespace {

using namespace engine;

// The framework's hoverboard 6 m short of a rail that runs on along z, and a rail without waypoints off to the side.
constexpr const char* railYard = R"(
objects:
  Floor: {layer: Earth, position: [0, -0.5, 0], scale: [600, 1, 600], BoxCollider: }
  Rail:
    from: framework/vehicles/hoverboardRail.yaml
    position: [0, 0, 10]
  Empty Rail:
    position: [20, 0.8, 10]
    Rigidbody: {kinematic: true}
    CapsuleCollider: {trigger: true, radius: 1, height: 6, axis: Z}
    hoverBoardWayPoints: {movementSpeed: 10}
  Board:
    from: framework/vehicles/hoverboard.yaml
    position: [0, 0.3, 4]
    edit:
      Hoverboard Controller: {hoverBoardController: {mainVehicleCameraController: null}}
)";

class HoverBoardRailTest : public VehicleYardTest<hoverBoardController> {
protected:
    // These references are bound after the base constructor has spawned the yard, so the lookups
    // below find its objects.
    hoverBoardController& board = vehicle;
    hoverBoardAnimationSystem& rider = *findComponent<hoverBoardAnimationSystem>();
    hoverBoardWayPoints& rail = *findObject("Rail")->getComponent<hoverBoardWayPoints>();
    hoverBoardWayPoints& emptyRail = *findObject("Empty Rail")->getComponent<hoverBoardWayPoints>();
    Rigidbody& body = *board.mainRigidbody;

    HoverBoardRailTest() : VehicleYardTest(railYard) {}

    void rideOff() {
        hub.setPassengerState(true);
        input.overrideInputValues({0, 1}, 0, 0, true);
    }
};

TEST_F(HoverBoardRailTest, ARailCarriesTheDrivenBoardToItsEndFasterWithForwardHeldAndPushesItOn) {
    rideOff();
    ASSERT_TRUE(runUntil([&] { return rail.inside; }, 5s));
    EXPECT_TRUE(board.usingHoverBoardWaypoint);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(board.wayPointsManager, Ref(rail));

    ASSERT_TRUE(runUntil([&] { return !rail.inside; }, 10s));
    EXPECT_GT(rail.speedMultiplier, 1.8f) << "forward held";
    // The rail object stands at z = 10 and its last waypoint 24 m further on, so the release is
    // expected at z = 36.
    EXPECT_NEAR(body.position().z, 10 + 24 + 2, 0.3f) << "2 m past the last waypoint";
    EXPECT_FALSE(board.usingHoverBoardWaypoint);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_GT(board.getLastTimeReleasedFromWaypoint(), 0);
    runFrames(2);
    EXPECT_GT(body.velocity().z, rail.forceAtEnd * 0.8f) << "the push at the end";
}

TEST_F(HoverBoardRailTest, AJumpLetsTheBoardOffTheRailForwardAndUp) {
    rideOff();
    // Waiting for moving, not just inside, makes the jump come during the ride itself. The jump
    // takes effect within its call: the flags after it are read without a frame in between.
    ASSERT_TRUE(runUntil([&] { return rail.moving; }, 5s));
    run(0.5s);
    const float height = body.position().y;
    board.inputJump();
    EXPECT_FALSE(rail.inside);
    EXPECT_FALSE(body.isKinematic());
    run(0.2s);
    EXPECT_GT(body.position().y, height + 0.3f);
    EXPECT_GT(body.velocity().z, 3);
}

TEST_F(HoverBoardRailTest, ARailWithoutWaypointsLetsTheBoardPass) {
    // x = 20 lines the board up with the empty rail, whose 6 m long trigger reaches from z = 7 to
    // z = 13.
    body.transform().setPosition({20, 0.3, 4});
    rideOff();
    run(2s);
    EXPECT_GT(body.position().z, 14) << "through the empty rail's trigger";
    EXPECT_FALSE(emptyRail.inside);
    EXPECT_FALSE(board.usingHoverBoardWaypoint);
    EXPECT_FALSE(body.isKinematic());
}

TEST_F(HoverBoardRailTest, TheRiderLeansBackToFrontWhenTheBoardRunsBackwardsButNotInFirstPerson) {
    hub.setPassengerState(true);
    ASSERT_TRUE(rider.driving);
    run(1s);
    EXPECT_NEAR(rider.gravityCenterAngleX, 0, 0.01f) << "level: the balance centre stays upright";
    EXPECT_NEAR(rider.currentExtraBodyRotation, rider.extraBodyRotation, 0.01f);

    input.overrideInputValues({0, -1}, 0, 0, true);
    run(2s);
    EXPECT_NEAR(rider.currentExtraBodyRotation, -rider.extraBodyRotation, 1);
    EXPECT_NEAR(rider.currentExtraSpineRotation, -rider.extraSpineRotation, 1.5f);
    EXPECT_NEAR(rider.playerGravityCenter->localEulerAngles().y, -rider.extraBodyRotation, 1);

    board.firstPersonActive = true;
    // Forward would bring the lean back to extraBodyRotation, so a value that stays at its
    // negative shows that first person stops the blending.
    input.overrideInputValues({0, 1}, 0, 0, true);
    run(2s);
    EXPECT_NEAR(rider.currentExtraBodyRotation, -rider.extraBodyRotation, 1) << "frozen in first person";

    // A second call with the same argument gets the rider off again, so it switches the state over
    // rather than setting it.
    hub.setPassengerState(true);
    EXPECT_FALSE(rider.driving);
}

}  // namespace
}  // namespace Velmora
