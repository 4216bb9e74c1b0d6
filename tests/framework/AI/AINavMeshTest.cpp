/*
 * Drives characters with AINavMesh over a baked yard and checks where they walk, when they stop
 * and what they tell their listeners. spawnGuard builds a player character steered by its
 * navigation, marker makes a bare target, and a Recorder for each guard collects its events. A
 * test first lets the character settle on the ground, then sets a target and runs the engine until
 * a condition holds or time is up. Some tests write fields such as pathCorners directly or call a
 * step by hand, to check one calculation without the walk around it.
 */
#include "engine/Content/Content.h"
#include "engine/Navigation/NavigationAgent.h"
#include "engine/Navigation/NavigationLink.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/LineRenderer.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/animalAINavmesh.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// A yard of 40 m by 40 m with its top at 0, baked for walkers, and a wall across it at z = 0 with a door at x = 5.
constexpr const char* yard = R"(
objects:
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}, NavigationSurface: }
  West Wall: {position: [-7.5, 1.5, 0], BoxCollider: {size: [25, 3, 0.3]}}
  East Wall: {position: [13.5, 1.5, 0], BoxCollider: {size: [13, 3, 0.3]}}
)";

// The west wall ends at x = -7.5 + 12.5 = 5 and the east wall begins at 13.5 - 6.5 = 7, so the
// door is 2 m wide.
class AINavMeshTest : public EngineTest {
protected:
    AINavMeshTest() {
        loadProject();
        spawnFromText(yard);
    }

    /// A character of the player's rig, driven by its navigation; the controller tells it when it is on the ground.
    /// `kind` is the class of its navigation.
    static AINavMesh& spawnGuard(const std::string& name, Vec3 at, const char* kind = "AINavMesh") {
        // Doubled braces come out as single ones, and the numbered slots take name, place and
        // kind. Slot 5 is empty for AINavMesh; for another kind it also removes the character's
        // own AINavMesh, so that two navigations do not steer one body. The stop distance to an
        // enemy is set to 1 here, and several tests count on it.
        spawnFromText(fmt::format(R"(
objects:
  {0} Log: {{Recorder: }}
  {0}:
    from: framework/characters/player.yaml
    with: {{ai: true}}
    remove: [Character/AI{5}]
    edit:
      Character:
        position: [{1}, {2}, {3}]
        playerController:
          usedByAI: true
          useEventOnLand: true
          useEventOnJump: true
          eventOnLand: {{.:{4}.setOnGroundState: true}}
          eventOnJump: {{.:{4}.setOnGroundState: false}}
        findObjectivesSystem: {{enabled: false}}
        {4}: {{agent: Agent, playerControllerManager: ., playerCameraManager: ../Camera Rig,
                    rayCastPosition: ., minDistanceToEnemy: 1, eventToPauseAI: {{/{0} Log.note: paused}},
                    eventToResumeAI: {{/{0} Log.note: resumed}}, eventOnDeath: {{/{0} Log.note: dead}},
                    eventOnAlive: {{/{0} Log.note: alive}}, eventOnPartnerFound: {{/{0} Log.note: partner}}}}
        children:
          Agent: {{NavigationAgent: {{speed: 1}}}}
)",
                                  name, at.x, at.y, at.z, kind,
                                  std::string_view(kind) == "AINavMesh" ? "" : ", Character:AINavMesh"));
        // The lookup goes by the base class, so the kind has to be AINavMesh or derived from it.
        return *findObject(name + "/Character")->getComponent<AINavMesh>();
    }

    // An object with nothing but a transform: it neither blocks the way nor moves unless the test
    // moves it.
    static Transform& marker(const char* name, Vec3 at) {
        SceneObject& object = SceneObject::create(name);
        object.transform().setPosition(at);
        return object.transform();
    }

    static Vec3 at(const AINavMesh& navigation) { return navigation.transform().position(); }
    /// What the guard's events and those sent to it told its log.
    static List<std::string> heard(const char* guard = "Guard") {
        // Takes the entries out and leaves the log empty, so each call returns only what was heard
        // since the one before.
        return std::exchange(findObject(fmt::format("{} Log", guard))->getComponent<Recorder>()->heard, {});
    }
};

