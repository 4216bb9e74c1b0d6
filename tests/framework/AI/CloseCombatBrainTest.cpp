/*
 * Runs a computer-controlled brawler against a standing target and watches when its brain attacks,
 * blocks, rolls and walks around. The decision loop spots the target and drives the brain, and the
 * brain sends its choices to the combat system that plays the combos. Tests give the brain its
 * settings as scene text, spawn the target 3 m ahead, then step through frames and compare the
 * brain's timestamps and flags with what the combat system plays. Most random ranges have equal
 * ends, which makes their draws exact.
 */
#include <set>

#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "framework/AI/AICloseCombatSystemBrain.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AbilitiesSystem/dashSystem.h"
#include "framework/CombatSystem/closeCombatSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// Open ground of 60 m by 60 m baked for walkers, and brawlers who are the player's enemies.
constexpr const char* ground = R"(
objects:
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}, NavigationSurface: }
  Factions:
    factionSystem:
      factionList:
        - Name: Brawlers
          relationWithFactions: [{factionName: Player, relation: enemy}]
        - Name: Player
          relationWithFactions: [{factionName: Brawlers, relation: enemy}]
)";

// Three combos of the regular combat type, each of two blows, and a kick of another type between the second and the
// third.
constexpr const char* combos = R"([
  {Name: Jab, combatAttackInfoList: [&blow {Name: Jab 1, useAttackID: true, attackID: 1, limbForAttack: left_arm,
                                            attackDuration: 0.3, minTimeToPlayNextAttack: 0.2},
                                     {<<: *blow, Name: Jab 2, attackID: 2}]},
  {Name: Cross, combatAttackInfoList: [{<<: *blow, Name: Cross 1}, {<<: *blow, Name: Cross 2, attackID: 2}]},
  {Name: Kick, combatTypeID: 1, combatAttackInfoList: [{<<: *blow, Name: Kick 1}]},
  {Name: Hook, combatAttackInfoList: [{<<: *blow, Name: Hook 1}, {<<: *blow, Name: Hook 2, attackID: 2}]}])";

class CloseCombatBrainTest : public EngineTest {
protected:
    // The project comes first because the rigs spawned later are built from its character files.
    // The ground and the factions are in place before any fighter that walks on the one and is
    // judged by the other.
    CloseCombatBrainTest() {
        loadProject();
        spawnFromText(ground);
    }

