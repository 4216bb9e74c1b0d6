/*
 * Runs whole characters on simulated physics and checks how the controller turns input, orders and
 * surroundings into movement. Each test spawns a character through the fixture, sets the
 * controller's fields for the case, steers it by override axes or by an AI order, and lets time
 * run before reading position, velocity, animator values or logged notes. Speeds come from the two
 * small animator graphs when root motion moves the character, and from the controller's own speed
 * fields otherwise. Most tests let the character settle on the ground first, since the landing
 * after a spawn is itself an event and would mix with what is measured. Tests that loop over cases
 * give each character its own place or remove it before the next.
 */
#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "framework/FootStep/footStepManager.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/stairAdherenceSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Player/FallReceiver.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// Locomotion that the controller drives through "Forward", "Turn" and "OnGround": the root travels 4 m/s at full
// forward and turns 180 degrees a second at a full turn.
constexpr const char* locomotion = R"(
type: AnimatorGraph
floats: {Forward: 0, Turn: 0, Jump: 0, JumpLeg: 0}
bools: [OnGround, Crouch, Moving]
clips: [{name: Stand, loop: true, length: 1}]
layers:
  - states:
      - name: Grounded
        blend: [Turn, Forward]
        motions:
          - {clip: Stand, at: [0, 0]}
          - {clip: Stand, at: [0, 1], velocity: [0, 0, 4]}
          - {clip: Stand, at: [0, 2], velocity: [0, 0, 8]}
          - {clip: Stand, at: [1, 0], turn: 180}
          - {clip: Stand, at: [-1, 0], turn: -180}
      - {name: Airborne, clip: Stand}
    transitions:
      - {from: [Grounded], to: Airborne, when: not OnGround, fade: 0.1}
      - {from: [Airborne], to: Grounded, when: OnGround, fade: 0.1}
)";

/// A graph with only strafe clips, moving the root sideways by the strafe axes.
constexpr const char* strafing = R"(
type: AnimatorGraph
floats: {Forward: 0, Turn: 0, Horizontal Strafe: 0, Vertical Strafe: 0}
bools: [OnGround, Moving]
clips: [{name: Stand, loop: true, length: 1}]
layers:
  - states:
      - name: Strafe
        blend: [Horizontal Strafe, Vertical Strafe]
        motions:
          - {clip: Stand, at: [0, 0]}
          - {clip: Stand, at: [1, 0], velocity: [3, 0, 0]}
          - {clip: Stand, at: [-1, 0], velocity: [-3, 0, 0]}
          - {clip: Stand, at: [0, 1], velocity: [0, 0, 3]}
          - {clip: Stand, at: [0, -1], velocity: [0, 0, -3]}
)";

// Differs from the standard layer, the one in the controller's `layer` mask, so the mask takes in
// the boxes of the scene but not the characters themselves.
constexpr int characterLayer = 8;

/// A camera that is always in first person, where a crouch in the air slides.
class FirstPersonCamera : public cameraControllerManager {
public:
    bool isFirstPersonActive() override { return true; }
};

class PlayerControllerTest : public EngineTest {
protected:
    // The graphs are provided before any character is spawned because the Animator refers to them
    // by file name. The ground box is 1 m thick and centred at y -0.5, so its top lies at y 0, the
    // height that the tests compare with.
    PlayerControllerTest() {
        ContentFiles::provide("locomotion.yaml", locomotion);
        ContentFiles::provide("strafing.yaml", strafing);
        spawnFromText(R"(
objects:
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
  Rig: {cameraControllerManager: }
)");
    }

    /// A character standing at `at`, on a real body and animator, steered by its input's override axes.
    playerController& spawnHero(Vec3 at = Vec3::zero, std::string_view graph = "locomotion.yaml") {
        // The counter is raised before the name is built, so the first character is Hero1 with
        // Log1. Objects of several characters in one test therefore keep distinct names, and each
        // character's events reach its own log. In the text below, doubled braces come out as
        // single ones; {0} is the number and {1} the graph.
        const std::string name = fmt::format("Hero{}", ++heroes);
        spawnFromText(fmt::format(R"(
objects:
  Log{0}: {{Recorder: }}
  Hero{0}:
    Rigidbody: {{mass: 70, useGravity: false, freezeRotation: true}}
    CapsuleCollider: {{height: 1.8, radius: 0.4}}
    Animator: {{graph: {1}}}
    playerInputManager: {{playerControllerManager: .}}
    playerController:
      playerInput: .
      rayDistance: 1.1
      eventOnLand: {{Log{0}.note: landed}}
      eventOnJump: {{Log{0}.note: jumped}}
)",
                                  heroes, graph));
        const Ref<SceneObject> hero = findObject(name);
        hero->setLayer(characterLayer);
        hero->transform().setPosition(at);
        playerController& controller = *hero->getComponent<playerController>();
        // The camera is the shared Rig. A test that turns the Rig turns the view for all its
        // characters, unless it gives a controller another camera manager.
        controller.layer = LayerMask::of(Layers::standard);
        controller.playerCameraManager = findComponent<cameraControllerManager>();
        controller.playerCameraTransform = findObject("Rig")->transform();
        controller.useEventOnLand = controller.useEventOnJump = true;
        return controller;
    }

    // The axes stay in force until the next call, so one call steers a whole run and a call with
    // zeros is needed to let go of the stick.
    static void steer(playerController& controller, Vec2 axes) {
        controller.getPlayerInput()->overrideInputValues(axes, true);
    }
    static Vec3 at(const playerController& controller) { return controller.transform().position(); }
    /// The notes of the first character.
    Recorder& log() const { return *findObject("Log1")->getComponent<Recorder>(); }

    // Counts characters spawned in the test, including those already destroyed, so a number is not
    // reused within a test.
    int heroes = 0;

    // The position is the centre of the box, so its top lies at y plus half the height; angles are
    // in degrees. The name is set after the spawn, and lets a test find the box again to remove
    // it.
    static void box(const char* name, Vec3 position, Vec3 size, Vec3 euler = Vec3::zero) {
        const Ref<SceneObject> made =
            spawnFromText(fmt::format("{{BoxCollider: {{size: [{}, {}, {}]}}}}", size.x, size.y, size.z));
        made->setName(name);
        made->transform().setPose(position, Quat::euler(euler));
    }
};

