/*
 * Runs a swordsman with an abilities brain next to his melee brain against an intruder and checks
 * when, how far away and with which presses he uses abilities. The fixture builds him from scene
 * text and keeps references to his decision loop, his brain and a recorder. Abilities fire named
 * events into that recorder, and the tests read timing from its counts while they advance the game
 * by frames or seconds. Three parameterised suites reuse the fixture for distances, for input
 * kinds and for the change from one ability to the next.
 */
#include "engine/Core/Time.h"
#include "framework/AI/AIAbilitiesSystemBrain.h"
#include "framework/AI/AIMeleeCombatSystemBrain.h"
#include "framework/AbilitiesSystem/playerAbilitiesSystem.h"
#include "tests/framework/AI/aiFighters.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::AIFighterTest;
using testing::callRecorder;

/// A swordsman that does not attack, with a saber and the abilities brain beside its melee brain. Its melee range
/// is 10 m, where it also stops, so that the distances of the abilities are what decides.
class AbilitiesBrainTest : public AIFighterTest {
protected:
    // These three references are set by `spawnAdept`, so a test has to call it before it uses them
    // or `startsDuring`.
    Ref<AIAbilitiesSystemBrain> brain;
    Ref<findObjectivesSystem> loop;
    Ref<callRecorder> heard;

    /// `abilities` is the list of abilities, `brainLines` more settings of the brain, indented by ten blanks.
    void spawnAdept(const std::string& abilities, const std::string& brainLines = "", const char* rate = "[3, 5]") {
        // The pieces are joined into one YAML text, so `brainLines` has to end with a line break,
        // or the key `AIAbilityInfoList` would run on from its last line. The abilities come last
        // because they are the entries below that key.
        findObjectivesSystem& adept = spawnFighter(
            "Adept", {0, 0, 0},
            R"(
        meleeAIBehavior: {mainAIMeleeCombatSystemBrain: .}
        AIMeleeCombatSystemBrain: {mainGrabbedObjectMeleeAttackSystem: ., mainFindObjectivesSystem: ., mainAINavmeshManager: .}
        abilitiesAIBehavior: {mainAIAbilitiesSystemBrain: .}
        playerAbilitiesSystem: {}
        callRecorder: {}
        AIAbilitiesSystemBrain:
          mainFindObjectivesSystem: .
          mainAINavmeshManager: .
          mainPlayerAbilitiesSystem: .
          mainPlayerController: .
          systemActive: true
          attackEnabled: true
          AIAbilityStatesInfoList: [{Name: Near}, {Name: Far, minDistanceToAttack: 12}]
          randomAttackRangeRate: )" +
                std::string(rate) + "\n" + brainLines + "          AIAbilityInfoList:\n" + abilities,
            "attackType: melee, mainMeleAIBehavior: .:meleeAIBehavior, minDistanceToMelee: 10, "
            "minDistanceToEnemyUsingMelee: 8.5, minDistanceToLookAtTarget: 12, useAbilitiesBehavior: true, "
            "abilitiesAIBehavior: .:abilitiesAIBehavior");
        loop = Ref(adept);
        brain = adept.getComponent<AIAbilitiesSystemBrain>();
        heard = adept.getComponent<callRecorder>();
        // One frame passes between spawning and the calls that choose the melee mode, activate the
        // melee brain and hand over the saber.
        runFrames(1);
        adept.setMeleeAttackMode();
        adept.getComponent<AIMeleeCombatSystemBrain>()->setCombatSystemActiveState(true);
        armWithSaber(adept.object());
    }

    /// The game times at which the abilities began, as their start events tell.
    List<float> startsDuring(float seconds, const std::string& event = "start") {
        // Watches the recorder's count frame by frame and notes the time whenever it has risen.
        // Events from before the call do not count, and several within one frame give a single
        // entry.
        List<float> starts;
        const float end = Time::now() + seconds;
        int seen = heard->times(event);
        while (Time::now() < end) {
            runFrames(1);
            // The time is read after the frame has run, so an entry can be up to one frame later
            // than the event itself.
            if (heard->times(event) > seen) starts.add(Time::now());
            seen = heard->times(event);
        }
        return starts;
    }
};