    /// A brawler of the player's rig facing +z, in combat mode, whose decision loop fights in close combat through
    /// the brain; `brainSettings` adds fields of the brain. Spotting shrinks the detection sphere to the target's
    /// distance, so a target that steps back must stay known.
    static AICloseCombatSystemBrain& spawnBrawler(const std::string& brainSettings) {
        // Formatted with fmt, so braces that belong to the scene are doubled. {0} takes the
        // brain's settings and {1} the combos, although {1} comes earlier in the text. The
        // settings land inside a one-line map and must be comma-separated fields without braces
        // around them.
        spawnFromText(fmt::format(R"(
objects:
  Brawler:
    from: framework/characters/player.yaml
    with: {{ai: true}}
    remove: [Character/AI]
    edit:
      Camera Rig: {{playerCamera: {{usedByAI: true}}}}
      Character:
        playerController: {{usedByAI: true}}
        health: {{placeToShoot: Chest}}
        playerComponentsManager: {{mainCharacterFactionManager: .}}
        closeCombatSystem: {{activateCloseCombatSystemAtStart: true, blockEnabled: true, combatTypeInfoList: {1}}}
        AINavMesh: {{agent: Agent, playerControllerManager: ., playerCameraManager: ../Camera Rig,
                    rayCastPosition: Eyes, minDistanceToEnemy: 1, minDistanceToFriend: 2, minDistanceToObjects: 0.5}}
        characterFactionManager: {{factionName: Brawlers}}
        findObjectivesSystem: {{rayCastPosition: Eyes, fovTrigger: Perception, AINavMeshManager: .,
                              factionManager: ., playerControllerManager: ., layerToCheckTargets: [Player],
                              layerMask: [Default, Player], layerToCheckRaycastToViewTarget: [Default, Player],
                              layerMaskToRaycastToWander: [Default], attackType: closeCombat,
                              mainCloseCombatAIBehavior: .:closeCombatAIBehavior, minDistanceToCloseCombat: 1.5,
                              avoidLoseTrackOfDetectedTargets: true}}
        closeCombatAIBehavior: {{mainAICloseCombatSystemBrain: .}}
        dashSystem: {{}}
        AICloseCombatSystemBrain: {{mainCloseCombatSystem: ., mainFindObjectivesSystem: ., mainDashSystem: .,
                                   closeCombatSystemActive: true, {0}}}
        children:
          Agent: {{NavigationAgent: {{speed: 1}}}}
          Eyes: {{position: [0, 1.6, 0]}}
          Chest: {{position: [0, 1.3, 0]}}
          Perception: {{layer: Ignore Raycast, SphereCollider: {{radius: 10, trigger: true}}}}
)",
                                  brainSettings, combos));
        AICloseCombatSystemBrain& brain = *findObject("Brawler/Character")->getComponent<AICloseCombatSystemBrain>();
        // The mode is set before the brain is handed out, so tests need only spawn a target to
        // start a fight.
        brain.mainFindObjectivesSystem->setCloseCombatAttackMode();
        return brain;
    }

    /// The player's rig of the player's faction, standing still, facing the brawler.
    static Transform& spawnTarget(Vec3 at) {
        // Turned by 180 degrees to face back along z toward the brawler. The faction named here is
        // the one that the Brawlers list as an enemy, which makes this rig a target.
        spawnFromText(fmt::format(R"(
objects:
  Target:
    from: framework/characters/player.yaml
    edit:
      Character:
        position: [{0}, {1}, {2}]
        rotation: [0, 180, 0]
        health: {{placeToShoot: Chest}}
        characterFactionManager: {{factionName: Player}}
        children:
          Chest: {{position: [0, 1.3, 0]}}
)",
                                  at.x, at.y, at.z));
        return findObject("Target/Character")->transform();
    }

    static closeCombatSystem& combatOf(AICloseCombatSystemBrain& brain) { return *brain.mainCloseCombatSystem; }

    /// The combos that the combat system starts, in order, and the game times at which the brain sent attacks, over
    /// that long.
    static void recordAttacks(AICloseCombatSystemBrain& brain, std::chrono::duration<double> time,
                              List<std::string>& played, List<float>& sent) {
        // Starting from the current values leaves out an attack sent, or a combo begun, before the
        // call. A test can therefore record several stretches in turn; the lists are added to, not
        // cleared.
        float lastSent = brain.lastTimeAttack;
        std::string lastPlayed = combatOf(brain).currentComboInProcessName;
        const float end = Time::now() + static_cast<float>(time.count());
        while (Time::now() < end) {
            runFrames(1);
            // A changed timestamp stands for one attack sent, looked at after each single frame so
            // that attacks in different frames are not merged.
            if (brain.lastTimeAttack != lastSent) sent.add(lastSent = brain.lastTimeAttack);
            // Between combos the combat system holds none.
            const std::string& playing = combatOf(brain).currentComboInProcessName;
            // The empty name between combos separates repeats: Jab, empty, Jab adds two entries,
            // while a Jab that lasts many frames adds one.
            if (playing != lastPlayed && !playing.empty()) played.add(playing);
            // Also taken over when empty, or a combo that follows itself would go unnoticed.
            lastPlayed = playing;
        }
    }
};