TEST_F(PlayerControllerTest, WalksAlongTheCameraOnFlatGroundAndStandsStillWithoutInput) {
    playerController& hero = spawnHero();
    // Half a second lets the character settle, so that the walk below starts from the ground.
    run(0.5s);
    EXPECT_TRUE(hero.isPlayerOnGround());
    EXPECT_TRUE(isNear(at(hero), Vec3::zero, 0.02f));

    steer(hero, {0, 1});
    run(2s);
    // Full forward moves the root at 4 m/s, at most 8 m in two seconds; asking for more than 4 m
    // leaves room for the animator value to build up.
    EXPECT_GT(at(hero).z, 4);
    EXPECT_NEAR(at(hero).y, 0, 0.05f);
    EXPECT_NEAR(at(hero).x, 0, 0.05f);
    EXPECT_TRUE(hero.isPlayerMoving(0.5f));
    EXPECT_GT(hero.getCharacterAnimator()->getFloat("Forward"), 0.9f);
    EXPECT_TRUE(hero.getCharacterAnimator()->getBool("Moving"));

    steer(hero, {0, 0});
    run(1s);
    // The position is taken a second after the stick is released, so coasting to a stop does not
    // count as drift.
    const Vec3 stopped = at(hero);
    run(1s);
    EXPECT_TRUE(isNear(at(hero), stopped, 0.05f));
    EXPECT_FALSE(hero.getCharacterAnimator()->getBool("Moving"));
}

TEST_F(PlayerControllerTest, AWalkingCharacterNamesItsStepStateAndStepsByRayOnceItsAnimatorIsOff) {
    playerController& hero = spawnHero();
    footStepManager& steps = hero.object().addComponent<footStepManager>([&](footStepManager& it) {
        it.playerManager = Ref(hero);
        it.layer = LayerMask::of(Layers::standard);
        it.useFootStepStateList = true;
        footStepManager::footStepState walking;
        walking.Name = "Walking";
        walking.stepInterval = 0.25f;
        it.footStepStateList = {walking};
        footStepManager::footStepsLayer concrete;
        concrete.Name = "Concrete";
        // With a single clip the pool index could not change, and a change of that index is how
        // the loop below notices a step.
        concrete.poolSounds = {makeShared<AudioClip>(), makeShared<AudioClip>()};
        it.footSteps = {concrete};
        it.leftFootStep = SceneObject::create("Left Foot", Ref(hero.transform())).addComponent<footStep>();
    });
    hero.stepManager = Ref(steps);
    run(1.2s);
    EXPECT_EQ(steps.currentFootStepStateName, "Walking");

    // Without an animator in first person the ray under the character steps at the state's interval.
    hero.checkAnimatorIsEnabled(true);
    EXPECT_FALSE(steps.usingAnimator);
    int stepsTaken = 0;
    int lastPick = steps.footSteps[0].poolIndex;
    steer(hero, {0, 1});
    for (int frame = 0; frame < 60; ++frame) {
        runFrames();
        if (steps.footSteps[0].poolIndex != lastPick) ++stepsTaken, lastPick = steps.footSteps[0].poolIndex;
    }
    // At an interval of 0.25 s, three or four steps correspond to about one second of walking.
    EXPECT_GE(stepsTaken, 3);
    EXPECT_LE(stepsTaken, 4);

    // The argument reads the other way round: true switches the foot steps off, at once, and false
    // lets them come back within the next two frames.
    hero.setFootStepManagerState(true);
    EXPECT_FALSE(steps.leftFootStep->footStepEnabled);
    hero.setFootStepManagerState(false);
    runFrames(2);
    EXPECT_TRUE(steps.leftFootStep->footStepEnabled);
}

TEST_F(PlayerControllerTest, WalkSpeedScalesThePlayersMovementAndZeroHoldsItStill) {
    struct Case {
        // Walk speed scales the 4 m/s of full forward: 1 gives about 8 m in two seconds, 0.5 about
        // 4 m, and 0 must leave the character within 5 cm. The wide bounds allow for the time
        // taken to speed up.
        float walkSpeed;
        float least, most;  // metres after two seconds of full input
    } const cases[] = {{1, 4, 9}, {0.5f, 1.5f, 4.5f}, {0, 0, 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walkSpeed);
        // The place follows from the walk speed, x 20, 10 and 0, so the cases do not share a spot.
        playerController& hero = spawnHero({c.walkSpeed * 20, 0, 0});
        hero.setWalkSpeedValue(c.walkSpeed);
        steer(hero, {0, 1});
        run(2s);
        EXPECT_GE(at(hero).z, c.least);
        EXPECT_LE(at(hero).z, c.most);
        // Guards against a zero walk speed turning the height into an infinite or undefined
        // number.
        EXPECT_TRUE(std::isfinite(at(hero).y));
        destroyNow(hero.object());
    }
}

TEST_F(PlayerControllerTest, InPhysicsModeEachStepChangesTheVelocityByAtMostTheLimit) {
    playerController& hero = spawnHero();
    hero.setUseFirstPersonPhysicsInThirdPersonActiveState(true);
    hero.noAnimatorSpeed = 1;
    hero.noAnimatorWalkMovementSpeed = 5;
    // The target speed is 5, so reaching it takes at least ten steps of 0.5. After two frames the
    // speed may be at most 1.0, which a controller that set the velocity directly would exceed.
    hero.maxVelocityChange = 0.5f;
    run(0.2s);
    steer(hero, {0, 1});
    runFrames(2);
    const float early = hero.getRigidbody()->velocity().z;
    EXPECT_GT(early, 0);
    EXPECT_LE(early, 1.0f + 1e-3f);
    run(2s);
    EXPECT_NEAR(hero.getRigidbody()->velocity().z, 5, 0.3f);
    EXPECT_GT(at(hero).z, 6);
}