TEST_F(AINavMeshTest, WalksRoundTheWallToATargetThatMovesAndPlansAgainAsItGoes) {
    AINavMesh& guard = spawnGuard("Guard", {-5, 0, -8});
    Transform& target = marker("Target", {-5, 0, 8});
    run(0.5s);
    guard.setTarget(Ref(target));
    // The arguments say friendly and object. With both false the target counts as an enemy, and
    // the stop distance is minDistanceToEnemy, here 1.
    guard.setTargetType(false, false);

    // Beyond z = 0.5 the guard has passed the wall, whose far face lies at 0.15.
    EXPECT_TRUE(runUntil([&] { return at(guard).z > 0.5f; }, 30s));
    EXPECT_NEAR(at(guard).x, 5, 1.5f);  // Through the door.
    EXPECT_TRUE(guard.followingTarget);
    EXPECT_TRUE(guard.canReachCurrentTarget);

    // Moved back behind the wall, the target is followed by a new path through the door.
    target.setPosition({10, 0, -8});
    // The stored position matches the new target closely, which shows that the path was planned
    // again without another setTarget. It lies 0.1 above the marker's height.
    EXPECT_TRUE(runUntil([&] { return isNear(guard.lastPathTargetPosition, {10, 0.1f, -8}, 0.01f); }, 2s));
    // The stop distance of 1 with a small margin. The half second after it lets the body come to
    // rest before the last checks.
    EXPECT_TRUE(runUntil([&] { return distance(at(guard), target.position()) <= 1.05f; }, 40s));
    run(0.5s);
    EXPECT_FALSE(guard.followingTarget);
    EXPECT_EQ(guard.AIMoveInput.moveInput, Vec3::zero);
    EXPECT_LT(distance(at(guard), target.position()), 1.3f);
}

TEST_F(AINavMeshTest, TwoGuardsWalkingAtEachOtherStepRoundOneAnother) {
    AINavMesh& east = spawnGuard("East Guard", {8, 0, -10});
    // The two start 0.1 m apart in z, so they meet almost head on without being exact mirror
    // images.
    AINavMesh& west = spawnGuard("West Guard", {-8, 0, -10.1f});
    Transform& eastGoal = marker("East Goal", {8, 0, -10});
    Transform& westGoal = marker("West Goal", {-8, 0, -10});
    run(0.5s);
    // Each one walks to the other's starting point, so their ways cross in the middle.
    east.setTarget(Ref(westGoal));
    west.setTarget(Ref(eastGoal));

    float nearest = 100;
    const bool arrived = runUntil(
        [&] {
            // The condition also keeps the smallest distance seen during the whole walk, since a
            // look at the end would miss the moment of passing.
            nearest = std::min(nearest, distance(at(east), at(west)));
            return distance(at(east), westGoal.position()) < 1.2f && distance(at(west), eastGoal.position()) < 1.2f;
        },
        30s);
    EXPECT_TRUE(arrived);
    // Their agents keep 0.8 m between them; the capsules would touch at 0.64.
    EXPECT_GT(nearest, 0.75f);
}

/// Two ledges with a pit between them and a link across it, 2.6 m long.
constexpr const char* gapOverAPit = R"(
objects:
  Near Ledge: {position: [30, -0.5, -5], BoxCollider: {size: [6, 1, 8]}}
  Far Ledge: {position: [30, -0.5, 5], BoxCollider: {size: [6, 1, 8]}}
  Pit: {position: [30, -6, 0], BoxCollider: {size: [6, 1, 20]}}
  Gap: {position: [30, 0, 0], NavigationLink: {from: [0, 0, -1.3], to: [0, 0, 1.3]}}
)";

