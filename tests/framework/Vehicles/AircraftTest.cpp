/*
 * Flies the framework's aeroplane in a simulated scene and checks its controller, its rigid body
 * and its cockpit display against each other at chosen moments. A test gets in, sends input
 * through the controller's input calls, lets simulated time pass with run() or runFrames(), and
 * then reads the resulting state. inputLandOrTakeOff() is a single switch whose effect depends on
 * the state it meets: on the ground it pushes off and waits, in flight it lands or cuts the
 * engines, and in the air with the engines cut it restarts them. Time must pass between an input
 * and any value that is updated per frame, while a few checks leave it out on purpose to show that
 * the call acts at once.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Widget.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/airCraftController.h"
#include "framework/Vehicles/shipInterfaceInfo.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Vehicles/VehicleYardTest.h"

namespace Velmora {
namespace {

using namespace engine;

// The framework's aeroplane on a wide flat floor, without its camera, which belongs to another part of the framework.
constexpr const char* airfield = R"(
objects:
  Floor: {layer: Earth, position: [0, -0.5, 0], scale: [2000, 1, 2000], BoxCollider: }
  Aircraft:
    from: framework/vehicles/aircraft.yaml
    edit:
      Aircraft Controller: {airCraftController: {mainVehicleCameraController: null}}
)";

// The base class is constructed from the scene text before the members below are initialised,
// which is why their initialisers can already search for components.
class AircraftTest : public VehicleYardTest<airCraftController> {
protected:
    airCraftController& plane = vehicle;
    // The search includes inactive objects, so the display is found even while it is hidden.
    shipInterfaceInfo& cockpit = *findComponent<shipInterfaceInfo>(Inactive::Include);
    // Reads plane, so it has to stay declared after it: members are initialised in the order of
    // their declaration.
    Rigidbody& body = *plane.mainRigidbody;

    AircraftTest() : VehicleYardTest(airfield) {}

    /// The aeroplane's engine is turned on by the take-off, not by getting in.
    void getIn() { hub.setPassengerState(true); }
    std::string readout(const Ref<Label>& label) const { return label->text; }
    /// Asks for the take-off and waits until the engines run.
    void takeOff() {
        // Call takeOff() without an earlier getIn(), because a second setPassengerState(true) gets
        // the passenger out again. The helper returns void because a failing ASSERT_TRUE returns
        // without a value, and that leaves only this helper, not the test that called it.
        getIn();
        plane.inputLandOrTakeOff();
        ASSERT_TRUE(runUntil([&] { return plane.enginesOn; }, 3s));
    }
};

TEST_F(AircraftTest, TakesOffTwoSecondsAfterThePushAndFliesAtItsSpeedWithTheCockpitReadingOut) {
    getIn();
    ASSERT_TRUE(plane.isTurnedOn);
    EXPECT_FALSE(plane.enginesOn) << "turned on, it still stands";
    EXPECT_EQ(readout(cockpit.enginesState), "OFF");
    EXPECT_TRUE(cockpit.interfaceCanvas->active());

    plane.inputLandOrTakeOff();
    runFrames(2);
    EXPECT_GT(body.velocity().y, 10) << "the push comes at once";
    EXPECT_TRUE(plane.takeOff);
    // The two checks bracket the wait: two frames and 1.8 s still fall short of 2 s, and 0.3 s
    // more goes past it.
    run(1.8s);
    EXPECT_FALSE(plane.enginesOn);
    run(0.3s);
    EXPECT_TRUE(plane.enginesOn);
    EXPECT_EQ(readout(cockpit.enginesState), "ON");
    EXPECT_EQ(readout(cockpit.canLand), "YES");

    run(5s);
    EXPECT_NEAR(plane.currentSpeed, plane.nonRealisticSettings.maxForwardSpeed, 2);
    EXPECT_GT(body.position().y, 3);
    EXPECT_GT(body.position().z, 40);
    // The expected text is built from the display's own currentSpeed, so this checks the rounding
    // and the unit, while the altitude below is compared with the body itself.
    EXPECT_EQ(readout(cockpit.velocityValue), fmt::format("{:.0f} m/s", cockpit.currentSpeed));
    EXPECT_EQ(readout(cockpit.altitudeValue), fmt::format("{:.0f} m", body.transform().position().y));
    EXPECT_GT(plane.vehicleParts.trails[0]->time, 4) << "the trails have grown";
    EXPECT_NEAR(plane.vehicleParts.landingGear->transform().localPosition().y, 0.62f, 0.01f) << "the gear is up";
}

TEST_F(AircraftTest, LandsWhereTheGroundIsWithinReachAndComesToAStop) {
    takeOff();
    run(2s);
    // A precondition of the landing: without ground in reach the same input would only cut the
    // engines, as the next test shows.
    ASSERT_TRUE(plane.canLand);
    EXPECT_TRUE(plane.vehicleParts.landMark->active());

    plane.inputLandOrTakeOff();
    EXPECT_TRUE(plane.landing);
    EXPECT_FALSE(plane.takeOff);
    run(0.1s);
    EXPECT_FALSE(plane.enginesOn);
    // Long enough to sink, touch down and roll out, so the limits below describe an aeroplane at
    // rest with its gear back at local height 0, down from 0.62 in flight.
    run(5s);
    EXPECT_LT(body.velocity().length(), 0.2f);
    EXPECT_LT(body.position().y, 0.3f) << "on its wheels";
    EXPECT_NEAR(plane.vehicleParts.landingGear->transform().localPosition().y, 0, 0.01f) << "the gear is down";
    EXPECT_EQ(readout(cockpit.enginesState), "OFF");
}

TEST_F(AircraftTest, WithoutGroundInReachALandingCutsTheEngineAndATakeOffInTheAirRestartsAtOnce) {
    takeOff();
    // Cuts the reach to less than the height already gained, so the ground below no longer counts.
    // The half second lets canLand and the cockpit text follow.
    plane.settings.distanceToLand = 2;
    run(0.5s);
    ASSERT_FALSE(plane.canLand);
    EXPECT_EQ(readout(cockpit.canLand), "NO");

    plane.inputLandOrTakeOff();
    EXPECT_FALSE(plane.enginesOn);
    EXPECT_FALSE(plane.landing);
    run(0.5s);
    const float falling = body.velocity().y;
    EXPECT_LT(falling, -2) << "the engine is cut and it falls";

    // No frame runs between this call and the check, so the engines have to come on inside the
    // call itself.
    plane.inputLandOrTakeOff();
    EXPECT_TRUE(plane.enginesOn) << "no push and no wait in the air";
}

TEST_F(AircraftTest, TurnedOffDuringTheTakeOffWaitItNeverStartsItsEngines) {
    getIn();
    plane.inputLandOrTakeOff();
    // Half a second lies well inside the two-second wait. The 4 s run further down outlasts the
    // remaining 1.5 s, so a start still pending would show up there.
    run(0.5s);
    ASSERT_TRUE(plane.takeOff);
    plane.inputSetTurnOnState();
    ASSERT_FALSE(plane.isTurnedOn);
    run(4s);
    EXPECT_FALSE(plane.enginesOn);
    EXPECT_EQ(readout(cockpit.enginesState), "OFF");
    EXPECT_LT(body.position().y, 0.3f) << "back on its wheels";
    EXPECT_LT(body.velocity().length(), 0.5f);
}

TEST_F(AircraftTest, ABoostHeldInLevelFlightDrainsEnergyAndSpeedsItUp) {
    takeOff();
    run(4s);
    // Taken after 4 s of flight, just before the boost, so that only the boosted stretch counts.
    // Losing more than 20 in 3 s means a drain of over 6.6 a second.
    const float energy = hub.boostAmount;
    plane.inputHoldOrReleaseTurbo(true);
    run(3s);
    EXPECT_TRUE(plane.usingBoost) << "flying is moving, pitched or not";
    EXPECT_LT(hub.boostAmount, energy - 20);
    EXPECT_GT(plane.currentSpeed, plane.nonRealisticSettings.maxForwardSpeed + 5);
}

TEST_F(AircraftTest, CameraSteeringPitchesByWhereThePivotLooksNotByTheCameraPointBelowIt) {
    vehicleCameraController& camera = *findComponent<vehicleCameraController>(Inactive::Include);
    // The airfield text sets this reference to null, so the test has to attach the camera itself.
    plane.mainVehicleCameraController = Ref(camera);
    Transform& rig = plane.settings.vehicleCamera->transform();
    Transform& pivot = SceneObject::create("Pivot").transform();
    pivot.setParent(Ref(rig));
    Transform& point = SceneObject::create("Camera Point").transform();
    point.setParent(Ref(pivot));
    getIn();
    // The stick is at rest, so any pitch measured below has to come from the camera.
    give({});
    runFrames(1);
    camera.currentState.pivotTransform = Ref(pivot);
    camera.currentState.cameraTransform = Ref(point);
    camera.currentState.useCameraSteer = true;
    pivot.setLocalRotation(Quat::euler(-30, 0, 0));  // looking up
    // The point is a child of the pivot, so against the rig it looks 40 - 30 = 10 degrees down.
    // Steering by the point would therefore give a pitch of the opposite sign, not merely a
    // different size.
    point.setLocalRotation(Quat::euler(40, 0, 0));  // the camera point itself tilted down

    // Called directly instead of through a frame, so that it reads exactly the rotations set
    // above. The pivot's 30 degrees up give -sin(30) = -0.5.
    plane.vehicleUpdate();
    EXPECT_NEAR(plane.verticalAxis, -std::sin(30 * degreesToRadians), 1e-3f) << "nose up, toward the pivot's look";
    EXPECT_FLOAT_EQ(plane.steering, plane.verticalAxis);
}

TEST_F(AircraftTest, TheRealisticModelOpensTheThrottleByItsRateAndBrakingClosesItAndThickensTheAir) {
    plane.realisticMovements = true;
    takeOff();
    // takeOff() returns as soon as the engines run, so the throttle has had no time to open. The
    // next check can then expect two seconds' worth of throttleChangeSpeed.
    EXPECT_NEAR(plane.Throttle, 0, 0.01f);
    run(2s);
    EXPECT_NEAR(plane.Throttle, 2 * plane.throttleChangeSpeed, 0.03f);
    EXPECT_NEAR(plane.EnginePower, plane.maxEnginePower * plane.Throttle, 0.01f);
    EXPECT_GT(plane.ForwardSpeed, 10) << "pushed along its nose";
    EXPECT_NEAR(body.drag, plane.originalDrag + body.velocity().length() * plane.dragIncreaseFactor, 0.01f);

    plane.inputHoldOrReleaseBrake(true);
    // Read after the brake is pressed but before any frame runs, so it is still the throttle from
    // before the braking.
    const float open = plane.Throttle;
    run(1s);
    EXPECT_NEAR(plane.Throttle, open - plane.throttleChangeSpeed, 0.03f);
    // Braking multiplies the whole sum by brakesForce, the original drag included, not just the
    // part that grows with speed.
    EXPECT_NEAR(body.drag,
                (plane.originalDrag + body.velocity().length() * plane.dragIncreaseFactor) * plane.brakesForce, 0.05f);
}

TEST_F(AircraftTest, TheJoysticksFollowTheStickWithinTheirClamps) {
    takeOff();
    give({1, 1});
    run(1s);
    EXPECT_FLOAT_EQ(plane.rightJoystickAngle.x, 30);
    EXPECT_FLOAT_EQ(plane.rightJoystickAngle.y, 30);
    // The y angle turns the stick the other way about z, and Euler angles read back from 0 to 360,
    // so -30 appears as 330.
    EXPECT_TRUE(isNear(plane.vehicleParts.rightJoystick->localEulerAngles(), {30, 0, 330}, 0.01f));
    give({-1, -1});
    run(1s);
    EXPECT_FLOAT_EQ(plane.rightJoystickAngle.x, -30);
    give({});
    run(2s);
    EXPECT_NEAR(plane.rightJoystickAngle.x, 0, 0.5f) << "back to rest";
}

TEST_F(AircraftTest, TheCompassStripPutsTheLettersByTheHeading) {
    getIn();
    body.transform().setRotation(Quat::euler(0, 350, 0));
    runFrames(2);
    EXPECT_EQ(cockpit.compassDirection, 350);
    // Headings in the upper half turn are carried as negative angles: 350 - 360 = -10. Each letter
    // then sits two units per degree from the heading: north (0 + 10) * 2 = 20, east (90 + 10) * 2
    // = 200, west (-90 + 10) * 2 = -160, south (-180 + 10) * 2 = -340.
    EXPECT_EQ(cockpit.compassDirectionAux, -10);
    EXPECT_EQ(cockpit.north->offset(), (Vec2{20, 0}));
    EXPECT_EQ(cockpit.south->offset(), (Vec2{-340, 0}));
    EXPECT_EQ(cockpit.east->offset(), (Vec2{200, 0}));
    EXPECT_EQ(cockpit.west->offset(), (Vec2{-160, 0}));
    EXPECT_EQ(readout(cockpit.yawValue), "350 \u00ba");
}

TEST_F(AircraftTest, ASwitchedOffCockpitNeverShows) {
    // Has to be cleared before getting in, since getting in is what shows the canvas.
    cockpit.vehicleInterfaceEnabled = false;
    getIn();
    runFrames(2);
    EXPECT_FALSE(cockpit.interfaceActive);
    EXPECT_FALSE(cockpit.interfaceCanvas->active());
    EXPECT_EQ(readout(cockpit.velocityValue), "0 m/s") << "as authored";
}

}  // namespace
}  // namespace Velmora
