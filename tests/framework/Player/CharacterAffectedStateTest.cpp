/*
 * Activates affected states by name on an AI character and checks what arrives at its
 * playerController: the animation speed multiplier and the canMoveAI flag. Calls go to
 * characterPropertiesSystem, which passes them on to the listed states of that name, here a
 * slow-down and a freeze on child objects of the hero. The trap starts from the other end, with an
 * object it is handed. One test uses a scene of its own, whose states only record the calls they
 * get.
 */
#include "engine/Content/Content.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/characterPropertiesSystem.h"
#include "framework/Player/characterSlowDownVelocity.h"
#include "framework/Player/freezeCharacterState.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/setCharacterAffectedState.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Player/RecordingAffectedState.h"

namespace Velmora {
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// An AI character with a slow-down and a freeze, and a trap that slows whatever it is handed to 0.05 for 2 seconds.
class CharacterAffectedStateTest : public EngineTest {
protected:
    CharacterAffectedStateTest() {
        // The states sit on child objects and are listed by path; both name the hero as the
        // controller they act on.
        spawnFromText(R"(
objects:
  Hero:
    playerInputManager: {playerControllerManager: .}
    playerController: {playerInput: ., usedByAI: true}
    playerComponentsManager: {mainCharacterPropertiesSystem: .}
    characterPropertiesSystem:
      characterStateAffectedInfoList: [Hero/Slow, Hero/Freeze]
    children:
      Slow: {characterSlowDownVelocity: {stateAffectedName: Slow, mainPlayerController: Hero}}
      Freeze: {freezeCharacterState: {stateAffectedName: Freeze, mainPlayerController: Hero}}
  Trap: {setCharacterAffectedState: {characterStateAffectedName: Slow, stateDuration: 2, stateAmount: 0.05}}
)");
        // Lets the new components start before a test uses them.
        runFrames(1);
        hero = findComponent<playerController>();
        properties = findComponent<characterPropertiesSystem>();
    }

    Ref<playerController> hero;
    Ref<characterPropertiesSystem> properties;
};

TEST_F(CharacterAffectedStateTest, ASlowDownSlowsAnAICharacterForItsTimeAndAVerySmallOneStopsIt) {
    struct Case {
        float amount;
        bool stops;
    };
    // The limit for stopping lies between these amounts: 0.05 also halts the AI, 0.1 only slows
    // it. The second case relies on the first having put everything back.
    for (const Case c : {Case{0.05f, true}, Case{0.1f, false}}) {
        SCOPED_TRACE(c.amount);
        properties->activateStateAffected("Slow", 2, c.amount);
        EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), c.amount);
        EXPECT_EQ(hero->canMoveAI, !c.stops);
        EXPECT_TRUE(hero->isAnimSpeedMultiplierChangedDuringXTimeActive());
        // Just longer than the 2 seconds asked for, so the state has to end by itself, with no
        // call to deactivate it.
        run(2.1s);
        EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 1);
        EXPECT_TRUE(hero->canMoveAI);
    }
}

TEST_F(CharacterAffectedStateTest, ASlowDownLeavesThePlayerAlone) {
    // The scene creates the hero as an AI; from here on the same slow-down meets a player's
    // character.
    hero->setUsedByAIState(false);
    properties->activateStateAffected("Slow", 2, 0.05f);
    EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 1);
    EXPECT_TRUE(hero->canMoveAI);
}

TEST_F(CharacterAffectedStateTest, EveryEnabledStateOfTheNameIsActivatedAndTheLookupSeesDisabledOnes) {
    spawnFromText(R"(
objects:
  Marked:
    characterPropertiesSystem: {characterStateAffectedInfoList: [Marked/A, Marked/B, Marked/Off, Marked/Other]}
    children:
      A: {RecordingAffectedState: {stateAffectedName: Mark}}
      B: {RecordingAffectedState: {stateAffectedName: Mark}}
      Off: {RecordingAffectedState: {stateAffectedName: Mark, stateEnabled: false}}
      Other: {RecordingAffectedState: {stateAffectedName: Other}}
)");
    // A and B share the name Mark and are enabled, Off has the name but is disabled, and Other is
    // enabled under another name.
    characterPropertiesSystem& marked = *findObject("Marked")->getComponent<characterPropertiesSystem>();
    const auto received = [](const char* path) {
        return findObject(path)->getComponent<testing::RecordingAffectedState>()->received;
    };
    // Each of the three calls leaves its own entry: amount and time, plain on, and off.
    marked.activateStateAffected("Mark", 2, 0.5f);
    marked.activateStateAffected("Mark");
    marked.deactivateStateAffected("Mark");
    const List<std::string> all{"0.5 for 2", "on", "off"};
    EXPECT_EQ(received("Marked/A"), all);
    EXPECT_EQ(received("Marked/B"), all);
    EXPECT_TRUE(received("Marked/Off").empty());
    EXPECT_TRUE(received("Marked/Other").empty());

    // A comes first in the list, so with it disabled a lookup that skipped disabled states would
    // return B.
    findObject("Marked/A")->getComponent<testing::RecordingAffectedState>()->stateEnabled = false;
    EXPECT_EQ(marked.getCharacterStateAffectedInfoByName("Mark"),
              Ref<characterStateAffectedInfo>(findObject("Marked/A")->getComponent<testing::RecordingAffectedState>()));
    EXPECT_EQ(marked.getCharacterStateAffectedInfoGameObjectByName("Other"), findObject("Marked/Other"));
    // An unknown name gives an empty reference from both lookups, so callers have to test the
    // result.
    EXPECT_FALSE(marked.getCharacterStateAffectedInfoByName("Burning"));
    EXPECT_FALSE(marked.getCharacterStateAffectedInfoGameObjectByName("Burning"));
}

TEST_F(CharacterAffectedStateTest, AFreezeHoldsAgainstAResumeOfLowerPriority) {
    properties->activateStateAffected("Freeze");
    EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 0);
    EXPECT_FALSE(hero->canMoveAI);

    // Asks for a resume (false) with priority 1. The freeze paused the character with a higher
    // one, so the request changes nothing.
    VLM_Utils::pauseOrResumeCharacter(false, hero, 1);
    EXPECT_FALSE(hero->canMoveAI);

    // The freeze ends its own pause, which restores the speed as well as the movement.
    properties->deactivateStateAffected("Freeze");
    EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 1);
    EXPECT_TRUE(hero->canMoveAI);
}

TEST_F(CharacterAffectedStateTest, SwitchedOffNothingIsActivated) {
    properties->characeterStatesAffectedEnabled = false;
    // Both ways in are tried, the switch by name and the timed activation with an amount.
    properties->activateOrDeactivateStateAffected("Freeze", true);
    properties->activateStateAffected("Slow", 2, 0.05f);
    EXPECT_TRUE(hero->canMoveAI);
    EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 1);
}

TEST_F(CharacterAffectedStateTest, ATrapSlowsTheCharacterItIsHandedAndIgnoresOtherObjects) {
    setCharacterAffectedState& trap = *findComponent<setCharacterAffectedState>();
    // Neither an object that is no character nor a null one may have an effect, on the hero or
    // otherwise.
    trap.checkObjectDetected(findObject("Trap"));
    trap.checkObjectDetected(nullptr);
    EXPECT_TRUE(hero->canMoveAI);

    trap.checkObjectDetected(findObject("Hero"));
    // The trap's amount of 0.05 is small enough to stop an AI and not only slow it.
    EXPECT_FALSE(hero->canMoveAI);
    EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 0.05f);
}

}  // namespace
}  // namespace Velmora
