/*
 * Tests how a manageAITarget sorts the characters near it into enemies and others, when it spots
 * one and when it lets it go. Being registered as an enemy and being spotted are separate steps: a
 * character in the 10 m sphere can be on the enemy list and still go unseen because it crouches,
 * hides or stands behind. The tests put characters into the sphere, run a frame or two and read
 * the lists, the flags and the messages that the listener heard. Several loop over cases with one
 * turret, so they clear away what a case leaves before the next.
 */
#include <fmt/core.h>

#include "engine/Content/Content.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/characterFactionManager.h"
#include "framework/AI/manageAITarget.h"
#include "framework/Devices/checkCollisionType.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/AI/turretListener.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::turretListener;

// A turret's eyes without the turret: a listener notes what they tell it. Raiders are its enemies, monks are not.
constexpr const char* post = R"(
objects:
  Factions:
    factionSystem:
      factionList:
        - Name: Turrets
          relationWithFactions:
            - {factionName: Monks, factionIndex: 2, relation: friend}
        - Name: Raiders
        - Name: Monks
        - Name: Friend Turrets
  Post:
    Rigidbody: {kinematic: true}
    SphereCollider: {radius: 10, trigger: true}
    characterFactionManager: {factionName: Turrets}
    turretListener: {}
    manageAITarget:
      layerToCheckTargets: [Default]
      layerMask: [Default]
      layerToCheckRaycastToViewTarget: [Default]
      rayCastPosition: Eyes
      fovTrigger: .
      viewTrigger: View
      factionManager: .
    children:
      Eyes: {position: [0, 1, 0]}
      View: {position: [30, 0, 0], Rigidbody: {kinematic: true}, BoxCollider: {size: 1, trigger: true}, checkCollisionType: {}}
)";

/// A character of a faction with a controller, so that it crouches and hides, and an aim point at the chest.
std::string character(std::string_view name, std::string_view faction, Vec3 at) {
    // Doubled braces come out of the formatting as the single braces of the scene text; {0} to {4}
    // are filled in. The body is kinematic and without gravity, so a character stays exactly where
    // a test puts it and the distances hold.
    return fmt::format(R"(
objects:
  {0}:
    position: [{2}, {3}, {4}]
    Rigidbody: {{useGravity: false, freezeRotation: true, kinematic: true}}
    CapsuleCollider: {{height: 1.8, radius: 0.3, center: [0, 0.9, 0]}}
    characterFactionManager: {{factionName: {1}}}
    playerController: {{}}
    health: {{objectIsCharacter: false, placeToShoot: Chest, settings: {{useHealthSlider: false}}}}
    children:
      Chest: {{position: [0, 1.2, 0]}}
)",
                       name, faction, at.x, at.y, at.z);
}

class TurretTargetTest : public EngineTest {
protected:
    // Must stay the first member: the two references below are looked up in the scene that it
    // spawns.
    Ref<SceneObject> stage = spawnFromText(post);
    manageAITarget& eyes = *findComponent<manageAITarget>();
    List<std::string>& heard = findComponent<turretListener>()->heard;

    // Two frames are enough for a standing character in reach to be registered and spotted. A
    // character that has to crouch or hide first is spawned out of reach instead, prepared, and
    // then moved in.
    Ref<SceneObject> place(std::string_view name, Vec3 at, std::string_view faction = "Raiders") {
        const Ref<SceneObject> made = spawnFromText(character(name, faction, at));
        runFrames(2);
        return made;
    }
    static playerController& controllerOf(const Ref<SceneObject>& who) {
        return *who->getComponent<playerController>();
    }
};