TEST_F(CloseCombatBrainTest, CombosOfTheCurrentTypeTakeTurnsAtTheFixedWait) {
    AICloseCombatSystemBrain& brain = spawnBrawler("alternateAttackTypes: true, minTimeBetweenAttacks: 1");
    spawnTarget({0, 0, 3});
    List<std::string> played;
    List<float> sent;
    recordAttacks(brain, 6s, played, sent);
    // The checks below index up to the fourth entry, so a shorter recording must end the test
    // here.
    ASSERT_GE(played.count(), 4);
    ASSERT_GE(sent.count(), 4);
    EXPECT_EQ(played[0], "Jab");
    EXPECT_EQ(played[1], "Cross");
    EXPECT_EQ(played[2], "Hook") << "the kick is of another combat type";
    // After the last combo of the type the turn goes round to the first again.
    EXPECT_EQ(played[3], "Jab");
    // Compares neighbors, so it begins at the second attack. Only a lower bound holds, as an
    // attack may come later than its wait allows.
    for (int index = 1; index < sent.count(); ++index) EXPECT_GE(sent[index] - sent[index - 1], 1.0f) << index;
}

// A way of choosing each attack, and the combos that the combat system plays with it over many attacks. The kick, of
// another combat type, is never even asked for.
struct ComboChoiceCase {
    // Becomes the end of the test's name, which GoogleTest wants unique and made of letters and
    // digits.
    const char* name;
    // Fields of the brain in scene syntax, put after those that all cases share.
    const char* settings;
    // A set, since the order and the number of repeats don't matter here.
    std::set<std::string> played;
};

class CloseCombatBrainChoiceTest : public CloseCombatBrainTest,
                                   public ::testing::WithParamInterface<ComboChoiceCase> {};