TEST_F(PlayerControllerTest, InPhysicsModeACrouchInTheAirSlidesAtItsOwnSpeedUntilItsDurationOrTheGround) {
    constexpr float airSpeed = 2, slideSpeed = 8;
    for (const bool timed : {true, false}) {
        SCOPED_TRACE(timed);
        playerController& hero = spawnHero({timed ? 0.0f : 20.0f, 0, 0});
        // Replaces the shared camera for this character, because a crouch in the air slides in
        // first person.
        hero.playerCameraManager = hero.object().addComponent<FirstPersonCamera>();
        hero.setUseFirstPersonPhysicsInThirdPersonActiveState(true);
        hero.useSecondarySprintValues = false;
        hero.noAnimatorSpeed = 1;
        hero.noAnimatorCanRun = true;
        hero.noAnimatorRunMovementSpeed = 3;
        // Air, run and slide speeds are 2, 3 and 8, far enough apart for the measured forward
        // speed to tell which of them is in force.
        hero.noAnimatorAirSpeed = airSpeed;
        // A limit far above these speeds lets the velocity reach its target in a single step, so
        // the short runs below measure the target and not the approach to it.
        hero.maxVelocityChange = 100;
        hero.crouchSlidingEnabled = hero.crouchSlidingOnAirEnabled = true;
        hero.noAnimatorCrouchSlidingOnAirSpeed = slideSpeed;
        hero.useNoAnimatorCrouchSlidingDurationOnAir = timed;
        hero.noAnimatorCrouchSlidingDurationOnAir = 0.2f;
        hero.enableOrDisableJump(true);
        const auto forwardSpeed = [&] { return hero.getRigidbody()->velocity().z; };

        run(0.5s);
        steer(hero, {0, 1});
        run(0.3s);
        // The run has to start on the ground, before the jump: the character sprints, leaves the
        // ground, drops to the air speed and then crouches.
        hero.inputStartToRun();
        ASSERT_TRUE(hero.isPlayerRunning());
        hero.inputJump();
        ASSERT_TRUE(runUntil([&] { return !hero.isPlayerOnGround(); }, 1s));
        run(0.1s);
        EXPECT_NEAR(forwardSpeed(), airSpeed, 0.2f);

        hero.crouch();
        ASSERT_TRUE(hero.crouchSlidingOnAirActive);
        // The slide lasts 0.2 s when timed. This check comes after 0.1 s, while both variants
        // still slide; the next comes 0.3 s after the crouch, when the timed one has fallen back
        // to the air speed.
        run(0.1s);
        EXPECT_NEAR(forwardSpeed(), slideSpeed, 0.2f);
        run(0.2s);
        // Still being in the air matters here: a landing would end the slide too and hide whether
        // the duration did it.
        ASSERT_FALSE(hero.isPlayerOnGround());
        EXPECT_EQ(hero.crouchSlidingOnAirActive, !timed);
        EXPECT_EQ(hero.crouchSlidingActive, !timed);
        EXPECT_NEAR(forwardSpeed(), timed ? airSpeed : slideSpeed, 0.2f);

        ASSERT_TRUE(runUntil([&] { return hero.isPlayerOnGround(); }, 3s));
        EXPECT_FALSE(hero.crouchSlidingOnAirActive) << "landing ends the slide of the air";
        destroyNow(hero.object());
    }
}

TEST_F(PlayerControllerTest, ClimbsAStepWithinTheStairLimitsAndNotAWall) {
    // The step's top is at 0.1 + 0.1 = 0.2 and the wall's at 1.5. Both have their front face at z
    // 3.5 - 2 = 1.5, so the two characters meet their obstacles at the same distance.
    box("Step", {0, 0.1f, 3.5f}, {4, 0.2f, 4});
    box("Wall", {10, 0.75f, 3.5f}, {4, 1.5f, 4});
    playerController& stepper = spawnHero();
    playerController& blocked = spawnHero({10, 0, 0});
    steer(stepper, {0, 1});
    steer(blocked, {0, 1});
    run(1.5s);
    EXPECT_NEAR(at(stepper).y, 0.2f, 0.05f);
    EXPECT_GT(at(stepper).z, 2.5f);
    EXPECT_TRUE(stepper.isPlayerOnGround());
    // The capsule's radius of 0.4 should hold its centre near z 1.1; the bound of 1.6 allows some
    // slack but rules out standing on top of the wall.
    EXPECT_LT(at(blocked).z, 1.6f);
    EXPECT_LT(at(blocked).y, 0.1f);
}

// A step a little taller than the stair limits stops the capsule at its edge; within them the stair search lifts the
// character onto it.
TEST_F(PlayerControllerTest, TakesAStepAheadAsAStairOnlyWithinTheStairLimits) {
    struct Case {
        // The step is 0.23 high, just below the first limit of 0.25 and just above the second of
        // 0.21, so the limit decides and not the shape of the step.
        float stairsMax;
        bool stair;
    } const cases[] = {{0.25f, true}, {0.21f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stairsMax);
        const float x = c.stairsMax * 100;
        box("Step", {x, 0.115f, 3.5f}, {4, 0.23f, 4});
        playerController& hero = spawnHero({x, 0, 0});
        hero.stairsMaxValue = c.stairsMax;
        run(0.3s);
        steer(hero, {0, 1});
        bool stairSeen = false;
        // The stair flag may hold for a few frames during the climb, so it is gathered frame by
        // frame. The loop ends at z 2.5, a metre past the step's edge at 1.5, while the character
        // is still on top of it.
        for (int frame = 0; frame < 120 && at(hero).z < 2.5f; ++frame) {
            runFrames(1);
            stairSeen = stairSeen || hero.stairsFound;
        }
        EXPECT_EQ(stairSeen, c.stair);
        EXPECT_EQ(at(hero).y > 0.2f && at(hero).z > 2.5f, c.stair);
        destroyNow(hero.object());
        // The next case makes a box of the same name, so this one must be gone before a lookup by
        // name can find the right one.
        destroyNow(findObject("Step"));
    }
}