TEST_F(TurretTargetTest, AnEnemyInPlainSightIsAcquiredAndTheSphereWidensToItUntilItIsGone) {
    eyes.extraFieldOfViewRadiusOnSpot = 4;
    const Ref<SceneObject> monk = place("Monk", {-3, 0, 5}, "Monks");
    EXPECT_TRUE(eyes.notEnemies.contains(monk));
    EXPECT_FALSE(eyes.onSpotted);

    const Ref<SceneObject> raider = place("Raider", {0, 0, 8});
    EXPECT_TRUE(eyes.onSpotted);
    EXPECT_EQ(eyes.enemyToShoot, raider);
    EXPECT_TRUE(eyes.targetIsCharacter);
    // The new radius is the target's distance plus the extra, 8 + 4 = 12, not the old radius plus
    // the extra, which would be 14.
    EXPECT_NEAR(eyes.fovTrigger->radius(), 12, 1e-4f);
    EXPECT_FALSE(eyes.viewTrigger->object().active());
    EXPECT_EQ(heard, (List<std::string>{"spotted"}));
    EXPECT_TRUE(eyes.factionManager->currentDetectedEnemyList.contains(raider));

    // Gone at the end of the frame, purged from the list in the next, and the spotted state ends in the one after.
    destroy(raider);
    runFrames(3);
    EXPECT_FALSE(eyes.onSpotted);
    EXPECT_FALSE(eyes.enemyToShoot);
    EXPECT_EQ(eyes.fovTrigger->radius(), 10);
    EXPECT_TRUE(eyes.viewTrigger->object().active());
    EXPECT_EQ(heard, (List<std::string>{"spotted", "lost"}));
}

TEST_F(TurretTargetTest, ACrouchingEnemyInTheConeIsAcquiredOnlyOnceTheTurretIsWarned) {
    struct Case {
        const char* warning;
        std::function<void(manageAITarget&, const Ref<SceneObject>&)> warn;
        bool acquired;
    };
    // Three warnings go through a method of the component, the last through its flag. The first
    // case warns of nothing and shows that waiting alone does not get the raider spotted.
    const List<Case> cases{
        {"none", [](manageAITarget&, const Ref<SceneObject>&) {}, false},
        {"shot at", [](manageAITarget& eyes, const Ref<SceneObject>& raider) { eyes.checkShootOrigin(raider); }, true},
        {"alerted", [](manageAITarget& eyes, const Ref<SceneObject>& raider) { eyes.enemyAlert(raider); }, true},
        {"hack failed", [](manageAITarget& eyes, const Ref<SceneObject>&) { eyes.setIncorrectlyHackedState(); }, true},
        {"checking it", [](manageAITarget& eyes, const Ref<SceneObject>&) { eyes.checkingThreat = true; }, true},
    };
    for (const Case& test : cases) {
        // At 30 m it is outside the sphere, so it already crouches when it comes into reach.
        // Spawned at 6 m, it could be spotted standing before the flag is set.
        const Ref<SceneObject> raider = spawnFromText(character("Raider", "Raiders", {0, 0, 30}));
        controllerOf(raider).crouching = true;
        raider->transform().setPosition({0, 0, 6});
        runFrames(2);
        ASSERT_TRUE(eyes.enemies.contains(raider)) << test.warning;
        EXPECT_FALSE(eyes.onSpotted) << test.warning;

        test.warn(eyes, raider);
        runFrames(1);
        EXPECT_EQ(eyes.onSpotted, test.acquired) << test.warning;
        if (test.acquired) {
            // Spotting uses the warning up: these flags are down again in the same frame. The flag
            // checkingThreat is not among them, and is reset by hand below.
            EXPECT_FALSE(eyes.hasBeenAttacked || eyes.enemyAlertActive || eyes.hackFailed) << test.warning;
        }

        destroy(raider);
        runFrames(3);
        eyes.checkingThreat = false;
        eyes.fullEnemyList.clear();
    }
}

