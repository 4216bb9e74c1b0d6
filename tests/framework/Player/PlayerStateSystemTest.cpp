/*
 * Checks how named states replace, refuse and time out one another. The fixture spawns one
 * character whose states write their start and end to a recorder; the tests activate states by
 * name, advance simulated time where a duration matters, and compare the active flags and the
 * order of the notes. Refusals are checked through the engine log instead, since a refused state
 * fires no event.
 */
#include "engine/Content/Content.h"
#include "framework/Player/playerStateSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::Recorder;

/// A character's states: Stunned (priority 1, not interruptible), Burning (priority 3, 2 seconds), Knocked
/// (priority 1) and Cheering (priority 0, switched off); each notes its start and end.
class PlayerStateSystemTest : public EngineTest {
protected:
    // The test framework builds a new fixture for each test, so states, timers and notes start
    // fresh. This text is not run through fmt::format, so its braces are single.
    PlayerStateSystemTest() {
        spawnFromText(R"(
objects:
  Log: {Recorder: }
  Hero:
    playerStateSystem:
      playerStateInfoList:
        - {Name: Stunned, statePriority: 1, canBeInterruptedWhileActive: false,
           eventOnStateStart: {Log.note: Stunned on}, eventOnStateEnd: {Log.note: Stunned off}}
        - {Name: Burning, statePriority: 3, useStateDuration: true, stateDuration: 2,
           eventOnStateStart: {Log.note: Burning on}, eventOnStateEnd: {Log.note: Burning off}}
        - {Name: Knocked, statePriority: 1,
           eventOnStateStart: {Log.note: Knocked on}, eventOnStateEnd: {Log.note: Knocked off}}
        - {Name: Cheering, stateEnabled: false,
           eventOnStateStart: {Log.note: Cheering on}, eventOnStateEnd: {Log.note: Cheering off}}
)");
        states = findComponent<playerStateSystem>();
    }

    List<std::string>& heard() const { return findComponent<Recorder>()->heard; }
    // The index follows the order in the text: 0 Stunned, 1 Burning, 2 Knocked, 3 Cheering.
    bool active(int index) const { return states->playerStateInfoList[index].stateActive; }

    Ref<playerStateSystem> states;
};

TEST_F(PlayerStateSystemTest, AnUninterruptibleStateYieldsOnlyToAnEqualOrSmallerPriority) {
    states->setPlayerState("Stunned");
    // Burning's priority 3 is above Stunned's 1, so it is refused and Stunned stays.
    states->setPlayerState("Burning");
    EXPECT_EQ(timesLogged("State Stunned can't be interrupted or has a higher priority"), 1);
    EXPECT_TRUE(active(0));
    EXPECT_FALSE(active(1));

    // Priority 1 equals Stunned's, which is enough to replace it.
    states->setPlayerState("Knocked");
    EXPECT_FALSE(active(0));
    EXPECT_TRUE(active(2));
    EXPECT_EQ(states->currentStateName, "Knocked");
    // The old state's end is noted before the new state's start, and the refused Burning leaves no
    // note.
    EXPECT_EQ(heard(), (List<std::string>{"Stunned on", "Stunned off", "Knocked on"}));
}

TEST_F(PlayerStateSystemTest, AnInterruptibleStateIsReplacedWhateverThePriorities) {
    states->setPlayerState("Knocked");
    // The same step from priority 1 to 3 that Stunned refuses; Knocked does not forbid
    // interruption, so priorities do not count.
    states->setPlayerState("Burning");
    EXPECT_FALSE(active(2));
    EXPECT_TRUE(active(1));
    ASSERT_NE(states->currentPlayerStateInfo(), nullptr);
    EXPECT_EQ(states->currentPlayerStateInfo()->Name, "Burning");
}