TEST_F(PlayerControllerTest, GroundSteeperThanTheWalkLimitDoesNotHoldTheCharacter) {
    struct Case {
        // The slopes lie on both sides of the 35 degree limit set below.
        float slope;
        bool standing;
    } const cases[] = {{20, true}, {50, false}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slope);
        const float x = 20.0f * index++;
        box("Ramp", {x, 0, 0}, {4, 0.2f, 12}, {-c.slope, 0, 0});
        // The ramp passes through the origin and rises towards positive z, so 1 m along z its
        // middle plane is tan(slope) high. For 20 degrees that is 0.36 m; with the 0.3 added the
        // character starts at 0.66, a little above the surface, whose half thickness adds about
        // 0.11.
        playerController& hero = spawnHero({x, std::tan(c.slope * 0.0174533f) * 1.0f + 0.3f, 1});
        hero.useMaxWalkSurfaceAngle = true;
        hero.maxWalkSurfaceAngle = 35;
        run(0.5s);
        // The height is taken once the drop onto the ramp is over. Over the next 1.5 s a character
        // that is held loses less than 5 cm, while one on the steep ramp slides further down.
        const float height = at(hero).y;
        EXPECT_EQ(hero.isPlayerOnGround(), c.standing);
        run(1.5s);
        // Held where it stands, or sliding down.
        EXPECT_EQ(height - at(hero).y < 0.05f, c.standing);
    }
}

TEST_F(PlayerControllerTest, JumpsOnlyWhenEnabledAndLandsWithTheJumpCountReset) {
    playerController& hero = spawnHero();
    run(1s);
    // Jumping has not been enabled yet, so this press must neither lift the character nor raise
    // the jump event.
    hero.inputJump();
    run(0.5s);
    EXPECT_NEAR(at(hero).y, 0, 0.05f);
    EXPECT_EQ(log().count("jumped"), 0);

    EXPECT_EQ(log().count("landed"), 1);  // from the start, which counts as a landing
    hero.enableOrDisableJump(true);
    // Starting from 3 lets the zero read after the landing show a reset, not a count that was
    // never touched.
    hero.setJumpsAmountValue(3);
    hero.inputJump();
    float highest = 0;
    bool leftGround = false;
    for (int frame = 0; frame < 60; ++frame) {
        runFrames();
        // The peak and the moment off the ground are gathered on the way, because by the end of
        // the loop the character may already be falling or down again.
        highest = std::max(highest, at(hero).y);
        leftGround = leftGround || !hero.isPlayerOnGround();
    }
    EXPECT_TRUE(leftGround);
    EXPECT_GT(highest, 1.5f);
    EXPECT_EQ(log().count("jumped"), 1);
    ASSERT_TRUE(runUntil([&] { return hero.isPlayerOnGround(); }, 3s));
    EXPECT_EQ(log().count("landed"), 2);
    EXPECT_EQ(hero.jumpsAmount, 0);
    EXPECT_NEAR(at(hero).y, 0, 0.1f);
}

TEST_F(PlayerControllerTest, FallsUnderItsOwnGravityWithinTheFallSpeedLimitAndLandsOnce) {
    playerController& hero = spawnHero({0, 12, 0});
    hero.useMaxFallSpeed = true;
    // The body itself has useGravity off, so the fall comes from the controller, which must also
    // keep to this limit. A peak between 5 and 6.5 shows that the fall came close to the limit and
    // was held there.
    hero.maxFallSpeed = 6;
    float fastest = 0;
    runFrames();
    EXPECT_FALSE(hero.isPlayerOnGround());
    // The time bound ends the loop if the character never lands, so the test fails at the next
    // check and does not hang.
    while (!hero.isPlayerOnGround() && Time::now() < 10) {
        runFrames();
        fastest = std::max(fastest, -hero.getVerticalSpeed());
    }
    EXPECT_TRUE(hero.isPlayerOnGround());
    EXPECT_GT(fastest, 5);
    EXPECT_LE(fastest, 6 + 0.5f);
    // The extra half second would show a second landing event if ground contact flickered after
    // the first.
    run(0.5s);
    EXPECT_EQ(log().count("landed"), 1);
    EXPECT_NEAR(at(hero).y, 0, 0.1f);
}

TEST_F(PlayerControllerTest, TurnsTowardsItsMovementAndFacesTheCameraInStrafeMode) {
    playerController& hero = spawnHero();
    run(0.5s);
    // The camera looks along positive z, so input to the right means movement along positive x,
    // and the character has to turn 90 degrees to face it.
    steer(hero, {1, 0});
    run(2s);
    EXPECT_GT(dot(hero.transform().forward(), Vec3::right), 0.95f);
    EXPECT_GT(at(hero).x, 2);

    steer(hero, {0, 0});
    // In strafe mode the facing comes from the camera, not from movement: with the stick released
    // the character still has to turn round after the Rig.
    findObject("Rig")->transform().setEulerAngles({0, 180, 0});
    hero.activateStrafeMode();
    run(3s);
    EXPECT_TRUE(hero.isStrafeModeActive());
    EXPECT_GT(dot(hero.transform().forward(), Vec3::back), 0.95f);
}