TEST_F(AINavMeshTest, JumpsAcrossALinkOverAGapWithThePowerOfItsLength) {
    // The ledges end at z = -1 and z = 1, which leaves a gap of 2 m. They stand at x = 30, beyond
    // the yard's edge at 20, so there is no way round.
    spawnFromText(gapOverAPit);
    AINavMesh& guard = spawnGuard("Guard", {30, 0, -7});
    Transform& goal = marker("Goal", {30, 0, 7});
    run(0.5s);
    guard.setTarget(Ref(goal));

    // Follows the lowest height through both waits: a guard that fell would end up on the pit's
    // floor at -5.5, far below the limit checked last.
    float lowest = 0;
    // Waits for the take-off. The power then follows from the link's length: 6 + 2.6 * 0.5 = 7.3,
    // and the tolerance of 0.25 allows for a length that is off by half a metre.
    ASSERT_TRUE(runUntil(
        [&] {
            lowest = std::min(lowest, at(guard).y);
            return guard.lookingPathAfterJump;
        },
        10s));
    // The ends lie where the mesh meets the link, a cell or two from the authored ones.
    EXPECT_NEAR(guard.playerControllerManager->jumpPower, 6 + 2.6f * 0.5f, 0.25f);
    EXPECT_TRUE(guard.AIMoveInput.jumpInput);
    EXPECT_TRUE(isNear(guard.currentNavmeshOffLinkEndPos, {30, 0, 1.3f}, 0.35f));

    // The flag falls when the jump is over. Only then may the agent cross links again, and the
    // walk to the goal goes on.
    ASSERT_TRUE(runUntil([&] { return !guard.lookingPathAfterJump; }, 5s));
    EXPECT_GT(at(guard).z, 1);
    EXPECT_TRUE(guard.agent->crossesLinks);
    EXPECT_TRUE(runUntil(
        [&] {
            lowest = std::min(lowest, at(guard).y);
            return distance(at(guard), goal.position()) < 1.2f;
        },
        10s));
    EXPECT_GT(lowest, -0.2f);
}

TEST_F(AINavMeshTest, AJumpThatComesToRestOnTheFarRimWithNoGroundUnderItEndsThereAndThePathGoesOn) {
    spawnFromText(gapOverAPit);
    AINavMesh& guard = spawnGuard("Guard", {30, 0, -7});
    // Too weak a jump: the body comes down on the far rim's edge, held there with its middle over the gap, where the
    // ground check finds nothing below it.
    guard.regularJumpPower = 3.2f;
    // Without the multiplier the link's length adds nothing, so the power stays at 3.2 instead of
    // the 7.3 of the jump above.
    guard.jumpMultiplierPercentage = 0;
    Transform& goal = marker("Goal", {30, 0, 7});
    run(0.5s);
    guard.setTarget(Ref(goal));
    ASSERT_TRUE(runUntil([&] { return guard.lookingPathAfterJump; }, 10s));
    // Long enough for the weak jump to be over, so what follows looks at a body at rest.
    run(1.5s);
    // The test means something only if the ground check fails here, hence an assertion that ends
    // it otherwise.
    ASSERT_FALSE(guard.playerControllerManager->playerOnGround);
    EXPECT_NEAR(at(guard).y, 0, 0.1f);
    // The far ledge begins at z = 5 - 4 = 1, so the body rests on its very edge.
    EXPECT_NEAR(at(guard).z, 1, 0.3f);

    // Although no landing was reported, the jump counts as over and the guard presses on towards
    // the goal.
    EXPECT_FALSE(guard.lookingPathAfterJump);
    EXPECT_TRUE(guard.agent->crossesLinks);
    EXPECT_TRUE(guard.followingTarget);
    EXPECT_GT(guard.AIMoveInput.moveInput.z, 0.5f);
}

