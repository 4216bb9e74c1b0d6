/*
 * Rides the framework's motorbike on a flat floor and checks its balance, gears, lean, reversing
 * and the rider's foot on the ground. The tests get in, hold axes and wait for a speed, a gear or
 * a flag rather than a fixed time where the moment depends on how fast the bike accelerates. Poses
 * are read from the chassis, foot, handlebar and wheel models and compared with the controller's
 * own values, so state and visible result are checked together.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/WheelCollider.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/motorBikeController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Vehicles/VehicleYardTest.h"

namespace Velmora {
namespace {

using namespace engine;

constexpr const char* yard = R"(
objects:
  Floor: {layer: Earth, position: [0, -0.5, 0], scale: [600, 1, 600], BoxCollider: }
  Motorbike: {from: framework/vehicles/motorbike.yaml}
)";

class MotorbikeTest : public VehicleYardTest<motorBikeController> {
protected:
    motorBikeController& bike = vehicle;
    Rigidbody& body = *findComponent<Rigidbody>();

    MotorbikeTest() : VehicleYardTest(yard) {}

    // The angle is signed about the bike's own forward axis and is zero when upright, whatever the
    // heading.
    float roll() const { return signedAngle(Vec3::up, bike.transform().up(), bike.transform().forward()); }
};

TEST_F(MotorbikeTest, StaysUprightOnTwoWheelsAndRidesAwayThroughTheGears) {
    getIn();
    run(1s);
    EXPECT_LT(std::abs(roll()), 10.0f);
    give({0, 1});
    // Gears count from 0, so 1 is the second gear and reaching it proves one shift up.
    ASSERT_TRUE(runUntil([&] { return bike.currentGear == 1; }, 20s)) << "speed " << bike.currentSpeed;
    EXPECT_LT(std::abs(roll()), 15.0f) << "the stabiliser keeps it up";
    EXPECT_GT(bike.transform().position().z, 5.0f);
}

TEST_F(MotorbikeTest, LeansIntoATurn) {
    getIn();
    give({0, 1});
    ASSERT_TRUE(runUntil([&] { return bike.currentSpeed > 25; }, 20s));
    give({1, 1});
    run(1.5s);
    EXPECT_GT(std::abs(bike.horizontalLean), 3.0f);
    const Vec3 chassis = bike.otherCarParts.chassis->transform().localEulerAngles();
    // deltaAngle maps the Euler angle into the signed range that the lean uses: 350 degrees reads
    // as -10.
    EXPECT_NEAR(deltaAngle(0, chassis.z), bike.horizontalLean, 0.5f);
    EXPECT_LT(bike.horizontalLean, 0) << "leaning right, into a right turn, is a negative roll";
}

TEST_F(MotorbikeTest, PutsAFootDownWhenItSlowsAndLiftsItWhenMovingOff) {
    getIn();
    give({0, 1});
    ASSERT_TRUE(runUntil([&] { return bike.currentSpeed > 10; }, 10s));
    EXPECT_FALSE(bike.lowSpeedDetected);
    give({0, 0});
    ASSERT_TRUE(runUntil([&] { return bike.lowSpeedDetected; }, 20s));
    run(1.5s);
    // Either foot may be the one put down, so the test follows the controller's choice, here and
    // for the peg at the end.
    const Transform& foot = bike.useRightFootForGround ? *bike.rightFootTransform : *bike.lefFootTransform;
    EXPECT_NEAR(foot.position().y, bike.footOnGroundPositionOffset.y, 0.05f) << "the foot stands on the floor";
    EXPECT_FALSE(bike.adjustChassisLean);
    const float tilt = deltaAngle(0, bike.otherCarParts.chassis->transform().localEulerAngles().z);
    EXPECT_NEAR(std::abs(tilt), bike.lowSpeedChassisRotationAmount, 1.0f);
    // The right foot goes with a negative roll and the left foot with a positive one, the same
    // sign rule as for the lean in a turn.
    EXPECT_EQ(tilt > 0, !bike.useRightFootForGround) << "the chassis tilts toward the foot";
    EXPECT_FALSE(bike.footPositionOnGround->parent()) << "the ground target stays where the foot stands";

    give({0, 1});
    ASSERT_TRUE(runUntil([&] { return !bike.lowSpeedDetected; }, 10s));
    run(2.5s);
    EXPECT_TRUE(bike.adjustChassisLean);
    const Transform& rest =
        bike.useRightFootForGround ? *bike.originalRightFootPosition : *bike.originalLeftFootPosition;
    // Local positions are compared because the bike is under way and its world position changes
    // from frame to frame.
    EXPECT_LT(distance(foot.localPosition(), rest.localPosition()), 0.02f) << "the foot is back on its peg";
}

TEST_F(MotorbikeTest, TheHandlebarAndWheelModelsTurnWithTheirColliderAndItsSteer) {
    // Held rolled over in the air, so that the wheels' frames have a large z and nothing else moves them.
    body.setKinematic(true);
    bike.transform().setPose(bike.transform().position() + Vec3{0, 10, 0}, Quat::euler(0, 30, 40));
    getIn();
    give({1, 0});
    run(0.5s);
    const motorBikeController::Wheels& front = bike.wheelsList[bike.frontWheel];
    const Quat frame = front.wheelCollider->transform().rotation();
    // With a z near zero the checks below would pass whether or not z enters the rotation. A yaw
    // of 30 and a roll of 40 degrees give the bike a z of cos 15° * sin 20°, about 0.33.
    ASSERT_GT(std::abs(frame.z), 0.2f);
    const float steer = front.wheelCollider->steerAngle;
    EXPECT_GT(std::abs(steer), 5.0f);
    // The frame's z is taken as it stands, as a number of degrees.
    EXPECT_GT(std::abs(dot(bike.otherCarParts.steeringHandlebar->rotation(), frame * Quat::euler(0, steer, frame.z))),
              0.99999f);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot.
    // The wheel also carries its rolling angle about x, which the handlebar does not have.
    EXPECT_GT(std::abs(dot(front.wheelMesh->transform().rotation(),
                           frame * Quat::euler(front.rotationValue, steer, frame.z))),
              0.99999f);
}

TEST_F(MotorbikeTest, BelowWalkingPaceInAHighGearTheGearboxDropsToFirst) {
    getIn();
    // The gear is set by hand while the bike stands, a state that riding would take long to reach.
    bike.currentGear = 2;
    run(0.7s);
    EXPECT_EQ(bike.currentGear, 0);
}

TEST_F(MotorbikeTest, NegativeThrottleAlwaysReversesAndNeverBrakes) {
    getIn();
    give({0, -1});
    run(0.3s);
    EXPECT_TRUE(bike.reversing);
    // The brake is checked on all wheels, since one braking wheel would already mean that the
    // throttle was taken as braking.
    for (const motorBikeController::Wheels& wheel : bike.wheelsList)
        EXPECT_FLOAT_EQ(wheel.wheelCollider->brakeTorque, 0);
    EXPECT_LT(bike.wheelsList[1].wheelCollider->motorTorque, 0);
}

}  // namespace
}  // namespace Velmora