TEST_F(PlayerControllerTest, AnAICharacterMovesWhereMoveSendsItWhateverTheWalkSpeed) {
    playerController& hero = spawnHero();
    hero.setUsedByAIState(true);
    hero.setWalkSpeedValue(0.5f);
    run(0.5s);
    AINavMeshMoveInfo order;
    // The order's length is 3, yet the direction read back at the end has length 1. A single order
    // stays in force for the whole run.
    order.moveInput = Vec3(0, 0, 3);
    hero.Move(order);
    run(2s);
    EXPECT_GT(at(hero).z, 3.2f);  // the full blend: walking at half speed would cover less than two metres
    EXPECT_TRUE(isNear(hero.getMoveInputDirection(), Vec3::forward, 0.05f));
}

TEST_F(PlayerControllerTest, AnAICharacterStrafesWhereTheOrderSendsItWhileFacingItsView) {
    // Facing east, the character's right is south: told to step south, it side-steps right and keeps its face,
    // moved by its strafe clips or, without root motion, at its own strafe speed.
    for (const bool rootMotion : {false, true}) {
        SCOPED_TRACE(rootMotion ? "root motion" : "no root motion");
        playerController& hero = spawnHero({rootMotion ? -10.0f : 10.0f, 0, 0}, "strafing.yaml");
        hero.setUseRootMotionActiveState(rootMotion);
        // Matches the 3 m/s of the strafe clips, so the same distance bounds serve both variants.
        hero.noRootWalkStrafeMovementSpeed = 3;
        hero.noRootLerpSpeed = 8;
        hero.setUsedByAIState(true);
        hero.activateStrafeMode();  // as a fighter's brain does when it starts to circle
        findObject("Rig")->transform().setEulerAngles({0, 90, 0});
        AINavMeshMoveInfo order;
        // The first order carries no movement, only the wish to face the view. The turn east is
        // thus finished before the start position is taken and the step south is ordered.
        order.lookAtTarget = order.strafeModeActive = order.AIEnableInputMovementOnStrafe = true;
        hero.Move(order);
        run(1s);
        ASSERT_GT(dot(hero.transform().forward(), Vec3::right), 0.95f);

        const Vec3 start = at(hero);
        order.moveInput = Vec3::back;
        hero.Move(order);
        run(1.5s);
        const Vec3 moved = at(hero) - start;
        EXPECT_LT(moved.z, -1.5f);
        EXPECT_NEAR(moved.x, 0, 0.2f);
        EXPECT_GT(dot(hero.transform().forward(), Vec3::right), 0.95f);
        // South in the world is the character's right while it faces east, so the order arrives as
        // a horizontal input of 1.
        EXPECT_NEAR(hero.getHorizontalInput(), 1, 0.05f);
        hero.object().setActive(false);
    }
}

TEST_F(PlayerControllerTest, AHardLongFallHurtsBySpeedAndAirTimeUpToWhatTheCharacterHas) {
    struct Case {
        // The first case loses part of its health, the second would lose more than its 30 and is
        // capped, and the third falls only 2 m and takes no damage.
        float height;
        float multiplier;
        float health;
        bool hurt;
    } const cases[] = {{40, 0.2f, 100, true}, {40, 1, 30, true}, {2, 0.2f, 100, false}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        playerController& hero = spawnHero({30.0f * index++ - 30, c.height, -20});
        testing::FallReceiver& receiver = hero.object().addComponent<testing::FallReceiver>();
        receiver.health = c.health;
        hero.healthManager = receiver;
        hero.fallDamageEnabled = true;
        hero.maxTimeInAirBeforeGettingDamage = 1;
        hero.fallingDamageMultiplier = c.multiplier;
        hero.minPlayerVelocityToApplyDamageThirdPerson = 8;
        runFrames();
        ASSERT_TRUE(runUntil([&] { return hero.isPlayerOnGround(); }, 8s));
        // Read straight after the landing frame, while the time since the fall began still equals
        // the air time that the damage was based on.
        const float airTime = Time::now() - hero.getLastTimeFalling();
        ASSERT_EQ(receiver.damages.count(), c.hurt ? 1 : 0);
        if (!c.hurt) continue;
        EXPECT_EQ(receiver.lastReactionID, -2);
        // Damage is fall speed times air time times multiplier, cut to the health that is left. A
        // speed of 20 after 2 s would cost 8 at a multiplier of 0.2; at 1 it would be 40, cut to
        // 30 in the second case. The 5 percent tolerance covers the small difference in when the
        // times are read.
        const float expected =
            std::min(hero.currentFallSpeed * airTime * (c.multiplier == 1 ? 1 : c.multiplier), c.health);
        EXPECT_NEAR(receiver.damages[0], expected, expected * 0.05f);
        EXPECT_LE(receiver.damages[0], c.health);
    }
}

TEST_F(PlayerControllerTest, TurnsInPlaceTowardsADirectionAsAnActionAndThenMovesAgain) {
    playerController& hero = spawnHero();
    hero.useRootMotionActive = true;
    run(0.5s);
    Transform& goal = findObject("Rig")->transform();
    goal.setEulerAngles({0, 90, 0});
    // The turn runs as an action: one frame later the character is busy and cannot move, and
    // movement must come back together with the end of the action.
    hero.rotateCharacterTowardDirection(goal, 5, 0.2f, 1);
    runFrames();
    EXPECT_FALSE(hero.canPlayerMove());
    EXPECT_TRUE(hero.isActionActive());
    ASSERT_TRUE(runUntil([&] { return !hero.isActionActive(); }, 5s));
    EXPECT_TRUE(hero.canPlayerMove());
    EXPECT_GT(dot(hero.transform().forward(), Vec3::right), 0.98f);
}

TEST_F(PlayerControllerTest, AQueuedPushIsAppliedOnceWithTheLastValue) {
    playerController& hero = spawnHero({0, 30, 0});
    runFrames();
    hero.setPlayerVelocityToZero();
    // Both pushes are queued before a frame runs, and the second replaces the first: no speed
    // along x remains. A push applied again in each of the three frames would give up to 9 along
    // z, so a value below 3.01 shows that it acted once. The spawn height of 30 keeps the ground
    // out of it.
    hero.externalForce({5, 0, 0});
    hero.externalForce({0, 0, 3});
    runFrames(3);
    const Vec3 velocity = hero.getRigidbody()->velocity();
    EXPECT_NEAR(velocity.x, 0, 1e-3f);
    EXPECT_GT(velocity.z, 2);
    EXPECT_LT(velocity.z, 3.01f);
}