// An ability that fires only its events, for one second.
constexpr const char* quietAbility = R"(
            - {Name: Shout, sendSignalToActivateAbilityEnabled: false, abilityDuration: 1, useEventsOnAbility: true,
               eventOnAbilityStart: {.:callRecorder.hear: start}, eventOnAbilityEnd: {.:callRecorder.hear: end}}
)";

TEST_F(AbilitiesBrainTest, UsesItsAbilityAtItsRandomRateOnlyOnceTheMainBehaviourIsFreeAgain) {
    spawnAdept(quietAbility, R"(
          useEventsOnCombatActive: true
          eventOnCombatActive: {.:callRecorder.hear: active}
)");
    // Six metres lies within the 7 m of the first profile, so distance does not stand in the way
    // of the ability.
    spawnIntruder({0, 0, 6});
    ASSERT_TRUE(runUntil([&] { return loop->onSpotted; }, 2s));
    EXPECT_TRUE(brain->systemActive) << "preset active, it is switched on at the start";
    EXPECT_EQ(heard->times("active"), 1);
    ASSERT_TRUE(brain->currentAIAbilityInfo);
    EXPECT_TRUE(brain->currentAIAbilityInfo->isCurrentAbility);
    EXPECT_FLOAT_EQ(brain->currentMinDistanceToAttack, 7) << "the first profile";

    // With the slowest draws the starts fall at about 5, 11, 17 and 23 s, so 25 s hold at least
    // four.
    const List<float> starts = startsDuring(25);
    ASSERT_GE(starts.count(), 4);
    for (int index = 1; index < starts.count(); ++index) {
        // One second of the ability, then the drawn wait of 3 s to 5 s.
        const float gap = starts[index] - starts[index - 1];
        EXPECT_GE(gap, 4);
        // The upper bound is 1 s plus 5 s, with 0.05 s of slack because starts are only seen at
        // whole frames.
        EXPECT_LE(gap, 6.05f);
    }
    EXPECT_EQ(heard->times("end"), 0) << "a single press has no end";
}

TEST_F(AbilitiesBrainTest, WhileAnAbilityRunsTheMainBehaviourIsPausedForItsDuration) {
    // Equal bounds fix the wait at 3 s. The first start then falls shortly after 3 s and a second
    // could not come before about 7 s, so the 3.5 s watched below hold exactly one.
    spawnAdept(quietAbility, "", "[3, 3]");
    spawnIntruder({0, 0, 6});
    const List<float> first = startsDuring(3.5f);
    ASSERT_EQ(first.count(), 1);
    AIMeleeCombatSystemBrain& melee = *brain->getComponent<AIMeleeCombatSystemBrain>();
    const float since = Time::now() - first[0];
    // Makes sure that the ability, which lasts 1 s, is still running when the flags are checked.
    ASSERT_LT(since, 0.9f);
    EXPECT_TRUE(loop->behaviorStatesPaused);
    EXPECT_TRUE(melee.behaviorStatesPaused);
    EXPECT_TRUE(brain->abilityInProcess);
    // Runs on to 1.05 s after the start, just past the end of the ability. If 0.4 s have gone by,
    // this runs 0.65 s more.
    run(std::chrono::duration<double>(1.05f - since));
    EXPECT_FALSE(loop->behaviorStatesPaused);
    EXPECT_FALSE(melee.behaviorStatesPaused);
    EXPECT_FALSE(brain->abilityInProcess);
}

