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

namespace Velmora {
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// An AI character with two slow-downs of the same name, a third one switched off, and a freeze; and a trap that
/// slows whatever it is handed to 0.05 for 2 seconds.
class CharacterAffectedStateTest : public EngineTest {
protected:
    CharacterAffectedStateTest() {
        spawnFromText(R"(
objects:
  Hero:
    playerInputManager: {playerControllerManager: .}
    playerController: {playerInput: ., usedByAI: true}
    playerComponentsManager: {mainCharacterPropertiesSystem: .}
    characterPropertiesSystem:
      characterStateAffectedInfoList: [Hero/Slow, Hero/SlowAgain, Hero/SlowOff, Hero/Freeze]
    children:
      Slow: {characterSlowDownVelocity: {stateAffectedName: Slow, mainPlayerController: Hero}}
      SlowAgain: {characterSlowDownVelocity: {stateAffectedName: Slow, mainPlayerController: Hero}}
      SlowOff: {characterSlowDownVelocity: {stateAffectedName: Slow, stateEnabled: false, mainPlayerController: Hero,
                                            animationSpeedCanBeChanged: false}}
      Freeze: {freezeCharacterState: {stateAffectedName: Freeze, mainPlayerController: Hero}}
  Trap: {setCharacterAffectedState: {characterStateAffectedName: Slow, stateDuration: 2, stateAmount: 0.05}}
)");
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
    for (const Case c : {Case{0.05f, true}, Case{0.1f, false}}) {
        SCOPED_TRACE(c.amount);
        properties->activateStateAffected("Slow", 2, c.amount);
        EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), c.amount);
        EXPECT_EQ(hero->canMoveAI, !c.stops);
        EXPECT_TRUE(hero->isAnimSpeedMultiplierChangedDuringXTimeActive());
        run(2.1s);
        EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 1);
        EXPECT_TRUE(hero->canMoveAI);
    }
}

TEST_F(CharacterAffectedStateTest, ASlowDownLeavesThePlayerAlone) {
    hero->setUsedByAIState(false);
    properties->activateStateAffected("Slow", 2, 0.05f);
    EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 1);
    EXPECT_TRUE(hero->canMoveAI);
}

TEST_F(CharacterAffectedStateTest, EveryEnabledStateOfTheNameIsActivatedAndTheLookupSeesDisabledOnes) {
    // Only the enabled ones can be told apart by their own switch: the disabled one would refuse in any case.
    findObject("Hero/SlowOff")->getComponent<characterSlowDownVelocity>()->animationSpeedCanBeChanged = true;
    findObject("Hero/Slow")->getComponent<characterSlowDownVelocity>()->animationSpeedCanBeChanged = false;
    properties->activateStateAffected("Slow", 2, 0.5f);
    EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 0.5f) << "the second of the name took it, the disabled one not";

    findObject("Hero/SlowAgain")->getComponent<characterSlowDownVelocity>()->animationSpeedCanBeChanged = false;
    hero->setRegularAnimSpeedMultiplier();
    properties->activateStateAffected("Slow", 2, 0.5f);
    EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 1) << "a disabled state is skipped";

    EXPECT_EQ(properties->getCharacterStateAffectedInfoByName("Slow"),
              Ref<characterStateAffectedInfo>(findObject("Hero/Slow")->getComponent<characterSlowDownVelocity>()));
    findObject("Hero/Slow")->getComponent<characterSlowDownVelocity>()->stateEnabled = false;
    EXPECT_EQ(properties->getCharacterStateAffectedInfoGameObjectByName("Slow"), findObject("Hero/Slow"));
    EXPECT_FALSE(properties->getCharacterStateAffectedInfoByName("Burning"));
    EXPECT_FALSE(properties->getCharacterStateAffectedInfoGameObjectByName("Burning"));
}

TEST_F(CharacterAffectedStateTest, AFreezeHoldsAgainstAResumeOfLowerPriority) {
    properties->activateStateAffected("Freeze");
    EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 0);
    EXPECT_FALSE(hero->canMoveAI);

    VLM_Utils::pauseOrResumeCharacter(false, hero, 1);
    EXPECT_FALSE(hero->canMoveAI);

    properties->deactivateStateAffected("Freeze");
    EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 1);
    EXPECT_TRUE(hero->canMoveAI);
}

TEST_F(CharacterAffectedStateTest, SwitchedOffNothingIsActivated) {
    properties->characeterStatesAffectedEnabled = false;
    properties->activateOrDeactivateStateAffected("Freeze", true);
    properties->activateStateAffected("Slow", 2, 0.05f);
    EXPECT_TRUE(hero->canMoveAI);
    EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 1);
}

TEST_F(CharacterAffectedStateTest, ATrapSlowsTheCharacterItIsHandedAndIgnoresOtherObjects) {
    setCharacterAffectedState& trap = *findComponent<setCharacterAffectedState>();
    trap.checkObjectDetected(findObject("Trap"));
    trap.checkObjectDetected(nullptr);
    EXPECT_TRUE(hero->canMoveAI);

    trap.checkObjectDetected(findObject("Hero"));
    EXPECT_FALSE(hero->canMoveAI);
    EXPECT_FLOAT_EQ(hero->getAnimSpeedMultiplier(), 0.05f);
}

}  // namespace
}  // namespace Velmora