TEST_F(PlayerControllerTest, CrouchesIntoAShorterCapsuleAndStaysDownUnderALowCeiling) {
    // The ceiling's underside is at 1.5 - 0.1 = 1.4, between the crouched height of 1 and the
    // standing height of 1.8, so the character fits below it crouched but not upright.
    box("Ceiling", {10, 1.5f, 0}, {3, 0.2f, 3});
    playerController& open = spawnHero();
    playerController& covered = spawnHero({10, 0, 0});
    run(0.5s);
    for (playerController* hero : {&open, &covered}) {
        hero->crouch();
        EXPECT_TRUE(hero->isCrouching());
        EXPECT_NEAR(hero->getComponent<CapsuleCollider>()->height(), 1, 1e-4f);
    }
    run(0.3s);
    EXPECT_TRUE(open.getCharacterAnimator()->getBool("Crouch"));
    // The same call toggles: in the open it restores the full capsule, while under the ceiling it
    // is refused and the character stays crouched.
    open.crouch();
    covered.crouch();
    EXPECT_FALSE(open.isCrouching());
    EXPECT_NEAR(open.getComponent<CapsuleCollider>()->height(), 1.8f, 1e-4f);
    EXPECT_TRUE(covered.isCrouching());
    EXPECT_FALSE(covered.playerCanGetUpFromCrouch());

    open.transform().setPosition({0, 5, 20});
    // Gives the controller time to notice that it was lifted off the ground before the crouch is
    // tried.
    runFrames(2);
    ASSERT_FALSE(open.isPlayerOnGround());
    open.crouch();
    EXPECT_FALSE(open.isCrouching());  // in the air, with no air slide, the input does nothing
}

TEST_F(PlayerControllerTest, InZeroGravityFloatsWithoutFallingAndFollowsTheInput) {
    playerController& hero = spawnHero({0, 3, 0});
    hero.zeroGravityMovementSpeed = 3;
    hero.zeroGravityControlSpeed = 4;
    hero.setZeroGravityModeOnState(true);
    // A second without input would show any fall; the height must stay at 3 then, and also later
    // while the input moves the character level at its own speed of 3.
    run(1s);
    EXPECT_FALSE(hero.isPlayerOnGround());
    EXPECT_NEAR(at(hero).y, 3, 0.05f);
    steer(hero, {0, 1});
    run(1s);
    EXPECT_NEAR(at(hero).y, 3, 0.05f);
    EXPECT_GT(at(hero).z, 1.5f);
    EXPECT_NEAR(hero.getRigidbody()->velocity().z, 3, 0.3f);
}

TEST_F(PlayerControllerTest, LeavingTheGroundInZeroGravityPausesTheGroundCheckWhenTheModeAsks) {
    struct Case {
        // `pause` stops the ground check once the character leaves the ground, and `ignoreOnce`
        // makes that departure an exception. The character therefore fails to land again just in
        // the case with the pause and without the exception.
        bool pause, ignoreOnce;
        bool landsAgain;
    } const cases[] = {{true, false, false}, {false, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("pause {} ignore {}", c.pause, c.ignoreOnce));
        playerController& hero = spawnHero();
        hero.pauseCheckOnGroundStateZG = c.pause;
        run(0.3s);
        hero.setZeroGravityModeOnState(true);
        // Set after the mode is on and before the jump, so that the jump is the departure it
        // applies to.
        hero.setIgnoreSetCheckOnGrundStatePausedFFOrZGStateActive(c.ignoreOnce);
        hero.enabledRegularJump = true;
        hero.setJumpPower(3);
        hero.setJumpActive(false);
        run(0.5s);
        ASSERT_FALSE(hero.isPlayerOnGround());
        // The upward drift is stopped and the same push down given in all three cases, so a
        // different result comes from the ground check and not from a different path.
        hero.setPlayerVelocityToZero();
        hero.addExternalForce({0, -3, 0});
        run(1s);
        EXPECT_EQ(hero.isPlayerOnGround(), c.landsAgain);
        destroyNow(hero.object());
    }
}

TEST_F(PlayerControllerTest, InZeroGravityTurnsTowardsTheCameraAtItsOwnLookSpeed) {
    struct Case {
        // The camera faces east and the character starts facing along z, so the dot product begins
        // at 0 and reaches 1 when they agree. After a second, speed 0 has turned nothing, 1 part
        // of the way and 8 practically all of it.
        float lookSpeed;
        float leastAlongCamera;
        float mostAlongCamera;
    } const cases[] = {{0, -0.01f, 0.01f}, {1, 0.3f, 0.9f}, {8, 0.99f, 1.01f}};
    findObject("Rig")->transform().setRotation(Quat::euler({0, 90, 0}));
    const Vec3 cameraForward = findObject("Rig")->transform().forward();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lookSpeed);
        // At speed 8 the character is at x 80, beyond the ground box, which does not matter as it
        // floats.
        playerController& hero = spawnHero({c.lookSpeed * 10, 3, 0});
        hero.zeroGravityLookCameraSpeed = c.lookSpeed;
        hero.setZeroGravityModeOnState(true);
        run(1s);
        const float along = dot(hero.transform().forward(), cameraForward);
        EXPECT_GE(along, c.leastAlongCamera);
        EXPECT_LE(along, c.mostAlongCamera);
        destroyNow(hero.object());
    }
}