TEST_F(AINavMeshTest, TheSpeedFactorSlowsOnlyTheApproachToAFriendlyCharacter) {
    // The friendly rows fit the distance divided by 20 and kept between 0.1 and 1: 10 m gives 0.5,
    // 1 m gives 0.1 and 40 m gives 1. Enemies and objects keep full speed, and a custom speed
    // replaces the factor.
    struct Case {
        bool friendly, object;
        float distance;
        float customSpeed;  // 0 for none
        float navSpeed;
    } const cases[] = {
        {true, false, 10, 0, 0.5f}, {true, false, 1, 0, 0.1f}, {true, false, 40, 0, 1},
        {false, false, 10, 0, 1},   {true, true, 10, 0, 1},    {true, false, 10, 0.3f, 0.3f},
    };
    AINavMesh& guard = spawnGuard("Guard", {-5, 0, -18});
    Transform& target = marker("Target", {});
    // The stop distances have to be below 1 m, or the row with the target at 1 m would count as
    // arrived.
    guard.minDistanceToFriend = guard.minDistanceToObjects = 0.5f;
    run(0.5s);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("friendly {} object {} at {}", c.friendly, c.object, c.distance));
        guard.setTarget(Ref(target));
        guard.setTargetType(c.friendly, c.object);
        // Switching the custom speed off again keeps one row from leaking into the next.
        if (c.customSpeed > 0)
            guard.enableCustomNavMeshSpeed(c.customSpeed);
        else
            guard.disableCustomNavMeshSpeed();
        guard.pauseAI(true);
        // The target is placed from where the guard stands now, as the rows before may have moved
        // it.
        target.setPosition(at(guard) + Vec3{0, 0, c.distance});
        guard.pauseAI(false);
        // Resuming waits for the ground, so the state is set by hand rather than left to the next
        // landing.
        guard.setOnGroundState(true);
        runFrames(3);
        EXPECT_FLOAT_EQ(guard.navSpeed, c.navSpeed);
    }
}

TEST_F(AINavMeshTest, TheStopDistanceCountsAsArrivedAndTheOffsetHoldsTheAIUntilTheTargetIsFartherStill) {
    AINavMesh& guard = spawnGuard("Guard", {-5, 0, -8});
    guard.minDistanceToEnemy = 2;
    // With the offset on, a guard that has arrived sets off again only beyond 2 + 1 = 3 m. This
    // keeps it from starting and stopping at the edge of its stop distance.
    guard.useMinDistanceOffsetItTargetReached = true;
    guard.currentDistanceToTargetOffset = 1;
    run(0.5s);
    // Exactly at the stop distance, which already counts as arrived.
    Transform& target = marker("Target", at(guard) + Vec3{0, 0, 2});
    guard.setTarget(Ref(target));
    runFrames();
    EXPECT_FALSE(guard.followingTarget);
    EXPECT_TRUE(guard.rangeToTargetReached);
    EXPECT_EQ(guard.AIMoveInput.moveInput, Vec3::zero);

    // 2.9 m is beyond the stop distance but within the offset, so the guard stays; 3.1 m below is
    // past both.
    target.setPosition(at(guard) + Vec3{0, 0, 2.9f});
    runFrames(5);
    EXPECT_FALSE(guard.followingTarget);
    target.setPosition(at(guard) + Vec3{0, 0, 3.1f});
    runFrames();
    EXPECT_TRUE(guard.followingTarget);
    EXPECT_FALSE(guard.rangeToTargetReached);
}

TEST_F(AINavMeshTest, RemainingDistanceAndDirectionFollowTheCornersAfterTheFirst) {
    AINavMesh& guard = spawnGuard("Guard", {-5, 0, -8});
    run(0.5s);
    const Vec3 here = at(guard);
    // From here on no frame runs, so the engine does not replace the flag and corners written by
    // hand.
    guard.followingTarget = true;
    // -100 stands for no known distance: a path with a single corner has nothing left to walk.
    guard.pathCorners = {here};
    EXPECT_FLOAT_EQ(guard.getRemainingDistanceToTarget(), -100);

    // The sum starts at the character and skips the first corner: 5 m to (3, 0, 4), as 3, 4 and 5
    // make a right triangle, then 2 m to the last corner.
    guard.pathCorners = {here + Vec3{0, 0, 0.05f}, here + Vec3{3, 0, 4}, here + Vec3{3, 0, 6}};
    EXPECT_NEAR(guard.getRemainingDistanceToTarget(), 5 + 2, 1e-4f);
    // The same corners give -100 as soon as the guard is not following.
    guard.followingTarget = false;
    EXPECT_FLOAT_EQ(guard.getRemainingDistanceToTarget(), -100);
    // The first corner lies under the character and is dropped.
    EXPECT_TRUE(isNear(guard.getMovementDirection(), Vec3{0.6f, 0, 0.8f}));
    // Asking for the direction changes pathCorners itself: three corners before, two after. The
    // result points to the new first corner, (3, 0, 4) / 5.
    EXPECT_EQ(guard.pathCorners.count(), 2);
}