TEST_F(AbilitiesBrainTest, NoAbilityStartsWhileTheMeleeBehaviourHasAnAttackPlaying) {
    spawnAdept(quietAbility, "", "[0.5, 0.5]");
    spawnIntruder({0, 0, 6});
    ASSERT_TRUE(runUntil([&] { return loop->onSpotted; }, 2s));
    grabbedObjectMeleeAttackSystem& melee = meleeOf(loop->object());
    melee.attackInProcess = true;  // a blow plays
    // Two seconds are four times the wait of 0.5 s, so it is the playing attack that holds the
    // ability back and not the rate.
    EXPECT_TRUE(startsDuring(2).empty());
    melee.attackInProcess = false;
    // The wait ran out long ago, so the ability starts almost as soon as the flag is cleared.
    EXPECT_EQ(startsDuring(0.1f).count(), 1);
}

// Where the intruder stands, which profile is current and whether the ability has a distance of its own of 9 m.
struct DistanceCase {
    const char* name;
    const char* profile;
    bool customDistance;
    bool used;
};

class AbilitiesBrainDistanceTest : public AbilitiesBrainTest, public ::testing::WithParamInterface<DistanceCase> {};

// The fighter stops 8.5 m from the intruder. That is beyond the 7 m of Near, within the 12 m of
// Far, and beyond the 8 m that the ability gets as its own distance in the last case, which
// overrules Far.
TEST_P(AbilitiesBrainDistanceTest, BeyondTheProfilesOrTheAbilitysDistanceNoAbilityIsUsed) {
    const DistanceCase& c = GetParam();
    // Doubled braces come out of the formatting as single ones, and the one plain pair takes the
    // flag.
    spawnAdept(fmt::format(R"(
            - {{Name: Shout, sendSignalToActivateAbilityEnabled: false, useEventsOnAbility: true,
               eventOnAbilityStart: {{.:callRecorder.hear: start}}, useCustomAbilityDistance: {}, customAbilityDistance: 8}}
)",
                           c.customDistance ? "true" : "false"),
               "", "[0.5, 0.5]");
    spawnIntruder({0, 0, 9});
    ASSERT_TRUE(runUntil([&] { return loop->onSpotted; }, 2s));
    brain->setNewAbilityStateByName(c.profile);
    // Long enough for several waits of 0.5 s, so an ability that stays unused was refused and not
    // merely late.
    run(3s);
    // The tolerance allows 8.2 m to 8.8 m, which is on the same side of 7, 8 and 12 m throughout,
    // so the expected result does not depend on where exactly he stops.
    ASSERT_NEAR(loop->currentPathDistanceToTarget, 8.5f, 0.3f) << "it keeps 8.5 m";
    EXPECT_EQ(heard->times("start") > 0, c.used);
}