TEST_F(PlayerControllerTest, PausedTurnAndForwardValuesStayAtZeroOnTheGround) {
    playerController& hero = spawnHero();
    run(0.3s);
    hero.setTurnAndForwardAnimatorValuesPausedState(true);
    // Both axes are pushed while the values are paused, so zeros in the animator show the pause
    // and not a lack of input. Once it is lifted, the same input must raise Forward again.
    steer(hero, {0.5f, 1});
    run(0.5s);
    ASSERT_TRUE(hero.isPlayerOnGround());
    EXPECT_EQ(hero.getCharacterAnimator()->getFloat("Forward"), 0);
    EXPECT_EQ(hero.getCharacterAnimator()->getFloat("Turn"), 0);
    hero.setTurnAndForwardAnimatorValuesPausedState(false);
    run(0.5s);
    EXPECT_GT(hero.getCharacterAnimator()->getFloat("Forward"), 0.5f);
}

TEST_F(PlayerControllerTest, TheLandingMarkShowsWhereAFallEndsOnlyWhileFarEnoughAbove) {
    const Ref<SceneObject> mark = spawnFromText("{}");
    playerController& hero = spawnHero({2, 8, 2});
    hero.useLandMark = true;
    hero.landMark = mark;
    // The fall starts 8 m up, between the least distance of 1 and the greatest of 20, so the mark
    // shows at once. It lies 0.08 above the ground, below the character, and turned flat to the
    // surface.
    hero.maxLandDistance = 20;
    hero.minDistanceShowLandMark = 1;
    runFrames(2);
    EXPECT_TRUE(mark->active());
    EXPECT_TRUE(isNear(mark->transform().position(), {2, 0.08f, 2}, 0.01f));
    EXPECT_TRUE(isNear(mark->transform().up(), Vec3::up));
    ASSERT_TRUE(runUntil([&] { return hero.isPlayerOnGround(); }, 5s));
    // One more frame after the landing lets the controller hide the mark.
    runFrames();
    EXPECT_FALSE(mark->active());
}

TEST_F(PlayerControllerTest, StairsWithTheirOwnLimitsHandThemToTheCharacterWalkingOntoThem) {
    // Only stairsMinValue is given here; the adherence of 6.5 checked below is the component's own
    // default. The step begins at z 2, which the character reaches within the second of walking.
    spawnFromText(
        "{position: [0, 0.05, 3], BoxCollider: {size: [4, 0.1, 2]}, stairAdherenceSystem: {stairsMinValue: 0.05}}");
    playerController& hero = spawnHero();
    hero.checkForStairAdherenceSystem = true;
    steer(hero, {0, 1});
    run(1s);
    EXPECT_FLOAT_EQ(hero.currentStairAdherenceSystemMinValue, 0.05f);
    EXPECT_FLOAT_EQ(hero.currentStairAdherenceSystemAdherenceValue, 6.5f);
}

TEST_F(PlayerControllerTest, CrouchesByItselfWhenOnlyTheUpperRayMeetsAnObstacleAhead) {
    // The lower ray starts at 0.8 and the upper at 0.8 + 0.6 = 1.4. The beam spans 1.2 to 1.6, so
    // only the upper ray meets it; the crate reaches up to 1.0, so only the lower one does. Both
    // front faces are 1 m ahead, within the ray distance of 1.5.
    box("Beam", {0, 1.4f, 1.2f}, {4, 0.4f, 0.4f});
    box("Crate", {10, 0.5f, 1.2f}, {1, 1, 0.4f});
    playerController& underBeam = spawnHero();
    playerController& atCrate = spawnHero({10, 0, 0});
    for (playerController* hero : {&underBeam, &atCrate}) {
        const Ref<SceneObject> eyes = spawnFromText("{}");
        eyes->transform().setParent(hero->transform(), Keep::LocalPose);
        eyes->transform().setLocalPosition({0, 0.8f, 0});
        hero->useAutoCrouch = true;
        hero->layerToCrouch = LayerMask::of(Layers::standard);
        hero->raycastDistanceToAutoCrouch = 1.5f;
        hero->autoCrouchRayPosition = eyes->transform();
        hero->secondRaycastOffset = {0, 0.6f, 0};
    }
    run(0.5s);
    EXPECT_TRUE(underBeam.isCrouching());
    EXPECT_FALSE(atCrate.isCrouching());
}

TEST_F(PlayerControllerTest, ATappedSprintRunsFasterUntilTheCharacterStandsStill) {
    playerController& hero = spawnHero();
    hero.sprintVelocity = 1.5f;
    run(0.5s);
    steer(hero, {0, 1});
    run(0.5s);
    hero.inputStartToRun();
    hero.inputStopToRun();  // a short tap does not end the run
    EXPECT_TRUE(hero.isPlayerRunning());
    const float start = at(hero).z;
    run(1s);
    EXPECT_TRUE(hero.isPlayerRunning());
    EXPECT_FLOAT_EQ(hero.moveSpeedMultiplier, 1.5f);
    EXPECT_GT(hero.getCharacterAnimator()->getFloat("Forward"), 1.5f);  // doubled while sprinting
    // At the plain full forward of 4 m/s a second covers 4 m, so more than 5.5 m needs the sprint.
    EXPECT_GT(at(hero).z - start, 5.5f);

    // The run ends by standing still, without another press, and the multiplier has to go back to
    // 1 with it.
    steer(hero, {0, 0});
    run(1s);
    EXPECT_FALSE(hero.isPlayerRunning());
    EXPECT_FLOAT_EQ(hero.moveSpeedMultiplier, 1);
}

TEST_F(PlayerControllerTest, AnObstacleAheadStopsTheMovementThoughTheStickStaysPushed) {
    box("Wall", {0, 1, 1.2f}, {4, 2, 0.2f});
    playerController& hero = spawnHero();
    hero.useObstacleDetectionToAvoidMovement = true;
    hero.obstacleDetectionToAvoidMovementLayermask = LayerMask::of(Layers::standard);
    run(0.5s);
    steer(hero, {0, 1});
    run(1s);
    EXPECT_TRUE(hero.isObstacleToAvoidMovementFound());
    // The stick still counts as moving while the movement direction taken from it is zero, which
    // is why the animator stops too. The wall's face is at z 1.1, so a capsule of radius 0.4
    // cannot get past 0.7.
    EXPECT_TRUE(hero.isPlayerMoving(0.5f));
    EXPECT_EQ(hero.getMoveInputDirection(), Vec3::zero);
    EXPECT_FALSE(hero.getCharacterAnimator()->getBool("Moving"));
    EXPECT_LT(at(hero).z, 0.75f);
}