// A walled pen that nobody can get into.
constexpr const char* pen = R"(
objects:
  Pen North: {position: [-12, 1.5, -14], BoxCollider: {size: [6, 3, 0.3]}}
  Pen South: {position: [-12, 1.5, -19], BoxCollider: {size: [6, 3, 0.3]}}
  Pen West: {position: [-15, 1.5, -16.5], BoxCollider: {size: [0.3, 3, 5]}}
  Pen East: {position: [-9, 1.5, -16.5], BoxCollider: {size: [0.3, 3, 5]}}
)";

TEST_F(AINavMeshTest, APartialPathLeadsToTwoMetresShortOfItsEnd) {
    spawnFromText(pen);
    AINavMesh& guard = spawnGuard("Guard", {-12, 0, -4});
    // Without the search for a nearest point the guard keeps the partial path, whose end this test
    // measures.
    guard.getClosestPositionIfTargetCantBeReached = false;
    guard.showPathRenderer = true;
    Transform& target = marker("Target", {-12, 0, -16.5f});
    run(0.5s);
    guard.setTarget(Ref(target));
    // Enough time to walk up to the pen and come to a halt, as the checks below expect no more
    // movement.
    run(12s);
    EXPECT_EQ(guard.currentNavMeshPathStatus, PathStatus::Partial);
    ASSERT_TRUE(guard.lineRenderer);
    EXPECT_TRUE(guard.lineRenderer->enabled()) << "shown while it follows";
    EXPECT_EQ(guard.lineRenderer->startColor, Color(1, 0.92156863f, 0.015686275f, 1)) << "yellow";
    EXPECT_EQ(guard.lineRenderer->points, guard.pathCorners);
    EXPECT_FALSE(guard.canReachCurrentTarget);
    EXPECT_EQ(guard.AIMoveInput.moveInput, Vec3::zero);
    // Standing still is not arriving: the guard goes on following, although it cannot get nearer.
    EXPECT_TRUE(guard.followingTarget);
    // Measured to the last corner of the path and not to the target, which lies inside the pen.
    const float fromTheEnd = distance(at(guard), guard.pathCorners.back());
    EXPECT_GT(fromTheEnd, 1.7f);
    EXPECT_LT(fromTheEnd, 2.4f);
}

TEST_F(AINavMeshTest, AnAIThatCannotReachItsTargetHeadsForTheNearestPointThatItCan) {
    spawnFromText(pen);
    AINavMesh& guard = spawnGuard("Guard", {-12, 0, -4});
    // One metre behind the pen's north wall at z = -14, so near in a straight line but out of
    // reach.
    Transform& target = marker("Target", {-12, 0, -15});
    run(0.5s);
    guard.setTarget(Ref(target));
    Vec3 firstSample;
    // The condition is never true, so the run takes the full 12 s; it is used only to look at the
    // guard on the way, and its result is left aside.
    runUntil(
        [&] {
            // Keeps the first sample only, with zero standing for none yet, since later samples
            // change as the guard walks.
            if (guard.usingSamplePosition && firstSample == Vec3::zero) firstSample = guard.samplePosition;
            return false;
        },
        12s);
    // A straight path has only the start before its end: the point nearest to that held the AI where it stood.
    EXPECT_GT(distance(firstSample, {-12, 0, -4}), 5);
    // The pen's wall lies within a metre of the target, so the guard can get this near from
    // outside.
    EXPECT_LT(distance(at(guard), target.position()), 4);
}

