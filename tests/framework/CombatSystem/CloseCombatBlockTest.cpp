/*
 * Tests how the fighter's block is raised, lowered, held back and resumed, and what the health
 * component is told each time. The fixture takes away the animator and the dummy, so the tests
 * start the blows themselves with setAttackStartState and let time run. The combat's own flags and
 * the state recorded in life are checked separately, because a block can be asked for while the
 * health is not yet in block mode.
 */
#include "engine/Animation/Animator.h"
#include "tests/framework/CombatSystem/Fighter.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::FighterTest;

/// A fighter whose block absorbs 0.6 of a frontal hit within 70 degrees, or 0.3 while reduced, as block number 2.
class CloseCombatBlockTest : public FighterTest {
protected:
    CloseCombatBlockTest() {
        combat->blockEnabled = true;
        combat->blockID = 2;
        combat->blockDamageProtectionAmount = 0.6f;
        combat->reducedBlockDamageProtectionAmount = 0.3f;
        combat->useMaxBlockRangeAngle = true;
        combat->maxBlockRangeAngle = 70;
        combat->animator = nullptr;
        combat->getComponent<Animator>()->setEnabled(false);
        // With no dummy to hit, an armed limb stays armed and can still be checked after the
        // window has opened.
        destroyNow(Ref(dummy->object()));
        combat->setCurrentPlayerMode(true);
    }
};

TEST_F(CloseCombatBlockTest, RaisingTheBlockPutsTheHealthInBlockModeAndLoweringTakesItOut) {
    int raised = 0;
    int lowered = 0;
    combat->useEventsOnBlockDamage = true;
    const Connection up = combat->eventOnBlockActivate.connect([&] { ++raised; });
    const Connection down = combat->eventOnBlockDeactivate.connect([&] { ++lowered; });
    // The multiplier applies to the protection amount: 0.6 times 2 gives 1.2, which is handed to
    // the health as it is.
    combat->generalBlockProtectionMultiplier = 2;

    combat->setBlockStateWithoutInputCheck(true);
    EXPECT_TRUE(combat->blockActive);
    EXPECT_TRUE(life->blockOn);
    EXPECT_FLOAT_EQ(life->protection, 1.2f) << "the health clamps it to a whole hit";
    EXPECT_TRUE(life->rangeUsed);
    EXPECT_FLOAT_EQ(life->rangeAngle, 70);
    EXPECT_EQ(life->blockNumber, 2);
    combat->setBlockStateWithoutInputCheck(false);
    EXPECT_FALSE(combat->blockActive);
    EXPECT_FALSE(life->blockOn);
    // Lowering sends -1 in place of the block's number 2.
    EXPECT_EQ(life->blockNumber, -1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(lowered, 1);
}

TEST_F(CloseCombatBlockTest, ABlockAskedForOutsideCombatModeOrWhilePausedDoesNothing) {
    combat->setCurrentPlayerMode(false);
    combat->setBlockStateWithoutInputCheck(true);
    EXPECT_FALSE(combat->blockActive);
    combat->setCurrentPlayerMode(true);
    // Despite its name this call starts a pause of the block input, here for one second.
    combat->disableBlockInputPausedStateWithDuration(1);
    combat->setBlockStateWithoutInputCheck(true);
    EXPECT_FALSE(combat->blockActive);
    EXPECT_FALSE(life->blockOn);
}

TEST_F(CloseCombatBlockTest, ABlockAskedForDuringABlowRisesAfterItsLastWindowUnlessLetGo) {
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo);
        combat->inputAttack("Punch");
        combat->setAttackStartState("Jab");
        combat->setBlockStateWithoutInputCheck(true);
        EXPECT_FALSE(life->blockOn);
        run(0.15s);  // the window opened at 0.1 s
        if (letGo) combat->setBlockStateWithoutInputCheck(false);
        // This is 0.35 s into the blow, and the block is still held back. At 0.5 s it is up,
        // unless the request was withdrawn at 0.15 s.
        run(0.2s);
        EXPECT_FALSE(life->blockOn);
        run(0.15s);
        EXPECT_EQ(life->blockOn, !letGo);
        // Both calls are needed before the second round: one ends the attack, the other takes down
        // the block that the first round raised.
        combat->disableCombat();
        combat->disableBlockState();
    }
}

