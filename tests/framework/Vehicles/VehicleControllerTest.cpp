/*
 * Checks how vehicleController turns stick, boost, jump and brake input into its public state,
 * using a small derived kind on a weightless car. The fixture spawns the car, adds the kind with
 * its references already set, links the hub back to it and steps one frame before the test body.
 * Tests write settings into the kind and amounts into the hub, feed axes through the input
 * override, then step frames so that the controller picks them up. Input calls such as the turbo
 * or jump ones raise their flags at once, while axes, energy and fuel are settled during the
 * frames.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Rigidbody.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A kind that counts how often the base tells it about boost.
class countingKind : public vehicleController {
public:
    int boostNotices = 0;
    void usingBoosting() override { ++boostNotices; }
};

// A car floating in the air, so that only the controller's own forces move it.
constexpr const char* carScene = R"(
objects:
  Car:
    Rigidbody: {mass: 100, useGravity: false}
    BoxCollider: {size: [2, 1, 4]}
    inputActionManager: {}
    vehicleHUDManager: {healthAmount: 100, boostAmount: 10, maxBoostAmount: 10, boostUseRate: 5,
                        fuelAmount: 50, mainRigidbody: .}
)";

class VehicleControllerTest : public EngineTest {
protected:
    // Members initialise in declaration order: the scene has to exist before the three lookups,
    // and the callback that builds the kind reads all three references. Moving the kind above them
    // would use references that are not bound yet.
    Ref<SceneObject> car = spawnFromText(carScene);
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    inputActionManager& input = *findComponent<inputActionManager>();
    Rigidbody& body = *findComponent<Rigidbody>();
    countingKind& kind = car->addComponent<countingKind>([&](countingKind& made) {
        made.mainVehicleHUDManager = Ref(hub);
        made.mainInputActionManager = Ref(input);
        made.mainRigidbody = Ref(body);
    });

    VehicleControllerTest() {
        // The hub and the kind refer to each other, so this half of the link has to wait until the
        // kind exists.
        hub.mainVehicleController = Ref<vehicleController>(kind);
        runFrames(1);
    }

    void give(Vec2 axes) { input.overrideInputValues(axes, 0, 0, true); }
    void getInAndTurnOn() {
        // This call is a toggle: on a fresh fixture it puts the driver in, and a second call takes
        // the driver out. Getting in does not start the engine by default, hence the explicit call
        // after it.
        kind.changeVehicleState();
        kind.turnOnOrOff(true, false);
    }
};

TEST_F(VehicleControllerTest, TheThrottleFollowsTheStickAndIsCutWhileTheGearChanges) {
    getInAndTurnOn();
    struct Case {
        float stick;
        bool changingGear;
        float motor;
    };
    // A gear change cuts only forward throttle: stick 1 gives motor 0, yet -0.5 passes through
    // unchanged. The last case adds the lower limit, with -2 coming out as -1.
    for (const Case& given :
         {Case{0.7f, false, 0.7f}, Case{1, true, 0}, Case{-0.5f, true, -0.5f}, Case{-2, true, -1}}) {
        kind.changingGear = given.changingGear;
        give({0.25f, given.stick});
        runFrames(1);
        EXPECT_FLOAT_EQ(kind.motorInput, given.motor) << given.stick << " " << given.changingGear;
        EXPECT_FLOAT_EQ(kind.horizontalAxis, 0.25f);
    }
}

TEST_F(VehicleControllerTest, LeavingKeepsTheSmoothedAxesButClearsTheRawOnesAndTurnsTheEngineOff) {
    getInAndTurnOn();
    give({0.5f, 1});
    runFrames(1);
    EXPECT_TRUE(kind.isPlayerUsingInput());

    // The second toggle takes the driver out. The smoothed axisValues still hold {0.5, 1} after
    // the next frame, so code that wants to know what drives the car now has to read verticalAxis
    // or motorInput.
    kind.changeVehicleState();
    runFrames(1);
    EXPECT_FALSE(kind.driving);
    EXPECT_FALSE(kind.isTurnedOn);
    EXPECT_EQ(kind.axisValues, (Vec2{0.5f, 1}));
    EXPECT_EQ(kind.rawAxisValues, Vec2{});
    EXPECT_FLOAT_EQ(kind.verticalAxis, 0);
    EXPECT_FLOAT_EQ(kind.motorInput, 0);
}

TEST_F(VehicleControllerTest, InputIsIgnoredUnlessDrivenAndOutsideTheGravityControl) {
    // Jumping is allowed from the start, so the refusal below comes from the missing driver and
    // not from the setting.
    kind.vehicleControllerSettings.canJump = true;
    kind.inputJump();
    kind.inputHoldOrReleaseBrake(true);
    EXPECT_FALSE(kind.jumpInputPressed);
    EXPECT_FALSE(kind.braking);

    getInAndTurnOn();
    // Gravity control shuts out the jump even with a driver and a running engine; ending it lets
    // the same call through.
    kind.changeGravityControlUse(true);
    kind.inputJump();
    EXPECT_FALSE(kind.jumpInputPressed);

    kind.changeGravityControlUse(false);
    kind.inputJump();
    kind.inputHoldOrReleaseBrake(true);
    EXPECT_TRUE(kind.jumpInputPressed);
    EXPECT_TRUE(kind.braking);
}

TEST_F(VehicleControllerTest, BoostIsRefusedInTheSameFrameWhenTheEnergyIsEmpty) {
    getInAndTurnOn();
    kind.vehicleControllerSettings.canUseBoost = true;
    kind.vehicleControllerSettings.maxBoostMultiplier = 2;
    hub.boostAmount = 0;
    give({0, 1});
    kind.inputHoldOrReleaseTurbo(true);
    // The input call accepts the boost without regard to the empty energy; the next frame
    // withdraws it and leaves boostInput at 1.
    EXPECT_TRUE(kind.usingBoost);
    runFrames(1);
    EXPECT_FALSE(kind.usingBoost);
    EXPECT_FLOAT_EQ(kind.boostInput, 1);
    EXPECT_EQ(kind.boostNotices, 1);
}

TEST_F(VehicleControllerTest, BoostWithoutVerticalInputDrivesForwardAndSpendsEnergyAndFuel) {
    getInAndTurnOn();
    kind.vehicleControllerSettings.canUseBoost = true;
    kind.vehicleControllerSettings.canUseBoostWithoutVerticalInput = true;
    kind.vehicleControllerSettings.maxBoostMultiplier = 2;
    hub.vehicleUseFuel = true;
    hub.fuelUseRate = 1;
    // The stick is centred, so the full forward axes below come from the boost itself: smoothed
    // and raw y both become 1, motorInput follows, and boostInput reaches the multiplier of 2.
    give({});
    kind.inputHoldOrReleaseTurbo(true);
    runFrames(10);
    EXPECT_FLOAT_EQ(kind.axisValues.y, 1);
    EXPECT_FLOAT_EQ(kind.rawAxisValues.y, 1);
    EXPECT_FLOAT_EQ(kind.motorInput, 1);
    EXPECT_FLOAT_EQ(kind.boostInput, 2);
    EXPECT_LT(hub.boostAmount, 10);
    EXPECT_LT(hub.fuelAmount, 50);

    kind.inputHoldOrReleaseTurbo(false);
    // No frame is stepped here: releasing the turbo resets the multiplier within the call.
    EXPECT_FLOAT_EQ(kind.boostInput, 1);
}

TEST_F(VehicleControllerTest, AnEmptyTankWhileMovingCutsTheThrottleAndTurnsTheEngineOffForGood) {
    getInAndTurnOn();
    hub.vehicleUseFuel = true;
    hub.fuelAmount = 0;
    give({0, 1});
    runFrames(1);
    EXPECT_FLOAT_EQ(kind.motorInput, 0);
    EXPECT_FALSE(kind.isTurnedOn);

    // Switching the engine by input is permitted here, so the fuel alone decides: the call fails
    // at 0 and works once the tank holds 5.
    hub.canSetTurnOnState = true;
    kind.inputSetTurnOnState();
    EXPECT_FALSE(kind.isTurnedOn) << "an empty tank cannot be started";
    hub.fuelAmount = 5;
    kind.inputSetTurnOnState();
    EXPECT_TRUE(kind.isTurnedOn);
}

TEST_F(VehicleControllerTest, HoldingJumpPushesUpOnlyOutsideTheWindowAfterAJumpAndGoesOnWithNoEnergy) {
    getInAndTurnOn();
    vehicleController::vehicleControllerSettingsInfo& settings = kind.vehicleControllerSettings;
    settings.canImpulseHoldingJump = true;
    settings.impulseForce = 5;
    settings.impulseUseEnergy = true;
    settings.impulseUseEnergyAmount = 4;
    hub.boostAmount = 0;

    // A jump stamped as happening now blocks the impulse; 0.3 s later the same call is accepted.
    kind.lastTimeJump = Time::now();
    kind.inputHoldOrReleaseJump(true);
    EXPECT_FALSE(kind.usingImpulse) << "too soon after the jump";

    run(0.3s);
    kind.inputHoldOrReleaseJump(true);
    EXPECT_TRUE(kind.usingImpulse);
    run(0.5s);
    // Gravity is off, so the upward speed comes from the impulse. Energy is 0 against a cost of 4,
    // which neither stops the push nor takes the amount below 0.
    EXPECT_GT(body.velocity().y, 1);
    EXPECT_FLOAT_EQ(hub.boostAmount, 0);

    kind.inputHoldOrReleaseJump(false);
    EXPECT_FALSE(kind.usingImpulse);
}

TEST_F(VehicleControllerTest, TheImpulseDrainsEnergyAtItsRate) {
    getInAndTurnOn();
    vehicleController::vehicleControllerSettingsInfo& settings = kind.vehicleControllerSettings;
    settings.canImpulseHoldingJump = true;
    settings.impulseUseEnergy = true;
    settings.impulseUseEnergyRate = 0.5f;
    settings.impulseUseEnergyAmount = 4;
    // Dates the last jump before time zero, clear of the window that would refuse the impulse.
    kind.lastTimeJump = -1;
    kind.inputHoldOrReleaseJump(true);
    // Starts the drain clock here, so the first cost falls after a full 0.5 s. Two drains of 4
    // take the energy from 10 to 2 within 1.2 s; the third, at about 1.5 s, would give -2 and is
    // held at 0.
    kind.lastTimeImpulseUsed = Time::now();
    run(1.2s);
    EXPECT_FLOAT_EQ(hub.boostAmount, 2) << "drained after 0.5 s and after 1 s";
    run(0.5s);
    EXPECT_FLOAT_EQ(hub.boostAmount, 0) << "floored at 0";
    EXPECT_FLOAT_EQ(hub.auxPowerAmount, 0);
}

TEST_F(VehicleControllerTest, CameraSteeringTurnsTowardTheLookAndFlipsWhenReversing) {
    struct Case {
        Vec3 look;
        float forwardInput;
        float steering;
    };
    // With the look ahead, its sideways part is the steering: 0.4 stays 0.4 and 3 is held to 1.
    // With the look behind, steering goes to full lock by the sign of x, so -0.2 gives -1, and an
    // x of 0 gives 1. Backward input flips the sign, turning that -1 into 1.
    for (const Case& given : {Case{{-0.2f, 0, -0.9f}, 0, -1}, Case{{-0.2f, 0, -0.9f}, -1, 1}, Case{{0, 0, -1}, 0, 1},
                              Case{{0.4f, 0, 0.9f}, 0, 0.4f}, Case{{3, 0, 1}, 0, 1}}) {
        kind.localLook = given.look;
        kind.axisValues = {0, given.forwardInput};
        kind.updateCameraSteerState();
        EXPECT_FLOAT_EQ(kind.steering, given.steering) << given.look.x << " " << given.forwardInput;
        EXPECT_FLOAT_EQ(kind.horizontalAxis, given.steering);
    }
}

TEST_F(VehicleControllerTest, TheAutoBrakeHoldsUntilTheBodyIsSlowAndADriverArrivingEndsIt) {
    kind.activateAutoBrakeOnGetOff();
    // The two speeds lie on either side of the limit that ends the auto brake: 3 keeps it on, 0.4
    // releases it together with the brake itself.
    body.setVelocity({0, 0, 3});
    runFrames(1);
    EXPECT_TRUE(kind.autobrakeActive);
    body.setVelocity({0, 0, 0.4f});
    runFrames(1);
    EXPECT_FALSE(kind.autobrakeActive);
    EXPECT_FALSE(kind.braking);

    body.setVelocity({0, 0, 3});
    kind.activateAutoBrakeOnGetOff();
    kind.changeVehicleState();
    EXPECT_FALSE(kind.autobrakeActive);
    EXPECT_TRUE(kind.braking) << "the brake stays until its input is released";
}

TEST_F(VehicleControllerTest, ArrivingStartsTheEngineOnlyWhenTheHubAsksForIt) {
    kind.changeVehicleState();
    EXPECT_FALSE(kind.isTurnedOn);
    // Gets out again, so that the next call is another arrival and not a departure.
    kind.changeVehicleState();
    hub.autoTurnOnWhenGetOn = true;
    kind.changeVehicleState();
    EXPECT_TRUE(kind.isTurnedOn);
}

TEST_F(VehicleControllerTest, TheBaseAnswersAsAKindThatMeasuresNothing) {
    // The car has not been pushed, so this 100 is a fixed reply and not the speed of the body.
    EXPECT_FLOAT_EQ(kind.getCurrentSpeed(), 100);
    EXPECT_FALSE(kind.isVehicleOnGround());
    EXPECT_FALSE(kind.isUseOfGravityActive());
    kind.setNormal({0, 0, 1});
    EXPECT_EQ(kind.getNormal(), (Vec3{0, 0, 1}));

    kind.disableVehicle();
    EXPECT_TRUE(kind.vehicleDestroyed);
    EXPECT_FALSE(kind.enabled());
}

}  // namespace
}  // namespace Velmora