TEST_F(AINavMeshTest, PausingStopsTheAgentAndResumingWaitsForTheGroundButADeadAIStaysPaused) {
    AINavMesh& guard = spawnGuard("Guard", {-5, 0, -8});
    Transform& target = marker("Target", {-5, 0, -2});
    run(0.5s);
    guard.setTarget(Ref(target));
    runFrames(20);
    ASSERT_TRUE(guard.followingTarget);

    // Pausing switches the agent off and clears the move at once, but followingTarget falls only
    // with the next frame.
    guard.pauseAI(true);
    EXPECT_FALSE(guard.agent->enabled());
    EXPECT_EQ(guard.AIMoveInput.moveInput, Vec3::zero);
    runFrames();
    EXPECT_FALSE(guard.followingTarget);
    const Vec3 pausedAt = at(guard);
    run(1s);
    // The body may slide on a little after the pause, so a small distance is allowed.
    EXPECT_LT(distance(at(guard), pausedAt), 0.3f);

    // Told that it is in the air, the guard gets its agent back at once but does not yet go on;
    // that comes only after setOnGroundState(true).
    guard.setOnGroundState(false);
    guard.pauseAI(false);
    EXPECT_TRUE(guard.agent->enabled());
    runFrames(2);
    EXPECT_TRUE(guard.checkingToResumeNavmesh);
    run(0.5s);
    EXPECT_TRUE(guard.checkingToResumeNavmesh) << "it waits for the ground";
    guard.setOnGroundState(true);
    runFrames(3);
    EXPECT_FALSE(guard.checkingToResumeNavmesh);
    EXPECT_TRUE(guard.followingTarget);
    EXPECT_EQ(heard(), (List<std::string>{"paused", "resumed"}));

    // Resuming an AI that never stopped its agent only tells the listeners.
    guard.pauseAI(false);
    runFrames(2);
    EXPECT_FALSE(guard.checkingToResumeNavmesh);
    EXPECT_EQ(heard(), (List<std::string>{"resumed"}));

    // The order matters: once dead, the AI can still be paused, but resuming logs one warning and
    // tells the listeners nothing. So only one "resumed" is heard, and it comes after "alive".
    guard.setAIStateToDead();
    guard.pauseAI(true);
    guard.pauseAI(false);
    EXPECT_TRUE(guard.navMeshPaused);
    EXPECT_EQ(timesLogged("WARNING: trying to resume a dead AI"), 1);
    guard.setAIStateToAlive();
    guard.pauseAI(false);
    EXPECT_FALSE(guard.navMeshPaused);
    EXPECT_EQ(heard(), (List<std::string>{"dead", "paused", "alive", "resumed"}));
}

TEST_F(AINavMeshTest, ObstacleRaysTurnTheMoveAwayFromTheSideThatIsBlocked) {
    struct Case {
        const char* where;
        Vec3 offset;  // of the obstacle from the rays' start, 1 m above the feet
        float turn;  // degrees, positive to the right
    } const cases[] = {
        {"on the right", {0.7f, 0, 0}, -85},
        {"on the left", {-0.7f, 0, 0}, 85},
        {"just ahead", {0, 0, 0.65f}, 85},
        {"ahead", {0, 0, 2.5f}, 45},
    };
    AINavMesh& guard = spawnGuard("Guard", {-5, 0, -8});
    guard.useDynamicObstacleDetection = true;
    // Only the obstacle lies on this layer, so the rays take no notice of the yard's walls and
    // ground.
    guard.dynamicObstacleLayer = LayerMask::named({"Prop"});
    run(0.5s);
    // Facing along the world's axes makes the offsets in the table right, left and ahead for the
    // guard.
    guard.transform().setRotation(Quat::identity);
    SceneObject& obstacle = *spawnFromText("{layer: Prop, BoxCollider: {size: [0.3, 0.3, 0.3]}}");
    // The turn goes away from a blocked side: 85 degrees left for an obstacle on the right and the
    // reverse for one on the left. Something straight ahead turns the move right, by 85 degrees
    // when close and by 45 when 2.5 m away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        obstacle.transform().setPosition(at(guard) + Vec3::up + c.offset);
        // Clears what the last case left behind, so each one is judged on its own rays.
        guard.obstacleDetected = false;
        guard.pathCorners.clear();
        // Called by hand with a forward move, so the result depends on the obstacle and not on a
        // path.
        guard.moveNavMesh(Vec3::forward, false, false);
        EXPECT_TRUE(guard.obstacleDetected);
        EXPECT_TRUE(isNear(guard.newMoveDirection, Quat::euler(0, c.turn, 0) * Vec3::forward, 1e-3f));
    }
    // One call with nothing in the way is enough to take the flag back.
    obstacle.transform().setPosition({100, 0, 100});
    guard.moveNavMesh(Vec3::forward, false, false);
    EXPECT_FALSE(guard.obstacleDetected);
}

