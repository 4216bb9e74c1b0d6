/*
 * Puts AI characters and intruders into a small yard and checks what the decision loop makes of
 * them: whom it detects, spots, loses, follows, flees or walks to. The fixture builds the yard;
 * the tests add characters, let time pass and read the loop's public state. Detection by a trigger
 * sphere and spotting by sight are separate steps, so an enemy can be on the list without being
 * spotted. Positions are chosen against the yard's measures and waits against the loop's delays,
 * so these numbers have to change together.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Ui/Label.h"
#include "framework/AI/AIAbilitiesSystemBrain.h"
#include "framework/AI/AIBehaviorInfo.h"
#include "framework/AI/AIFireWeaponsSystemBrain.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/abilitiesAIBehavior.h"
#include "framework/AI/brainwashAIState.h"
#include "framework/AI/characterFactionManager.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AI/friendListManager.h"
#include "framework/AI/weaponsAIBehavior.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/health.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/characterStateIconSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Projectiles/noiseReactionData.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A yard of 60 m by 60 m baked for walkers, with a wall (3 m high, 6 m wide) across x = 0 at z = 6, and the factions:
// guards and the player are enemies, and the player's friends follow the player.
constexpr const char* yard = R"(
objects:
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}, NavigationSurface: }
  Wall: {position: [0, 1.5, 6], BoxCollider: {size: [6, 3, 0.3]}}
  Factions:
    factionSystem:
      factionList:
        - Name: Guards
          relationWithFactions: [{factionName: Player, relation: enemy}, {factionName: Friends, relation: enemy}]
        - Name: Player
          relationWithFactions: [{factionName: Guards, relation: enemy}, {factionName: Friends, relation: friend}]
        - Name: Friends
          relationWithFactions: [{factionName: Player, relation: friend}, {factionName: Guards, relation: enemy}]
)";

/// Notes which of the combat calls of the decision loop reach it, with their values.
class RecordingBehavior : public AIBehaviorInfo {
public:
    // Calls that carry no value are listed in order, while the two that carry one keep only the
    // latest. A test can thus empty the list before a step and compare exactly what that step
    // called.
    List<std::string> heard;
    bool lastAttack = false;
    bool lastInside = false;

    void updateAIBehaviorState() override { heard.add("update"); }
    void updateAIAttackState(bool state) override { lastAttack = state; }
    void updateInsideRangeDistance(bool state) override { lastInside = state; }
    void resetBehaviorStates() override { heard.add("reset"); }
    void stopAim() override { heard.add("stop aim"); }
};

class FindObjectivesSystemTest : public EngineTest {
protected:
    // Only ground, wall and factions are made here. Characters come from the tests, so they are
    // placed in a yard that already exists.
    FindObjectivesSystemTest() {
        loadProject();
        spawnFromText(yard);
    }

    /// A character of the player's rig with the decision loop, navigation and a faction, facing +z, with a sphere of
    /// 10 m around it and its eyes 1.6 m up.
    static findObjectivesSystem& spawnAI(const std::string& name, Vec3 at, const std::string& faction,
                                         const std::string& loopSettings = "") {
        // Doubled braces come out of the formatting as single ones, and {0} to {5} are filled with
        // name, position, faction and extra settings. The extra settings continue the map of the
        // decision loop, so they need a leading comma: "avoidEnemies: true" goes in as ",
        // avoidEnemies: true", and an empty string adds nothing.
        spawnFromText(fmt::format(R"(
objects:
  {0}:
    from: framework/characters/player.yaml
    with: {{ai: true}}
    remove: [Character/AI]
    edit:
      Camera Rig: {{playerCamera: {{usedByAI: true}}}}
      Character:
        position: [{1}, {2}, {3}]
        playerController:
          usedByAI: true
          useEventOnLand: true
          useEventOnJump: true
          eventOnLand: {{.:AINavMesh.setOnGroundState: true}}
          eventOnJump: {{.:AINavMesh.setOnGroundState: false}}
          characterStateIconManager: .
        characterStateIconSystem:
          playerControllerManager: .
          mainCameraTransform: ../Eye
          characterStateInfoList: [{{Name: Surprised, stateIcon: Bang}}, {{Name: Wondering, stateIcon: Question}}]
        health: {{placeToShoot: Chest}}
        playerComponentsManager: {{mainCharacterFactionManager: .}}
        AINavMesh: {{agent: Agent, playerControllerManager: ., playerCameraManager: ../Camera Rig,
                    rayCastPosition: Eyes, minDistanceToEnemy: 1, minDistanceToFriend: 2, minDistanceToObjects: 0.5,
                    eventToPauseAI: {{.:findObjectivesSystem.pauseAction: true}},
                    eventToResumeAI: {{.:findObjectivesSystem.pauseAction: false}}}}
        characterFactionManager: {{factionName: {4}}}
        findObjectivesSystem: {{rayCastPosition: Eyes, fovTrigger: Perception, AINavMeshManager: ., usingDevicesManager: null,
                              factionManager: ., playerControllerManager: ., layerToCheckTargets: [Player],
                              layerMask: [Default, Player], layerToCheckRaycastToViewTarget: [Default, Player],
                              layerToCheckNoises: [Default], layerMaskToRaycastToWander: [Default] {5}}}
        children:
          Agent: {{NavigationAgent: {{speed: 1}}}}
          Eyes: {{position: [0, 1.6, 0]}}
          Chest: {{position: [0, 1.3, 0]}}
          Bang: {{active: false, position: [0, 2.2, 0]}}
          Question: {{active: false, position: [0, 2.2, 0]}}
          Perception: {{layer: Ignore Raycast, SphereCollider: {{radius: 10, trigger: true}}}}
)",
                                  name, at.x, at.y, at.z, faction, loopSettings.empty() ? "" : ", " + loopSettings));
        // The name belongs to the root of the rig, and the components sit on its child Character,
        // so both parts are needed in the path.
        return *findObject(name + "/Character")->getComponent<findObjectivesSystem>();
    }

    /// The one who sneaks in: the player's rig of the player's faction, standing still.
    static Transform& spawnIntruder(Vec3 at, const std::string& faction = "Player",
                                    const std::string& name = "Intruder") {
        // Unlike the AI's rig this one gets no decision loop or navigation, so it stays where a
        // test puts it. The faction component is switched on explicitly, since the loop judges a
        // character by its faction.
        spawnFromText(fmt::format(R"(
objects:
  {0}:
    from: framework/characters/player.yaml
    edit:
      Character:
        position: [{1}, {2}, {3}]
        health: {{placeToShoot: Chest}}
        characterFactionManager: {{enabled: true, factionName: {4}}}
        children:
          Chest: {{position: [0, 1.3, 0]}}
)",
                                  name, at.x, at.y, at.z, faction));
        // Returned as a changeable transform, because tests move the intruder by setting its
        // position.
        return findObject(name + "/Character")->transform();
    }

    static Vec3 at(const findObjectivesSystem& loop) { return loop.transform().position(); }
    // This and the next helper dereference the loop's links unchecked, which the settings of
    // spawnAI fill in.
    static AINavMesh& navigationOf(findObjectivesSystem& loop) { return *loop.AINavMeshManager; }
    static playerController& controllerOf(findObjectivesSystem& loop) { return *loop.playerControllerManager; }
    // Gives the name of the state whose icon is shown, and an empty string when there is none.
    static std::string iconOf(findObjectivesSystem& loop) {
        return loop.getComponent<characterStateIconSystem>()->currentCharacterStateName;
    }
};

// Where the intruder stands, seen from a guard at the origin facing +z, and whether the guard spots it.
struct SightCase {
    const char* name;
    Vec3 intruderAt;
    bool spotted;
};

class FindObjectivesSystemSightTest : public FindObjectivesSystemTest,
                                      public ::testing::WithParamInterface<SightCase> {};

TEST_P(FindObjectivesSystemSightTest, SpotsWhatStandsInItsConeOrCloseBehindIt) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    const Transform& intruder = spawnIntruder(GetParam().intruderAt);
    run(1s);
    // Holds for the unseen cases as well: the sphere of 10 m reports whoever stands in it, in
    // front or behind, and only the next check asks for sight.
    ASSERT_EQ(guard.enemies.count(), 1) << "the detection sphere reported it";
    EXPECT_EQ(guard.onSpotted, GetParam().spotted);
    if (!GetParam().spotted) return;
    EXPECT_EQ(iconOf(guard), "Surprised");
    EXPECT_EQ(guard.targetToAttack, Ref(intruder.object()));
    EXPECT_EQ(navigationOf(guard).currentTarget, Ref(intruder));
    // The sphere now reaches just as far as the target stood.
    EXPECT_NEAR(guard.fovTrigger->radius(), GetParam().intruderAt.length(), 0.2f);
}

// The factors 0.6947 and 0.7193 are the sine and cosine of 44 degrees, so that intruder stands 5 m
// away at 44 degrees from +z. Swapping them gives 46 degrees at the same distance, which puts the
// edge of the cone between the two. Behind the guard, 1.5 m is still noticed and 2.5 m is not.
INSTANTIATE_TEST_SUITE_P(Cases, FindObjectivesSystemSightTest,
                         ::testing::Values(SightCase{"Ahead", {0, 0, 5}, true},
                                           SightCase{"At44DegreesOfTheCone", {5 * 0.6947f, 0, 5 * 0.7193f}, true},
                                           SightCase{"At46DegreesOutsideTheCone", {5 * 0.7193f, 0, 5 * 0.6947f}, false},
                                           SightCase{"CloseBehind", {0, 0, -1.5f}, true},
                                           SightCase{"FartherBehind", {0, 0, -2.5f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FindObjectivesSystemTest, AWallCutsTheViewUntilTheIntruderStepsOutFromBehindIt) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    // 8 m off, so inside the sphere, and straight behind the wall, which covers x from -3 to 3 at
    // z = 6.
    Transform& intruder = spawnIntruder({0, 0, 8});
    run(1s);
    EXPECT_EQ(guard.enemies.count(), 1);
    EXPECT_FALSE(guard.seeingCurrentTarget);
    EXPECT_FALSE(guard.onSpotted);
    EXPECT_FALSE(navigationOf(guard).currentTarget) << "a detected enemy is not yet approached";

    // Still in the sphere at about 9.2 m, and about 29 degrees off the guard's forward direction.
    // The line from the guard passes z = 6 at x = 4.5 * 6 / 8, about 3.4, just past the end of the
    // wall.
    intruder.setPosition({4.5f, 0, 8});
    run(0.2s);
    EXPECT_TRUE(guard.onSpotted);
    EXPECT_EQ(iconOf(guard), "Surprised");
}

TEST_F(FindObjectivesSystemTest, AnIntruderMovedOutOfTheSphereInOneGoIsNotSeenBeforeItsExitComes) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    Transform& intruder = spawnIntruder({6, 0, 0});  // in the sphere, beside the cone
    run(1s);
    ASSERT_EQ(guard.enemies.count(), 1);
    ASSERT_FALSE(guard.onSpotted);

    // Frames without a physics step, which bring the sphere's exit: the intruder now stands 14 m off, in the cone
    // and in clear sight.
    Time::setPhysicsStep(0.5f);
    // About 14.4 m away and 34 degrees off +z, with the line of sight passing the wall at x = 4.
    // Nothing but the distance speaks against seeing it, although it is still on the list.
    intruder.setPosition({8, 0, 12});
    runFrames(3);
    EXPECT_FALSE(guard.onSpotted);
    // The short step lets physics run again, so the exit arrives and takes the intruder off the
    // list.
    Time::setPhysicsStep(0.02f);
    run(0.5s);
    EXPECT_TRUE(guard.enemies.empty());
    EXPECT_FALSE(guard.onSpotted);
}

TEST_F(FindObjectivesSystemTest, AHiddenIntruderIsSpottedOnlyByAGuardThatSeesHiddenTargets) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    Transform& intruder = spawnIntruder({0, 0, 5});
    intruder.getComponent<playerController>()->setVisibleToAIState(false);
    run(1s);
    // Seeing and spotting are told apart here: the line of sight to the hidden intruder is clear,
    // yet it does not become a spotted target.
    EXPECT_TRUE(guard.seeingCurrentTarget);
    EXPECT_FALSE(guard.onSpotted);

    // Read while the loop runs, so the intruder that was already in view is spotted within two
    // frames.
    guard.canSeeHiddenTargets = true;
    runFrames(2);
    EXPECT_TRUE(guard.onSpotted);
}

TEST_F(FindObjectivesSystemTest, AnAttackerFromBehindIsSpottedWithoutTurningRound) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    // 6 m behind, well beyond the close range in which an intruder at the back is noticed.
    Transform& intruder = spawnIntruder({0, 0, -6});
    run(1s);
    EXPECT_FALSE(guard.onSpotted);

    // Sets the mark that lets the loop spot this attacker in spite of the angle. Spotting uses the
    // mark up, which the last check confirms.
    guard.checkShootOrigin(Ref(intruder.object()));
    EXPECT_TRUE(guard.hasBeenAttacked);
    runFrames(2);
    EXPECT_TRUE(guard.onSpotted);
    EXPECT_FALSE(guard.hasBeenAttacked);
}

TEST_F(FindObjectivesSystemTest, AnAttackerThatGoesUnseenLendsNoSightBehindTheAIToTheNextIntruder) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    Transform& attacker = spawnIntruder({0, 0, 8}, "Player", "Attacker");  // behind the wall
    run(0.5s);
    // The attacker is hidden by the wall, so this attack is reported but never answered by a
    // sighting.
    guard.checkShootOrigin(Ref(attacker.object()));
    run(0.5s);
    ASSERT_FALSE(guard.onSpotted);
    // Leaving the sphere empties the list, and it has to end the effect of the attack as well. A
    // mark left over would make the sneak behind the guard visible, as it does for a real attacker
    // in the test before.
    attacker.setPosition({0, 0, 25});
    ASSERT_TRUE(runUntil([&] { return guard.enemies.empty(); }));

    spawnIntruder({0, 0, -5}, "Player", "Sneak");
    run(1s);
    EXPECT_EQ(guard.enemies.count(), 1);
    EXPECT_FALSE(guard.onSpotted) << "the sneak stays behind its back, unseen";
}

TEST_F(FindObjectivesSystemTest, TheNearestEnemyIsTheTargetAndADestroyedOneIsForgotten) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    // Both stand in the cone and in front of the wall, and differ little in distance: about 4.65 m
    // for this one and 4.47 m for the other.
    const Transform& far = spawnIntruder({-2, 0, 4.2f}, "Player", "Far");
    const Transform& near = spawnIntruder({2, 0, 4}, "Player", "Near");
    run(1s);
    EXPECT_EQ(guard.targetToAttack, Ref(near.object()));

    destroy(Ref(*findObject("Near")));
    // Gives the loop time to notice that the object is gone. The list of enemies and the list of
    // their details must shrink together.
    runFrames(3);
    EXPECT_EQ(guard.enemies.count(), 1);
    EXPECT_EQ(guard.enemyInfoList.count(), 1);
    EXPECT_EQ(guard.targetToAttack, Ref(far.object()));
    EXPECT_TRUE(guard.onSpotted) << "a nearer enemy replaces the target without a new acquisition";
}

TEST_F(FindObjectivesSystemTest, LosingTheLastEnemyLeavesTheSpottedStateAndGivesTheViewBackAfterItsDelay) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards", "useEventOnNoEnemies: true");
    int lost = 0;
    // Counts calls rather than noting that one came, so an event fired again on a later frame
    // would show.
    const Connection counting = guard.eventOnNoEnemies.connect([&] { ++lost; });
    SceneObject& view = SceneObject::create("View");
    // The loop hides this object while it has a spotted target, and shows it again only some time
    // after the loss.
    guard.viewTrigger = Ref(view);
    Transform& intruder = spawnIntruder({0, 0, 5});
    run(1s);
    ASSERT_TRUE(guard.onSpotted);
    EXPECT_FALSE(view.active());

    intruder.setPosition({0, 0, 25});
    // Long enough for the exit and the loss, but shorter than the delay of the view. Target, list
    // and radius are therefore already reset while the view is still hidden; the sphere had shrunk
    // to the target's distance and is back at 10.
    run(0.2s);
    EXPECT_FALSE(guard.onSpotted);
    EXPECT_TRUE(guard.enemies.empty());
    EXPECT_EQ(lost, 1);
    EXPECT_FLOAT_EQ(guard.fovTrigger->radius(), 10);
    EXPECT_FALSE(navigationOf(guard).currentTarget);
    EXPECT_FALSE(view.active());
    run(1s);
    EXPECT_TRUE(view.active());
}

TEST_F(FindObjectivesSystemTest, ANoiseSendsItToLookThereLingerAndWalkBackToItsPost) {
    findObjectivesSystem& guard =
        spawnAI("Guard", {0, 0, 0}, "Guards", "attackType: weapons, returnToPositionWhenNoiseChecked: true");
    // A new object stands at the origin, which is also where the guard starts, so the last line
    // can measure its way back from zero.
    guard.positionToReturnAfterNoiseChecked = Ref(SceneObject::create("Post").transform());
    run(0.5s);
    guard.checkNoisePosition({8, 0, -8}, 1, false, -1);
    EXPECT_TRUE(guard.checkingNoiseActive);
    EXPECT_EQ(iconOf(guard), "Wondering");
    // The loop walks to a helper transform of its own, set 0.3 m above the ground at the noise.
    EXPECT_TRUE(isNear(guard.emptyTargetPositionTransform->position(), {8, 0.3f, -8}));
    EXPECT_EQ(navigationOf(guard).currentTarget, guard.emptyTargetPositionTransform);

    // Navigation lets go of its target on arrival, which is how the end of the walk is recognised
    // here.
    ASSERT_TRUE(runUntil([&] { return !navigationOf(guard).currentTarget; }, 30s)) << "it walks to the noise";
    EXPECT_LT(distance(at(guard), {8, 0, -8}), 1.5f);
    // The time at the noise lies between 3.5 and 4.5 s: it is still looking after this wait, and
    // done after one more second.
    run(3.5s);
    EXPECT_TRUE(guard.checkingNoiseActive) << "lingering";
    run(1s);
    EXPECT_FALSE(guard.checkingNoiseActive);
    EXPECT_EQ(iconOf(guard), "");
    EXPECT_TRUE(guard.returningToPositionActive);
    EXPECT_TRUE(runUntil([&] { return distance(at(guard), Vec3::zero) < 1; }, 30s)) << "back at its post";
}

TEST_F(FindObjectivesSystemTest, QuietNoisesAndNoisesJustAfterAFightAreIgnoredUnlessForced) {
    findObjectivesSystem& guard =
        spawnAI("Guard", {0, 0, 0}, "Guards", "attackType: weapons, checkNoiseDecibels: true");
    run(0.5s);
    struct Case {
        float decibels;
        bool forced;
        bool heard;
    };
    // Volume 0.05 is too quiet unless forced, and 0.1 is enough, so the limit lies above the first
    // and no higher than the second.
    for (const Case& noise : {Case{0.05f, false, false}, Case{0.05f, true, true}, Case{0.1f, false, true}}) {
        // Each case has to start without a noise being checked, or the answer of the one before
        // would remain.
        guard.resetCheckingNoiseState();
        guard.checkNoisePosition({3, 0, 3}, noise.decibels, noise.forced, -1);
        EXPECT_EQ(guard.checkingNoiseActive, noise.heard) << noise.decibels << (noise.forced ? " forced" : "");
    }

    guard.resetCheckingNoiseState();
    // Stands in for a fight that has just ended, without needing an enemy. A noise after 1.5 s is
    // ignored and one after 2.5 s is heard, so the quiet time ends between them.
    guard.lastTimeSpotted = Time::now();
    run(1.5s);
    guard.checkNoisePosition({3, 0, 3}, 1, false, -1);
    EXPECT_FALSE(guard.checkingNoiseActive) << "1.5 s after losing its target";
    run(1s);
    guard.checkNoisePosition({3, 0, 3}, 1, false, -1);
    EXPECT_TRUE(guard.checkingNoiseActive) << "2.5 s after";
}

TEST_F(FindObjectivesSystemTest, ASuspectWatchedLongEnoughBecomesAnEnemyAndOneThatSlipsAwayIsLetGo) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards", "attackType: weapons, timeToCheckSuspect: 1");
    // About 13 m away, 32 degrees off +z, and passing the wall's depth at x = -3.8, beyond its end
    // at -3.
    Transform& intruder = spawnIntruder({-7, 0, 11});  // outside the sphere, in the view, clear of the wall
    run(0.5s);
    const Ref<SceneObject> suspect = Ref(intruder.object());

    guard.checkSuspect(suspect);
    EXPECT_TRUE(guard.checkingThreatVisible);
    run(0.5s);
    EXPECT_EQ(iconOf(guard), "Wondering");
    EXPECT_TRUE(guard.enemies.empty());
    // Ends the first watch after half a second, and the icon goes with it.
    guard.cancelCheckSuspect(suspect);
    EXPECT_FALSE(guard.possibleThreatDetected);
    EXPECT_EQ(iconOf(guard), "");

    guard.checkSuspect(suspect);
    // Shows that a cancelled watch is not counted: 0.5 s from before and 0.7 s now would exceed
    // the second that is needed, yet the suspect is no enemy. After another 0.6 s the new watch
    // alone has reached 1.3 s.
    run(0.7s);
    EXPECT_TRUE(guard.enemies.empty()) << "not yet watched for a second";
    run(0.6s);
    EXPECT_EQ(guard.enemies.count(), 1);
    EXPECT_FALSE(guard.possibleThreatDetected);
    run(0.2s);
    EXPECT_TRUE(guard.onSpotted);
}

TEST_F(FindObjectivesSystemTest, AnAIThatAvoidsEnemiesRunsFromWhatItSpotsUntilItIsFarEnough) {
    findObjectivesSystem& civilian = spawnAI("Civilian", {0, 0, 0}, "Guards", "avoidEnemies: true");
    const Transform& intruder = spawnIntruder({0, 0, 4});
    run(1s);
    ASSERT_TRUE(civilian.onSpotted);
    EXPECT_TRUE(civilian.runningAway);
    EXPECT_TRUE(navigationOf(civilian).runFromTarget);
    // A fighter's sphere shrinks to the target's distance, but a runner's grows beyond it by the
    // distance it wants to gain, so the pursuer stays inside while the flight lasts.
    EXPECT_NEAR(civilian.fovTrigger->radius(), 4 + navigationOf(civilian).minDistanceToRunFromTarget, 0.3f);

    // The flight ends by distance, not by time; the 40 s are only a limit for the walk. With it
    // the spotted state and the navigation's own flight flag must both be cleared.
    ASSERT_TRUE(runUntil([&] { return !civilian.runningAway; }, 40s));
    EXPECT_GT(distance(at(civilian), intruder.position()), 13);
    EXPECT_FALSE(civilian.onSpotted);
    EXPECT_FALSE(navigationOf(civilian).runFromTarget);
}

TEST_F(FindObjectivesSystemTest, AFriendFollowsThePlayerAndNeverBoardsAMountOrKeepsAnOldRide) {
    findObjectivesSystem& friend_ = spawnAI("Friend", {0, 0, 0}, "Friends", "attackType: weapons");
    Transform& player = spawnIntruder({0, 0, 5});
    run(0.5s);
    ASSERT_TRUE(friend_.partnerFound);
    // The loop keeps the partner as an object and navigation keeps it as a transform, so the same
    // character is compared in two forms.
    EXPECT_EQ(friend_.partner, Ref(player.object()));
    EXPECT_EQ(navigationOf(friend_).partner, Ref(player));
    EXPECT_FALSE(friend_.onSpotted);

    // More than 13 m from where the friend started, hence beyond the 10 m sphere: following must
    // not end when the partner leaves it. Arrival is taken as under 3 m, since navigation stops 2
    // m from a friend.
    player.setPosition({-12, 0, -6});
    EXPECT_TRUE(runUntil([&] { return distance(at(friend_), player.position()) < 3; }, 30s)) << "it follows";

    // A ridden character sets the rider driving, but has no hub and no seat: the friend keeps following.
    playerController& rider = *player.getComponent<playerController>();
    SceneObject& horse = SceneObject::create("Horse");
    rider.driving = true;
    rider.currentVehicle = Ref(horse);
    run(0.5s);
    EXPECT_FALSE(friend_.characterOnVehicle);
    EXPECT_FALSE(friend_.currentVehicle);
    EXPECT_EQ(navigationOf(friend_).currentTarget, Ref(player));

    // A car with a hub widens the distances; when the player gets out before the friend got in, they are narrow
    // again and the car is forgotten.
    SceneObject& car = SceneObject::create("Car");
    car.addComponent<vehicleHUDManager>([](vehicleHUDManager& hub) { hub.vehicleRadius = 2; });
    rider.currentVehicle = Ref(car);
    runFrames(2);
    EXPECT_EQ(friend_.currentVehicle, Ref(car));
    // Taken from the radius of the car's hub, and back at 0 once the player has got out.
    EXPECT_FLOAT_EQ(friend_.minDistanceToDraw, 2);
    EXPECT_FALSE(friend_.characterOnVehicle) << "it has no usable devices to take a seat with";
    rider.driving = false;
    rider.currentVehicle = nullptr;
    runFrames(2);
    EXPECT_FALSE(friend_.currentVehicle);
    EXPECT_FLOAT_EQ(friend_.minDistanceToDraw, 0);
}

TEST_F(FindObjectivesSystemTest, TheWeaponsRangeIsEnteredAtItsDistanceAndLeftOnlyTwoMetresBeyond) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    // Added as a real component of the guard and installed as its weapons behaviour, so the loop's
    // calls arrive at the recorder.
    RecordingBehavior& behavior = guard.object().addComponent<RecordingBehavior>([](RecordingBehavior&) {});
    guard.mainWeaponAIBehavior = Ref(behavior);
    guard.setWeaponsAttackMode();
    Transform& intruder = spawnIntruder({0, 0, 5});
    run(1s);
    ASSERT_TRUE(guard.onSpotted);
    guard.setEnabled(false);  // the range test alone, with the path distances given here
    guard.minDistanceToDraw = 10;

    struct Step {
        float path;
        bool attack;
        bool inside;
    };
    // The same distance gives different answers depending on what came before: 10.5 allows no
    // attack at first, but does after 10 has been reached. The attack then holds up to 12 and ends
    // at 12.01, and 11 does not bring it back. Being inside is a narrower matter, true at 10.25
    // and false at 10.5.
    for (const Step& step :
         {Step{10.5f, false, false}, Step{10, true, true}, Step{10.25f, true, true}, Step{10.5f, true, false},
          Step{12, true, false}, Step{12.01f, false, false}, Step{11, false, false}, Step{10, true, true}}) {
        behavior.heard.clear();
        guard.currentPathDistanceToTarget = step.path;
        guard.setAttackMode(false, true);
        EXPECT_EQ(behavior.lastAttack, step.attack) << step.path;
        EXPECT_EQ(behavior.lastInside, step.inside) << step.path;
        // Neither a reset nor an end of aiming is sent, not even on the step that leaves the
        // range.
        EXPECT_EQ(behavior.heard, List<std::string>{"update"});
    }

    // 20 degrees off the AI's forward direction an attack is allowed; at 31 it is not, still in range.
    const Transform& self = guard.transform();
    for (const auto& [degrees, allowed] : {std::pair{20.0f, true}, std::pair{31.0f, false}}) {
        // Turns the guard's forward direction about the vertical and goes 5 m along it. The path
        // distance is still 10 from the last step, so only the angle decides.
        intruder.setPosition(self.position() + Quat::angleAxis(degrees, Vec3::up) * self.forward() * 5);
        guard.setAttackMode(false, true);
        EXPECT_EQ(behavior.lastAttack, allowed) << degrees;
    }
    // The second argument says whether the target is in view; without that there is no attack,
    // whatever the range.
    guard.setAttackMode(false, false);
    EXPECT_FALSE(behavior.lastAttack) << "out of sight";

    // Losing and spotting the target again starts the range afresh: at 11 it has to come within 10 again.
    intruder.setPosition(self.position() + self.forward() * 5);
    guard.currentPathDistanceToTarget = 10;
    guard.setAttackMode(false, true);
    ASSERT_TRUE(behavior.lastAttack);
    guard.removeTargetInfo();
    guard.checkRaycastToViewTarget = false;  // it may stand behind the wall by now
    // Called by hand, because the disabled loop no longer looks for a target itself.
    guard.closestTarget();
    ASSERT_TRUE(guard.onSpotted);
    guard.minDistanceToDraw = 10;
    // Chosen between the distances for entering and leaving. If the old range state had survived
    // the loss, 11 would still count as in range and allow the attack.
    guard.currentPathDistanceToTarget = 11;
    guard.setAttackMode(false, true);
    EXPECT_FALSE(behavior.lastAttack);
    EXPECT_FALSE(behavior.lastInside);
}

TEST_F(FindObjectivesSystemTest, WanderingPicksReachablePointsWithinItsRangeOfTheStart) {
    findObjectivesSystem& wanderer =
        spawnAI("Wanderer", {0, 0, 0}, "Guards",
                "wanderEnabled: true, delaySecondsToWanderToRandomPositionRange: [0, 0.5], "
                "wanderPositionRange: [5, 10], useMaxDistanceToWanderFromInitialPosition: "
                "true, maxDistanceToWanderFromInitialPosition: 8");
    // Counts distinct points through the condition of the wait, so that three separate choices are
    // checked and not one of them three times.
    int points = 0;
    Vec3 last = Vec3::zero;
    runUntil(
        [&] {
            // The helper transform does not have to exist in the first frames, so it is tested
            // before it is read.
            if (!wanderer.emptyTargetPositionTransform) return false;
            const Vec3 point = wanderer.emptyTargetPositionTransform->position();
            if (wanderer.checkingIfWanderPositionReached && point != last) {
                last = point;
                ++points;
                // Measured on the ground plane from the origin, where the wanderer started. The
                // wander range reaches 10, but the limit of 8 from the start is the tighter one;
                // the hundredth allows for rounding.
                EXPECT_LE(Vec2(point.x, point.z).length(), 8.01f);
            }
            return points == 3;
        },
        60s);
    EXPECT_EQ(points, 3);
    EXPECT_TRUE(wanderer.wanderStateActive);
}

TEST_F(FindObjectivesSystemTest, ASwitchedOffBehaviourStillPassesOnPausesAndWalksButNotTheAttack) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    SceneObject& character = guard.object();
    // The remembered value is set to true so that restoring it can be told from leaving the walk
    // switched off.
    AIFireWeaponsSystemBrain& brain = character.addComponent<AIFireWeaponsSystemBrain>(
        [](AIFireWeaponsSystemBrain& fresh) { fresh.originalRandomWalkEnabled = true; });
    weaponsAIBehavior& behavior = character.addComponent<weaponsAIBehavior>([&](weaponsAIBehavior& fresh) {
        fresh.mainAIFireWeaponsSystemBrain = Ref(brain);
        fresh.behaviorEnabled = false;
    });
    // The loop knows its behaviours only by their base type, hence the explicit reference type.
    guard.mainWeaponAIBehavior = Ref<AIBehaviorInfo>(behavior);
    guard.setWeaponsAttackMode();
    guard.canUseAttackActive = true;
    // The loop may attack, but the behaviour is off, so the permission must stop there and not
    // reach the brain.
    guard.updateFireWeaponsAttack();
    EXPECT_FALSE(brain.canUseAttackActive);

    // Both are set first so that the pause has something to clear: it is passed on despite the
    // switched-off behaviour, and the brain drops its weapon and its aim.
    brain.weaponEquiped = brain.aimingWeapon = true;
    guard.setBehaviorStatesPausedState(true);
    EXPECT_TRUE(brain.behaviorStatesPaused);
    EXPECT_FALSE(brain.weaponEquiped);
    EXPECT_FALSE(brain.aimingWeapon);
    guard.setUseRandomWalkEnabledState(false);
    EXPECT_FALSE(brain.randomWalkEnabled);
    guard.setOriginalUseRandomWalkEnabledState();
    EXPECT_TRUE(brain.randomWalkEnabled);

    // Now the same call as before gets through, which shows that the flag alone held it back.
    behavior.behaviorEnabled = true;
    guard.updateFireWeaponsAttack();
    EXPECT_TRUE(brain.canUseAttackActive);
    brain.weaponEquiped = brain.aimingWeapon = true;
    guard.resetAttackState();
    EXPECT_FALSE(brain.weaponEquiped) << "marked as carrying no drawn weapon";
    EXPECT_FALSE(brain.aimingWeapon);
}

TEST_F(FindObjectivesSystemTest, TheAbilitiesBrainMirrorsThePauseOnlyWhileItsSystemIsActive) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    SceneObject& character = guard.object();
    // Linked back to the loop, because the brain reads the pause from there.
    AIAbilitiesSystemBrain& brain = character.addComponent<AIAbilitiesSystemBrain>(
        [&](AIAbilitiesSystemBrain& fresh) { fresh.mainFindObjectivesSystem = Ref(guard); });
    abilitiesAIBehavior& behavior = character.addComponent<abilitiesAIBehavior>(
        [&](abilitiesAIBehavior& fresh) { fresh.mainAIAbilitiesSystemBrain = Ref(brain); });
    guard.AIPaused = true;
    behavior.updateAI();
    // The loop is paused already, but an inactive system copies nothing; once active, the next
    // update brings the flag over.
    EXPECT_FALSE(brain.AIPaused);
    brain.systemActive = true;
    behavior.updateAI();
    EXPECT_TRUE(brain.AIPaused);

    guard.abilitiesAIBehavior = Ref<AIBehaviorInfo>(behavior);
    guard.useAbilitiesBehavior = true;
    // Goes from the loop through the behaviour to the brain, so all three links must be set for
    // the last check to hold.
    guard.setWaitToActivateAttackActiveState(true);
    EXPECT_TRUE(brain.waitToActivateAttackActive);
}

TEST_F(FindObjectivesSystemTest, AShotsNoiseReachesTheAIsAroundItOrOnlyTheNearest) {
    findObjectivesSystem& near = spawnAI("Near", {4, 0, -4}, "Guards", "attackType: weapons");
    findObjectivesSystem& far = spawnAI("Far", {-12, 0, -4}, "Guards", "attackType: weapons");
    run(0.5s);
    const LayerMask characters = LayerMask::named({"Player"});
    // Both guards are within 25 m, at about 5.7 and 12.6 m, so distance alone does not keep the
    // far one quiet. The single signal has to come first: after the general one both would be
    // checking a noise.
    applyDamage::sendNoiseSignalToClosestAI(25, {0, 0, -8}, characters, 1, false, false, -1);
    EXPECT_TRUE(near.checkingNoiseActive);
    EXPECT_FALSE(far.checkingNoiseActive);
    applyDamage::sendNoiseSignal(25, {0, 0, -8}, characters, 1, false, false, -1);
    EXPECT_TRUE(far.checkingNoiseActive);
    EXPECT_EQ(iconOf(far), "Wondering");
}

TEST_F(FindObjectivesSystemTest, APausedAIPerceivesNothingAndOnResumingFindsWhatStandsInItsSphere) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    run(0.5s);
    VLM_Utils::pauseOrResumeAIOnScene(true, 0);
    EXPECT_TRUE(guard.AIPaused);
    // Arrives during the pause, so its entry into the sphere goes by without effect.
    spawnIntruder({0, 0, 5});
    run(0.5s);
    EXPECT_TRUE(guard.enemies.empty());

    VLM_Utils::pauseOrResumeAIOnScene(false, 0);
    EXPECT_FALSE(guard.AIPaused);
    run(0.5s);
    // The intruder has not moved since it arrived, and one that merely stays inside raises no new
    // entry. Restarting the sphere makes it report again.
    EXPECT_EQ(guard.enemies.count(), 1) << "the sphere was switched off and on";
    EXPECT_TRUE(guard.onSpotted);
}

TEST_F(FindObjectivesSystemTest, AGuardThatShotFromWhereItStoodWalksAgainOnceItsTargetIsGone) {
    findObjectivesSystem& guard =
        spawnAI("Guard", {0, 0, 0}, "Guards", "attackType: weapons, attackAlwaysOnPlace: true");
    Transform& intruder = spawnIntruder({0, 0, 5});
    run(1s);
    ASSERT_TRUE(guard.onSpotted);
    // Attacking on the spot is done by pausing navigation, and this pause has to be undone when
    // the target goes.
    EXPECT_TRUE(navigationOf(guard).moveNavMeshPaused) << "it attacks from where it stands";

    // Taken off every AI's list at once, as a brainwash or a hiding place does.
    VLM_Utils::removeTargetFromAIEnemyList(Ref(intruder.object()));
    intruder.setPosition({0, 0, 40});
    run(0.5s);
    EXPECT_FALSE(guard.onSpotted);
    EXPECT_FALSE(navigationOf(guard).moveNavMeshPaused);
    run(2.5s);  // Noises just after a fight go unheard.
    guard.checkNoisePosition({6, 0, -6}, 1, false, -1);
    ASSERT_TRUE(guard.checkingNoiseActive);
    // A pause left over would show here: the noise would be accepted, but the guard would never
    // get there.
    EXPECT_TRUE(runUntil([&] { return distance(at(guard), {6, 0, -6}) < 1.5f; }, 20s)) << "it walks to the noise";
}

TEST_F(FindObjectivesSystemTest, ABrainwashedGuardForgetsThePlayerAsEnemyAndFollowsHim) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    Transform& player = spawnIntruder({0, 0, 5});
    run(1s);
    ASSERT_TRUE(guard.onSpotted);

    // Moves the guard to the faction of the player's friends and names the player as its partner
    // in one call.
    VLM_Utils::activateBrainWashOnCharacter(Ref(guard.object()), "Friends", "Friend", false, "", true, true, true,
                                            Ref(player.object()), false, {});
    // Checked without a frame in between, so the call itself has to clear the target and both
    // enemy lists.
    EXPECT_FALSE(guard.onSpotted);
    EXPECT_TRUE(guard.enemies.empty());
    EXPECT_TRUE(guard.fullEnemyList.empty());
    EXPECT_TRUE(guard.partnerFound);
    EXPECT_EQ(guard.partner, Ref(player.object()));
    // The player still stands 5 m in front of the guard, so the loop gets the chance to take him
    // as an enemy again and must not.
    run(0.5s);
    EXPECT_FALSE(guard.onSpotted);
}

TEST_F(FindObjectivesSystemTest, ABrainwashWithItsDefaultsTurnsTheGuardIntoAFriendOnThePlayersList) {
    // The state is used below without setting a faction, so the one it names by default must be in
    // the table before it is activated. The indices 1 and 0 are the places of Player and Guards in
    // the yard's list.
    findComponent<factionSystem>()->factionList.add(
        {.Name = "Friend Soldiers",
         .relationWithFactions = {{"Player", 1, relationType::friend_}, {"Guards", 0, relationType::enemy}}});
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    Transform& player = spawnIntruder({0, 0, 5});
    brainwashAIState& brainwash =
        *spawnFromText("objects: {Spell: {brainwashAIState: }}")->getComponent<brainwashAIState>();
    // Character and partner are both handed over before activation, which works on them.
    brainwash.currentCharacter = Ref(guard.object());
    brainwash.setNewPartner(Ref(player.object()));
    run(1s);
    ASSERT_TRUE(guard.onSpotted);

    brainwash.activateState();
    EXPECT_EQ(guard.getComponent<characterFactionManager>()->getFactionName(), "Friend Soldiers");
    EXPECT_EQ(guard.object().tag(), "friend");
    EXPECT_EQ(guard.partner, Ref(player.object()));
    EXPECT_FALSE(guard.onSpotted);

    // The guard's navigation tells its new partner, whose friend list shows it as the first row.
    const friendListManager& friends = *player.getComponent<friendListManager>();
    ASSERT_EQ(friends.friendsList.count(), 1);
    EXPECT_EQ(friends.friendsList[0].friendTransform, Ref(guard.transform()));
    // Rows are numbered from one, so the entry at index 0 is shown with a 1 before its name.
    EXPECT_EQ(friends.friendsList[0].nameText->text, "1.- " + friends.friendsList[0].Name);
}

TEST_F(FindObjectivesSystemTest, AllAIWithinThePlayersCallNoticeHimAsTargetOrAsPartner) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    findObjectivesSystem& ally = spawnAI("Ally", {4, 0, 0}, "Friends");
    findObjectivesSystem& farGuard = spawnAI("Far Guard", {-25, 0, 0}, "Guards");
    // 14 m from the guard and about 14.6 m from the ally, so outside their spheres of 10 but
    // inside the call of 20.
    Transform& player = spawnIntruder({0, 0, -14});
    run(0.5s);
    ASSERT_FALSE(guard.enemies.contains(Ref(player.object()))) << "out of every sphere";
    ASSERT_FALSE(ally.partner);

    // One call with two outcomes, decided by faction: a guard puts the player on its list of
    // enemies, a friend takes him as partner.
    player.getComponent<friendListManager>()->findFriendsInRadius(20);
    EXPECT_TRUE(guard.enemies.contains(Ref(player.object())));
    EXPECT_EQ(ally.partner, Ref(player.object()));
    EXPECT_FALSE(farGuard.enemies.contains(Ref(player.object()))) << "28 m away";
}

TEST_F(FindObjectivesSystemTest, ACharacterTakenOffEveryAIsEnemyListIsLostUntilItEntersAgain) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    Transform& intruder = spawnIntruder({0, 0, 5});
    run(1s);
    ASSERT_TRUE(guard.onSpotted);
    VLM_Utils::removeTargetFromAIEnemyList(Ref(intruder.object()));
    EXPECT_TRUE(guard.enemies.empty());
    runFrames(2);
    EXPECT_FALSE(guard.onSpotted);
    // Gives the sphere time to report the intruder once more. It stands there unchanged, and only
    // an entry would bring it back, so the guard stays without a target.
    run(0.5s);
    EXPECT_FALSE(guard.onSpotted) << "still inside the sphere, it raised no new entry";
}

TEST_F(FindObjectivesSystemTest, AnEnemyIsDroppedWhenItDiesOrStaysOutOfSightTooLong) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    // Stands 20 m from the other guard, so each has only its own intruder within its sphere, and
    // only this one forgets enemies that stay out of sight.
    findObjectivesSystem& sentry = spawnAI("Sentry", {20, 0, 0}, "Guards", "useMaxTimeToLoseTargetIfNotVisible: true");
    Transform& victim = spawnIntruder({0, 0, 5}, "Player", "Victim");
    spawnIntruder({20, 0, 8}, "Player", "Lurker");
    // Placed before the first frame runs, so the lurker 2 m behind it is never in view.
    spawnFromText("objects: {Cover: {position: [20, 1.5, 6], BoxCollider: {size: [6, 3, 0.3]}}}");
    run(1s);
    ASSERT_TRUE(guard.onSpotted);
    victim.getComponent<health>()->killCharacter();
    runFrames(3);
    EXPECT_TRUE(guard.enemies.empty());
    EXPECT_FALSE(guard.onSpotted);

    // Registered at the start and never seen behind its cover, the lurker is forgotten 4 s later.
    run(2.5s);
    // About 3.5 s have passed by now, still less than the limit; one more second takes the total
    // to 4.5 s.
    EXPECT_EQ(sentry.enemies.count(), 1);
    run(1s);
    EXPECT_TRUE(sentry.enemies.empty());
}

TEST_F(FindObjectivesSystemTest, ATargetThatSlipsIntoStealthBecomesTheSuspectOfAFighterAndOfARunner) {
    findObjectivesSystem& guard =
        spawnAI("Guard", {-1.5f, 0, 0}, "Guards", "attackType: weapons, timeToCheckSuspect: 1");
    findObjectivesSystem& civilian =
        spawnAI("Civilian", {1.5f, 0, 0}, "Guards", "avoidEnemies: true, timeToCheckSuspect: 1");
    Transform& intruder = spawnIntruder({0, 0, 5});
    run(0.5s);
    ASSERT_TRUE(guard.onSpotted);
    ASSERT_TRUE(civilian.onSpotted);

    // Both loops have a spotted target at this point. They must give it up as an enemy but keep it
    // in mind as a suspect, instead of losing it altogether.
    intruder.getComponent<playerController>()->setStealthModeActiveState(true);
    runFrames(3);
    for (findObjectivesSystem* loop : {&guard, &civilian}) {
        EXPECT_TRUE(loop->enemies.empty()) << loop->object().name();
        EXPECT_FALSE(loop->onSpotted) << loop->object().name();
        EXPECT_EQ(loop->posibleThreat, Ref(intruder.object())) << loop->object().name();
        EXPECT_TRUE(loop->checkingThreatNotVisible) << loop->object().name() << " waits for it to show itself";
    }

    // Out of stealth in plain view, it is found again: watched for its second, it is an enemy once more, and the
    // guard that faces it spots it.
    intruder.getComponent<playerController>()->setStealthModeActiveState(false);
    // Allows three seconds for a watch of one, and waits for both lists, since the two may finish
    // on different frames.
    EXPECT_TRUE(runUntil([&] { return guard.enemies.count() == 1 && civilian.enemies.count() == 1; }, 3s));
    runFrames(2);
    EXPECT_TRUE(guard.onSpotted);
}

TEST_F(FindObjectivesSystemTest, ANoiseIsCheckedOnSolidGroundOnlyAndAsItsReactionSays) {
    // With these settings a noise without an id is ignored, while one with an id is looked up in
    // the list of reactions added below.
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards",
                                          "attackType: weapons, useNoiseReactionInfo: true, "
                                          "checkRegularNoiseStateIfReactionInfoNotFound: false");
    spawnFromText(R"(
objects:
  Low Crate: {position: [3, 0.25, 3], BoxCollider: {size: [1, 0.5, 1]}, Rigidbody: {mass: 10}}
  High Crate: {position: [-3, 0.75, 3], BoxCollider: {size: [1, 1.5, 1]}, Rigidbody: {mass: 10}}
)");
    auto reactions = std::make_shared<noiseReactionData>();
    reactions->noiseReactionInfoList = {
        {.Name = "Startle", .ID = 1, .useRemoteEventOnNoise = true, .remoteEventOnNoise = "Startled"},
        {.Name = "Startle And Look", .ID = 2, .checkNoiseOrigin = true},
        {.Name = "Off", .ID = 3, .noiseReactionEnabled = false},
    };
    guard.mainNoiseReactionData = reactions;
    int startled = 0;
    remoteEventSystem& events = *guard.getComponent<remoteEventSystem>();
    events.eventInfoList.add({.Name = "Startled"});
    // Connects to the entry inside the list, not to the one passed in, and finds it as the last
    // because it has just been added.
    const Connection counting =
        events.eventInfoList[events.eventInfoList.count() - 1].eventToActive.connect([&] { ++startled; });
    run(0.5s);

    struct Case {
        const char* what;
        Vec3 noiseAt;
        int id;
        bool looks;
        int startled;
    };
    // Only the first two ids have a working reaction. An id whose reaction is off, or that is not
    // listed, falls back to an ordinary look, while no id at all does nothing. Noises on a crate
    // are traced down to the ground: from 0.5 m up it is found, from 1.5 m up it is not.
    for (const Case& noise : {
             Case{"a reaction without a look only fires its event", {3, 0, -3}, 1, false, 1},
             Case{"a reaction with a look", {3, 0, -3}, 2, true, 0},
             Case{"a reaction that is off", {3, 0, -3}, 3, true, 0},
             Case{"an id that no reaction lists", {3, 0, -3}, 9, true, 0},
             Case{"no id, where only listed reactions count", {3, 0, -3}, -1, false, 0},
             Case{"on a low crate, the ground below it", {3, 0.5f, 3}, 9, true, 0},
             Case{"on a high crate, no ground within reach", {-3, 1.5f, 3}, 9, false, 0},
         }) {
        // Clears the check, and the next line clears the counter, so each case is judged by its
        // own noise.
        guard.resetCheckingNoiseState();
        startled = 0;
        guard.checkNoisePosition(noise.noiseAt, 1, false, noise.id);
        EXPECT_EQ(guard.checkingNoiseActive, noise.looks) << noise.what;
        EXPECT_EQ(startled, noise.startled) << noise.what;
        if (noise.looks) {
            // The height is 0.3 even for the noise on the low crate, which began at 0.5: the point
            // lies above the ground, not on the crate.
            EXPECT_TRUE(
                isNear(guard.emptyTargetPositionTransform->position(), {noise.noiseAt.x, 0.3f, noise.noiseAt.z}))
                << noise.what;
        }
    }
}

TEST_F(FindObjectivesSystemTest, CloseCombatCountsTheReachedOffsetOnlyToEnterAndMeleeAtADistanceReachesFarther) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    RecordingBehavior& fists = guard.object().addComponent<RecordingBehavior>([](RecordingBehavior&) {});
    // A second recorder, so that the melee part below can be told from the close combat part above
    // it.
    RecordingBehavior& sword = guard.object().addComponent<RecordingBehavior>([](RecordingBehavior&) {});
    guard.mainCloseCombatAIBehavior = Ref(fists);
    guard.mainMeleAIBehavior = Ref(sword);
    guard.setCloseCombatAttackMode();
    spawnIntruder({0, 0, 5});
    run(1s);
    ASSERT_TRUE(guard.onSpotted);
    guard.setEnabled(false);  // the range test alone, with the path distances given here
    // The loop has run with a spotted target and may have left its range state behind. The steps
    // below depend on starting outside.
    guard.minRangeToActivateAttackBehaviorActive = guard.insideMinDistanceToAttack = false;
    guard.setExtraMinDistanceState(false, 0);  // not widened by the target's radius
    AINavMesh& navigation = navigationOf(guard);

    // Range 1.5, with navigation reporting the target reached at an offset of 0.5.
    struct Step {
        float path;
        bool reached;
        bool inside;
        bool inRange;
    };
    // The offset helps only to get in: 2.1 is beyond 1.5 + 0.5 and 2 is not. Once in range, the
    // state holds up to 1.5 + 2 = 3.5 and ends at 3.6. Then 1.9 is too far without the offset, and
    // 1.5 enters again.
    for (const Step& step : {Step{2.1f, true, false, false}, Step{2, true, true, true}, Step{3, false, false, true},
                             Step{3.5f, false, false, true}, Step{3.6f, false, false, false},
                             Step{1.9f, false, false, false}, Step{1.5f, false, true, true}}) {
        navigation.rangeToTargetReached = step.reached;
        navigation.currentDistanceToTargetOffset = 0.5f;
        guard.currentPathDistanceToTarget = step.path;
        guard.setAttackMode(false, true);
        EXPECT_EQ(fists.lastInside, step.inside) << step.path;
        EXPECT_EQ(guard.minRangeToActivateAttackBehaviorActive, step.inRange) << step.path;
        // Reads as a condition: whenever the target is in range, the guard has to be looking at
        // it.
        EXPECT_TRUE(!step.inRange || guard.lookingAtTargetPosition) << step.path;
    }

    // A melee weapon that attacks at a distance: range 4.1 and navigation stops at 4; without it 1.5 and 1.5.
    guard.setMeleeAttackMode();
    navigation.rangeToTargetReached = false;
    for (const auto& [atDistance, range] : {std::pair{true, 4.1f}, std::pair{false, 1.5f}}) {
        guard.setMeleeAttackModeAtDistanceState(atDistance);
        EXPECT_FLOAT_EQ(guard.minDistanceToMelee, range);
        EXPECT_FLOAT_EQ(navigation.minDistanceToEnemy, atDistance ? 4 : 1.5f);
        guard.minRangeToActivateAttackBehaviorActive = guard.insideMinDistanceToAttack = false;
        // Lies between the two ranges: within 4.1, so the long weapon is inside, and beyond 1.5,
        // so the short one is not.
        guard.currentPathDistanceToTarget = 4;
        guard.setAttackMode(false, true);
        EXPECT_EQ(sword.lastInside, atDistance) << "at 4 m";
    }
}

TEST_F(FindObjectivesSystemTest, APartnerIsDroppedAfterItsDelayAndWanderingComesBackOnlyIfItWasOnAtStart) {
    findObjectivesSystem& walker = spawnAI("Walker", {0, 0, 0}, "Friends",
                                           "removePartnerAfterDelay: true, delayToRemoveCurrentPartner: 3, "
                                           "wanderEnabled: true, wanderPositionRange: [2, 4]");
    // Differs from the walker only in never having wandered, which shows that the starting value
    // is restored and wandering is not simply switched on.
    findObjectivesSystem& stayer =
        spawnAI("Stayer", {3, 0, 0}, "Friends", "removePartnerAfterDelay: true, delayToRemoveCurrentPartner: 3");
    spawnIntruder({1.5f, 0, 5});
    run(0.5s);
    for (findObjectivesSystem* loop : {&walker, &stayer}) ASSERT_TRUE(loop->partnerFound) << loop->object().name();
    EXPECT_FALSE(walker.wanderEnabled) << "no wandering while it follows";
    // At 2.5 s the partner is still kept; the next second goes past the delay of 3. He stands in
    // the same place throughout, so it is the delay that ends it and not his leaving.
    run(2s);
    EXPECT_TRUE(walker.partnerFound);
    run(1s);
    for (findObjectivesSystem* loop : {&walker, &stayer}) EXPECT_FALSE(loop->partnerFound) << loop->object().name();
    EXPECT_TRUE(walker.wanderEnabled);
    EXPECT_FALSE(stayer.wanderEnabled);
}

TEST_F(FindObjectivesSystemTest, AtItsFirstFrameTheParentIsTurnedLevelWithoutMovingTheCharacter) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    SceneObject& root = *findObject("Guard");
    // Turned before any frame has run, because the correction belongs to the first one. The
    // character turns along with its parent, and the pose read next is the one that has to
    // survive.
    root.transform().setRotation(Quat::euler({0, 90, 0}));
    const Quat facing = guard.transform().rotation();
    run(0.2s);
    EXPECT_TRUE(guard.AIParentChecked);
    EXPECT_GT(dot(guard.transform().rotation(), facing), 0.9999f) << "the character keeps its pose";
    EXPECT_GT(dot(root.transform().rotation(), Quat::identity), 0.9999f);
    // Still attached, so the pose was kept by adjusting the character below its parent and not by
    // detaching it.
    EXPECT_EQ(guard.transform().parent(), Ref(root.transform()));
}

TEST_F(FindObjectivesSystemTest, AnAIWithoutAnAttackAlsoLingersAtANoiseOnlyForItsTime) {
    findObjectivesSystem& civilian = spawnAI("Civilian", {0, 0, 0}, "Guards", "avoidEnemies: true");
    findObjectivesSystem& bystander = spawnAI("Bystander", {2, 0, 0}, "Guards");
    run(0.5s);
    // Both walks measure about 7.2 m, so the two arrive at nearly the same time. The common waits
    // below need this, as the time at the noise begins with each arrival.
    civilian.checkNoisePosition({-4, 0, -6}, 1, false, -1);
    bystander.checkNoisePosition({6, 0, -6}, 1, false, -1);
    ASSERT_TRUE(
        runUntil([&] { return !navigationOf(civilian).currentTarget && !navigationOf(bystander).currentTarget; }, 30s));
    run(3.5s);
    for (findObjectivesSystem* loop : {&civilian, &bystander}) {
        EXPECT_TRUE(loop->checkingNoiseActive) << loop->object().name() << " lingers";
        EXPECT_EQ(iconOf(*loop), "Wondering") << loop->object().name();
    }
    run(1s);
    for (findObjectivesSystem* loop : {&civilian, &bystander}) {
        EXPECT_FALSE(loop->checkingNoiseActive) << loop->object().name() << " is done";
        EXPECT_EQ(iconOf(*loop), "") << loop->object().name();
    }
}

TEST_F(FindObjectivesSystemTest, ASuspectBehindCoverIsWatchedUntilItShowsItselfWhateverTheLastTargetDoes) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards", "attackType: weapons, timeToCheckSuspect: 1");
    Transform& earlier = spawnIntruder({0, 0, 5}, "Player", "Earlier");
    run(0.5s);
    ASSERT_TRUE(guard.onSpotted);
    earlier.setPosition({0, 0, 40});  // it runs off, and stays in plain view far away
    ASSERT_TRUE(runUntil([&] { return !guard.onSpotted; }));

    // 11 m away, so the sphere does not report it and only the call below brings it to the guard's
    // attention.
    Transform& suspect = spawnIntruder({0, 0, 11}, "Player", "Suspect");  // beyond the sphere, behind the wall
    run(0.5s);
    guard.checkSuspect(Ref(suspect.object()));
    EXPECT_TRUE(guard.checkingThreatNotVisible);
    // Nothing but the earlier target could end the watch during this wait. The suspect must still
    // be remembered although it has not been seen.
    run(0.5s);
    EXPECT_EQ(guard.posibleThreat, Ref(suspect.object())) << "still waiting for it to come into view";

    // About 13 m away, and clear of the wall, which the line of sight passes at x = 3.8. The watch
    // now changes from waiting to observing, and only from here does its second count.
    suspect.setPosition({7, 0, 11});
    EXPECT_TRUE(runUntil([&] { return guard.checkingThreatVisible; }, 1s));
    run(0.5s);
    EXPECT_EQ(guard.posibleThreat, Ref(suspect.object())) << "in view, it is watched for its second";
    EXPECT_TRUE(runUntil([&] { return guard.enemies.count() == 1; }, 2s));
}

TEST_F(FindObjectivesSystemTest, AnEnemyWithoutAnAimPointIsSeenWhereItStandsNotWhereAnEarlierSuspectStood) {
    // With five seconds to watch, the short look at the suspect cannot turn it into an enemy,
    // which would disturb the test.
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards", "attackType: weapons, timeToCheckSuspect: 5");
    Transform& suspect = spawnIntruder({-7, 0, 11}, "Player", "Suspect");
    run(0.5s);
    guard.checkSuspect(Ref(suspect.object()));
    run(0.2s);
    // The suspect is let go but has left a position behind. The stranger has no aim point of its
    // own, so a stale position would send the look to the wrong place.
    guard.cancelCheckSuspect(Ref(suspect.object()));

    spawnFromText(R"(
objects:
  Stranger:
    from: framework/characters/player.yaml
    edit: {Character: {position: [2, 0, 5], characterFactionManager: {factionName: Player}, health: {placeToShootActive: false}}}
)");
    run(0.5s);
    EXPECT_TRUE(guard.onSpotted);
    EXPECT_EQ(guard.targetToAttack, Ref(*findObject("Stranger/Character")));
}

TEST_F(FindObjectivesSystemTest, ARiflemanFiresFromWhereHeStandsOverALowWallButWalksRoundALongOne) {
    // Both walls are 1 m high and the eyes are at 1.6 m, so the enemies are seen over them, but no
    // one can walk straight through.
    spawnFromText(R"(
objects:
  Short Low Wall: {position: [-15, 0.5, -18], BoxCollider: {size: [8, 1, 0.3]}}
  Long Low Wall: {position: [15, 0.5, -18], BoxCollider: {size: [16, 1, 0.3]}}
)");
    findObjectivesSystem& stander = spawnAI("Stander", {-15, 0, -20}, "Guards", "attackType: weapons");
    findObjectivesSystem& walker = spawnAI("Walker", {15, 0, -20}, "Guards", "attackType: weapons");
    spawnIntruder({-15, 0, -16}, "Player", "Near The Stander");
    spawnIntruder({15, 0, -16}, "Player", "Near The Walker");
    // The way of attacking has to be chosen before the enemies are spotted, as the choice between
    // standing and walking is made for the weapon.
    for (findObjectivesSystem* loop : {&stander, &walker}) loop->setWeaponsAttackMode();
    run(0.5s);
    for (findObjectivesSystem* loop : {&stander, &walker}) ASSERT_TRUE(loop->onSpotted);

    // 4 m in a straight line: about 10 m round the short wall (between 3 and 8 more), 18 m round the long one.
    EXPECT_TRUE(stander.attackTargetDirectly);
    EXPECT_TRUE(navigationOf(stander).moveNavMeshPaused);
    EXPECT_FALSE(walker.attackTargetDirectly);
    EXPECT_FALSE(navigationOf(walker).moveNavMeshPaused);
    run(1s);
    EXPECT_LT(distance(at(stander), {-15, 0, -20}), 1) << "it stays where it stands";
    EXPECT_GT(distance(at(walker), {15, 0, -20}), 2) << "it walks round the wall";
}

TEST_F(FindObjectivesSystemTest, ARepositioningWalkGoesToReachableGroundBehindTheAIAndBackToTheTarget) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards", "attackType: weapons");
    Transform& intruder = spawnIntruder({0, 0, 5});
    run(0.5s);
    ASSERT_TRUE(guard.onSpotted);
    AINavMesh& navigation = navigationOf(guard);
    const Transform& self = guard.transform();

    // Repeated so that the checks do not rest on one lucky pick. No time passes between the calls,
    // so position and direction of the guard stay the same for all five.
    for (int walk = 0; walk < 5; ++walk) {
        guard.setRandomWalkPositionState(4);
        const Vec3 point = guard.emptyTargetPositionTransform->position();
        EXPECT_EQ(navigation.currentTarget, guard.emptyTargetPositionTransform);
        // A point in front would give a clearly positive product with the forward direction. Zero
        // means exactly beside the guard, and the hundredth allows for rounding.
        EXPECT_LE(dot(self.forward(), point - self.position()), 0.01f) << "behind or beside it";
        EXPECT_LE(Vec2(point.x - self.position().x, point.z - self.position().z).length(), 4.01f);
        EXPECT_NEAR(point.y, 0.3f, 0.01f) << "just above the ground";
    }
    EXPECT_TRUE(guard.randomWalkPositionActive);
    EXPECT_TRUE(navigation.calculateMoveValueWithDirectionToTargetActive);

    // A distance of zero ends the walk: the intruder is the target again, and the special way of
    // moving is switched off.
    guard.setRandomWalkPositionState(0);
    EXPECT_EQ(navigation.currentTarget, Ref(intruder));
    EXPECT_FALSE(navigation.calculateMoveValueWithDirectionToTargetActive);

    // Without ground to find, every attempt fails and the AI keeps its target.
    guard.layerMaskToRaycastToWander = LayerMask();
    guard.setRandomWalkPositionState(4);
    EXPECT_EQ(navigation.currentTarget, Ref(intruder));
}

TEST_F(FindObjectivesSystemTest, AnAlertLendsNoSightBeyondTheTargetThatItWasAbout) {
    findObjectivesSystem& guard = spawnAI("Guard", {0, 0, 0}, "Guards");
    spawnFromText(R"(
objects:
  Colleague: {position: [-20, 0.5, 0], layer: Player, BoxCollider: {size: [1, 1, 1]},
              characterFactionManager: {factionName: Guards}}
  Drone: {position: [1, 0.5, -5], layer: Player, BoxCollider: {size: [0.5, 2, 0.5]},
          characterFactionManager: {factionName: Player}}
)");
    run(0.5s);
    ASSERT_FALSE(guard.onSpotted) << "the drone, which has no controller, is behind it";
    // The drone is about 5 m behind the guard, inside the sphere but outside its sight, so only
    // the alert can lead to the sighting.
    guard.enemyAlert(Ref(*findObject("Drone")));
    runFrames(2);
    ASSERT_TRUE(guard.onSpotted) << "alerted, it turns round";
    // Removed so that the guard is free of a target again and any effect left from the alert would
    // help the next intruder.
    destroy(Ref(*findObject("Drone")));
    ASSERT_TRUE(runUntil([&] { return !guard.onSpotted; }));

    // The answered alert sees nothing through walls later.
    Transform& intruder = spawnIntruder({0, 0, 8});
    run(1s);
    EXPECT_EQ(guard.enemies.count(), 1);
    EXPECT_FALSE(guard.onSpotted) << "the intruder stays behind the wall";

    // Nor does an alert about one of its own, which it takes for no enemy.
    intruder.setPosition({0, 0, 25});
    ASSERT_TRUE(runUntil([&] { return guard.enemies.empty(); }));
    // Given while the intruder is away and the list is empty. An alert about a fellow guard leads
    // to no sighting that could use it up, so it must not linger and reveal the intruder who comes
    // back behind the wall.
    guard.enemyAlert(Ref(*findObject("Colleague")));
    intruder.setPosition({0, 0, 8});
    run(1s);
    EXPECT_EQ(guard.enemies.count(), 1);
    EXPECT_FALSE(guard.onSpotted) << "the intruder stays behind the wall";
}

}  // namespace
}  // namespace Velmora