TEST_F(PlayerStateSystemTest, ActivatingAgainRestartsTheDurationAndFiresTheStartAgain) {
    states->setPlayerState("Burning");
    run(1s);
    states->setPlayerState("Burning");
    // Now 2.9 seconds after the first activation but 1.9 after the second: the original 2 seconds
    // would have run out at 2, the restarted ones run out at 3.
    run(1.9s);
    EXPECT_TRUE(active(1));
    run(0.2s);
    EXPECT_FALSE(active(1));
    // The second activation does not end the first, so two starts come before the single end.
    EXPECT_EQ(heard(), (List<std::string>{"Burning on", "Burning on", "Burning off"}));
    EXPECT_EQ(states->currentStateName, "Burning") << "the last state is remembered after it ended";
}

TEST_F(PlayerStateSystemTest, ATemporaryDurationLastsForOneActivation) {
    // The text is a state name, an underscore and seconds; it has to be given before the state is
    // activated.
    states->setUseTemporalDurationOnState("Burning_5");
    states->setPlayerState("Burning");
    run(4.9s);
    EXPECT_TRUE(active(1));
    run(0.2s);
    EXPECT_FALSE(active(1));

    states->setPlayerState("Burning");
    // The 5 seconds were used up by the first activation, so Burning's own 2 apply again.
    run(2.1s);
    EXPECT_FALSE(active(1));
}

TEST_F(PlayerStateSystemTest, ATemporaryDurationEndsWithTheStateThatAnotherEndsEarly) {
    states->setUseTemporalDurationOnState("Burning_5");
    states->setPlayerState("Burning");
    states->setPlayerState("Knocked");
    // Being replaced clears the temporary duration too, so it cannot carry over to a later
    // activation.
    EXPECT_FALSE(states->playerStateInfoList[1].useTemporalStateDuration);
    run(6s);
    // The three are Burning on, Burning off and Knocked on. A timer left running would add a
    // second Burning off at 5 seconds, within the 6 run here.
    EXPECT_EQ(heard().count(), 3) << "the stopped timer ends nothing later";
}

TEST_F(PlayerStateSystemTest, DurationTextsThatAreNotANameAndSecondsChangeNothing) {
    // In turn: no underscore, nothing after it, no number after it, a state that does not exist,
    // and one underscore too many.
    for (const char* text : {"Burning", "Burning_", "Burning_soon", "Frozen_5", "Burn_ing_5"}) {
        SCOPED_TRACE(text);
        states->setUseTemporalDurationOnState(text);
        EXPECT_FALSE(states->playerStateInfoList[1].useTemporalStateDuration);
    }
    // Fractions of a second are accepted.
    states->setUseTemporalDurationOnState("Burning_2.5");
    EXPECT_FLOAT_EQ(states->playerStateInfoList[1].temporalStateDuration, 2.5f);
}

TEST_F(PlayerStateSystemTest, ADisabledStateIsRefusedAndNotEndedByOthers) {
    states->setPlayerState("Cheering");
    EXPECT_EQ(timesLogged("State Cheering not enabled"), 1);
    EXPECT_FALSE(active(3));

    states->setStateEnabledState("Cheering");
    states->setPlayerState("Cheering");
    // Disabling a state that is already active does not end it. Activating Knocked then passes
    // over it as well, so Cheering stays active and its end event does not fire.
    states->setStateDisabledState("Cheering");
    states->setPlayerState("Knocked");
    EXPECT_TRUE(active(3));
    EXPECT_EQ(findComponent<Recorder>()->count("Cheering off"), 0);

    // This switch blocks activation as a whole: Burning is enabled and would otherwise start. The
    // unknown name after it must simply do no harm.
    states->playerStatesEnabled = false;
    states->setPlayerState("Burning");
    states->setPlayerState("Asleep");
    EXPECT_FALSE(active(1));
}

TEST_F(PlayerStateSystemTest, AStateCanBeActiveFromTheStart) {
    // This object is separate from the fixture's Hero, so the component is taken from it and not
    // from states.
    const Ref<SceneObject> made = spawnFromText(R"(
playerStateSystem:
  activateStateOnStart: true
  stateToActivateOnStart: Ready
  playerStateInfoList: [{Name: Ready}]
)");
    // No frame is run first: the state is already active when spawnFromText returns.
    EXPECT_TRUE(made->getComponent<playerStateSystem>()->playerStateInfoList[0].stateActive);
}

}  // namespace
}  // namespace Velmora