TEST_F(TurretTargetTest, BehindTheTurretOnlyAnEnemyWithinTwoMetresIsAcquiredAndAHiddenOneOnlyWhenAllowed) {
    struct Case {
        float behind;
        bool visibleToAI;
        bool allowHidden;
        bool acquired;
    };
    // The limit itself is outside: 1.9 m is near enough and 2.0 m is not. The two cases at 1.5 m
    // are well within it, so there the outcome hangs on the permission for hidden targets alone.
    for (const Case& test : {Case{1.9f, true, false, true}, Case{2.0f, true, false, false},
                             Case{1.5f, false, false, false}, Case{1.5f, false, true, true}}) {
        eyes.allowDetectionWhenTooCloseEvenNotVisible = test.allowHidden;
        const Ref<SceneObject> raider = spawnFromText(character("Raider", "Raiders", {0, 0, 30}));
        controllerOf(raider).visibleToAI = test.visibleToAI;
        raider->transform().setPosition({0, 0, -test.behind});
        runFrames(2);
        EXPECT_EQ(eyes.onSpotted, test.acquired) << test.behind << " m, visible " << test.visibleToAI;

        destroy(raider);
        runFrames(3);
    }
}

TEST_F(TurretTargetTest, ADrivenEnemyVehicleCloseBehindIsAcquiredOnlyWhereTheSightRayHitsOneOfItsParts) {
    struct Case {
        const char* parts;
        bool acquired;
    };
    for (const Case& test : {Case{"[Body:BoxCollider]", true}, Case{"[]", false}}) {
        // The same body stands in the way of the ray in both cases, and 1.9 m is within the close
        // range behind the turret. What differs is whether the vehicle lists that body among its
        // parts.
        const Ref<SceneObject> car = spawnFromText(fmt::format(R"(
objects:
  Car:
    position: [0, 0, -1.9]
    vehicleHUDManager: {{isBeingDriven: true, colliderParts: {}}}
    children:
      Body: {{position: [0, 1, 0], BoxCollider: {{size: [1.6, 1.4, 1]}}}}
)",
                                                               test.parts));
        runFrames(1);
        eyes.addEnemy(car);
        runFrames(1);
        // The car is recognised as a vehicle in both cases, so the empty list fails at the sight
        // ray and not earlier.
        EXPECT_TRUE(eyes.targetIsVehicle) << test.parts;
        EXPECT_EQ(eyes.onSpotted, test.acquired) << test.parts;

        destroy(car);
        runFrames(3);
    }
}

TEST_F(TurretTargetTest, AnEnemyHiddenFromAIInTheConeIsNeverAcquiredEvenAfterAnAlert) {
    const Ref<SceneObject> raider = spawnFromText(character("Raider", "Raiders", {0, 0, 30}));
    controllerOf(raider).visibleToAI = false;
    raider->transform().setPosition({0, 0, 6});
    runFrames(2);
    eyes.enemyAlert(raider);
    run(0.5s);
    EXPECT_FALSE(eyes.onSpotted);
    // The warning stays up, since no spotting has used it up.
    EXPECT_TRUE(eyes.enemyAlertActive);
}

TEST_F(TurretTargetTest, OfTwoEnemiesAtOneDistanceTheFirstRegisteredIsTheTargetAndAGoneOneMakesWayAtOnce) {
    // Pausing keeps the trigger from registering the two, so the test decides the order. Both
    // stand 5 m away (3 and 4 m along the axes), and on a tie the earlier entry has to win.
    eyes.pauseAI(true);
    const Ref<SceneObject> first = place("First", {-3, 0, 4});
    const Ref<SceneObject> second = place("Second", {3, 0, 4});
    eyes.pauseAI(false);
    EXPECT_TRUE(eyes.enemies.empty());  // Paused, it registered nobody.
    eyes.addEnemy(first);
    eyes.addEnemy(second);
    eyes.closestTarget();
    EXPECT_EQ(eyes.enemyToShoot, first);

    eyes.pauseAI(true);
    const Ref<SceneObject> gone = place("Gone", {0, 0, 2});
    eyes.pauseAI(false);
    // At 2 m this one would be the nearest, and it is put at the head of the list. Destroyed at
    // once, it leaves a dead entry there, which closestTarget has to drop before it chooses, in
    // the same call.
    eyes.enemies.insertAt(0, gone);
    destroyNow(gone);
    // Emptied so that the check below sees a fresh choice and not the one made earlier.
    eyes.enemyToShoot = nullptr;
    eyes.closestTarget();
    EXPECT_EQ(eyes.enemies.count(), 2);
    EXPECT_EQ(eyes.enemyToShoot, first);
}