TEST_F(AINavMeshTest, APartnerHearsOfTheAIJoiningAndLeaving) {
    spawnFromText(R"(
objects:
  Friend:
    Recorder:
    remoteEventSystem:
      eventInfoList:
        - {Name: Add AI To Friend List Manager, useRegularEvent: false, useGameObjectOnEvent: true,
           eventToActiveGameObject: {Friend.noteObject: }}
        - {Name: Remove AI From Friend List Manager, useRegularEvent: false, useTransformOnEvent: true,
           eventToActiveTransform: {Friend.noteTransform: }}
)");
    AINavMesh& guard = spawnGuard("Guard", {-5, 0, -8});
    // Set beforehand to show that finding a partner ends the patrol.
    guard.patrolling = true;
    run(0.5s);
    const Ref<Transform> partner(findObject("Friend")->transform());
    // The partner becomes the current target too, so a guard that should go elsewhere needs a
    // setTarget after this call.
    guard.partnerFound(partner);
    EXPECT_EQ(guard.currentTarget, partner);
    EXPECT_TRUE(guard.partnerLocated);
    EXPECT_FALSE(guard.patrolling);
    guard.removePartner();
    EXPECT_FALSE(guard.currentTarget);
    EXPECT_FALSE(guard.partnerLocated);
    EXPECT_EQ(heard(), (List<std::string>{"partner"}));
    // Joining sends the guard's object and leaving sends its transform; the Recorder writes the
    // latter with "at" before the name, which tells the two apart.
    EXPECT_EQ(findObject("Friend")->getComponent<Recorder>()->heard, (List<std::string>{"Character", "at Character"}));
}

TEST_F(AINavMeshTest, AFollowerStepsAsideWhenItsPartnerComesTooNear) {
    AINavMesh& guard = spawnGuard("Guard", {-5, 0, -8});
    guard.checkToLeaveSpaceToPartner = true;
    guard.minDistanceToFriend = 1.5f;
    // The partner stands 1 m away, nearer than this 2 m, and so the guard makes room.
    guard.minDistanceWithPartner = 2;
    guard.maxDistanceToReturnWithPartner = 8;
    Transform& partner = marker("Partner", {-5, 0, -7});
    run(0.5s);
    guard.partnerFound(Ref(partner));
    guard.setTargetType(true, false);
    runFrames();

    ASSERT_TRUE(guard.leavingSpaceToPartner);
    // The spot to step to is an object that the AI makes for itself, and it can be found only by
    // name.
    const Transform& aside = findObject("Temporal Target Position Transform")->transform();
    // Three metres to one side of the partner and one and a half ahead of it.
    EXPECT_NEAR(std::abs(aside.position().x - -5), 3, 1e-4f);
    EXPECT_NEAR(aside.position().z, -5.5f, 1e-4f);
    // The flag falls on arrival. The side is left open above by the absolute value, so the
    // distance is taken to the spot actually chosen.
    EXPECT_TRUE(runUntil([&] { return !guard.leavingSpaceToPartner; }, 10s));
    EXPECT_LT(distance(at(guard), aside.position()), 0.6f);
}

TEST_F(AINavMeshTest, TooNearItsEnemyTheAIBacksAwayToItsStopDistance) {
    AINavMesh& guard = spawnGuard("Guard", {-5, 0, -8});
    // Nearer than 2 m the guard backs away, and it stops again at its stop distance of 3. It
    // starts at 1 m.
    guard.minDistanceToEnemy = 3;
    guard.minDistanceToMoveBack = 2;
    Transform& enemy = marker("Enemy", {-5, 0, -7});
    run(0.5s);
    guard.setTarget(Ref(enemy));
    runFrames(5);
    EXPECT_TRUE(guard.followingTarget);
    // The enemy is on the side of greater z, so a negative z leads away from it.
    EXPECT_LT(guard.AIMoveInput.moveInput.z, 0) << "away from the enemy";

    EXPECT_TRUE(runUntil([&] { return !guard.followingTarget; }, 10s));
    const float away = distance(at(guard), enemy.position());
    // The guard must have left the range in which it backs away, but must not run on beyond the
    // stop distance, with 0.1 m to spare.
    EXPECT_GE(away, 2);
    EXPECT_LE(away, 3.1f);
}

TEST_F(AINavMeshTest, AGuideWaitsForAPartnerThatFallsBehindAndGoesOnWhenItCatchesUp) {
    AINavMesh& guard = spawnGuard("Guard", {-5, 0, -8});
    Transform& place = marker("Place", {-5, 0, -2});
    Transform& partner = marker("Partner", {-5, 0, -20});
    run(0.5s);
    // The partner has to come first: partnerFound makes it the current target, and setTarget then
    // puts the place there instead.
    guard.partnerFound(Ref(partner));
    guard.setTarget(Ref(place));
    guard.setTargetType(false, true);
    guard.setGuidingPartnerActiveState(true);
    runFrames(30);
    EXPECT_LT(guard.AIMoveInput.moveInput.length(), 0.01f) << "12 m behind, out of the 10 m range";
    const Vec3 waiting = at(guard);

    // 8.5 m is within the range of 10 m, so the guide walks on without being told to.
    partner.setPosition(waiting + Vec3{0, 0, -8.5f});
    runFrames(30);
    EXPECT_GT(guard.AIMoveInput.moveInput.length(), 0.5f);
    EXPECT_GT(at(guard).z, waiting.z + 0.2f);
}

TEST_F(AINavMeshTest, AFleeingAIRunsAwayFromItsTarget) {
    AINavMesh& guard = spawnGuard("Guard", {-5, 0, -8});
    Transform& threat = marker("Threat", {-5, 0, -5});
    run(0.5s);
    guard.avoidTarget(Ref(threat));
    // avoidTarget only names the threat; the flight is switched on here. It starts 3 m away and
    // has to double that within 2 s.
    guard.setAvoidTargetState(true);
    run(2s);
    EXPECT_GT(distance(at(guard), threat.position()), 6);
    // Fleeing counts as following too, as the guard walks a path in both cases.
    EXPECT_TRUE(guard.followingTarget);
}

TEST_F(AINavMeshTest, AnAnimalIsSteeredThroughTheOverrideAxesOfItsActionsAndLeavesTheCameraAlone) {
    inputActionManager& actions = *spawnFromText("{inputActionManager: }")->getComponent<inputActionManager>();
    // A cast to a reference throws if the rig did not get the animal's class, which ends the test
    // at once.
    animalAINavmesh& animal = dynamic_cast<animalAINavmesh&>(spawnGuard("Wolf", {-5, 0, -8}, "animalAINavmesh"));
    animal.mainInputActionManager = Ref(actions);
    Transform& target = marker("Target", {-5, 0, -2});
    // A copy from before the walk, to show later that steering an animal leaves the camera's look
    // position untouched.
    const Vec3 cameraLook = animal.playerCameraManager->navMeshCurrentLookPos;
    run(0.5s);
    animal.setTarget(Ref(target));
    // Wrong on purpose: it can be true again below only if the component reads the state from the
    // controller.
    animal.onGround = false;
    runFrames(10);

    const Vec3 move = animal.AIMoveInput.moveInput;
    ASSERT_GT(move.length(), 0.1f);
    EXPECT_TRUE(actions.overrideInputValuesActive);
    // The move lies in the ground plane, so its x and z become the two axes of the input and its
    // height is dropped.
    EXPECT_EQ(actions.overrideInputAxisValue, Vec2(move.x, move.z));
    EXPECT_EQ(animal.moveInput, Vec2(move.x, move.z));
    EXPECT_FLOAT_EQ(actions.getFootBrakeValue(), -1);
    EXPECT_FLOAT_EQ(actions.getHandBrakeValue(), 1);
    EXPECT_TRUE(animal.onGround) << "read back from the controller";
    EXPECT_EQ(animal.playerCameraManager->navMeshCurrentLookPos, cameraLook);
    EXPECT_TRUE(runUntil([&] { return at(animal).z > -4; }, 5s)) << "the controller still walks it";

    // Giving up the override also sets the axes to zero, so no old movement stays in the actions.
    animal.disableOverrideInputValues();
    EXPECT_FALSE(actions.overrideInputValuesActive);
    EXPECT_EQ(actions.overrideInputAxisValue, Vec2());
}

}  // namespace
}  // namespace Velmora
