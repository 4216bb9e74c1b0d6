/*
 * Puts one hovering vehicle at a time on a flat yard and measures how it floats, drives, jumps and
 * rights itself. The yard text is assembled from the kind's names and handed to the shared base
 * fixture; the tests then get in, give axes, let time run and read the vehicle's own state beside
 * that of its body. Springs and damping need time to settle, so most measurements follow a wait
 * and accept a band. The main engine's push is tested apart, by calling its function directly on a
 * bare body without gravity.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Rigidbody.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/flyingController.h"
#include "framework/Vehicles/hoverBoardController.h"
#include "framework/Vehicles/hoverCraftController.h"
#include "framework/Vehicles/hoverEngines.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Vehicles/VehicleYardTest.h"

namespace Velmora {
namespace {

using namespace engine;

// One of the framework's hovering vehicles on a wide flat floor. Its camera is left out: the vehicle camera belongs
// to another part of the framework, and the kinds then keep level with the plain gravity's up.
std::string yardWith(const std::string& kind, const std::string& name, const std::string& controller) {
    // The indentation in these pieces carries the structure: the edit entry has to sit under
    // Vehicle and name the child that holds the controller, such as Hoverboard Controller for the
    // name Hoverboard.
    return "objects:\n"
           "  Floor: {layer: Earth, position: [0, -0.5, 0], scale: [600, 1, 600], BoxCollider: }\n"
           "  Vehicle:\n"
           "    from: framework/vehicles/" +
           kind +
           ".yaml\n"
           "    position: [0, 0.5, 0]\n"
           "    edit:\n"
           "      " +
           name + " Controller: {" + controller + ": {mainVehicleCameraController: null}}\n";
}

// The base depends on Kind, so its members have to be reached through this-> in here. The fixtures
// derived from it fix the kind and can use them by their plain names.
template <class Kind>
class HoverVehicleTest : public VehicleYardTest<Kind> {
protected:
    HoverVehicleTest(const std::string& kind, const std::string& name, const std::string& controller)
        : VehicleYardTest<Kind>(yardWith(kind, name, controller), 1) {}

    Rigidbody& body = *this->vehicle.mainRigidbody;

    float height() const { return body.position().y; }
};

class HoverBoardTest : public HoverVehicleTest<hoverBoardController> {
protected:
    HoverBoardTest() : HoverVehicleTest("hoverboard", "Hoverboard", "hoverBoardController") {}
};

TEST_F(HoverBoardTest, FloatsLevelOnItsPadsWhereTheirPushCarriesItsWeight) {
    run(4s);
    // Each pad carries a quarter of the weight where ((1.5 - gap) / 1.5)² = m g / 4 / 400. The damping grows with
    // the square of the speed, so the last of the bobbing dies away slowly.
    const float gap = 1.5f * (1 - std::sqrt(body.mass() * 9.81f / 4 / 400));
    // Sixty frames in a row are checked because a bobbing board could pass through the right
    // height at the moment of a single reading.
    for (int frame = 0; frame < 60; ++frame) {
        runFrames(1);
        ASSERT_NEAR(vehicle.hoverEngineList[0].engineTransform->position().y, gap, 0.06f) << frame;
    }
    EXPECT_LT(body.velocity().length(), 0.5f);
    EXPECT_GT(body.transform().up().y, 0.999f);
    EXPECT_TRUE(vehicle.anyOnGround);
}

TEST_F(HoverBoardTest, ThrustDrivesItUpToItsTopSpeedAndItBrakesItselfWhenLetGo) {
    getIn();
    give({0, 1});
    run(6s);
    const float top = vehicle.settings.maxSpeed;
    EXPECT_GT(vehicle.currentSpeed, top * 0.8f);
    EXPECT_LT(vehicle.currentSpeed, top + 1) << "no push at or above the top speed";
    EXPECT_GT(body.position().z, 30);

    give({});
    run(6s);
    EXPECT_LT(vehicle.currentSpeed, 1) << "automatic braking";
}

TEST_F(HoverBoardTest, AJumpFromTheGroundSwitchesTheEnginesOffForHalfASecond) {
    run(2s);
    getIn();
    const float before = height();
    vehicle.inputJump();
    EXPECT_TRUE(vehicle.jumpInputPressed);
    // 0.25 s lies inside the half second without engines, and the next reading at 0.55 s just
    // after it, when the flag has to be down again.
    run(0.25s);
    EXPECT_GT(height(), before + 0.4f);
    run(0.3s);
    EXPECT_FALSE(vehicle.jumpInputPressed);
    // A second press at 0.55 s must not keep the board from settling at its old height within the
    // next two seconds.
    vehicle.inputJump();
    run(2s);
    EXPECT_NEAR(height(), before, 0.1f) << "back on its pads";
}

TEST_F(HoverBoardTest, UpsideDownItRightsItselfAfterTheFlipTime) {
    run(1s);
    // Any spin left over from settling would go on turning the board and could right it before the
    // timer does.
    body.setAngularVelocity(Vec3::zero);
    body.transform().setRotation(Quat::euler(0, 0, 180));
    run(1.5s);
    EXPECT_LT(body.transform().up().y, 0.5f) << "not yet: " << vehicle.selfRighting.resetTimer;
    // The two waits add up to 3.5 s upside down, which has to cover both the flip time and the
    // turn itself.
    run(2s);
    EXPECT_GT(body.transform().up().y, 0.9f);
}

class HoverCraftTest : public HoverVehicleTest<hoverCraftController> {
protected:
    HoverCraftTest() : HoverVehicleTest("hovercraft", "Hovercraft", "hoverCraftController") {}
};

TEST_F(HoverCraftTest, RidesOnItsFansAndLevelsItselfWithTheAttitudeTorque) {
    body.transform().setRotation(Quat::euler(-10, 0, 8));
    run(5s);
    // The same balance as for the board, with a reach of 2 m and a force of 4000 for each of four
    // fans. A mass of 500 kg, for example, would float at 2 * (1 - sqrt(0.307)), about 0.89 m.
    const float gap = 2 * (1 - std::sqrt(body.mass() * 9.81f / 4 / 4000));
    for (int frame = 0; frame < 60; ++frame) {
        runFrames(1);
        ASSERT_NEAR(vehicle.hoverEngineList[0].engineTransform->position().y, gap, 0.08f) << frame;
    }
    // An up.y of 0.998 allows a tilt of about 3.6 degrees, well below the 10 and 8 degrees it
    // started with.
    EXPECT_GT(body.transform().up().y, 0.998f);
    EXPECT_LT(body.velocity().length(), 0.5f);
}

TEST_F(HoverCraftTest, ThrottleAndSteeringDriveItRoundWhileTheTurbinesSpin) {
    run(1s);
    getIn();
    const Quat turbine = vehicle.hoverEngineList[4].turbine->localRotation();
    give({0, 1});
    run(3s);
    EXPECT_GT(body.position().z, 8);
    EXPECT_GT(vehicle.currentSpeed, 5);
    // The dot of two rotations is the cosine of half the angle between them, so 0.999 stands for a
    // turn of about 5 degrees.
    EXPECT_LT(dot(vehicle.hoverEngineList[4].turbine->localRotation(), turbine), 0.999f);

    give({1, 1});
    run(1.5s);
    EXPECT_GT(body.transform().forward().x, 0.3f) << "turned right";
    // Throttle with a right turn: the left bar forward, the right one back.
    EXPECT_GT(vehicle.handlebars.leftInput, 0.5f);
    EXPECT_LT(vehicle.handlebars.rightInput, -0.5f);
}

TEST_F(HoverCraftTest, AJumpPlatformsPowerIsGivenInHundreds) {
    vehicle.setNewJumpPower(3);
    EXPECT_FLOAT_EQ(vehicle.vehicleControllerSettings.jumpPower, 300);
    // The original power comes back as it was stored, without the factor of a hundred: 5, not 500.
    vehicle.setOriginalJumpPower();
    EXPECT_FLOAT_EQ(vehicle.vehicleControllerSettings.jumpPower, 5);
}

TEST_F(HoverCraftTest, AnEngineAddedWithoutTuningHasTheCraftsStrengthNotTheBoards) {
    // The entry gives only a name and a transform, so the other values of the engine come from the
    // defaults that the craft's list applies.
    const Ref<SceneObject> added = spawnFromText(
        "objects:\n"
        "  Craft:\n"
        "    hoverCraftController: {hoverEngineList: [{Name: Fan, engineTransform: .}]}\n");
    const hoverCraftController& craft = *added->getComponentInChildren<hoverCraftController>();
    const hoverEngineSettings& fan = craft.hoverEngineList[0];
    const struct {
        const char* field;
        float value;
        float expected;
    } defaults[] = {
        {"maxEngineAngle", fan.maxEngineAngle, 10},
        {"maxEmission", fan.maxEmission, 250},
        {"dustHeight", fan.dustHeight, 0.1f},
        {"maxHeight", fan.maxHeight, 2},
        {"engineForce", fan.engineForce, 4000},
        {"damping", fan.damping, 150},
        {"Exponent", fan.Exponent, 2},
        {"minRPM", fan.minRPM, 100},
        {"maxRPM", fan.maxRPM, 150},
    };
    // The field's name goes into the message, since the line of a failure is the same for the
    // whole table.
    for (const auto& [field, value, expected] : defaults) EXPECT_FLOAT_EQ(value, expected) << field;
}

class FlyerTest : public HoverVehicleTest<flyingController> {
protected:
    FlyerTest() : HoverVehicleTest("flyer", "Flyer", "flyingController") {}
};

TEST_F(FlyerTest, TurnedOnItHoversOverTheGroundAndTurnedOffItSettlesOnIt) {
    run(1s);
    // The height at rest with the engines off is the reference for both the hover band and the
    // landing at the end.
    const float parked = height();
    getIn();
    run(5s);
    EXPECT_TRUE(vehicle.groundFound);
    EXPECT_GT(height(), parked + 1.2f);
    EXPECT_LT(height(), parked + 2.6f);
    EXPECT_LT(std::abs(body.velocity().y), 1) << "held by the spring";
    EXPECT_TRUE(body.usesGravity()) << "near the ground its gravity acts";

    vehicle.turnOnOrOff(false, true);
    run(3s);
    EXPECT_NEAR(height(), parked, 0.1f);
}

TEST_F(FlyerTest, HighUpItsGravityPausesAndItFloatsWithABob) {
    getIn();
    // From 40 m up the hover ray no longer reaches the floor, which is what groundFound reports
    // below.
    body.transform().setPosition({0, 40, 0});
    run(3s);
    EXPECT_FALSE(vehicle.groundFound);
    EXPECT_FALSE(body.usesGravity());
    // Starting from the opposite infinities lets the first frame set both bounds.
    float lowest = infinity, highest = -infinity;
    for (int frame = 0; frame < 240; ++frame) {
        runFrames(1);
        lowest = std::min(lowest, height());
        highest = std::max(highest, height());
    }
    EXPECT_GT(lowest, 38) << "it does not sink";
    EXPECT_GT(highest - lowest, 0.5f) << "it bobs";
    EXPECT_LT(highest - lowest, 4);
}

TEST_F(FlyerTest, SinkingIsRefusedNearTheGroundAndClimbingLiftsIt) {
    getIn();
    run(3s);
    const float hovering = height();
    vehicle.inputDecreaseHeightState(true);
    run(1s);
    // The request to sink is still held here, yet the input stays at zero as long as the ray finds
    // ground.
    EXPECT_FLOAT_EQ(vehicle.heightInput, 0) << "the hover ray still hits";
    EXPECT_NEAR(height(), hovering, 0.3f);

    // The sinking input has not been released, so climbing has to work even with both held.
    vehicle.inputIncreaseHeightState(true);
    run(1s);
    EXPECT_GT(height(), hovering + 5);
}

TEST_F(FlyerTest, ABoostHoldsWhileItMovesOnlySideways) {
    getIn();
    run(2s);
    give({1, 0});
    run(0.5s);
    // The energy is read after the sideways flight has begun, so that the drop measured below
    // belongs to the boost alone.
    const float energy = hub.boostAmount;
    vehicle.inputHoldOrReleaseTurbo(true);
    run(1s);
    EXPECT_TRUE(vehicle.usingBoost);
    EXPECT_LT(hub.boostAmount, energy - 5);
    EXPECT_GT(std::abs(dot(body.velocity(), body.transform().right())), vehicle.rightSpeed * 1.2f) << "boosted";
}

TEST_F(FlyerTest, TiltedTimeAddsUpOverSpellsBeforeItRightsItself) {
    const float hold = vehicle.timeToFlip;
    // Only 0.2 s are left on the timer, so the half second below is enough if the earlier time
    // still counts.
    vehicle.selfRighting.resetTimer = hold - 0.2f;  // from an earlier spell on its side
    body.transform().setRotation(Quat::euler(0, 0, 100));
    run(0.5s);
    // Half a second in, the flyer may still be turning or may already be upright, and both show
    // that the timer ran out.
    EXPECT_TRUE(vehicle.selfRighting.rotating || body.transform().up().y > 0.9f);
    run(1s);
    EXPECT_GT(body.transform().up().y, 0.9f);
}

// The main engines' push, engine by engine, on a body that nothing else moves.
class MainEngineTest : public EngineTest {
protected:
    Ref<SceneObject> floor =
        spawnFromText("objects:\n  Floor: {position: [0, -0.5, 0], scale: [600, 1, 600], BoxCollider: }\n");
    SceneObject& board = SceneObject::create("Board");
    Rigidbody& body = board.addComponent<Rigidbody>([](Rigidbody& made) { made.setUseGravity(false); });
    // The engine sits at the board's own transform, 1 m above the floor and so within its reach of
    // 2 m.
    hoverEngineSettings thrust{.engineTransform = Ref(board.transform()), .maxHeight = 2, .mainEngine = true};
    hoverThrustTuning tuning;
    // A curve that is 1 throughout leaves the rates as they are, so the expected numbers need no
    // curve factor.
    Curve flat = Curve::linear(0, 1, 1, 1);

    MainEngineTest() {
        board.transform().setPosition({0, 1, 0});
        runFrames(1);
    }
    /// The forward acceleration that one push gives.
    float pushAt(float speed, float motorInput, Vec3 forward = Vec3::forward) {
        // The speed is set directly and no frame follows, so the push is worked out for exactly
        // this speed.
        body.setVelocity(forward * speed);
        pushMainEngine(thrust, body, forward, Vec3::down, Vec3::up, motorInput, 1, tuning, flat, LayerMask::all);
        return dot(body.pendingImpulse(1), forward) / body.mass();
    }
};

TEST_F(MainEngineTest, PushesByTheThrottleCurveAndBrakesItselfWithoutThrottle) {
    // The braking rows add speed times drag to their rate: at speed 10 the automatic braking comes
    // to -10 + 10 * drag, at speed 40 the full braking to -30 + 40 * drag. The row at the top
    // speed expects plain zero, so no compensation is added there.
    const float drag = tuning.dragCompensation;
    const struct {
        float speed;
        float motorInput;
        float acceleration;
    } cases[] = {
        {0, 1, 20},  // forward rate
        {10, -1, -30 + 10 * drag},  // against the motion: the braking rate
        {10, 0, -2.0f / 3 * 15 + 10 * drag},  // no throttle: automatic braking at the reverse rate
        {30, 1, 0},  // at the top speed nothing pushes
        {40, -1, -30 + 40 * drag},  // but braking still does
    };
    for (const auto& [speed, motorInput, acceleration] : cases) {
        // No frame runs between the cases, so the pending impulse keeps adding up. Taking off the
        // sum from before leaves the push of this case alone.
        const float before = dot(body.pendingImpulse(1), Vec3::forward) / body.mass();
        EXPECT_NEAR(pushAt(speed, motorInput) - before, acceleration, 1e-3f) << speed << " " << motorInput;
    }
}

}  // namespace
}  // namespace Velmora