TEST_F(CloseCombatBlockTest, ABlowWithWindowsLowersARaisedBlockAndRaisesItAgainAfter) {
    combat->setBlockStateWithoutInputCheck(true);
    combat->inputAttack("Punch");
    combat->setAttackStartState("Jab");
    EXPECT_FALSE(life->blockOn);
    // This flag remembers that the block has to come back. It is cleared once the block is up
    // again.
    EXPECT_TRUE(combat->blockActivePreviously);
    // The two checks put the return of the block between 0.35 and 0.45 s after the blow.
    run(0.35s);
    EXPECT_FALSE(life->blockOn);
    run(0.1s);
    EXPECT_TRUE(life->blockOn);
    EXPECT_FALSE(combat->blockActivePreviously);
}

TEST_F(CloseCombatBlockTest, ABlowThatCancelsTheBlockHoldsTheAnimatorsBoolForItsWindowDelay) {
    Animator& body = *combat->getComponent<Animator>();
    // The combat gets its animator back so that the bool can be read, while the component itself
    // stays disabled and plays no clip.
    combat->animator = Ref(body);
    combat->setCanCancelBlockToStartAttackActiveState(true);
    combat->setAttackStartState("Jab");
    EXPECT_TRUE(body.getBool(NameId("Disable Has Exit Time State")));
    run(0.35s);
    EXPECT_FALSE(body.getBool(NameId("Disable Has Exit Time State")));
    EXPECT_FALSE(combat->canCancelBlockToStartAttackActive);
    // The windows count from the end of the wait.
    EXPECT_FALSE(armed(0));
    // The window, otherwise open from 0.1 s, is still shut at 0.35 s and open at 0.45 s, so the
    // wait is added in front of it.
    run(0.1s);
    EXPECT_TRUE(armed(0));
}

TEST_F(CloseCombatBlockTest, ANewProtectionLevelActsAtOnceOnARaisedBlockAndOtherwiseAtTheNextRaise) {
    combat->updateReducedBlockDamageProtectionValue();
    EXPECT_FLOAT_EQ(life->protection, -1) << "down: nothing yet";
    combat->setBlockStateWithoutInputCheck(true);
    // The level chosen while the block was down was kept and is used now, 0.3 in place of 0.6.
    EXPECT_FLOAT_EQ(life->protection, 0.3f);
    combat->updateRegularBlockDamageProtectionValue();
    EXPECT_FLOAT_EQ(life->protection, 0.6f);
}

TEST_F(CloseCombatBlockTest, ABlockRememberedThroughAPauseRisesAFewTenthsAfterIt) {
    // Set by hand, this stands for a block that was up when the pause began.
    combat->blockActivePreviously = true;
    combat->disableBlockInputPausedStateWithDuration(0.5f);
    // The pause is over at 0.5 s, yet the block is still down at 0.55 s and up by 0.85 s.
    run(0.55s);
    EXPECT_FALSE(combat->blockInputPaused);
    EXPECT_FALSE(life->blockOn);
    run(0.3s);
    EXPECT_TRUE(life->blockOn);
}

TEST_F(CloseCombatBlockTest, BlockedHitsHealWhenAskedWhileTheBlockIsUpAndHealthIsShort) {
    combat->getHealthFromBlocks = true;
    combat->healthAmountFromBlocks = 4;
    combat->getHealthFromPerfectBlocks = true;
    combat->healthAmountFromPerfectBlocks = 6;
    combat->checkOnAttackBlocked();
    EXPECT_FLOAT_EQ(life->healed, 0) << "block down";
    combat->setBlockStateWithoutInputCheck(true);
    combat->checkOnAttackBlocked();
    combat->checkOnAttackBlockedPerfectly();
    // The plain block adds 4 and the perfect one 6. The report made while the block was down added
    // nothing.
    EXPECT_FLOAT_EQ(life->healed, 10);
    // With the health reported as full, a further blocked hit leaves the sum at 10.
    life->atMost = true;
    combat->checkOnAttackBlocked();
    EXPECT_FLOAT_EQ(life->healed, 10);
}

TEST_F(CloseCombatBlockTest, LeavingCombatModeLowersTheBlock) {
    combat->setBlockStateWithoutInputCheck(true);
    combat->setCurrentPlayerMode(false);
    EXPECT_FALSE(combat->blockActive);
    EXPECT_FALSE(life->blockOn);
}

}  // namespace
}  // namespace Velmora
