/*
 * Checks how a patrolling AI picks, reaches, leaves and rejoins the waypoints of its round. Two
 * set-ups carry the tests: a full guard that walks a baked yard under its decision loop, and a
 * bare walker on a route of markers, which a test moves onto its waypoint by hand. In both, the
 * patrol system hands the current waypoint to the navigation as its target, clears that target on
 * arrival, waits, and then hands out the next. The tests advance simulated time or frames and then
 * read the fields of the patrol system, the navigation and the decision loop directly, so the
 * number of frames run before a check matters.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/AIPatrolSystem.h"
#include "framework/AI/AIWayPointPatrol.h"
#include "framework/AI/addPatrolSystemToAI.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/Health/health.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A yard of 40 m by 40 m baked for walkers, where guards and the player are enemies.
constexpr const char* yard = R"(
objects:
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}, NavigationSurface: }
  Factions:
    factionSystem:
      factionList:
        - Name: Guards
          relationWithFactions: [{factionName: Player, relation: enemy}]
        - Name: Player
          relationWithFactions: [{factionName: Guards, relation: enemy}]
)";

// Each test gets its own yard, but spawned guards and routes use fixed object names and are looked
// up by them. A test that spawns a second route must first destroy the old one and run a frame.
class PatrolTest : public EngineTest {
protected:
    // The project is loaded before the yard is spawned, so its content and settings are in place
    // when the scene text is read.
    PatrolTest() {
        loadProject();
        spawnFromText(yard);
    }

    /// A guard of the player's rig with navigation and the decision loop, on the round of the content at the origin.
    static findObjectivesSystem& spawnGuardOnRound(Vec3 at, const std::string& with = "{}",
                                                   const std::string& loopSettings = "") {
        // Doubled braces come out as literal YAML braces; {0} to {2} take the position, {3} the
        // settings of the round and {4} those of the decision loop. The loop settings continue an
        // inline map, so they get a leading comma when present and leave nothing behind when
        // empty.
        spawnFromText(fmt::format(R"(
objects:
  Round:
    from: framework/ai/patrol.yaml
    with: {3}
    AIPatrolSystem: {{AICharacter: /Guard/Character}}
  Guard:
    from: framework/characters/player.yaml
    with: {{ai: true}}
    remove: [Character/AI]
    edit:
      Camera Rig: {{playerCamera: {{usedByAI: true}}}}
      Character:
        position: [{0}, {1}, {2}]
        playerController:
          usedByAI: true
          healthManager: .
          useEventOnLand: true
          useEventOnJump: true
          eventOnLand: {{.:AINavMesh.setOnGroundState: true}}
          eventOnJump: {{.:AINavMesh.setOnGroundState: false}}
        AINavMesh: {{agent: Agent, playerControllerManager: ., playerCameraManager: ../Camera Rig,
                    rayCastPosition: Eyes, minDistanceToObjects: 0.5}}
        characterFactionManager: {{factionName: Guards}}
        findObjectivesSystem: {{rayCastPosition: Eyes, fovTrigger: Perception, AINavMeshManager: .,
                              factionManager: ., playerControllerManager: ., layerToCheckTargets: [Player],
                              layerMask: [Default, Player], layerToCheckRaycastToViewTarget: [Default, Player],
                              layerToCheckNoises: [Default], AIPatrolManager: /Round {4}}}
        children:
          Agent: {{NavigationAgent: {{speed: 1}}}}
          Eyes: {{position: [0, 1.6, 0]}}
          Chest: {{position: [0, 1.3, 0]}}
          Perception: {{layer: Ignore Raycast, SphereCollider: {{radius: 10, trigger: true}}}}
)",
                                  at.x, at.y, at.z, with, loopSettings.empty() ? "" : ", " + loopSettings));
        return *findObject("Guard/Character")->getComponent<findObjectivesSystem>();
    }

    // Needs a guard whose AIPatrolManager is set, as the scene text does with /Round; the
    // reference is followed without a check.
    static AIPatrolSystem& roundOf(findObjectivesSystem& guard) { return *guard.AIPatrolManager; }

    /// A route of plain markers that nobody walks: `patrols` patrols of `waypoints` each, 3 m apart, walked by a
    /// walker whose character is the marker "Walker", with a navigation that takes the walker's calls but never runs.
    static AIPatrolSystem& spawnRoute(int patrols, int waypoints, const std::string& walkerSettings = "") {
        // Two texts grow side by side: the patrol list, which refers to objects by name, and the
        // child objects that carry those names. Both must use the same Patrol_N pattern, or the
        // list would refer to objects that are not there.
        std::string list;
        std::string children;
        for (int patrol = 1; patrol <= patrols; ++patrol) {
            list += fmt::format("{{name: Patrol {0}, patrolTransform: Patrol_{0}, wayPoints: Patrol_{0}/*}},", patrol);
            children += fmt::format("      Patrol_{}:\n        children:\n", patrol);
            // The waypoint number sets x and the patrol number sets z: waypoint 3 of patrol 2 lies
            // at (9, 0, 6). The indentation is part of the YAML and places the markers under their
            // patrol.
            for (int waypoint = 1; waypoint <= waypoints; ++waypoint)
                children +=
                    fmt::format("          \"{}\": {{position: [{}, 0, {}]}}\n", waypoint, waypoint * 3, patrol * 3);
        }
        spawnFromText(fmt::format(R"(
objects:
  Walker: {{AINavMesh: {{enabled: false}}}}
  Route:
    AIWayPointPatrol: {{patrolList: [{0}]}}
    AIPatrolSystem: {{patrolPath: ., AICharacter: /Walker {1}}}
    children:
{2})",
                                  list, walkerSettings.empty() ? "" : ", " + walkerSettings, children));
        return *findObject("Route")->getComponent<AIPatrolSystem>();
    }

    // The patrol system's own reference is used, so a test sees the same navigation that receives
    // the waypoints.
    static AINavMesh& navigationOf(AIPatrolSystem& walker) { return *walker.mainAINavmesh; }
    // Waypoint names repeat from patrol to patrol, so the parent's name is put in front, as in
    // "Patrol_1/3". A null reference gives "none", which makes a failed comparison readable; a
    // waypoint that is set must have a parent.
    static std::string nameOf(const Ref<Transform>& waypoint) {
        return waypoint ? waypoint->parent()->object().name() + "/" + waypoint->object().name() : "none";
    }
    /// Puts the walker's character on its waypoint and lets the arrival and the wait of 0 run.
    static void arrive(AIPatrolSystem& walker) {
        // The distance becomes 0, so this counts as an arrival without any walking. One frame
        // notices it and clears the target, the next hands out the new waypoint, and the third is
        // spare. With a longer wait, three frames would not be enough.
        walker.AICharacter->setPosition(walker.currentWayPoint->position());
        runFrames(3);
    }
};

TEST_F(PatrolTest, TheGuardWalksTheFourCornersInOrderAndWaitsAtEach) {
    // The start at (-1, 0, 7) is beside the last corner rather than the first, which shows that
    // the round begins at the nearest waypoint and not at the head of the list.
    findObjectivesSystem& guard = spawnGuardOnRound({-1, 0, 7}, "{size: 6, wait: 1.5, speed: 0.5}");
    AIPatrolSystem& round = roundOf(guard);
    run(0.1s);
    ASSERT_TRUE(round.patrolAssigned);
    EXPECT_EQ(nameOf(round.currentWayPoint), "Patrol_1/4") << "the corner nearest to him";
    EXPECT_EQ(guard.AINavMeshManager->currentTarget, round.currentWayPoint);
    EXPECT_TRUE(guard.AINavMeshManager->patrolling);

    List<std::string> reached;
    // Five arrivals on four corners: the fifth proves that the round closes, from corner 4 over 1,
    // 2 and 3 back to 4.
    for (int corner = 0; corner < 5; ++corner) {
        // settingNextPoint is true for the length of the wait, so its rise marks an arrival and
        // its fall marks the departure.
        ASSERT_TRUE(runUntil([&] { return round.settingNextPoint; }, 30s)) << "after " << reached.count();
        reached.add(nameOf(round.currentWayPoint));
        // Taken at the moment of arrival, to measure later how far he drifts while he waits.
        const Vec3 stoppedAt = guard.transform().position();
        EXPECT_LT(distance(stoppedAt, round.currentWayPoint->position()), round.minDistanceToNextPoint + 0.1f);
        // 1.2 s is short of the wait of 1.5 s. The further second allowed below reaches 2.2 s, so
        // the end of the wait falls between the two checks.
        run(1.2s);
        EXPECT_TRUE(round.settingNextPoint) << "still waiting";
        EXPECT_FALSE(guard.AINavMeshManager->currentTarget);
        EXPECT_LT(distance(guard.transform().position(), stoppedAt), 0.3f) << "and standing";
        ASSERT_TRUE(runUntil([&] { return !round.settingNextPoint; }, 1s));
        EXPECT_EQ(guard.AINavMeshManager->currentTarget, round.currentWayPoint);
    }
    EXPECT_EQ(reached, (List<std::string>{"Patrol_1/4", "Patrol_1/1", "Patrol_1/2", "Patrol_1/3", "Patrol_1/4"}));
}

// The noise takes over the navigation, the patrol flags change to paused, and the end of the check
// gives the round back. The faster or slower return pace lasts until the first waypoint is
// reached.
TEST_F(PatrolTest, AfterANoiseTheGuardLingersThereAndRejoinsTheNearestWaypointAtTheReturnSpeed) {
    findObjectivesSystem& guard =
        spawnGuardOnRound({-1, 0, -1}, "{size: 6, wait: 1}", "attackType: weapons, timeToCheckNoise: 4");
    AIPatrolSystem& round = roundOf(guard);
    AINavMesh& navigation = *guard.AINavMeshManager;
    run(0.5s);
    ASSERT_EQ(nameOf(round.currentWayPoint), "Patrol_1/1");

    // The noise is 1 m above the ground, while the distances below are measured to the point under
    // it, where the guard can stand.
    guard.checkNoisePosition({12, 1, 3}, 1, true, -1);
    EXPECT_TRUE(navigation.patrollingPaused);
    EXPECT_FALSE(navigation.patrolling);
    ASSERT_TRUE(runUntil([&] { return distance(guard.transform().position(), {12, 0, 3}) < 1; }, 20s));
    // Three seconds lie within the 4 s of timeToCheckNoise, and the two seconds allowed next go
    // past them.
    run(3s);
    EXPECT_TRUE(guard.checkingNoiseActive) << "lingering";
    EXPECT_LT(distance(guard.transform().position(), {12, 0, 3}), 1.2f);

    ASSERT_TRUE(runUntil([&] { return !guard.checkingNoiseActive; }, 2s));
    EXPECT_FALSE(navigation.patrollingPaused);
    EXPECT_TRUE(navigation.patrolling);
    // The noise itself is equally far, about 6.7 m, from the corners (6, 0, 0) and (6, 0, 6). The
    // guard comes from near the origin and stops a little short, at a z below 3, which makes the
    // first one nearer. Moving the noise or the start can change the expected corner.
    EXPECT_EQ(nameOf(round.currentWayPoint), "Patrol_1/2") << "(6, 0, 0) is the nearest corner";
    EXPECT_EQ(navigation.currentTarget, round.currentWayPoint);
    EXPECT_TRUE(round.returningToPatrol);
    EXPECT_EQ(navigation.patrolSpeed, round.returnToPatrolSpeed);

    // Arriving is what ends the return: until then returningToPatrol stays set and the navigation
    // keeps the return speed.
    ASSERT_TRUE(runUntil([&] { return round.settingNextPoint; }, 20s));
    EXPECT_FALSE(round.returningToPatrol);
    EXPECT_EQ(navigation.patrolSpeed, round.patrolSpeed) << "back at the patrol's pace";
}

// The wait and the chase overlap here. The wait still runs out while he has a target, and its end
// must not replace that target with a waypoint.
TEST_F(PatrolTest, AGuardWhoSpotsAnIntruderWhileWaitingKeepsAfterItWhenTheWaitIsOver) {
    findObjectivesSystem& guard = spawnGuardOnRound({-1, 0, -1}, "{size: 6, wait: 2}", "attackType: weapons");
    AIPatrolSystem& round = roundOf(guard);
    AINavMesh& navigation = *guard.AINavMeshManager;
    ASSERT_TRUE(runUntil([&] { return round.settingNextPoint; }, 10s));

    // Four metres along his view is well within the 10 m perception sphere, so he can spot the
    // intruder without either of them moving first.
    const Vec3 ahead = guard.transform().position() + guard.transform().forward() * 4;
    spawnFromText(fmt::format(R"(
objects:
  Intruder:
    from: framework/characters/player.yaml
    edit:
      Character:
        position: [{}, 0, {}]
        health: {{placeToShoot: Chest}}
        characterFactionManager: {{factionName: Player}}
        children:
          Chest: {{position: [0, 1.3, 0]}}
)",
                              ahead.x, ahead.z));
    // The navigation follows the character inside the rig, so the comparison needs that transform
    // and not the one of the rig's root.
    const Ref<Transform> intruder = Ref(findObject("Intruder/Character")->transform());
    ASSERT_TRUE(runUntil([&] { return guard.onSpotted; }, 1s));
    ASSERT_EQ(navigation.currentTarget, intruder);

    // 2.5 s outlasts the wait of 2 s, so the moment at which a waypoint would be handed out has
    // passed by the checks.
    run(2.5s);
    EXPECT_TRUE(guard.onSpotted);
    EXPECT_EQ(navigation.currentTarget, intruder) << "the end of the wait hands out no waypoint";
    EXPECT_FALSE(navigation.patrolling);

    // Walking up to the intruder over its waypoint does not count as reaching it either.
    round.currentWayPoint->setPosition(guard.transform().position());
    // With the waypoint under his feet the distance test for an arrival would succeed; a started
    // wait would clear the navigation's target, and the check below would show it.
    run(0.5s);
    EXPECT_EQ(navigation.currentTarget, intruder);
}

TEST_F(PatrolTest, AGuardSentOnAWalkWithNoTargetToTurnBackToGoesBackToHisRound) {
    findObjectivesSystem& guard =
        spawnGuardOnRound({-1, 0, -1}, "{size: 6, wait: 0}", "layerMaskToRaycastToWander: [Default]");
    AIPatrolSystem& round = roundOf(guard);
    AINavMesh& navigation = *guard.AINavMeshManager;
    run(0.2s);
    ASSERT_FALSE(guard.onSpotted);

    // A turn to hold back, sent by whom he fought after he lost him, walks him off his round.
    guard.setRandomWalkPositionState(3);
    // The walk steers to the guard's own helper transform instead of a waypoint, so the round has
    // lost the navigation at this point.
    ASSERT_EQ(navigation.currentTarget, guard.emptyTargetPositionTransform);
    run(1s);
    // A state of 0 ends the walk. The checks follow without a frame in between, so the return to
    // the round has to happen within this call.
    guard.setRandomWalkPositionState(0);

    EXPECT_EQ(navigation.currentTarget, round.currentWayPoint);
    EXPECT_TRUE(navigation.patrolling);
    EXPECT_EQ(navigation.patrolSpeed, round.returnToPatrolSpeed);
    EXPECT_TRUE(runUntil([&] { return round.settingNextPoint; }, 15s)) << "he reaches a waypoint of his round";
}

TEST_F(PatrolTest, TheDecisionLoopSendsTheGuardBackToTheNearestWaypointWhenItResumes) {
    findObjectivesSystem& guard = spawnGuardOnRound({-1, 0, -1}, "{size: 6}");
    AIPatrolSystem& round = roundOf(guard);
    AINavMesh& navigation = *guard.AINavMeshManager;
    run(0.2s);

    // Pointers to member functions let the three ways back into the regular activity share one set
    // of checks; the text names the failing one in the trace.
    const std::pair<const char*, void (findObjectivesSystem::*)()> resumes[] = {
        {"after losing its target", &findObjectivesSystem::resumeRegularActivity},
        {"after a noise", &findObjectivesSystem::checkIfResumeAfterCheckingNoise},
        {"after losing its partner", &findObjectivesSystem::checkIfResumeAfterRemovingPartner},
    };
    for (const auto& [when, resume] : resumes) {
        SCOPED_TRACE(when);
        // Puts the navigation into the state of an interrupted patrol by hand. The speed of 0
        // makes a return speed that was not written again stand out.
        navigation.removeTarget();
        navigation.patrolling = false;
        navigation.patrollingPaused = true;
        navigation.patrolSpeed = 0;
        // About 1.1 m from the corner (6, 0, 6) and 5 m from (6, 0, 0), so the nearest waypoint is
        // clear.
        guard.transform().setPosition({6.5f, 0, 5});
        (guard.*resume)();
        EXPECT_EQ(nameOf(round.currentWayPoint), "Patrol_1/3");
        EXPECT_EQ(navigation.currentTarget, round.currentWayPoint);
        EXPECT_TRUE(navigation.patrolling);
        EXPECT_FALSE(navigation.patrollingPaused);
        EXPECT_EQ(navigation.patrolSpeed, round.returnToPatrolSpeed);
        // Back at the origin, about 8.5 m from the waypoint just given, the frame does not count
        // as an arrival there and start a wait that would disturb the next case.
        guard.transform().setPosition({0, 0, 0});
        runFrames(1);
    }
}

TEST_F(PatrolTest, ADeadGuardStopsPatrollingAndAPausedWalkerResumesFromTheNearestWaypoint) {
    findObjectivesSystem& guard = spawnGuardOnRound({-1, 0, -1}, "{size: 6}");
    AIPatrolSystem& round = roundOf(guard);
    AINavMesh& navigation = *guard.AINavMeshManager;
    run(0.2s);

    guard.playerControllerManager->object().getComponent<health>()->killByButton();
    // The pause goes through the decision loop, which passes it on to the round; the round in turn
    // takes the navigation off patrol.
    guard.pauseAction(true);
    EXPECT_TRUE(round.paused);
    EXPECT_FALSE(navigation.patrolling);

    // Paused, it neither notices an arrival nor hands out a waypoint.
    guard.transform().setPosition(round.currentWayPoint->position());
    run(0.5s);
    EXPECT_FALSE(round.settingNextPoint);

    // One metre from the corner (6, 0, 6). Resuming looks for the nearest waypoint again instead
    // of keeping the one he had before the pause.
    guard.transform().setPosition({6, 0, 7});
    round.resumePatrolStateOnAI();
    EXPECT_FALSE(round.isPatrolPaused());
    EXPECT_EQ(nameOf(round.currentWayPoint), "Patrol_1/3");
    EXPECT_EQ(navigation.currentTarget, round.currentWayPoint);
    EXPECT_TRUE(navigation.patrolling);
}

TEST_F(PatrolTest, AWalkerWhoseCharacterIsGoneDisablesItselfWithoutTouchingIt) {
    AIPatrolSystem& walker = spawnRoute(1, 3);
    runFrames(2);
    ASSERT_TRUE(walker.patrolAssigned);

    destroy(Ref(findObject("Walker")));
    runFrames(2);  // The first frame ends with the destruction.
    // The loss is recorded first and the component switches itself off a frame later, so the two
    // states are checked one after the other.
    EXPECT_TRUE(walker.AIIsDestroyed);
    runFrames(1);
    EXPECT_FALSE(walker.enabled());
}

// A setting of n gives one random choice in n + 1 arrivals: 0 means every time, 1 every second and
// 3 every fourth on average. Switching off changeBetweenPointRandomly overrides this, even at 0.
TEST_F(PatrolTest, ArrivalsPickARandomWaypointOnceInTheProbabilityPlusOne) {
    struct Case {
        const char* settings;
        float randomShare;
    };
    const Case cases[] = {
        {"changeRandomlyProbability: 0", 1},
        {"changeRandomlyProbability: 1", 0.5f},
        {"changeRandomlyProbability: 3", 0.25f},
        {"changeRandomlyProbability: 0, changeBetweenPointRandomly: false", 0},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.settings);
        // In order the walker never leaves its patrol; at random it always goes to the other one.
        AIPatrolSystem& walker = spawnRoute(2, 3, std::string("moveBetweenPatrolsInOrder: false, ") + given.settings);
        runFrames(2);
        // With 200 arrivals a share of one half scatters by about 0.035, so the tolerance of 0.1
        // leaves nearly three times that. Fewer arrivals would need a wider tolerance.
        constexpr int arrivals = 200;
        int jumps = 0;
        for (int arrival = 0; arrival < arrivals; ++arrival) {
            // Read before the arrival, since the arrival replaces the index.
            const int patrol = walker.currentPatrolIndex;
            arrive(walker);
            if (walker.currentPatrolIndex != patrol) ++jumps;
        }
        EXPECT_NEAR(static_cast<float>(jumps) / arrivals, given.randomShare, 0.1f);
        destroy(Ref(findObject("Route")));
        destroy(Ref(findObject("Walker")));
        // Destruction takes effect at the end of a frame. Without this one, the next case would
        // spawn its Route and Walker while the old ones of the same name still exist.
        runFrames(1);
    }
}

TEST_F(PatrolTest, ARandomWaypointDiffersFromTheLastWhereThereIsAnother) {
    struct Case {
        int patrols;
        int waypoints;
        bool patrolChanges;
        bool waypointChanges;
    };
    // The three cases cover another patrol to go to, another waypoint of the same patrol, and
    // neither. In the last one the same waypoint has to be given again.
    for (const Case given : {Case{2, 3, true, true}, Case{1, 3, false, true}, Case{1, 1, false, false}}) {
        SCOPED_TRACE(fmt::format("{} patrols of {}", given.patrols, given.waypoints));
        AIPatrolSystem& walker = spawnRoute(given.patrols, given.waypoints, "changeRandomlyProbability: 0");
        runFrames(2);
        for (int arrival = 0; arrival < 30; ++arrival) {
            const int patrol = walker.currentPatrolIndex;
            const int waypoint = walker.currentWaypointIndex;
            arrive(walker);
            EXPECT_EQ(walker.currentPatrolIndex != patrol, given.patrolChanges);
            EXPECT_EQ(walker.currentWaypointIndex != waypoint, given.waypointChanges);
            // The two indices and the reference are kept separately, so they must still point to
            // the same entry of the list after each arrival.
            EXPECT_EQ(walker.currentWayPoint,
                      walker.patrolPath->patrolList[walker.currentPatrolIndex].wayPoints[walker.currentWaypointIndex]);
        }
        destroy(Ref(findObject("Route")));
        destroy(Ref(findObject("Walker")));
        runFrames(1);
    }
}

TEST_F(PatrolTest, InOrderTheWalkerGoesOnToTheNextPatrolOrLoopsItsOwn) {
    for (const bool onToTheNext : {true, false}) {
        SCOPED_TRACE(onToTheNext ? "on to the next" : "its own");
        AIPatrolSystem& walker = spawnRoute(
            2, 2, fmt::format("changeBetweenPointRandomly: false, moveBetweenPatrolsInOrder: {}", onToTheNext));
        runFrames(2);
        // The walker stands at the origin, which is nearest to the marker at (3, 0, 3). The
        // expected sequences below depend on this start.
        ASSERT_EQ(nameOf(walker.currentWayPoint), "Patrol_1/1");
        List<std::string> walked;
        for (int arrival = 0; arrival < 5; ++arrival) {
            arrive(walker);
            walked.add(nameOf(walker.currentWayPoint));
        }
        // With two patrols of two waypoints, going on crosses to Patrol_2 after the second arrival
        // and wraps back to Patrol_1 after the fourth; looping alternates between the two
        // waypoints of Patrol_1.
        const List<std::string> expected =
            onToTheNext ? List<std::string>{"Patrol_1/2", "Patrol_2/1", "Patrol_2/2", "Patrol_1/1", "Patrol_1/2"}
                        : List<std::string>{"Patrol_1/2", "Patrol_1/1", "Patrol_1/2", "Patrol_1/1", "Patrol_1/2"};
        EXPECT_EQ(walked, expected);
        destroy(Ref(findObject("Route")));
        destroy(Ref(findObject("Walker")));
        runFrames(1);
    }
}

TEST_F(PatrolTest, AWaitOfZeroStillStopsTheCharacterForAFrame) {
    AIPatrolSystem& walker = spawnRoute(1, 3, "changeBetweenPointRandomly: false");
    runFrames(2);
    AINavMesh& navigation = navigationOf(walker);
    walker.AICharacter->setPosition(walker.currentWayPoint->position());
    // Exactly one frame, because the stop lasts no longer: this frame clears the target and the
    // next one sets the new waypoint.
    runFrames(1);
    EXPECT_TRUE(walker.settingNextPoint);
    EXPECT_FALSE(navigation.currentTarget);
    runFrames(1);
    EXPECT_FALSE(walker.settingNextPoint);
    EXPECT_EQ(nameOf(navigation.currentTarget), "Patrol_1/2");
}

TEST_F(PatrolTest, APatrolPausedByTheNavigationDuringAWaitLeavesNoTargetAndGoesOnOnceResumed) {
    AIPatrolSystem& walker = spawnRoute(1, 3, "changeBetweenPointRandomly: false, generalWaitTimeBetweenPoints: 1");
    runFrames(2);
    AINavMesh& navigation = navigationOf(walker);
    walker.AICharacter->setPosition(walker.currentWayPoint->position());
    runFrames(1);
    ASSERT_TRUE(walker.settingNextPoint);

    // Set on the navigation and not on the patrol system, so the walker's own wait goes on and
    // runs out after 1 s; it then finds the patrol paused and hands out nothing.
    navigation.patrollingPaused = true;
    run(1.2s);
    EXPECT_FALSE(walker.settingNextPoint);
    EXPECT_FALSE(navigation.currentTarget);
    EXPECT_EQ(nameOf(walker.currentWayPoint), "Patrol_1/1");

    navigation.patrollingPaused = false;
    runFrames(1);
    EXPECT_TRUE(walker.settingNextPoint) << "still at the old waypoint, it waits there again";
    // The wait starts again from zero, so 1.1 s are needed although a full wait has already
    // passed.
    run(1.1s);
    EXPECT_EQ(nameOf(navigation.currentTarget), "Patrol_1/2");
}

TEST_F(PatrolTest, TheTimedChangeJumpsToARandomWaypointEverySoManySeconds) {
    // A minimum distance of 0 and a character that never moves keep arrivals out of it, so the
    // timer alone causes the jumps.
    AIPatrolSystem& walker = spawnRoute(2, 3,
                                        "useTimeToChangeBetweenPointRandomly: true, fixedTimeToChangeBetweenPatrols: 2,"
                                        "minDistanceToNextPoint: 0");
    runFrames(2);
    AINavMesh& navigation = navigationOf(walker);
    int jumps = 0;
    Ref<Transform> last = walker.currentWayPoint;
    for (int frame = 0; frame < 60 * 7; ++frame) {
        runFrames(1);
        // Comparing waypoints is enough to count the changes, because with two patrols of three a
        // random choice differs from the last one.
        if (walker.currentWayPoint == last) continue;
        ++jumps;
        last = walker.currentWayPoint;
        EXPECT_EQ(navigation.currentTarget, last);
    }
    EXPECT_EQ(jumps, 3) << "at 2, 4 and 6 s";

    walker.useRandomTimeToChangePatrol = true;
    // The last jump was at 6 s, so the next would be due at 8 s. Running from 7 s to 10 s covers
    // it.
    run(3s);
    EXPECT_EQ(walker.currentWayPoint, last) << "switched off";
}

TEST_F(PatrolTest, TheRouteToolsBuildPatrolsAndWaypointsAndDropThemOntoTheGround) {
    spawnFromText(R"(
objects:
  Route: {position: [1, 3, 1], AIWayPointPatrol: {newWaypointOffset: [0, 0, 2], layerMask: [Default]}}
)");
    AIWayPointPatrol& route = *findObject("Route")->getComponent<AIWayPointPatrol>();
    // The order matters: waypoints are added to a patrol by its index, so the patrol has to exist
    // first.
    route.addNewPatrol();
    route.addNewWayPoint(0);
    route.addNewWayPoint(0);
    route.addNewWayPoint(0);
    route.addNewPatrol();
    route.addNewWayPoint(1);

    ASSERT_EQ(route.patrolList.count(), 2);
    EXPECT_EQ(route.patrolList[0].name, "Patrol 1");
    EXPECT_EQ(route.patrolList[1].name, "Patrol 2");
    EXPECT_EQ(route.patrolList[1].patrolTransform->object().name(), "Patrol_2");
    EXPECT_EQ(route.patrolList[1].patrolTransform->parent(), Ref(route.transform()));
    // Each new patrol is placed one offset from the one before: from (1, 3, 1) by (0, 0, 2) to (1,
    // 3, 3).
    EXPECT_TRUE(isNear(route.patrolList[1].patrolTransform->position(), {1, 3, 3}));
    // A reference into the list, not a copy, so it shows later changes to the patrol. It must not
    // be used once the patrol list has been cleared.
    const List<Ref<Transform>>& first = route.patrolList[0].wayPoints;
    ASSERT_EQ(first.count(), 3);
    EXPECT_EQ(nameOf(first[2]), "Patrol_1/3");
    EXPECT_TRUE(isNear(first[0]->position(), {1, 3, 1}));
    // The first waypoint starts at its patrol's place and the others follow at the offset, so the
    // third is at z = 1 + 2 * 2 = 5.
    EXPECT_TRUE(isNear(first[2]->position(), {1, 3, 5}));

    route.adjustWayPoints();
    // The top of the ground is at y = 0, since its box is 1 m high and centred at -0.5; the
    // waypoint drops from 3 to 0.1 above it and keeps x and z.
    EXPECT_TRUE(isNear(first[1]->position(), {1, 0.1f, 3}));

    // Kept before the removal, because the list gives up its entry; the reference turns false once
    // the object is destroyed.
    const Ref<Transform> removed = first[1];
    route.removeWaypoint(0, 1);
    EXPECT_EQ(route.patrolList[0].wayPoints.count(), 2);
    const Ref<Transform> secondPatrol = route.patrolList[1].patrolTransform;
    // Takes the whole patrol out of the list along with its waypoints, which leaves one patrol.
    route.clearWayPoint(1);
    EXPECT_EQ(route.patrolList.count(), 1);
    route.clearPatrolList();
    EXPECT_TRUE(route.patrolList.empty());
    // The lists shrink at once, but the objects go at the end of the frame, so the references and
    // the child count can be checked only after it.
    runFrames(1);
    EXPECT_FALSE(removed);
    EXPECT_FALSE(secondPatrol);
    EXPECT_EQ(route.transform().childCount(), 0);
}

TEST_F(PatrolTest, TheSetupToolGivesAGuardAWalkerOnce) {
    findObjectivesSystem& guard = spawnGuardOnRound({2, 0, 1});
    // The spawned guard already has a round, and the tool declines a guard that has one; clearing
    // the reference lets it do its work.
    guard.AIPatrolManager = nullptr;
    // The tool sits on the root of the rig, while the decision loop it sets up is on the Character
    // below.
    addPatrolSystemToAI& tool = guard.object().transform().root().object().addComponent<addPatrolSystemToAI>();
    tool.addPatrolSystem();
    EXPECT_EQ(timesLogged("patrol system template not configured"), 1);

    tool.patrolSystemPrefab = loadTemplate("framework/ai/patrol.yaml");
    tool.addPatrolSystem();
    ASSERT_TRUE(guard.AIPatrolManager);
    const AIPatrolSystem& walker = *guard.AIPatrolManager;
    EXPECT_EQ(walker.object().name(), "AI Waypoint Patrol");
    // The guard stands at (2, 0, 1), so the new round lies 6 m further along z.
    EXPECT_TRUE(isNear(walker.transform().position(), {2, 0, 7}));
    // The round and the guard must refer to each other: the round needs the character and its
    // navigation to steer, the guard needs the round to pause and resume it.
    EXPECT_EQ(walker.AICharacter, Ref(guard.transform()));
    EXPECT_EQ(walker.mainAINavmesh, guard.AINavMeshManager);

    // A second call logs a message and keeps the existing walker instead of adding another.
    tool.addPatrolSystem();
    EXPECT_EQ(timesLogged("patrol system already configured on this AI"), 1);
    EXPECT_EQ(guard.AIPatrolManager, Ref(walker));
}

}  // namespace
}  // namespace Velmora
