/*
 * Checks how the `AIAroundManager` of a target shares out the right to attack among the guards
 * around it. A test spawns the target, then the guards, and announces or withdraws them through
 * the target's remote events. The manager tells the guards to wait or to go on, and an
 * `attackTurnRecorder` in place of each guard's combat behaviour keeps what it was told. The
 * helpers `waiting` and `attacker` read that state back. Most tests keep the guards out of sight
 * and announce them by hand, while the last one lets a guard detect the target itself.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/AI/AIAroundManager.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/health.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/AI/attackTurnRecorder.h"
#include "tests/framework/AI/guardsYard.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::attackTurnRecorder;
using testing::Recorder;

constexpr const char* yard = testing::guardsYard;

class AttackTurnsTest : public EngineTest {
protected:
    // The yard is in place before the body of a test adds its target and guards to it.
    AttackTurnsTest() {
        loadProject();
        spawnFromText(yard);
    }

    /// The player's rig, whose remote events for the characters around it reach its `AIAroundManager`, with settings
    /// of the test's.
    static AIAroundManager& spawnTarget(Vec3 at, const std::string& managerSettings = "timeToAssignAttackToNextAI: 1") {
        // The manager's settings land between braces, so `managerSettings` is a comma-separated
        // list of pairs without braces of its own. The log object is spawned along with the target
        // so that events in those settings can name it.
        spawnFromText(fmt::format(R"(
objects:
  Target Log: {{Recorder: }}
  Target:
    from: framework/characters/player.yaml
    edit:
      Character:
        position: [{0}, {1}, {2}]
        health: {{placeToShoot: Chest}}
        characterFactionManager: {{factionName: Player}}
        AIAroundManager: {{{3}}}
        children:
          Chest: {{position: [0, 1.3, 0]}}
)",
                                  at.x, at.y, at.z, managerSettings));
        return *findObject("Target/Character")->getComponent<AIAroundManager>();
    }

    /// A guard of the player's rig whose decision loop announces itself to the enemies that it detects, with a
    /// stand-in for its combat behaviour.
    static findObjectivesSystem& spawnGuard(const std::string& name, Vec3 at) {
        // The name has to be unique within a test, because the guard is looked up by it
        // afterwards. The perception sphere has a radius of 10 m, which decides whether a guard
        // can notice the target on its own.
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
        playerController: {{usedByAI: true, healthManager: .}}
        health: {{placeToShoot: Chest}}
        playerComponentsManager: {{mainCharacterFactionManager: ., mainFindObjectivesSystem: .}}
        AINavMesh: {{agent: Agent, playerControllerManager: ., playerCameraManager: ../Camera Rig,
                    rayCastPosition: Eyes, minDistanceToEnemy: 1}}
        characterFactionManager: {{factionName: Guards}}
        attackTurnRecorder: {{ownRandomWalk: false}}
        findObjectivesSystem: {{rayCastPosition: Eyes, fovTrigger: Perception, AINavMeshManager: .,
                              factionManager: ., playerControllerManager: ., layerToCheckTargets: [Player],
                              layerMask: [Default, Player], layerToCheckRaycastToViewTarget: [Default, Player],
                              attackType: weapons, mainWeaponAIBehavior: .:attackTurnRecorder,
                              addAndRemoveEnemyAroundToDetectedPlayers: true}}
        children:
          Agent: {{NavigationAgent: {{speed: 1}}}}
          Eyes: {{position: [0, 1.6, 0]}}
          Chest: {{position: [0, 1.3, 0]}}
          Perception: {{layer: Ignore Raycast, SphereCollider: {{radius: 10, trigger: true}}}}
)",
                                  name, at.x, at.y, at.z));
        findObjectivesSystem& loop = *findObject(name + "/Character")->getComponent<findObjectivesSystem>();
        // Makes the recorder the current behaviour straight away, so that guards which never spot
        // anyone have it too.
        loop.currentAIBehavior = loop.mainWeaponAIBehavior;
        loop.currentAIBehaviorAssigned = true;
        return loop;
    }

    /// Guards far from the target, which they do not detect; they are announced by hand.
    List<findObjectivesSystem*> spawnGuardsAround(AIAroundManager& target, int count) {
        // The guards stand 3 m apart at x = -20, -17, -14 and so on, with z = -25. From a target
        // at the origin the third is still about 28.7 m away, well outside the perception radius
        // of 10 m.
        List<findObjectivesSystem*> guards;
        for (int index = 0; index < count; ++index) {
            findObjectivesSystem& guard = spawnGuard(fmt::format("Guard {}", index), {-20.0f + index * 3, 0, -25});
            guards.add(&guard);
        }
        // The new guards get one frame before they are announced. The announcements then follow in
        // the order of the list.
        runFrames(1);
        for (findObjectivesSystem* guard : guards) announce(target, *guard);
        return guards;
    }

    static void announce(AIAroundManager& target, findObjectivesSystem& guard) {
        // The transform handed over is that of the guard's Character object, which carries the
        // decision loop, and not that of the guard's root.
        target.getComponent<remoteEventSystem>()->callRemoteEventWithTransform("Add Character Around",
                                                                               Ref(guard.transform()));
    }
    static void withdraw(AIAroundManager& target, findObjectivesSystem& guard) {
        target.getComponent<remoteEventSystem>()->callRemoteEventWithTransform("Remove Character Around",
                                                                               Ref(guard.transform()));
    }
    static attackTurnRecorder& behaviorOf(findObjectivesSystem& guard) {
        return *guard.getComponent<attackTurnRecorder>();
    }
    static bool waiting(findObjectivesSystem& guard) { return behaviorOf(guard).waitingToAttack; }
    /// The index of the one guard that may attack, or -1 when that is not exactly one.
    static int attacker(const List<findObjectivesSystem*>& guards) {
        // Flags of waiting, free, waiting give 1. A second free guard gives -1 at once, and so
        // does a list in which all wait.
        int found = -1;
        for (int index = 0; index < guards.count(); ++index) {
            if (waiting(*guards[index])) continue;
            if (found >= 0) return -1;
            found = index;
        }
        return found;
    }
};

TEST_F(AttackTurnsTest, TheGuardsAroundTakeTurnsOneAtATimeEverySoManySeconds) {
    AIAroundManager& target = spawnTarget({0, 0, 0});
    const List<findObjectivesSystem*> guards = spawnGuardsAround(target, 3);
    EXPECT_EQ(target.getCharactersAround().count(), 3);
    EXPECT_TRUE(target.AIManagerActive);
    // The index stays negative until the manager has made a choice, so the frames counted below
    // begin with a turn already given.
    ASSERT_TRUE(runUntil([&] { return target.lastAIAttackAssignedIndex >= 0; }, 1.1s)) << "the first choice";

    List<int> turns;
    List<float> changes;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        runFrames(1);
        const int now = attacker(guards);
        // Checked after each frame, so handing over the turn may not leave a moment with two
        // attackers or with none.
        ASSERT_GE(now, 0) << "exactly one may attack, at " << Time::now();
        // Only changes are noted, together with the turn that is running when the loop begins.
        if (turns.empty() || turns.back() != now) {
            turns.add(now);
            changes.add(Time::now());
        }
    }
    ASSERT_GE(turns.count(), 9);
    // A guard chosen twice in a row would add no entry and leave a gap of 2 s, so this also shows
    // that each choice passes the turn to another guard.
    for (int index = 1; index < changes.count(); ++index) EXPECT_NEAR(changes[index] - changes[index - 1], 1, 0.05f);
    for (int guard = 0; guard < 3; ++guard) EXPECT_TRUE(turns.contains(guard)) << guard;
}

TEST_F(AttackTurnsTest, ANewcomerWaitsForTheNextChoiceAndTheFirstAloneIsNeverHeldBack) {
    AIAroundManager& target = spawnTarget({0, 0, 0}, "timeToAssignAttackToNextAI: 2");
    List<findObjectivesSystem*> guards = spawnGuardsAround(target, 1);
    // Longer than the 2 s between choices, so a lone guard would have been told to wait by now if
    // the manager treated it like a group.
    run(2.5s);
    EXPECT_FALSE(target.AIManagerActive);
    EXPECT_EQ(behaviorOf(*guards[0]).timesToldToWait, 0);

    findObjectivesSystem& second = spawnGuard("Second", {10, 0, -25});
    runFrames(1);
    announce(target, second);
    guards.add(&second);
    // Whichever of the two gets the turn, the other is held back within 0.1 s of the second one's
    // arrival, without a further 2 s going by.
    run(0.1s);
    EXPECT_TRUE(target.AIManagerActive);
    ASSERT_GE(attacker(guards), 0);

    findObjectivesSystem& third = spawnGuard("Third", {13, 0, -25});
    runFrames(1);
    announce(target, third);
    // No frame has run since the announcement, so the newcomer is told to wait within that very
    // call.
    EXPECT_TRUE(waiting(third));
    // Announcing the same guard again must not add a second entry.
    announce(target, third);
    EXPECT_EQ(target.getCharactersAround().count(), 3) << "listed once";
}

TEST_F(AttackTurnsTest, RemovingAGuardMakesTheNextPhysicsStepChooseAgain) {
    AIAroundManager& target = spawnTarget({0, 0, 0}, "timeToAssignAttackToNextAI: 2");
    const List<findObjectivesSystem*> guards = spawnGuardsAround(target, 3);
    // The first choice falls at about 2 s and the next would be due at about 4 s. A choice made
    // shortly after 2.5 s can therefore only come from the removal.
    run(2.5s);
    const float firstChoice = target.lastTimeAttackStateAssigned;
    ASSERT_GT(firstChoice, 0);

    withdraw(target, *guards[2]);
    // The removal itself already discards the last choice, before any step has run.
    EXPECT_EQ(target.lastAIAttackAssignedIndex, -1);
    EXPECT_FALSE(waiting(*guards[2])) << "the one withdrawn may attack again";
    run(0.1s);
    EXPECT_GT(target.lastTimeAttackStateAssigned, firstChoice);
    EXPECT_NE(target.lastAIAttackAssignedIndex, -1);
    // Only the two guards that remain are looked at, since the withdrawn one is free as well and
    // would make the result -1.
    EXPECT_GE(attacker({guards[0], guards[1]}), 0);
}

// How one of two guards leaves the target.
enum class Leaving { withdrawn, killed, destroyed };
struct LeavingCase {
    const char* name;
    Leaving how;
};

class AttackTurnsLeavingTest : public AttackTurnsTest, public ::testing::WithParamInterface<LeavingCase> {};

// In each case the list shrinks to a single guard, which must be released from waiting and must
// not be told to wait again later.
TEST_P(AttackTurnsLeavingTest, TheLastGuardLeftMayAttackAgain) {
    AIAroundManager& target = spawnTarget({0, 0, 0});
    const List<findObjectivesSystem*> guards = spawnGuardsAround(target, 2);
    // Just past the first choice at 1 s, so one guard has the turn and the other waits.
    run(1.1s);
    const int first = attacker(guards);
    ASSERT_GE(first, 0);
    findObjectivesSystem& survivor = *guards[first];
    // With two guards, `1 - first` is the index of the other one.
    findObjectivesSystem& leaving = *guards[1 - first];
    ASSERT_TRUE(waiting(leaving));

    if (GetParam().how == Leaving::killed) {
        // The next choice gives the dead one the turn, then drops it and tells the survivor to go on.
        leaving.getComponent<health>()->killByButton();
        run(1.1s);
    } else if (GetParam().how == Leaving::destroyed) {
        // The loop sits on a child of the spawned guard, so the whole guard is removed by way of
        // its root.
        destroy(Ref(leaving.transform().root().object()));
        run(1.1s);
    } else {
        // Withdraw the survivor's rival after the survivor was told to wait.
        run(1s);
        ASSERT_TRUE(waiting(survivor));
        withdraw(target, leaving);
    }
    EXPECT_EQ(target.getCharactersAround(), (List<Ref<Transform>>{Ref(survivor.transform())}));
    EXPECT_FALSE(target.AIManagerActive);
    EXPECT_FALSE(waiting(survivor));
    // Three more intervals pass, in which a manager still choosing turns would have held the
    // survivor back again.
    run(3s);
    EXPECT_FALSE(waiting(survivor));
}

INSTANTIATE_TEST_SUITE_P(Cases, AttackTurnsLeavingTest,
                         ::testing::Values(LeavingCase{"Withdrawn", Leaving::withdrawn},
                                           LeavingCase{"Killed", Leaving::killed},
                                           LeavingCase{"Destroyed", Leaving::destroyed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttackTurnsTest, WithAttacksPausedEveryGuardAroundWaits) {
    AIAroundManager& target = spawnTarget({0, 0, 0}, "timeToAssignAttackToNextAI: 1, pauseAttacksOnAllAIAround: true");
    const List<findObjectivesSystem*> guards = spawnGuardsAround(target, 2);
    // Two intervals of 1 s have gone by, and neither of them may have freed a guard.
    run(2.5s);
    EXPECT_TRUE(waiting(*guards[0]));
    EXPECT_TRUE(waiting(*guards[1]));
}

TEST_F(AttackTurnsTest, WaitingGuardsWalkAboutAndAvoidObstaclesWhileAround) {
    AIAroundManager& target = spawnTarget({0, 0, 0},
                                          "timeToAssignAttackToNextAI: 1, useRandomWalkEnabled: true, "
                                          "useDynamicObstacleDetection: true, minObstacleRotation: 20,"
                                          "mediumObstacleRotation: 30, maximumObstacleRotation: 40");
    const List<findObjectivesSystem*> guards = spawnGuardsAround(target, 2);
    run(1.1s);
    const int first = attacker(guards);
    ASSERT_GE(first, 0);
    // Walking about goes with waiting, so the guard that has the turn does not do it.
    EXPECT_FALSE(behaviorOf(*guards[first]).randomWalk);
    EXPECT_TRUE(behaviorOf(*guards[1 - first]).randomWalk);
    // The obstacle settings, in contrast, reach each guard around, whether it waits or attacks.
    for (findObjectivesSystem* guard : guards) {
        const AINavMesh& navigation = *guard->AINavMeshManager;
        EXPECT_TRUE(navigation.useDynamicObstacleDetection);
        EXPECT_EQ(navigation.minObstacleRotation, 20);
        EXPECT_EQ(navigation.mediumObstacleRotation, 30);
        EXPECT_EQ(navigation.maximumObstacleRotation, 40);
    }

    findObjectivesSystem& waiter = *guards[1 - first];
    // Both settings are checked right after this call, so they are taken back during the
    // withdrawal and not at a later choice.
    withdraw(target, waiter);
    EXPECT_FALSE(behaviorOf(waiter).randomWalk);
    // `spawnGuard` does not turn obstacle detection on, so a guard's own setting is off.
    EXPECT_FALSE(waiter.AINavMeshManager->useDynamicObstacleDetection) << "back to its own setting";
}

TEST_F(AttackTurnsTest, TheEventsTellOfTheFirstGuardAroundAndOfTheLastGone) {
    AIAroundManager& target = spawnTarget({0, 0, 0}, R"(useEventsOnTargetsChange: true,
        eventOnTargetsDetected: {/Target Log.note: detected}, eventOnTargetsRemoved: {/Target Log.note: removed},
        useEventOnFirstTargetDetected: true, eventOnFirstTargetDetected: {/Target Log.note: first},
        useEventOnLastTargetRemoved: true, eventOnLastTargetRemoved: {/Target Log.note: last})");
    const List<findObjectivesSystem*> guards = spawnGuardsAround(target, 2);
    withdraw(target, *guards[0]);
    withdraw(target, *guards[1]);
    // The first guard gives "first" and then "detected", the second only "detected". The first
    // withdrawal gives "removed", but the one that empties the list gives "last" in its place,
    // which makes five entries and not six.
    EXPECT_EQ(findObject("Target Log")->getComponent<Recorder>()->heard,
              (List<std::string>{"first", "detected", "detected", "removed", "last"}));
}

// Covers two settings in turn: first the manager lists the guards without giving them orders, then
// it is switched off altogether.
TEST_F(AttackTurnsTest, OffOrOnlyKeepingTheListItTellsNoGuardToWait) {
    AIAroundManager& target =
        spawnTarget({0, 0, 0}, "timeToAssignAttackToNextAI: 1, onlyStoreAIAndIgnoreToSetStates: true");
    const List<findObjectivesSystem*> guards = spawnGuardsAround(target, 2);
    run(2.5s);
    EXPECT_EQ(target.getCharactersAround().count(), 2);
    EXPECT_FALSE(target.AIManagerActive);
    // Counting the orders also catches one that was given and taken back again before this check.
    for (findObjectivesSystem* guard : guards) EXPECT_EQ(behaviorOf(*guard).timesToldToWait, 0);

    target.AIManagerEnabled = false;
    withdraw(target, *guards[0]);
    EXPECT_EQ(target.getCharactersAround().count(), 2) << "off, it keeps its list as it is";
}

TEST_F(AttackTurnsTest, AGuardAnnouncesItselfOnSpottingTheTargetAndWithdrawsWhenItDies) {
    // Six metres away is within the guard's perception radius of 10 m, so here the guard's own
    // detection does the announcing and the test calls no `announce`.
    AIAroundManager& target = spawnTarget({0, 0, 6});
    findObjectivesSystem& guard = spawnGuard("Guard", {0, 0, 0});
    guard.sendRemoveEnemyAroundOnDeath = true;
    ASSERT_TRUE(runUntil([&] { return guard.onSpotted; }, 2s));
    EXPECT_EQ(target.getCharactersAround(), (List<Ref<Transform>>{Ref(guard.transform())}));
    // The manager keeps the transforms and the decision loops in two lists, which have to gain and
    // lose a guard together.
    EXPECT_EQ(target.findObjectivesSystemList, (List<Ref<findObjectivesSystem>>{Ref(guard)}));

    guard.getComponent<health>()->killByButton();
    // The test calls this itself after the kill and runs no frame in between, so the withdrawal
    // has to be complete when the call returns.
    guard.pauseAction(true);
    EXPECT_TRUE(target.getCharactersAround().empty());
    EXPECT_TRUE(target.findObjectivesSystemList.empty());
}

}  // namespace
}  // namespace Velmora