TEST_F(TurretTargetTest, AnObstacleInTheFirstFifthOfTheWayDoesNotBlockTheSightRay) {
    const Ref<SceneObject> raider = spawnFromText(character("Raider", "Raiders", {0, 0, 30}));
    runFrames(1);
    // The raider is about 30 m from the eyes, so the first fifth ends near 6 m. The wall at 1 m
    // lies within it and is passed over; moved to 20 m, the same wall stops the ray.
    const Ref<SceneObject> wall =
        spawnFromText("objects: {Wall: {position: [0, 1.2, 1], BoxCollider: {size: [3, 3, 0.2]}}}");
    EXPECT_TRUE(eyes.checkIfTargetIsPhysicallyVisible(raider, false));
    EXPECT_EQ(eyes.currentObjectDetectedByRaycast, raider);

    wall->transform().setPosition({0, 1.2f, 20});
    EXPECT_FALSE(eyes.checkIfTargetIsPhysicallyVisible(raider, false));
}

TEST_F(TurretTargetTest, ASuspectSeenByTheThreatRayBecomesAnEnemyAndAnyEnemyLeavingTheViewCancelsTheCheck) {
    eyes.visionRange = 10;  // The suspect stands outside the cone.
    // Both stand about 28 m away, far outside the sphere, so the trigger cannot register them and
    // an entry in the list comes from the suspect check.
    const Ref<SceneObject> suspect = spawnFromText(character("Suspect", "Raiders", {20, 0, 20}));
    const Ref<SceneObject> other = spawnFromText(character("Other", "Raiders", {-20, 0, 20}));
    runFrames(1);
    eyes.checkSuspect(suspect);
    EXPECT_TRUE(eyes.checkingThreat);
    ASSERT_TRUE(runUntil([&] { return !eyes.checkingThreat; }, 1s));
    EXPECT_TRUE(eyes.enemies.contains(suspect));
    EXPECT_FALSE(eyes.posibleThreat);
    // A check that ends with an enemy sends no "cancel"; that message belongs to the broken-off
    // check below.
    EXPECT_TRUE(heard.empty());

    eyes.enemies.clear();
    // Longer than the 0.3 s run below, so the check is still under way when it is cancelled.
    eyes.timeToCheckSuspect = 5;
    eyes.checkSuspect(suspect);
    run(0.3s);
    EXPECT_TRUE(eyes.checkingThreat);
    // The one leaving is not the suspect, and the check ends all the same.
    eyes.cancelCheckSuspect(other);
    EXPECT_FALSE(eyes.checkingThreat);
    EXPECT_FALSE(eyes.placeToShoot);
    EXPECT_EQ(eyes.timeToCheck, 0);
    EXPECT_EQ(heard, (List<std::string>{"cancel"}));
}

TEST_F(TurretTargetTest, ASuccessfulHackMakesAFriendOfTheTurretAndEndsItsSpottedState) {
    const Ref<SceneObject> raider = place("Raider", {0, 0, 6});
    ASSERT_EQ(eyes.enemyToShoot, raider);
    eyes.activateHack();
    EXPECT_TRUE(eyes.hacking);
    eyes.setCorrectlyHackedState();
    EXPECT_FALSE(eyes.hacking);
    // The lists are emptied within the call, while the spotted state lasts until the next frame,
    // when the eyes find no target left and send "lost".
    EXPECT_TRUE(eyes.fullEnemyList.empty());
    EXPECT_EQ(findObject("Post")->tag(), "friend");
    EXPECT_EQ(eyes.factionManager->factionName, "Friend Turrets");
    runFrames(1);
    EXPECT_FALSE(eyes.onSpotted);
    EXPECT_EQ(heard, (List<std::string>{"spotted", "lost"}));
}

}  // namespace
}  // namespace Velmora