TEST_P(CloseCombatBrainChoiceTest, EachAttackIsAComboOfTheCurrentCombatType) {
    AICloseCombatSystemBrain& brain =
        spawnBrawler(fmt::format("minTimeBetweenAttacks: 0.5, showDebugPrint: true, {}", GetParam().settings));
    spawnTarget({0, 0, 3});
    List<std::string> played;
    List<float> sent;
    recordAttacks(brain, 8s, played, sent);
    // With a wait of 0.5 s, 8 s hold about 16 attacks at best. Asking for 10 leaves time for the
    // walk into range and still gives the random case enough draws to meet each of its three
    // combos.
    ASSERT_GE(sent.count(), 10);
    // Equality works both ways: a combo outside the case fails it, and so does one of the expected
    // combos that never came up.
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), GetParam().played);
    // The text has no space before the combo's name because the brain logs it that way. The count
    // means something only with showDebugPrint on, as the settings above have it.
    EXPECT_EQ(timesLogged("Attack to use from BRAINKick"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseCombatBrainChoiceTest,
    ::testing::Values(ComboChoiceCase{"AtRandomTheLastComboToo", "useRandomAttack: true", {"Jab", "Cross", "Hook"}},
                      ComboChoiceCase{
                          "AlwaysTheSame", "useAlwaysSameAttackType: true, sameAttackTypeName: Cross", {"Cross"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Jab has two blows, so attacks 0 and 1 form one combo and attacks 2 and 3 the next. The short
// gaps are expected inside a pair, and the rest of 1.5 s between the pairs.
TEST_F(CloseCombatBrainTest, AFullComboIsPlayedToItsEndAtItsStepWaitsThenRestsBeforeTheNext) {
    AICloseCombatSystemBrain& brain = spawnBrawler(
        "showDebugPrint: true, makeFullCombos: true, useAlwaysSameAttackType: true, sameAttackTypeName: Jab, "
        "useWaitTimeBetweenFullCombos: true, minRandomTimeBetweenFullCombos: 1.5, maxRandomTimeBetweenFullCombos: 1.5");
    spawnTarget({0, 0, 3});
    List<std::string> played;
    List<float> sent;
    recordAttacks(brain, 7s, played, sent);
    ASSERT_GE(sent.count(), 4);
    // Each blow waits for the step of the one before (0.2 s) and a margin.
    EXPECT_GE(sent[1] - sent[0], 0.28f);
    // The upper bound shows that the rest is not taken between the blows of one combo: 0.5 s is
    // far below 1.5 s.
    EXPECT_LT(sent[1] - sent[0], 0.5f);
    EXPECT_GE(sent[2] - sent[1], 1.5f) << "the rest after the whole combo";
    EXPECT_GE(sent[3] - sent[2], 0.28f);
    EXPECT_LT(sent[3] - sent[2], 0.5f);
    EXPECT_GE(timesLogged("CURRENT COMBO Jab COMPLETED"), 1);
    for (const std::string& combo : played) EXPECT_EQ(combo, "Jab");
}

// The pause cuts the path between the brain and the combat system. The brain still stamps
// lastTimeAttack for each choice, so attacks count as sent although no combo begins.
TEST_F(CloseCombatBrainTest, ChoicesWithTheActivationPausedNeverReachTheCombatSystem) {
    AICloseCombatSystemBrain& brain =
        spawnBrawler("alternateAttackTypes: true, minTimeBetweenAttacks: 0.5, debugPauseAttackActivation: true");
    spawnTarget({0, 0, 3});
    List<std::string> played;
    List<float> sent;
    recordAttacks(brain, 3s, played, sent);
    EXPECT_GE(sent.count(), 3) << "the timing and the choice run";
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(combatOf(brain).combatPlaying);
}

// Follows two blocks: the first runs its full second, the second is cut short by moving the target
// away. Both are timed from the frame in which the combat system reports the block.
TEST_F(CloseCombatBrainTest, BlocksForItsDrawnTimeAfterItsWaitAndSoonAfterTheTargetLeavesTheRange) {
    AICloseCombatSystemBrain& brain =
        spawnBrawler("blockEnabled: true, randomBlockWaitTime: [0.5, 0.5], randomBlockDuration: [1, 1]");
    closeCombatSystem& combat = combatOf(brain);
    Transform& target = spawnTarget({0, 0, 3});
    ASSERT_TRUE(runUntil([&] { return combat.blockActive; }, 5s));
    const float started = Time::now();
    // Measured from the brain's own stamp of when the wait began, because the walk into range
    // comes before it and takes a time that the test doesn't fix.
    EXPECT_GE(started - brain.lastTimeBlockWaitActive, 0.5f);
    ASSERT_TRUE(runUntil([&] { return !combat.blockActive; }, 2s));
    EXPECT_NEAR(Time::now() - started, 1.0f, 0.05f);

    ASSERT_TRUE(runUntil([&] { return combat.blockActive; }, 2s)) << "after a short rest and the wait";
    const float again = Time::now();
    // Puts the target 4.5 m ahead of wherever the brawler now stands, well beyond its close combat
    // distance of 1.5 m.
    target.setPosition(brain.transform().position() + Vec3(0, 0, 4.5f));
    ASSERT_TRUE(runUntil([&] { return !combat.blockActive; }, 2s));
    // Half the drawn duration of 1 s, so the block ended because of the distance and not because
    // its time was up.
    EXPECT_NEAR(Time::now() - again, 0.5f, 0.05f) << "out of range";
    EXPECT_EQ(brain.lastTimeBlockActive, 0) << "the next block may come as soon as it is back";
    EXPECT_FALSE(brain.insideMinDistanceToAttack);
}

TEST_F(CloseCombatBrainTest, RollsInRangeAfterEachWaitAndAttacksNoSoonerThanASecondAfterARoll) {
    // The dash is built with the abilities; each roll reaches it.
    expectError("activateDashStateWithCustomDirection");
    // The four directions are right, left, back and forward as x and y pairs. The test counts
    // rolls by the logged error, not by movement.
    AICloseCombatSystemBrain& brain = spawnBrawler(
        "rollEnabled: true, randomRollWaitTime: [0.5, 0.5], "
        "rollMovementDirectionList: [[1, 0], [-1, 0], [0, -1], [0, 1]]");
    // Long enough for four waits of 0.5 s, so a roll that ignored the range would show up.
    run(2s);
    EXPECT_EQ(timesLogged("activateDashStateWithCustomDirection"), 0) << "no target in range";

    spawnTarget({0, 0, 3});
    // Stops at the first roll, which marks the start of the rhythm and is left out of the count
    // below through `before`.
    ASSERT_TRUE(runUntil([&] { return timesLogged("activateDashStateWithCustomDirection") == 1; }, 5s));
    const int before = 1;
    List<std::string> played;
    List<float> sent;
    recordAttacks(brain, 3s, played, sent);
    const int rolls = timesLogged("activateDashStateWithCustomDirection") - before;
    // One roll per 0.5 s makes 6 in 3 s; waits that end a little late, on a frame, can push the
    // last one out of the window and leave 5.
    EXPECT_GE(rolls, 5);
    EXPECT_LE(rolls, 6);
    EXPECT_TRUE(sent.empty()) << "the attack step waits a second after a roll, and a roll comes every half second";

    // With no new rolls, the second after the last one runs out within the 2 s recorded next, and
    // the attacks come through.
    brain.setRollEnabledState(false);
    recordAttacks(brain, 2s, played, sent);
    EXPECT_FALSE(sent.empty());
    EXPECT_EQ(timesLogged("activateDashStateWithCustomDirection") - before, rolls);
}

TEST_F(CloseCombatBrainTest, WhileItWaitsForItsTurnItWalksAroundInsteadOfAttacking) {
    AICloseCombatSystemBrain& brain = spawnBrawler(
        "alternateAttackTypes: true, minTimeBetweenAttacks: 0.5, activateRandomWalkIfWaitToActivateAttackActive: true, "
        "randomWalkDuration: [0.8, 0.8], randomWalkRadius: [3, 3]");
    findObjectivesSystem& loop = *brain.mainFindObjectivesSystem;
    spawnTarget({0, 0, 3});
    // Both flags are needed: in range and allowed to attack. Otherwise the silence checked later
    // could come from a brawler that was still on its way.
    ASSERT_TRUE(runUntil([&] { return brain.insideMinDistanceToAttack && brain.canUseAttackActive; }, 5s));
    // Lets a playing attack finish first, since the brain starts no walk while the combat system
    // is busy, and the walk is expected at once below.
    ASSERT_TRUE(runUntil([&] { return !combatOf(brain).combatPlaying; }, 2s));

    // The call on the decision loop reaches the brain directly: walkActive is checked with no
    // frame run in between.
    loop.setWaitToActivateAttackActiveState(true);
    EXPECT_TRUE(brain.walkActive) << "at once";
    EXPECT_TRUE(loop.randomWalkPositionActive);
    List<std::string> played;
    List<float> sent;
    // Spans more than two walks of 0.8 s and four attack waits of 0.5 s, so neither the end of a
    // walk nor a wait that ran out may let an attack slip through.
    recordAttacks(brain, 2s, played, sent);
    EXPECT_TRUE(sent.empty());

    loop.setWaitToActivateAttackActiveState(false);
    EXPECT_FALSE(brain.walkActive);
    EXPECT_FALSE(loop.randomWalkPositionActive);
    recordAttacks(brain, 3s, played, sent);
    EXPECT_FALSE(sent.empty()) << "its turn";
}

// What the brawler does between attacks, with short waits, and whether it is doing it.
struct BetweenAttacksCase {
    const char* name;
    const char* settings;
    // A pointer to the brain's flag to watch, which lets one test body serve blocking and walking
    // alike.
    bool AICloseCombatSystemBrain::*doing;
};

class CloseCombatBrainBetweenAttacksTest : public CloseCombatBrainTest,
                                           public ::testing::WithParamInterface<BetweenAttacksCase> {};

// Counts how often the activity and the attacks begin over 360 frames, and checks at each
// beginning of the activity that no attack is playing.
TEST_P(CloseCombatBrainBetweenAttacksTest, NothingStartsWhileTheCombatSystemPlaysAnAttack) {
    AICloseCombatSystemBrain& brain =
        spawnBrawler(fmt::format("alternateAttackTypes: true, minTimeBetweenAttacks: 0.4, {}", GetParam().settings));
    const closeCombatSystem& combat = combatOf(brain);
    spawnTarget({0, 0, 3});
    int starts = 0, attacks = 0;
    bool wasDoing = false, wasPlaying = false;
    for (int frame = 0; frame < 360; ++frame) {
        runFrames(1);
        const bool doing = brain.*GetParam().doing;
        // True only in the frame where the flag turns on. An activity that is already under way is
        // not checked against later attacks.
        if (doing && !wasDoing) {
            ++starts;
            EXPECT_FALSE(combat.combatPlaying) << "at " << Time::now();
        }
        if (combat.combatPlaying && !wasPlaying) ++attacks;
        wasDoing = doing;
        wasPlaying = combat.combatPlaying;
    }
    // Both minimums keep the check above from passing idly: without several starts and several
    // attacks there would be nothing to keep apart.
    EXPECT_GE(starts, 3);
    EXPECT_GE(attacks, 3);
}

// Waits of 0.05 s are far shorter than the 0.4 s between attacks, so each activity is ready to
// begin again while attacks are playing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloseCombatBrainBetweenAttacksTest,
    ::testing::Values(
        BetweenAttacksCase{"Block",
                           "blockEnabled: true, randomBlockWaitTime: [0.05, 0.05], randomBlockDuration: [0.2, 0.2]",
                           &AICloseCombatSystemBrain::blockActive},
        BetweenAttacksCase{"Walk",
                           "randomWalkEnabled: true, randomWalkWaitTime: [0.05, 0.05], randomWalkDuration: [0.3, 0.3], "
                           "randomWalkRadius: [2, 2]",
                           &AICloseCombatSystemBrain::walkActive}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest time without an attack after which its waits are forgotten, whether diagnostics are on, and whether
// the waits of an attack sent 3 s ago are forgotten.
struct AttackResetCase {
    const char* name;
    // Zero means no maximum: the waits are then kept however long ago the attack was.
    float maxTimeToResetAttacksState;
    bool showDebugPrint;
    bool forgotten;
};

class CloseCombatBrainResetTest : public CloseCombatBrainTest, public ::testing::WithParamInterface<AttackResetCase> {};

// Sets up by hand the state left by an attack and calls one update directly. No target is spawned;
// the flags that normally follow from one are set here too.
TEST_P(CloseCombatBrainResetTest, TheWaitsOfAnAttackAreForgottenOnlyPastAMaximumTime) {
    AICloseCombatSystemBrain& brain =
        spawnBrawler(fmt::format("minTimeBetweenAttacks: 100, maxTimeToResetAttacksState: {}, showDebugPrint: {}",
                                 GetParam().maxTimeToResetAttacksState, GetParam().showDebugPrint));
    // Takes the clock past 3 s, so that the attack set below lies at a time after zero.
    run(4s);
    // With the attack 3 s back, a maximum of 2 is exceeded and the waits are forgotten, while a
    // maximum of 5 is not and they stay.
    brain.lastTimeAttack = Time::now() - 3;
    // Longer than the 3 s gone by, so this wait is still running when the update comes and can
    // only vanish by being forgotten.
    brain.currentMinWaitTimeToNextAttack = 10;
    brain.waitingForFullComboComplete = true;
    brain.insideMinDistanceToAttack = brain.canUseAttackActive = true;

    brain.updateMainCloseCombatBehavior();
    EXPECT_EQ(brain.currentMinWaitTimeToNextAttack, GetParam().forgotten ? 0 : 10);
    EXPECT_EQ(brain.waitingForFullComboComplete, !GetParam().forgotten);
    // Exact equality works because no frame runs after the stamp is set, so the clock stands
    // still.
    EXPECT_EQ(brain.lastTimeAttack, Time::now() - 3) << "nothing was sent";
}

// Zero is tried with diagnostics on and off, to show that printing doesn't change what is
// forgotten.
INSTANTIATE_TEST_SUITE_P(Cases, CloseCombatBrainResetTest,
                         ::testing::Values(AttackResetCase{"WithoutAMaximum", 0, false, false},
                                           AttackResetCase{"WithoutAMaximumWithDiagnostics", 0, true, false},
                                           AttackResetCase{"PastTheMaximumWithoutDiagnostics", 2, false, true},
                                           AttackResetCase{"WithinTheMaximum", 5, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora
