/*
 * Plays out small fights between AI guards and targets in a running scene and checks what the fire
 * weapons brain decides at each stage. Scenes are written as text: the fixture loads the project
 * and the yard, and its helpers add a guard, a target or pickups. On the guard, the decision loop,
 * brain, weapons manager and navigation share one Character object and are linked to each other
 * there. A test spawns its actors, subscribes its counters, advances time with run, runFrames or
 * runUntil, then reads the state of these components. The tests of the weapon list do without the
 * yard and use a bare brain.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "framework/AI/AIFireWeaponsSystemBrain.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/Health/health.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/AI/guardsYard.h"

namespace Velmora {
namespace {

using namespace engine;

constexpr const char* ground = testing::guardsYard;

class FireWeaponsBrainTest : public EngineTest {
protected:
    FireWeaponsBrainTest() {
        loadProject();
        spawnFromText(ground);
    }

    /// A guard of the player's rig facing +z whose decision loop fights with fire weapons through the brain, with
    /// the range's rifle and pistol below its weapons (its own when `owned`). `brainSettings` and `loopSettings` add
    /// fields.
    static AIFireWeaponsSystemBrain& spawnRifleman(Vec3 at, const std::string& brainSettings = "",
                                                   const std::string& loopSettings = "", bool owned = true,
                                                   const std::string& name = "Guard",
                                                   const std::string& faction = "Guards") {
        // The text passes through fmt, so literal braces are doubled and single ones hold
        // arguments, which do not appear in numeric order: 0 is the name, 1 to 3 the position, 4
        // the brain's settings, 5 the loop's, 6 the enabled state of both weapons and 7 the
        // faction. Extra settings land at the end of a braced mapping, so they get a leading
        // comma, and an empty string adds nothing. With `owned` false the weapons still exist
        // below the guard but start with weaponEnabled false, ready to be given to him.
        spawnFromText(fmt::format(R"(
objects:
  {0}:
    from: framework/characters/player.yaml
    with: {{ai: true}}
    remove: [Character/AI]
    edit:
      Camera Rig: {{playerCamera: {{usedByAI: true, currentStateName: First Person}}}}
      Character:
        position: [{1}, {2}, {3}]
        playerController: {{usedByAI: true, weaponsManager: .}}
        health: {{placeToShoot: Chest}}
        playerComponentsManager: {{mainCharacterFactionManager: .}}
        playerWeaponsManager: {{usedByAI: true, weaponsList: [Weapons/*], targetToDamageLayer: [Default, Player]}}
        AINavMesh: {{agent: Agent, playerControllerManager: ., playerCameraManager: ../Camera Rig,
                    rayCastPosition: Eyes, minDistanceToEnemy: 1, minDistanceToFriend: 2, minDistanceToObjects: 0.5}}
        characterFactionManager: {{factionName: {7}}}
        findObjectivesSystem: {{rayCastPosition: Eyes, fovTrigger: Perception, AINavMeshManager: .,
                              factionManager: ., playerControllerManager: ., usingDevicesManager: .,
                              layerToCheckTargets: [Player], layerMask: [Default, Player],
                              layerToCheckRaycastToViewTarget: [Default, Player], layerMaskToRaycastToWander: [Default],
                              attackType: weapons, mainWeaponAIBehavior: .:weaponsAIBehavior, minDistanceToDraw: 12,
                              minDistanceToAim: 10, minDistanceToShoot: 10, minDistanceToEnemyUsingWeapons: 6,
                              minDistanceToLookAtTarget: 15 {5}}}
        weaponsAIBehavior: {{mainAIFireWeaponsSystemBrain: .}}
        AIFireWeaponsSystemBrain: {{mainPlayerWeaponsManager: ., mainFindObjectivesSystem: ., mainAINavmeshManager: .,
                                   weaponsSystemActive: true, attackEnabled: true {4}}}
        children:
          Agent: {{NavigationAgent: {{speed: 1}}}}
          Eyes: {{position: [0, 1.6, 0]}}
          Chest: {{position: [0, 1.3, 0]}}
          Perception: {{layer: Ignore Raycast, SphereCollider: {{radius: 20, trigger: true}}}}
      Weapons:
        children:
          Rifle:
            from: framework/weapons/rangeRifle.yaml
            with: {{character: ../.., camera: ../../../Eye, rig: ../../../Camera Rig, rightHand: ../../RightHand,
                   leftHand: ../../LeftHand, rightGrip: ../../RightGrip, leftGrip: ../../LeftGrip}}
            IKWeaponSystem: {{weaponEnabled: {6}}}
            edit: {{Body: {{playerWeaponSystem: {{layer: [Default, Player]}}}}}}
          Pistol:
            from: framework/weapons/pistol.yaml
            with: {{character: ../.., camera: ../../../Eye, rig: ../../../Camera Rig, rightHand: ../../RightHand,
                   leftHand: ../../LeftHand, rightGrip: ../../RightGrip, leftGrip: ../../LeftGrip}}
            active: true
            IKWeaponSystem: {{weaponEnabled: {6}}}
            edit: {{Body: {{playerWeaponSystem: {{layer: [Default, Player]}}}}}}
)",
                                  name, at.x, at.y, at.z, brainSettings.empty() ? "" : ", " + brainSettings,
                                  loopSettings.empty() ? "" : ", " + loopSettings, owned ? "true" : "false", faction));
        // The lookup goes by the spawned name, so two guards in one scene need different names, as
        // with Unarmed and Searcher or Thief and Victim.
        AIFireWeaponsSystemBrain& brain = *findObject(name + "/Character")->getComponent<AIFireWeaponsSystemBrain>();
        // The loop is put in weapons mode before any frame runs, so each test starts from the same
        // mode.
        brain.mainFindObjectivesSystem->setWeaponsAttackMode();
        return brain;
    }

    /// The player's rig of the player's faction, standing still, facing the guard.
    static health& spawnTarget(Vec3 at, float healthAmount = 100) {
        // Argument 3 fills both the amount and the maximum, so the target starts at full health.
        // With the default of 100, a reading below 100 means that it has been hit; a test that
        // passes another amount can't use that comparison.
        spawnFromText(fmt::format(R"(
objects:
  Target:
    from: framework/characters/player.yaml
    edit:
      Character:
        position: [{0}, {1}, {2}]
        rotation: [0, 180, 0]
        health: {{placeToShoot: Chest, healthAmount: {3}, maxHealthAmount: {3}}}
        characterFactionManager: {{factionName: Player}}
        children:
          Chest: {{position: [0, 1.3, 0]}}
)",
                                  at.x, at.y, at.z, healthAmount));
        return *findObject("Target/Character")->getComponent<health>();
    }

    /// A pickup of the named weapon taken with its use button, which characters may take; it counts its uses.
    static Ref<pickUpObject> spawnPickup(const std::string& weaponName, Vec3 at, int& uses) {
        // The object is named after the weapon, so "Rifle" gives "Rifle Pickup", the name under
        // which it is looked up below and in the tests. A second pickup of the same weapon in one
        // scene would share that name.
        spawnFromText(fmt::format(R"(
objects:
  {0} Pickup:
    position: [{1}, {2}, {3}]
    pickUpObject: {{pickUpOption: button, usableByCharacters: true, usePickupIconOnScreen: false}}
    weaponPickup: {{weaponName: {0}}}
    simpleActionButton: {{functionName: pickObjectByButton, objectToActive: .}}
)",
                                  weaponName, at.x, at.y, at.z));
        const Ref<pickUpObject> pickup = findObject(weaponName + " Pickup")->getComponent<pickUpObject>();
        pickup->useEventOnTaken = true;
        // The counter is captured by reference, so the caller's variable must live as long as the
        // pickup can still raise its event. The tests use locals that outlast every frame they
        // run.
        pickup->eventOnTaken.subscribe(&*pickup, [&uses] { ++uses; });
        return pickup;
    }

    // Both helpers follow links that spawnRifleman writes into the scene text. They don't suit the
    // bare guards of the weapon list tests, whose text sets no such links.
    static playerWeaponsManager& weaponsOf(AIFireWeaponsSystemBrain& brain) { return *brain.mainPlayerWeaponsManager; }
    static findObjectivesSystem& loopOf(AIFireWeaponsSystemBrain& brain) { return *brain.mainFindObjectivesSystem; }
};

// At 8 m the target is inside the distances for drawing (12), aiming (10) and shooting (10) and
// outside the 6 m kept to an enemy. The waits follow the order of the stages, so a failure shows
// which stage was not reached.
TEST_F(FireWeaponsBrainTest, ARiflemanDrawsAimsAndShootsATargetInRange) {
    AIFireWeaponsSystemBrain& brain = spawnRifleman({0, 0, 0}, "fireWeaponAttackRate: 0.5");
    health& target = spawnTarget({0, 0, 8});
    ASSERT_TRUE(runUntil([&] { return loopOf(brain).onSpotted; }, 2s));
    ASSERT_TRUE(runUntil([&] { return weaponsOf(brain).isPlayerCarringWeapon(); }, 3s)) << "drawn";
    ASSERT_TRUE(runUntil([&] { return brain.aimingWeapon; }, 3s));
    // Copied while the guard is aiming and before the wait for the shot, so the comparison below
    // keeps this value whatever the brain writes to the field later.
    const float aimed = brain.lastTimeFireWeaponAttackAtDistance;
    ASSERT_TRUE(runUntil([&] { return brain.shootingWeapon; }, 3s));
    EXPECT_GE(Time::now() - aimed, 0.5f) << "one interval after aiming began";
    EXPECT_TRUE(runUntil([&] { return target.healthAmount < 100; }, 5s)) << "a shot landed";
}

// Whether the decision loop has the guard attack from where it stands, and whether its shots, held back by a fire
// rate longer than the test, still land.
struct DirectModeCase {
    // The instantiation below uses this as the test's name suffix, so it must be unique among the
    // cases and hold just letters and digits.
    const char* name;
    bool attackAlwaysOnPlace;
    bool hits;
};

class FireWeaponsBrainDirectModeTest : public FireWeaponsBrainTest,
                                       public ::testing::WithParamInterface<DirectModeCase> {};

// The fire rate of 100 seconds is far longer than the 9 seconds that the waits can take after the
// target is spawned. A hit in that time therefore can't come from the timed attack, and the case
// with attackAlwaysOnPlace is the one expected to hit.
TEST_P(FireWeaponsBrainDirectModeTest, FromWhereItStandsItFiresWithoutWaitingForTheFireRate) {
    AIFireWeaponsSystemBrain& brain =
        spawnRifleman({0, 0, 0}, "fireWeaponAttackRate: 100",
                      fmt::format("attackAlwaysOnPlace: {}", GetParam().attackAlwaysOnPlace ? "true" : "false"));
    const health& target = spawnTarget({0, 0, 8});
    // Both cases wait until the weapon is in hand and aimed, so the 4 seconds that follow measure
    // firing and not the time spent drawing.
    ASSERT_TRUE(runUntil([&] { return brain.aimingWeapon && weaponsOf(brain).isPlayerCarringWeapon(); }, 5s));
    EXPECT_EQ(loopOf(brain).attackTargetDirectly, GetParam().attackAlwaysOnPlace);
    run(4s);
    EXPECT_EQ(target.healthAmount < 100, GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(Cases, FireWeaponsBrainDirectModeTest,
                         ::testing::Values(DirectModeCase{"FromWhereItStands", true, true},
                                           DirectModeCase{"OnTheWay", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FireWeaponsBrainTest, WhileAnotherBehaviourHoldsTheAttackTheRiflemanOnlyLooksAtItsTarget) {
    AIFireWeaponsSystemBrain& brain = spawnRifleman({0, 0, 0});
    health& target = spawnTarget({0, 0, 8});
    findObjectivesSystem& loop = loopOf(brain);
    // Paused before the first frame, so the guard has no chance to draw before the state takes
    // effect.
    loop.setBehaviorStatesPausedState(true);
    ASSERT_TRUE(runUntil([&] { return loop.onSpotted; }, 2s));
    // The checks below are mostly that nothing happened, so the guard gets 2 seconds after
    // spotting the target in which it could have drawn or fired.
    run(2s);
    EXPECT_TRUE(loop.lookingAtTargetPosition);
    EXPECT_FALSE(weaponsOf(brain).isUsingWeapons());
    EXPECT_FALSE(brain.aimingWeapon);
    EXPECT_EQ(target.healthAmount, 100);

    // Lifting the pause on the same guard and target must lead to a hit, which shows that the
    // pause was what held the attack back and not the setup.
    loop.setBehaviorStatesPausedState(false);
    EXPECT_TRUE(runUntil([&] { return target.healthAmount < 100; }, 6s));
}

TEST_F(FireWeaponsBrainTest, AGuardWithoutAWeaponFetchesTheFirstPickupItCanUseAndFightsWithIt) {
    // The last argument leaves the rifle and pistol disabled, so the guard has to search.
    // showDebugPrint goes with the log line counted below.
    AIFireWeaponsSystemBrain& brain = spawnRifleman(
        {0, 0, 0}, "searchWeaponsPickupsOnLevelIfNoWeaponsAvailable: true, showDebugPrint: true", "", false);
    // As a guard, not as the player that his rig's tag would make him to the pickups.
    brain.object().setTag("enemy");
    int shotgunUses = 0, rifleUses = 0;
    // The shotgun lies nearer to the guard, about 2.8 m against 4.1 m for the rifle, and is
    // spawned first. Choosing the rifle therefore shows that a pickup is passed over when the
    // guard has no weapon of that name below his Weapons object.
    const Ref<pickUpObject> shotgun = spawnPickup("Shotgun", {-2, 0, 2}, shotgunUses);
    // The rifle's pickup leaves the level once its button hands the weapon over.
    const Ref<pickUpObject> rifle = spawnPickup("Rifle", {1, 0, 4}, rifleUses);
    health& target = spawnTarget({0, 0, 8});
    ASSERT_TRUE(runUntil([&] { return brain.searchingWeapon; }, 2s));
    EXPECT_TRUE(loopOf(brain).searchingWeapon);
    EXPECT_EQ(brain.currentWeaponToGet, findObject("Rifle Pickup"));
    EXPECT_EQ(timesLogged("weapon Shotgun can't be used"), 1) << "the guard has no shotgun";

    // The reference turns false once the pickup's object is gone, so either sign ends the wait:
    // the object has left or its event has been counted. The checks below then require both.
    ASSERT_TRUE(runUntil([&] { return !rifle || rifleUses == 1; }, 10s)) << "walked there and used its button";
    EXPECT_LT(distance(brain.transform().position(), Vec3(1, 0, 4)), 1.0f);
    EXPECT_FALSE(rifle) << "the pickup was taken";
    EXPECT_EQ(rifleUses, 1);
    EXPECT_EQ(shotgunUses, 0);
    EXPECT_TRUE(shotgun);
    // The search is recorded in the brain and in the decision loop, and both flags have to be
    // cleared for the guard to return to fighting.
    EXPECT_FALSE(brain.searchingWeapon);
    EXPECT_FALSE(loopOf(brain).searchingWeapon);
    EXPECT_TRUE(brain.characterHasWeapons);
    EXPECT_TRUE(runUntil([&] { return target.healthAmount < 100; }, 8s)) << "then fights with the rifle";
}

// The yard's stand holds the thrown rifle, left where it lies and taken with its use button.
TEST_F(FireWeaponsBrainTest, TheStandsRiflePickupGoesToAGuardOnlyWhileHisLoopLooksForAWeapon) {
    AIFireWeaponsSystemBrain& brain = spawnRifleman({0, 0, 0}, "", "", false);
    // Tagged as the player, he would be served as one.
    brain.object().setTag("enemy");
    spawnFromText(R"(
objects:
  Stand Rifle:
    from: framework/weapons/rifleDropped.yaml
    position: [0, 0.5, 1.5]
    pickUpObject: {pickUpOption: button, usableByCharacters: true, staticPickUp: true, usePickupIconOnScreen: false}
    simpleActionButton: {functionName: pickObjectByButton, objectToActive: .}
)");
    run(1.2s);
    // Held as a Ref so that it reads false after the object is destroyed, which is how the test
    // tells taken from left lying.
    const Ref<SceneObject> rifle = findObject("Stand Rifle");
    findObjectivesSystem& loop = loopOf(brain);
    playerWeaponsManager& weapons = weaponsOf(brain);

    // The same call is made twice with the same 0.2 second wait, and the loop's search state is
    // the one thing changed in between. That makes the state the reason for the different results.
    loop.takeObject(rifle);
    run(0.2s);
    EXPECT_TRUE(rifle) << "a guard who is not looking for a weapon leaves it";
    EXPECT_FALSE(weapons.checkIfWeaponsAvailable());

    loop.setSearchigWeaponState(true);
    loop.takeObject(rifle);
    run(0.2s);
    EXPECT_FALSE(rifle) << "taken";
    EXPECT_TRUE(weapons.checkIfWeaponsAvailable());
    // Both weapons started disabled, so an enabled rifle shows that the pickup switched on the
    // weapon matching its own name.
    EXPECT_TRUE(weapons.getIKWeaponSystem("Rifle")->weaponEnabled) << "the rifle, not the pistol";
}

TEST_F(FireWeaponsBrainTest, WithoutASearchTheNoWeaponsEventFiresEveryFrameAndAFailedSearchReportsOnce) {
    // The guards stand 10 m apart with the target midway and 6 m ahead, about 7.8 m from each and
    // well inside their perception radius of 20. Both therefore meet the same situation and differ
    // in their search settings.
    AIFireWeaponsSystemBrain& unarmed =
        spawnRifleman({-5, 0, 0}, "useEventsOnNoWeaponsAvailable: true", "", false, "Unarmed");
    AIFireWeaponsSystemBrain& searcher = spawnRifleman(
        {5, 0, 0},
        "useEventsOnNoWeaponsAvailable: true, searchWeaponsPickupsOnLevelIfNoWeaponsAvailable: true, "
        "useEventOnNoWeaponToPickFromScene: true, useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene: true",
        "", false, "Searcher");
    spawnTarget({0, 0, 6});
    int unarmedReports = 0, searcherReports = 0, nothingToPick = 0;
    unarmed.eventOnNoWeaponsAvailable.subscribe(&unarmed, [&] { ++unarmedReports; });
    searcher.eventOnNoWeaponsAvailable.subscribe(&searcher, [&] { ++searcherReports; });
    searcher.eventOnNoWeaponToPickFromScene.subscribe(&searcher, [&] { ++nothingToPick; });
    ASSERT_TRUE(runUntil([&] { return loopOf(unarmed).onSpotted && loopOf(searcher).onSpotted; }, 2s));
    // The event has already fired by the time both guards have spotted the target, so the count is
    // taken as a difference: ten frames must add exactly ten reports.
    const int before = unarmedReports;
    runFrames(10);
    EXPECT_EQ(unarmedReports, before + 10);
    run(1s);
    // Counted after a further second, so a report repeated on each frame, as the other guard's is,
    // would show up as a number far above 1.
    EXPECT_EQ(searcherReports, 1);
    EXPECT_EQ(nothingToPick, 1);
    EXPECT_FALSE(searcher.searchingWeapon);
    EXPECT_TRUE(searcher.checkIfSearchWeapon) << "silent until a weapon is picked up";
}

TEST_F(FireWeaponsBrainTest, InRangeItWalksAShortWayAfterEachWaitAndThenTurnsBackToTheTarget) {
    // Each range has equal ends, which takes the chance out of the timing: the wait is 1 second,
    // the walk 1.5 seconds and the radius 4 m. The direction is not fixed, so the test checks
    // times and targets and no position.
    AIFireWeaponsSystemBrain& brain = spawnRifleman({0, 0, 0},
                                                    "randomWalkEnabled: true, randomWalkWaitTime: [1, 1], "
                                                    "randomWalkDuration: [1.5, 1.5], randomWalkRadius: [4, 4]");
    // The guard may shoot between walks. With 10000 health the target stays alive through several
    // cycles, and navigation still has it to turn back to.
    const health& target = spawnTarget({0, 0, 8}, 10000);
    findObjectivesSystem& loop = loopOf(brain);
    AINavMesh& navigation = *brain.mainAINavmeshManager;
    // Nearer to a walk point than it keeps to an enemy, it would be there at once.
    navigation.setDistanceToEnemy(1);
    ASSERT_TRUE(runUntil([&] { return brain.waitingWalkActive; }, 3s));
    const float waited = brain.lastTimeWaitWalkActive;
    ASSERT_TRUE(runUntil([&] { return brain.walkActive; }, 2s));
    EXPECT_GE(Time::now() - waited, 1.0f);
    EXPECT_TRUE(loop.randomWalkPositionActive);
    // For the walk, navigation follows the loop's own empty transform in place of the target. It
    // must be handed the target again when the walk ends, which is checked below.
    EXPECT_EQ(navigation.currentTarget, loop.emptyTargetPositionTransform);
    const float walked = brain.lastTimeWalkActive;
    ASSERT_TRUE(runUntil([&] { return !brain.walkActive; }, 2s));
    // The walk lasts 1.5 seconds, and the extra 0.05 allows for the frame in which its end is
    // noticed. There is no lower bound, since arriving early also ends it.
    EXPECT_LE(Time::now() - walked, 1.55f) << "its time, or sooner where it arrived";
    EXPECT_FALSE(loop.randomWalkPositionActive);
    EXPECT_EQ(navigation.currentTarget, Ref(target.transform()));
    EXPECT_TRUE(runUntil([&] { return brain.walkActive; }, 2s)) << "after the next wait";
}

TEST_F(FireWeaponsBrainTest, ADroppedWeaponMakesWayForTheNextAndADropTooSoonIsRefused) {
    AIFireWeaponsSystemBrain& brain = spawnRifleman({0, 0, 0});
    playerWeaponsManager& weapons = weaponsOf(brain);
    runFrames(2);
    brain.setDrawOrHolsterWeaponState(true);
    // Carrying a weapon is not enough, as it may still be on its way into the hands. The wait also
    // requires that it has stopped moving, so the drop starts from a settled state.
    ASSERT_TRUE(runUntil([&] { return weapons.isPlayerCarringWeapon() && !weapons.currentWeaponIsMoving(); }));
    // The name is stored and not assumed, so the test holds whichever of the two weapons is drawn
    // first.
    const std::string first = weapons.currentWeaponName;
    run(1s);

    // The drop is asked of the decision loop and the results are read from the brain, so this also
    // covers the call's way from one to the other. The later drop goes to the brain directly.
    loopOf(brain).dropWeapon();
    EXPECT_TRUE(brain.characterHasWeapons);
    EXPECT_TRUE(brain.weaponEquiped) << "the next weapon is asked for";
    // The next check relies on less than a second having passed since the drop above, although
    // this wait would allow three. A much slower change of weapon would let the second drop go
    // through.
    ASSERT_TRUE(runUntil([&] { return weapons.isPlayerCarringWeapon() && !weapons.currentWeaponIsMoving(); }, 3s));
    EXPECT_NE(weapons.currentWeaponName, first);

    // Aiming is switched on first so that the refused drop has a state it could wrongly clear.
    brain.setAimWeaponState(true);
    brain.dropWeapon();
    EXPECT_TRUE(weapons.isPlayerCarringWeapon()) << "within a second of the last drop";
    EXPECT_TRUE(brain.weaponEquiped);
    EXPECT_TRUE(brain.aimingWeapon) << "a refused drop leaves the brain's weapon as it was";
}

// In range mode with an aim distance of 10 m: the path left to the target, whether the guard aimed and looked at it
// before, and whether it aims, looks and gives up its attack check afterwards.
struct AimBandCase {
    const char* name;
    float pathDistance;
    bool wasAiming;
    bool aims;
    bool looks;
    bool cancels;
};

class FireWeaponsBrainAimBandTest : public FireWeaponsBrainTest, public ::testing::WithParamInterface<AimBandCase> {};

TEST_P(FireWeaponsBrainAimBandTest, AimsWithinTheAimDistanceAndKeepsLookingOnlyInTheBandBeyondIt) {
    AIFireWeaponsSystemBrain& brain = spawnRifleman({0, 0, 0}, "characterHasWeapons: true");
    playerWeaponsManager& weapons = weaponsOf(brain);
    findObjectivesSystem& loop = loopOf(brain);
    brain.setDrawOrHolsterWeaponState(true);
    // The weapon must be carried, held with the hands in position and at rest before aiming is set
    // by hand, so that an unfinished draw doesn't affect the result.
    ASSERT_TRUE(runUntil([&] {
        return weapons.isPlayerCarringWeapon() && weapons.currentWeaponWithHandsInPosition() &&
               !weapons.currentWeaponIsMoving();
    }));
    // Aiming and looking are set together, which gives the state of a guard who was already
    // engaging the target before the distance changed.
    if (GetParam().wasAiming) {
        brain.setAimWeaponState(true);
        loop.setLookingAtTargetPositionState(true);
    }

    // The distance is written by hand and the brain's update is called directly, with no frame in
    // between in which the loop could measure the real path and replace the value.
    loop.currentPathDistanceToTarget = GetParam().pathDistance;
    brain.updateMainFireWeaponsBehavior();
    EXPECT_EQ(brain.aimingWeapon, GetParam().aims);
    EXPECT_EQ(loop.lookingAtTargetPosition, GetParam().looks);
    EXPECT_EQ(brain.cancelCheckAttackState, GetParam().cancels);
    EXPECT_EQ(brain.minDistanceToAim, 10) << "copied from the decision loop";
}

// The limit of 10 is inclusive for starting to aim. At 11 the outcome depends on the past: a guard
// who wasn't aiming stays that way, while one who was goes on aiming and looking. At 11.5 even he
// lowers the weapon, looks away and cancels the attack check, so the band ends somewhere above 11
// and no later than 11.5. This keeps a target hovering around 10 from switching the aim on and
// off.
INSTANTIATE_TEST_SUITE_P(Cases, FireWeaponsBrainAimBandTest,
                         ::testing::Values(AimBandCase{"AtTheAimDistance", 10, false, true, true, false},
                                           AimBandCase{"InTheBandNotYetAiming", 11, false, false, false, false},
                                           AimBandCase{"InTheBandAiming", 11, true, true, true, false},
                                           AimBandCase{"PastTheBand", 11.5f, true, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FireWeaponsBrainTest, AfterAChangeOfWeaponItHoldsFireForTheNewWeaponsTime) {
    // The change comes after exactly 1 second because both ends of the range are equal. The 1.8
    // seconds of holding fire belong to the pistol's entry, the weapon changed to, and not to the
    // rifle's.
    AIFireWeaponsSystemBrain& brain = spawnRifleman(
        {0, 0, 0},
        "changeWeaponAfterTimeEnabled: true, randomChangeWeaponRate: [1, 1], AIWeaponInfoList: [{Name: Rifle, "
        "weaponEnabled: true}, {Name: Pistol, weaponEnabled: true, minTimeToUseNewWeaponAfterChange: 1.8}]");
    spawnTarget({0, 0, 8});
    // Starting on the rifle fixes the outcome of the change: with two enabled entries, the next
    // one is the pistol.
    brain.setNewWeaponByName("Rifle");
    ASSERT_TRUE(runUntil([&] { return brain.shootingWeapon; }, 5s)) << "fires the rifle";
    ASSERT_TRUE(runUntil([&] { return brain.changeWeaponCheckActive; }, 3s));
    // The brain's choice changes at once, while the weapon in the manager's hands follows later,
    // so the two are checked separately.
    EXPECT_EQ(brain.currentAIWeaponInfo->Name, "Pistol");
    const float changed = brain.lastTimeChangeWeapon;
    EXPECT_TRUE(runUntil([&] { return weaponsOf(brain).currentWeaponName == "Pistol"; }, 1.8s))
        << "the manager changes meanwhile";
    // Looks at every frame up to 1.75 seconds after the change, 0.05 short of the limit, so that
    // rounding at the edge can't fail the test. The check after the loop sets the lower bound at
    // the full 1.8.
    while (Time::now() < changed + 1.75f) {
        ASSERT_FALSE(brain.shootingWeapon) << "at " << Time::now() - changed;
        runFrames(1);
    }
    EXPECT_TRUE(runUntil([&] { return brain.shootingWeapon; }, 3s)) << "fires the pistol";
    EXPECT_GE(Time::now(), changed + 1.8f);
}

// The chance in percent that an unarmed guard takes the rifle of the AI it fights, and whether it does.
struct StealCase {
    const char* name;
    int probability;
    bool steals;
};

class FireWeaponsBrainStealTest : public FireWeaponsBrainTest, public ::testing::WithParamInterface<StealCase> {};

// Chances of 0 and 100 percent make the random draw certain, so each case has one fixed result.
TEST_P(FireWeaponsBrainStealTest, AnUnarmedGuardTakesTheWeaponInItsTargetsHandsByChance) {
    AIFireWeaponsSystemBrain& thief = spawnRifleman(
        {0, 0, 0},
        fmt::format("stealWeaponFromCurrentTarget: true, probabilityToStealWeapon: {}, useEventOnSteal: true",
                    GetParam().probability),
        "", false, "Thief");
    // The victim belongs to the Player faction, which makes it a target for the thief, and its own
    // decision loop is disabled, so it stands there without fighting back.
    AIFireWeaponsSystemBrain& victim = spawnRifleman({0, 0, 6}, "", "enabled: false", true, "Victim", "Player");
    int stolen = 0;
    thief.eventOnStealWeapon.subscribe(&thief, [&] { ++stolen; });
    runFrames(2);
    // The weapon has to be drawn by hand here, because the disabled loop won't do it and the theft
    // concerns a weapon in the target's hands.
    weaponsOf(victim).drawOrKeepWeapon(true);
    ASSERT_TRUE(runUntil([&] { return loopOf(thief).onSpotted; }, 2s));
    run(1s);
    // The count shows that a successful theft is reported once and not on each frame of the second
    // that has passed. The next two checks follow the weapon from one guard to the other.
    EXPECT_EQ(stolen, GetParam().steals ? 1 : 0);
    EXPECT_EQ(weaponsOf(thief).checkIfWeaponsAvailable(), GetParam().steals);
    EXPECT_EQ(weaponsOf(victim).isUsingWeapons(), !GetParam().steals);
}

INSTANTIATE_TEST_SUITE_P(Cases, FireWeaponsBrainStealTest,
                         ::testing::Values(StealCase{"Never", 0, false}, StealCase{"Always", 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The entries of the weapon list, as (name, enabled), the current index and the way of choosing, and the entry that
// the next weapon is.
struct NextWeaponCase {
    const char* name;
    // Pasted into the scene text as a list. Its braces stay single because fmt doesn't scan the
    // arguments it inserts. An entry that leaves out weaponEnabled counts as disabled.
    const char* entries;
    int current;
    bool randomly;
    int expected;
};

// Derives from EngineTest directly, so neither the project nor the yard is loaded. Choosing from
// the list must therefore work on a brain without a weapons manager, a loop or a target.
class FireWeaponsBrainNextWeaponTest : public EngineTest, public ::testing::WithParamInterface<NextWeaponCase> {};

TEST_P(FireWeaponsBrainNextWeaponTest, TakesTheNextEnabledEntryOrKeepsTheCurrentOne) {
    spawnFromText(fmt::format(R"(
objects:
  Guard: {{AIFireWeaponsSystemBrain: {{AIWeaponInfoList: {0}, changeWeaponRandomly: {1}}}}}
)",
                              GetParam().entries, GetParam().randomly));
    AIFireWeaponsSystemBrain& brain = *findComponent<AIFireWeaponsSystemBrain>();
    brain.setNewWeaponByName(brain.AIWeaponInfoList[GetParam().current]->Name);
    // Set by hand so that the last check can see setNextWeapon clear it.
    brain.checkingToChangeWeaponActive = true;

    brain.setNextWeapon();
    EXPECT_EQ(brain.currentWeaponIndex, GetParam().expected);
    EXPECT_EQ(brain.currentAIWeaponInfo, brain.AIWeaponInfoList[GetParam().expected]);
    // Goes through the whole list, since the mark must be removed from the old entry as well as
    // set on the new one.
    for (int index = 0; index < brain.AIWeaponInfoList.count(); ++index)
        EXPECT_EQ(brain.AIWeaponInfoList[index]->isCurrentWeapon, index == GetParam().expected) << index;
    EXPECT_FALSE(brain.checkingToChangeWeaponActive) << "a new wait begins";
}

// In order, the search starts after the current entry and wraps: from 0 it skips the disabled 1
// and takes 2, or comes back to 0 if nothing else is enabled. With none enabled it stays where it
// was, at 1. At random the current entry is left out, so two enabled entries always swap and the
// result is predictable. If no other entry is enabled, the random way gives entry 0, even a
// disabled one, where the ordered way would keep the current.
INSTANTIATE_TEST_SUITE_P(
    Cases, FireWeaponsBrainNextWeaponTest,
    ::testing::Values(
        NextWeaponCase{"InOrderPastADisabledOne",
                       "[{Name: Rifle, weaponEnabled: true}, {Name: Pistol}, {Name: Shotgun, weaponEnabled: true}]", 0,
                       false, 2},
        NextWeaponCase{"InOrderRoundToTheCurrent", "[{Name: Rifle, weaponEnabled: true}, {Name: Pistol}]", 0, false, 0},
        NextWeaponCase{"InOrderWithNoneEnabledKeepsTheCurrent", "[{Name: Rifle}, {Name: Pistol}]", 1, false, 1},
        NextWeaponCase{"RandomlyTheOtherEnabledOne",
                       "[{Name: Rifle, weaponEnabled: true}, {Name: Pistol, weaponEnabled: true}]", 0, true, 1},
        NextWeaponCase{"RandomlyBackAgain", "[{Name: Rifle, weaponEnabled: true}, {Name: Pistol, weaponEnabled: true}]",
                       1, true, 0},
        NextWeaponCase{"RandomlyWithOnlyTheCurrentEnabledTheFirst",
                       "[{Name: Rifle}, {Name: Pistol, weaponEnabled: true}]", 1, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FireWeaponsBrainTest, AWeaponIsChosenByItsExactNameAndOnlyWhileTheSystemIsEnabled) {
    spawnFromText(R"(
objects:
  Guard: {AIFireWeaponsSystemBrain: {AIWeaponInfoList: [{Name: Rifle}, {Name: Pistol}]}}
)");
    AIFireWeaponsSystemBrain& brain = *findComponent<AIFireWeaponsSystemBrain>();
    // Differs from the entry in case alone. No match leaves the current info null and does not
    // fall back to some entry.
    brain.setNewWeaponByName("pistol");
    EXPECT_FALSE(brain.currentAIWeaponInfo);
    brain.setNewWeaponByName("Pistol");
    EXPECT_EQ(brain.currentWeaponIndex, 1);
    brain.weaponsSystemEnabled = false;
    // The name is valid and would give index 0, so an index that remains 1 shows that the disabled
    // system ignored the call. The mark on the pistol has to stay too.
    brain.setNewWeaponByName("Rifle");
    EXPECT_EQ(brain.currentWeaponIndex, 1);
    EXPECT_TRUE(brain.AIWeaponInfoList[1]->isCurrentWeapon);
}

}  // namespace
}  // namespace Velmora