TEST_F(PlayerControllerTest, InSlowMotionTheControllerCanKeepItsNormalPace) {
    struct Case {
        float timeScale;
        bool regularMovementOnBulletTime;
        // Keeping the normal pace divides the scaled frame time by the scale: at 0.25 it is
        // multiplied by 4. A scale of 0 cannot be divided by, so the frame time is passed on as it
        // is.
        float factor;
    } const cases[] = {{0.25f, true, 4}, {0.25f, false, 1}, {0, true, 1}};
    playerController& hero = spawnHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        hero.regularMovementOnBulletTime = c.regularMovementOnBulletTime;
        Time::setScale(c.timeScale);
        runFrames();
        EXPECT_FLOAT_EQ(hero.getCurrentDeltaTime(), Time::delta() * c.factor);
    }
    // The scale is global to the clock, so it is put back before anything else runs on it.
    Time::setScale(1);
}

TEST_F(PlayerControllerTest, JumpsAgainInTheAirAsOftenAsAllowedAndCountsThoseJumps) {
    playerController& hero = spawnHero();
    hero.enableOrDisableJump(true);
    hero.enableOrDisableDoubleJump(true);
    hero.setMaxNumberJumpsInAir(1.7f);  // keeps the integer part
    run(1s);
    hero.inputJump();
    run(0.3s);
    // The speed just before the press is the base to compare with: a jump in the air must add more
    // than 8 within two frames, whereas gravity alone would lower it.
    const float beforeSecond = hero.getVerticalSpeed();
    hero.inputJump();
    runFrames(2);
    EXPECT_GT(hero.getVerticalSpeed(), beforeSecond + 8);
    // The jump from the ground is not counted, only the one in the air.
    EXPECT_EQ(hero.jumpsAmount, 1);
    run(0.3s);
    const float beforeThird = hero.getVerticalSpeed();
    // One jump in the air is allowed and has been used, so this press changes nothing: the speed
    // goes on falling and no third jump is noted.
    hero.inputJump();
    runFrames(2);
    EXPECT_LT(hero.getVerticalSpeed(), beforeThird);
    EXPECT_EQ(log().count("jumped"), 2);
    ASSERT_TRUE(runUntil([&] { return hero.isPlayerOnGround(); }, 5s));
    EXPECT_EQ(hero.jumpsAmount, 0);
}

TEST_F(PlayerControllerTest, OneThatComesToRestOnAnothersHeadSlidesOffButOneThatLeapsOverItKeepsItsWay) {
    playerController& leaper = spawnHero({0, 0.6f, -3});
    playerController& below = spawnHero();
    box("Ledge", {0, 0.3f, -4}, {2, 0.6f, 3});
    run(1s);
    // From the ledge, a leap that passes a quarter of a metre over the other's head.
    leaper.enableOrDisableJump(true);
    leaper.jumpPower = 5.6f;
    steer(leaper, {0, 1});
    // A few frames of walking give the leap a forward way of its own before the jump.
    runFrames(3);
    leaper.inputJump();
    ASSERT_TRUE(runUntil([&] { return !leaper.isPlayerOnGround(); }, 1s));
    ASSERT_TRUE(runUntil([&] { return leaper.isPlayerOnGround(); }, 3s));
    EXPECT_GT(at(leaper).z, at(below).z + 1.2f) << "came down beyond the other, not pushed back before it";

    // Dropped onto the head a little off its middle, without a way of its own, it slides off to the ground.
    steer(leaper, {0, 0});
    // 1.85 is 5 cm above the other's head at 1.8, and the shift of 0.1 gives the slide a side to
    // go to.
    leaper.transform().setPosition(at(below) + Vec3{0.1f, 1.85f, 0});
    run(0.1s);
    ASSERT_TRUE(runUntil([&] { return at(leaper).y < 0.1f; }, 3s)) << "held up on the other's head";
    const Vec3 apart = at(leaper) - at(below);
    // Two capsules of radius 0.4 stand 0.8 apart when they touch side by side; 0.6 leaves some
    // slack but rules out one still resting above the other.
    EXPECT_GT(std::hypot(apart.x, apart.z), 0.6f);
    EXPECT_NEAR(at(below).y, 0, 0.1f);
}

TEST_F(PlayerControllerTest, LeavingAVehicleForgetsItsNameAndAForbiddenRagdollKeepsTheColliderOff) {
    playerController& hero = spawnHero();
    runFrames();
    hero.setDrivingState(true, hero.object(), "Truck", nullptr);
    EXPECT_EQ(hero.getCurrentVehicleName(), "Truck");
    // The name is passed again on leaving, yet it must be cleared: the state decides, not the
    // argument.
    hero.setDrivingState(false, hero.object(), "Truck", nullptr);
    EXPECT_EQ(hero.getCurrentVehicleName(), "");
    EXPECT_FALSE(hero.getCurrentVehicle());

    hero.setMainColliderState(false);
    // While the ragdoll may not move, a request to switch the collider on is ignored, and it is
    // not remembered either way here: the test asks again after lifting the ban.
    hero.setCanRagdollMoveState(false);
    hero.setMainColliderState(true);
    EXPECT_FALSE(hero.isMainColliderEnabled());
    hero.setCanRagdollMoveState(true);
    hero.setMainColliderState(true);
    EXPECT_TRUE(hero.isMainColliderEnabled());
}

}  // namespace
}  // namespace Velmora
