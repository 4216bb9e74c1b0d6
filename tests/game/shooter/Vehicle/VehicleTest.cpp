/*
 * Checks the parts around a vehicle one at a time, each in a small scene written as text: crash
 * damage, the touch controls, a shuttling mover and boost pads. Most bodies have gravity switched
 * off and float free, so a velocity or position read after a few frames comes from the part under
 * test alone. Expected values are the game's own tuning, and changing that tuning means changing
 * them here.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Vehicles/VehicleBody.h"
#include "engine/Vehicles/VehicleInput.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/ScreenJoystick/EventsButton.h"
#include "game/shooter/Vehicle/UIVehicleControl.h"
#include "tests/Support/EngineTest.h"

using namespace engine;
using namespace Brackwater;

namespace {

using VehicleTest = EngineTest;

TEST_F(VehicleTest, ACrashHurtsBothSidesByItsSpeed) {
    struct Case {
        float speed;
        bool isExplosive;
        float ownLoss, otherLoss;
    };
    // Below some speed between 0.7 and 1.2 nothing is hurt, and at 1.2 only the struck side is.
    // From 2 on both lose fixed amounts, the same at 5 as at 2, except that an explosive object
    // loses all its 100 points at 5 though not yet at 2.
    for (const Case crash : {Case{0.7f, false, 0, 0},
                             {1.2f, false, 0, 0.1f},
                             {2, true, 0.1f, 0.25f},
                             {5, false, 0.1f, 0.25f},
                             {5, true, 0.1f, 100}}) {
        SCOPED_TRACE(crash.speed);
        restart();
        const Ref<SceneObject> car =
            spawnFromText("{Rigidbody: {useGravity: false}, BoxCollider: , ObjectHealth: , VehicleContact: }");
        // The slowest car covers 0.21 m in the 0.3 s run, so the gap between the two boxes has to
        // stay smaller than that, or the first case would pass without a crash.
        const Ref<SceneObject> wall =
            spawnFromText(fmt::format("{{position: [0, 0, 1.1], BoxCollider: , ObjectHealth: {}}}",
                                      crash.isExplosive ? ", ObjectExplosive: " : ""));
        car->getComponent<Rigidbody>()->setVelocity(Vec3::forward * crash.speed);
        run(0.3s);
        EXPECT_NEAR(100 - car->getComponent<ObjectHealth>()->Health(), crash.ownLoss, 1e-3);
        EXPECT_NEAR(100 - wall->getComponent<ObjectHealth>()->Health(), crash.otherLoss, 1e-3);
    }
}

TEST_F(VehicleTest, TheButtonsWorkThePedalsAndTheWheel) {
    // The YAML anchor gives all five children the same button setup, and the names after `setter`
    // and the buttons are paths from the panel's object.
    const Ref<UIVehicleControl> panel = spawnFromText(R"(
VehicleInputSetter:
UIVehicleControl: {setter: ., leftRotateButton: L, rightRotateButton: R, brakeButton: B, moveButton: M, exitButton: E}
children: {L: &button {EventsButton: }, R: *button, B: *button, M: *button, E: *button}
)")
                                            ->getComponent<UIVehicleControl>();
    // A reference to the live controls, so each check below reads the state at that moment.
    const VehicleControls& controls = panel->setter->controls();

    // A held brake button works the hand brake first and passes to the foot brake somewhere
    // between 0.3 and 0.4 s.
    panel->brakeButton->OnPointerDown();
    run(0.3s);
    EXPECT_EQ(controls.handBrake, 1);
    run(0.1s);
    EXPECT_EQ(controls.handBrake, 0);
    EXPECT_EQ(controls.brake, 1);

    panel->leftRotateButton->OnPointerDown();
    panel->rightRotateButton->OnPointerDown();
    // With both buttons held, releasing one must leave the other in force: letting go of left
    // leaves full right, not a straight wheel.
    panel->leftRotateButton->OnPointerUp();
    EXPECT_EQ(controls.steer, 1);
    panel->rightRotateButton->OnPointerUp();
    EXPECT_EQ(controls.steer, 0);

    panel->leftRotateButton->OnPointerDown();
    panel->moveButton->OnPointerDown();
    // Hiding the panel stands in for every release that it will not receive. The brake button has
    // been down since the start, and the move button must work again below without having been let
    // go.
    panel->object().setActive(false);
    panel->object().setActive(true);
    EXPECT_EQ(controls.accelerate + controls.brake + controls.steer, 0);
    panel->moveButton->OnPointerDown();
    EXPECT_EQ(controls.accelerate, 1);
}

TEST_F(VehicleTest, TheMoverShuttlesBetweenItsLimitsAndSurvivesAPause) {
    // Turned by 90 degrees, the chair's forward axis is world x, so its limits lie at x = 10 and x
    // = -10.
    const Ref<SceneObject> chair =
        spawnFromText("{rotation: 90, WheelchairController: {wheels: Wheel}, children: {Wheel: }}");
    const Transform& wheel = chair->transform().child(0);
    run(2.9s);
    EXPECT_TRUE(isNear(chair->transform().position(), {10, 0, 0}));

    run(1s);
    Time::setScale(0);
    // One frame passes at scale 0 before the wheel's rotation is copied, and the second that
    // follows must not change it.
    runFrames();
    const Quat turned = wheel.rotation();
    run(1s);
    EXPECT_EQ(wheel.rotation(), turned);
    Time::setScale(1);
    // The paused second does not count: 1 s before the pause and 3.5 s after it bring the chair to
    // the far limit.
    run(3.5s);
    EXPECT_TRUE(isNear(chair->transform().position(), {-10, 0, 0}));
}

TEST_F(VehicleTest, ABoostPadSpeedsUpBodiesOfItsLayersAlongItsOwnAxis) {
    // The pad's own z axis points along world x after the turn. Its direction has length 3, yet
    // the gain is 20, as with the unit arrows in the next test.
    spawnFromText(
        "{rotation: 90, BoxCollider: {trigger: true, size: 8}, BoostPad: {boostDirection: [0, 0, 3], Layer: Default}}");
    const auto ball = [](std::string keys) {
        return spawnFromText(keys + "\nRigidbody: {useGravity: false}\nSphereCollider:")->getComponent<Rigidbody>();
    };
    // Both balls start inside the trigger, which reaches 4 m each way, so only the layer tells
    // them apart.
    const Ref<Rigidbody> boosted = ball("position: [0, 0, 2]"), other = ball("layer: UI");
    run(0.1s);
    EXPECT_TRUE(isNear(boosted->velocity(), {20, 0, 0}));
    EXPECT_TRUE(isNear(other->velocity(), {}));
}

TEST_F(VehicleTest, ABoostPadPushesACarAlongItsHeadingAsFarAsItRunsAlongTheArrows) {
    struct Case {
        const char* arrows;
        float heading;  // Degrees about the vertical.
        Vec3 gained;
    };
    // The gain is along the car's heading and never backwards: a car that faces against the arrows
    // gets nothing rather than -20.
    const Case cases[] = {
        {"[0, 0, 1]", 0, {0, 0, 20}},
        {"[0, 0, 1]", 90, {}},  // Across the arrows: not flung sideways over its wheels.
        {"[0, 0, 1]", 180, {}},
        {"[0, 1, 0]", 90, {0, 20, 0}},  // A pad that pushes straight up flings nothing sideways.
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("arrows {}, heading {}", each.arrows, each.heading));
        const Ref<SceneObject> pad = spawnFromText(
            fmt::format("{{BoxCollider: {{trigger: true, size: 8}}, BoostPad: {{boostDirection: {}, Layer: Default}}}}",
                        each.arrows));
        // The body carries a `VehicleBody` and a wheel, unlike the plain balls above, which are
        // pushed along the pad's axis.
        const Ref<Rigidbody> car = spawnFromText(fmt::format("{{rotation: {}, Rigidbody: {{useGravity: false}}, "
                                                             "BoxCollider: , VehicleBody: , children: {{Wheel: "
                                                             "{{position: [0, -0.5, 0], VehicleWheel: }}}}}}",
                                                             each.heading))
                                       ->getComponent<Rigidbody>();
        runFrames(2);
        EXPECT_TRUE(isNear(car->velocity(), each.gained));
        destroy(car->object());
        destroy(*pad);
        // A frame passes after the removal, so that the next pad and car, spawned at the same
        // spot, do not meet the old ones.
        runFrames(1);
    }
}

}  // namespace
