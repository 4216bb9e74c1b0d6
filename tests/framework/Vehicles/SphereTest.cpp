/*
 * Drives a ball vehicle in a small physics yard and checks where the simulation puts it: rolling,
 * climbing a wall, resting on a slope and jumping. The tests call getIn(), let some time run so
 * that the ball settles, then steer with give() or call the input methods directly. Results are
 * read from the rigidbody and from the controller's public state.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Rigidbody.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/sphereController.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Vehicles/VehicleYardTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A floor with a 6 m wall 6 m north of the ball and a 20-degree slope to the east.
constexpr const char* yard = R"(
objects:
  Floor: {layer: Earth, position: [0, -0.5, 0], scale: [200, 1, 200], BoxCollider: }
  Wall: {layer: Earth, position: [0, 3, 6.5], scale: [10, 6, 1], BoxCollider: }
  Slope: {layer: Earth, position: [30, 2, 0], rotation: [0, 0, 20], scale: [16, 1, 10], BoxCollider: }
  Sphere:
    from: framework/vehicles/sphere.yaml
    edit:
      Sphere Controller: {sphereController: {mainVehicleCameraController: null}}
)";

class SphereTest : public VehicleYardTest<sphereController> {
protected:
    sphereController& ball = vehicle;
    Rigidbody& body = *findComponent<Rigidbody>();

    SphereTest() : VehicleYardTest(yard) {}
};

TEST_F(SphereTest, RollsWhereItIsSteeredAndTurnsItsBallAsFarAsItWent) {
    getIn();
    run(0.5s);
    EXPECT_TRUE(ball.anyOnGround);
    // Sampled after the ball has settled, so the angle measured below comes from the steered roll.
    const Quat before = ball.sphereTransform->rotation();
    give({1, 0});
    run(1.5s);
    EXPECT_NEAR(ball.currentSpeed, ball.maxSpeed, 0.5f);
    EXPECT_GT(body.position().x, 5.0f);
    // The floor's top is at y 0 (centre -0.5, 1 m thick), so 0.5 is the centre of a ball still
    // touching it.
    EXPECT_NEAR(body.position().y, 0.5f, 0.05f);
    EXPECT_GT(angle(before, ball.sphereTransform->rotation()), 30.0f);
}

TEST_F(SphereTest, ClimbsAWallWhileClimbingIsAskedFor) {
    getIn();
    run(0.5s);
    ball.inputSetClimbState(true);
    give({0, 1});
    ASSERT_TRUE(runUntil([&] { return ball.isClimbingActive(); }, 3s));
    run(1.5s);
    EXPECT_GT(body.position().y, 2.5f) << "it rolls up the wall";
    // The wall is centred at z 6.5 and 1 m deep, so its near face is at 6 and the ball's centre
    // stays half a metre before it.
    EXPECT_NEAR(body.position().z, 5.5f, 0.2f) << "held against it";
    ball.inputJump();
    EXPECT_FALSE(ball.desiresClimbing) << "a jump lets go of the wall";
}

TEST_F(SphereTest, AskingToClimbPausesTheVehicleGravitysOwnPullAndLettingGoResumesIt) {
    getIn();
    run(0.2s);
    // No frames run with the gravity control in place: the rest of it is not there yet.
    vehicleGravityControl& gravity = ball.object().addComponent<vehicleGravityControl>();
    ball.mainVehicleGravityControl = Ref(gravity);
    ball.inputSetClimbState(true);
    EXPECT_TRUE(gravity.gravityForcePaused);
    ball.inputToggleClimbState();
    EXPECT_FALSE(gravity.gravityForcePaused);
    ball.mainVehicleGravityControl = nullptr;
}

TEST_F(SphereTest, RestsOnAGentleSlopeWithoutRollingDown) {
    // Starts just above its resting height: slab and ball each add 0.5 m along the normal, giving
    // 2 + 1 / cos 20° = 3.06 at the slope's centre.
    body.setPosition({30, 3.3f, 0});
    getIn();
    run(2s);
    EXPECT_TRUE(ball.isOnGround());
    const Vec3 resting = body.position();
    run(2s);
    EXPECT_LT(distance(body.position(), resting), 0.1f);
    const Vec3 normal = Quat::euler(0, 0, 20) * Vec3::up;
    // Movement along the normal is left out, so a small bounce does not count as creeping.
    EXPECT_LT(projectOnPlane(body.velocity(), normal).length(), 0.1f) << "no creeping down";
}

TEST_F(SphereTest, JumpsFromTheGroundButNotInTheAir) {
    getIn();
    run(0.5s);
    ball.inputJump();
    run(0.2s);
    EXPECT_GT(body.position().y, 0.8f);
    EXPECT_FALSE(ball.anyOnGround);
    ball.inputJump();
    EXPECT_FALSE(ball.desiredJump) << "no jump from the air";
}

}  // namespace
}  // namespace Velmora