INSTANTIATE_TEST_SUITE_P(Cases, AbilitiesBrainDistanceTest,
                         ::testing::Values(DistanceCase{"BeyondTheDefaultSevenMetres", "Near", false, false},
                                           DistanceCase{"WithinAFarProfile", "Far", false, true},
                                           DistanceCase{"BeyondTheAbilitysOwnDistance", "Far", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ability system's presses are not built yet: each one that the brain gives says so, which is how this test
// sees them.
struct InputCase {
    const char* name;
    // Name of the ability setting that is written as true into the scene text.
    const char* kind;
    const char* afterTheHold;  ///< What the end of the hold presses.
    // Presses down in total, with the one that starts the ability included.
    int pressesDown;
};

class AbilitiesBrainInputTest : public AbilitiesBrainTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(AbilitiesBrainInputTest, AHeldOrToggledAbilityIsPressedAndAfterItsTimeReleasedOrPressedAgain) {
    const InputCase& c = GetParam();
    // The hold of 2 s is shorter than the duration of 3 s, so that the two can be told apart by
    // when the end event comes.
    spawnAdept(fmt::format(R"(
            - {{Name: Shield, {}: true, timeToHoldAndReleaseAbilityInput: 2, abilityDuration: 3, useEventsOnAbility: true,
               eventOnAbilityStart: {{.:callRecorder.hear: start}}, eventOnAbilityEnd: {{.:callRecorder.hear: end}}}}
)",
                           c.kind));
    const std::string down = "playerAbilitiesSystem::inputSelectAndPressDownNewSeparatedAbility";
    const std::string up = "playerAbilitiesSystem::inputSelectAndPressUpNewSeparatedAbility";
    expectError(down);
    if (std::string(c.afterTheHold) == "up") expectError(up);
    spawnIntruder({0, 0, 6});
    const List<float> first = startsDuring(6);
    ASSERT_EQ(first.count(), 1);
    // Up to here only the starting press is expected. A toggled ability gets its second one when
    // the hold ends.
    EXPECT_EQ(timesLogged(down), 1);
    run(std::chrono::duration<double>(first[0] + 1.95f - Time::now()));
    EXPECT_EQ(heard->times("end"), 0);
    run(0.1s);
    EXPECT_EQ(heard->times("end"), 1);
    EXPECT_EQ(timesLogged(down), c.pressesDown);
    EXPECT_EQ(timesLogged(up), std::string(c.afterTheHold) == "up" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AbilitiesBrainInputTest,
                         ::testing::Values(InputCase{"Held", "abilityInputHoldType", "up", 1},
                                           InputCase{"Toggled", "abilityInputToggleType", "down", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A change of ability from the first of three entries named A, B and C, some of which may not be chosen.
struct ChangeCase {
    const char* name;
    bool randomly;
    bool usableA, usableB, usableC;
    // Name of the ability that is current after the change.
    const char* becomes;
};

class AbilitiesBrainChangeTest : public AbilitiesBrainTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(AbilitiesBrainChangeTest, AChangeTakesTheNextUsableEntryOrKeepsTheCurrentOneWhenNoneIs) {
    const ChangeCase& c = GetParam();
    // Writes one list entry, indented by twelve blanks to sit below `AIAbilityInfoList`.
    const auto entry = [](const char* name, bool usable) {
        return fmt::format("            - {{Name: {}, useAbilityEnabled: {}}}\n", name, usable ? "true" : "false");
    };
    spawnAdept(entry("A", c.usableA) + entry("B", c.usableB) + entry("C", c.usableC),
               std::string("          changeAbilityRandomly: ") + (c.randomly ? "true" : "false") + "\n");
    runFrames(1);
    // A is current at first even in the case where it is not usable itself.
    ASSERT_EQ(brain->currentAIAbilityInfo->Name, "A");
    // Set by hand so that the check below sees `setNextAbility` clear it, also when no other
    // ability is found.
    brain->checkingToChangeAbilityActive = true;
    brain->setNextAbility();
    EXPECT_EQ(brain->currentAIAbilityInfo->Name, c.becomes);
    EXPECT_FALSE(brain->checkingToChangeAbilityActive);
    // The names differ, so this demands that exactly one entry is marked as current and that the
    // mark has left the old one.
    for (const Shared<AIAbilitiesSystemBrain::AIAbilityInfo>& ability : brain->AIAbilityInfoList)
        EXPECT_EQ(ability->isCurrentAbility, ability->Name == c.becomes) << ability->Name;
}

// The random cases leave at most one other usable entry, which makes their result certain: from A
// with only C usable besides, the draw can only give C.
INSTANTIATE_TEST_SUITE_P(Cases, AbilitiesBrainChangeTest,
                         ::testing::Values(ChangeCase{"InOrder", false, true, true, true, "B"},
                                           ChangeCase{"InOrderPastAnUnusableOne", false, true, false, true, "C"},
                                           ChangeCase{"InOrderBackToTheCurrentOne", false, true, false, false, "A"},
                                           ChangeCase{"InOrderWithNoneUsable", false, false, false, false, "A"},
                                           ChangeCase{"RandomlyToTheOnlyOtherUsableOne", true, false, false, true, "C"},
                                           ChangeCase{"RandomlyWithNoOtherUsable", true, true, false, false, "A"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora
