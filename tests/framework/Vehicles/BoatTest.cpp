/*
 * Floats, drives and sails the framework's boat on a simulated lake and compares its controller
 * with its rigid body and its buoyancy. The tests let the hull settle on the water, set the stick
 * or call an input, run simulated seconds and read where the boat has gone. The stick's forward
 * axis drives the motor, but in wind mode it trims the sail instead.
 */
#include <cmath>

#include "engine/Content/Content.h"
#include "engine/Physics/Buoyancy.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Ui/Label.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/boatController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Vehicles/VehicleYardTest.h"

namespace Velmora {
namespace {

using namespace engine;

// The framework's boat on a lake whose surface is 1 m up, with a steady wind from astern.
constexpr const char* lake = R"(
objects:
  Lake Bed: {layer: Earth, position: [0, -20, 0], scale: [600, 1, 600], BoxCollider: }
  Boat:
    from: framework/vehicles/boat.yaml
    with: {waterHeight: 1, windDirection: [0, 0, 1], windForce: 1}
    position: [0, 1, 0]
)";

class BoatTest : public VehicleYardTest<boatController> {
protected:
    boatController& boat = vehicle;
    // Found by type alone, so a second Rigidbody added to the lake text could make this lookup
    // pick the wrong one.
    Rigidbody& body = *findComponent<Rigidbody>();
    Buoyancy& water = *findComponent<Buoyancy>();

    BoatTest() : VehicleYardTest(lake) {}

    // Drops the vertical part, so that bobbing on the water does not count as way.
    Vec3 horizontal(Vec3 v) const { return {v.x, 0, v.z}; }
};

TEST_F(BoatTest, FloatsLevelAtTheWaterline) {
    run(6s);
    // Floating counts as standing on the ground for the controller.
    EXPECT_TRUE(boat.anyOnGround);
    EXPECT_TRUE(boat.isVehicleOnGround());
    // The hull rests below the surface at height 1 by the submerged share of its probe depth. With
    // a depth of 0.4 and a submergence of 0.5 it would sit at 1 - 0.2 = 0.8.
    EXPECT_NEAR(body.position().y, 1 - water.probeDepth * water.submergence(), 0.05f);
    EXPECT_GT(water.submergence(), 0.2f);
    EXPECT_LT(water.submergence(), 0.8f);
    EXPECT_LT(angle(boat.transform().up(), Vec3::up), 2.0f);
    EXPECT_LT(body.velocity().length(), 0.1f);
}

TEST_F(BoatTest, TheMotorDrivesItAlongItsBowAndTheRudderTurnsIt) {
    getIn();
    run(2s);
    give({0, 1});
    run(4s);
    EXPECT_GT(body.position().z, 6.0f);
    EXPECT_NEAR(body.position().x, 0, 1.0f);
    EXPECT_GT(boat.currentSpeed, 1000.0f) << "the speed is the smoothed drive force";
    const float heading = boat.transform().eulerAngles().y;
    give({1, 1});
    run(2s);
    // deltaAngle takes the short way round, so a turn from 350 to 10 degrees counts as 20 and not
    // as 340.
    EXPECT_GT(std::abs(deltaAngle(heading, boat.transform().eulerAngles().y)), 20.0f);
}

TEST_F(BoatTest, TheHudReadsTheHullsSpeedAsTheWheeledKindsDo) {
    hub.currentSpeed = Ref(make<Label>());
    getIn();
    run(2s);
    give({0, 1});
    run(4s);
    // stof stops at the first character that is not part of the number, so the " / 40" behind it
    // does no harm. The readout is three times the speed in m/s: 5 m/s shows as 15.
    const float shown = std::stof(hub.currentSpeed->text);
    EXPECT_NEAR(shown, body.velocity().length() * 3, 2.0f) << hub.currentSpeed->text;
    EXPECT_LT(shown, boat.currentSpeed / 10) << "not the drive force";
    EXPECT_TRUE(hub.currentSpeed->text.ends_with(" / 40")) << hub.currentSpeed->text;
}

TEST_F(BoatTest, SteeringWithoutThrottleStillCreepsForward) {
    getIn();
    run(1s);
    give({1, 0});
    run(3s);
    // With no throttle on the stick, steering puts this small value in its place.
    EXPECT_FLOAT_EQ(boat.forwardInput, boat.rotationExtraForwardMovement);
    EXPECT_GT(horizontal(body.velocity()).length(), 0.3f);
}

TEST_F(BoatTest, InWindModeTheWindSailsItDownwind) {
    getIn();
    boat.setWindCheckState(true);
    run(1s);
    give({0, 0});
    run(6s);
    EXPECT_GT(body.position().z, 3.0f) << "the wind blows toward +z";
    EXPECT_GT(boat.windAirSpeedMultiplier, 0.95f) << "with the sail square to a wind from astern";

    // Trimmed round across the wind, the sail draws less.
    give({0, 1});
    run(2s);
    EXPECT_GT(boat.currentSailYAxisAngle, 45.0f);
    EXPECT_LT(boat.windAirSpeedMultiplier, 0.5f);
}

TEST_F(BoatTest, ASailThatCannotTurnTakesNoWindInsteadOfNaN) {
    getIn();
    boat.setWindCheckState(true);
    // Leaves the sail no range to turn in. The multiplier has to come out as 0, because a NaN in
    // the force would spread into the body's position.
    boat.sailRotationClamp = 0;
    run(3s);
    EXPECT_FLOAT_EQ(boat.windAirSpeedMultiplier, 0);
    EXPECT_TRUE(std::isfinite(body.position().z));
    EXPECT_NEAR(body.position().z, 0, 0.2f);
}

TEST_F(BoatTest, ListingPastTheLimitCutsDriveAndTurnAndRightsItself) {
    getIn();
    run(1s);
    // Full throttle and rudder are held, so the zero force and zero turn below show that the list
    // overrides the stick.
    give({1, 1});
    boat.transform().setRotation(Quat::euler(0, 0, 60));
    body.setAngularVelocity({});
    runFrames(2);
    EXPECT_FALSE(boat.properlyOrientedUp);
    EXPECT_EQ(boat.forceToApply, Vec3{});
    EXPECT_FLOAT_EQ(boat.rotationToApply, 0);
    run(4s);
    EXPECT_LT(angle(boat.transform().up(), Vec3::up), 10.0f) << "the righting push brought it back";
}

TEST_F(BoatTest, BrakingTakesTheWayOffButKeepsTheRiseAndFall) {
    getIn();
    run(1s);
    give({0, 1});
    run(3s);
    give({0, 0});
    // The stick is released but no frame has run yet, so this is still the speed under power.
    const float cruising = horizontal(body.velocity()).length();
    boat.inputHoldOrReleaseBrake(true);
    run(2s);
    EXPECT_GT(cruising, 1.0f);
    EXPECT_LT(horizontal(body.velocity()).length(), 0.3f);
}

TEST_F(BoatTest, TheDensityKeysStayWithinTheirLimits) {
    getIn();
    run(1s);
    // Starts 5 short of the limit. Two presses have to cover that distance, and the clamp swallows
    // whatever goes beyond it.
    water.density = boat.densityClampValues.y - 5;
    boat.inputIncreaseDensity();
    boat.inputIncreaseDensity();
    EXPECT_FLOAT_EQ(water.density, boat.densityClampValues.y);
    water.density = boat.densityClampValues.x + 5;
    boat.inputDecreaseDensity();
    boat.inputDecreaseDensity();
    EXPECT_FLOAT_EQ(water.density, boat.densityClampValues.x);
    // No frame has run since the density was first changed, so this is still the height at the
    // density the boat came with.
    const float floatingAt = body.position().y;
    water.density = boat.densityClampValues.y;
    run(4s);
    EXPECT_LT(body.position().y, floatingAt - 0.1f) << "a denser hull sits deeper";
}

}  // namespace
}  // namespace Velmora
