/*
 * Sends hits to a hit reaction system and checks, in order, the notes its events leave in a
 * recorder. One scene holds reactions that differ in threshold, side, block number and reaction
 * number, so the notes tell which of them was chosen. The helpers clear the notes, make one call
 * and return what it raised, with the damage state's note ahead of the reaction's. Tests then run
 * the clock between hits, since cool-downs, delays and the perfect block window depend on the time
 * that has passed.
 */
#include <algorithm>

#include "engine/Content/Content.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/damageHitReactionSystem.h"
#include "framework/Health/health.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A fighter at the origin facing +z, with light, heavy and finishing melee reactions, one for hits from the left,
/// a shield block with a perfect block, a reaction asked for by number, and two damage states. A raider stands in
/// front with the remote events that a parry opens.
class HitReactionTest : public EngineTest {
protected:
    // The order of hitReactionInfoList matters, because tests change its entries by index: 0 is
    // Light, 1 Heavy, 2 Finisher and 3 FromLeft. Scratch covers damage from 1 to 25 and Calm, the
    // default state, answers for the rest, so 10 notes scratch while 30 and 0 note calm.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Raider:
    position: [0, 0, 2]
    remoteEventSystem:
      eventInfoList:
        - {Name: Stagger, eventToActive: {Log.note: raider staggered}}
        - {Name: OpenParry, eventToActive: {Log.note: parry open}}
  Fighter:
    health: {useDamageHitReaction: true, mainDamageHitReactionSystem: Fighter}
    damageHitReactionSystem:
      hitReactionActive: true
      damageStateInfoList:
        - {Name: Scratch, damageStateEnabled: true, damageStateRange: [1, 25], eventOnDamageState: {Log.note: scratch}}
        - {Name: Calm, damageStateEnabled: true, useAsDefaultState: true, eventOnDamageState: {Log.note: calm}}
      hitReactionInfoList:
        - {Name: Light, reactionCategory: Melee, minAmountToReceiveDamage: 0, damageDirection: anyDirection,
           eventOnHit: {Log.note: light}}
        - {Name: Heavy, reactionCategory: Melee, minAmountToReceiveDamage: 20, eventOnHit: {Log.note: heavy}}
        - {Name: Finisher, reactionCategory: Melee, minAmountToReceiveDamage: 50, eventOnHit: {Log.note: finisher}}
        - {Name: FromLeft, reactionCategory: Melee, minAmountToReceiveDamage: 5, damageDirection: left,
           eventOnHit: {Log.note: from left}}
        - Name: Shield
          reactionCategory: Melee
          reactionOnBlock: true
          blockID: 3
          minAmountToReceiveDamage: 40
          damageDirection: anyDirection
          canUsePerfectBlock: true
          useStaminaOnBlock: true
          staminaToUseMultiplier: 2
          eventToUseStamina: Log.noteAmount
          eventOnHit: {Log.note: blocked}
          eventOnHitReactionOnPerfectBlock: {Log.note: perfect}
          eventOnEnablePerfectBlock: {Log.note: window open}
          eventOnDisablePerfectBlock: {Log.note: window shut}
          useRemoteEvent: true
          remoteEventNameList: [Stagger]
          useRemoteEventToEnableParryInteraction: true
          remoteEventToEnableParryInteractionNameList: [OpenParry]
        - {Name: Knockback, reactionCategory: Melee, damageReactionID: 7, minAmountToReceiveDamage: 0,
           eventOnHit: {Log.note: knockback}}
        - {Name: BigKnockback, reactionCategory: Melee, damageReactionID: 8, minAmountToReceiveDamage: 90,
           eventOnHit: {Log.note: big knockback}}
)");
    // The members from here on are found by searching the spawned scene, so they must stay
    // declared after stage: members are initialised in order of declaration.
    Recorder& log = *findComponent<Recorder>();
    Ref<SceneObject> raider = findObject("Raider");
    Ref<SceneObject> fighter = findObject("Fighter");
    damageHitReactionSystem& reactions = *fighter->getComponent<damageHitReactionSystem>();

    HitReactionTest() { runFrames(2); }

    /// A hit of that damage from the point, and the notes it raised.
    List<std::string> hitFrom(Vec3 point, float damage) {
        // Clearing first keeps the notes of earlier hits out. The list is returned by value, so a
        // result stays intact when the next hit clears the recorder.
        log.heard.clear();
        reactions.checkDamageReceived(damage, point, raider);
        return log.heard;
    }
    List<std::string> hit(float damage) { return hitFrom({0, 0, 2}, damage); }
    // The fixed 60 shows up when the damage is 0: with the shield's stamina multiplier of 2, a hit
    // of 10 notes amount 20, while a hit of 0 notes amount 120.
    List<std::string> blockedHit(float damage, bool damageBlocked) {
        log.heard.clear();
        reactions.checkDamageBlocked(damage, 60, {0, 0, 2}, damageBlocked, raider);
        return log.heard;
    }
    // Puts a tenth of a second between hits that would otherwise fall at the same moment.
    void later() { run(0.1s); }
};

TEST_F(HitReactionTest, TellsTheSideOfAHit) {
    const struct {
        Vec3 point;
        hitDamageDirection side;
    } cases[] = {
        {{0, 0, -2}, hitDamageDirection::backward},
        {{2, 0, 0}, hitDamageDirection::right},
        {{-2, 0, 0}, hitDamageDirection::left},
        {{1, 0, 1.732f}, hitDamageDirection::front},  // 30 degrees to the right
    };
    for (const auto& c : cases) {
        // The side is read from the component, not from the notes: a hit of 1 is below FromLeft's
        // threshold of 5, so the notes could not tell the left from the other sides.
        hitFrom(c.point, 1);
        EXPECT_EQ(reactions.currenthitDamageDirection, c.side) << c.point.x << " " << c.point.z;
    }
}

// From the front, 10 reaches only Light's threshold of 0, 30 also reaches Heavy's 20, and 60 also
// reaches Finisher's 50; the highest one reached wins each time. From the right, 30 is enough for
// Heavy, yet Light plays because it accepts any direction.
TEST_F(HitReactionTest, TheHighestThresholdMetForThatSidePlaysAndRaisesItsDamageState) {
    EXPECT_EQ(hit(10), (List<std::string>{"scratch", "light"}));
    EXPECT_EQ(timesLogged("Scratch"), 1) << "the band that a hit falls in is logged";
    later();
    EXPECT_EQ(hit(30), (List<std::string>{"calm", "heavy"}));
    later();
    EXPECT_EQ(hit(60), (List<std::string>{"calm", "finisher"}));
    later();
    // From the left the front-only reactions are out; the left one beats the lower one for any side.
    EXPECT_EQ(hitFrom({-2, 0, 0}, 30), (List<std::string>{"calm", "from left"}));
    later();
    EXPECT_EQ(hitFrom({2, 0, 0}, 30), (List<std::string>{"calm", "light"}));
}

TEST_F(HitReactionTest, TheDiagnosticLinesWriteTheirFlagsAsTheLogDoes) {
    reactions.showDebugPrint = true;
    hit(30);
    // One hit writes both lines, once each, with the flags as capitalised words and the damage of
    // 30 without decimals.
    EXPECT_EQ(timesLogged("Heavy 30 False False True"), 1);
    EXPECT_EQ(timesLogged("Heavy 30 Fighter False True"), 1);
}

TEST_F(HitReactionTest, NothingReactsWhileInactivePausedOrSwitchedOff) {
    // Each of the three switches silences the damage state as well as the reaction, unlike a
    // failed chance or a cool-down, which still leaves the state's note. The temporary check gets
    // through although the system is inactive.
    reactions.setHitReactionActiveState(false);
    EXPECT_TRUE(hit(30).empty());
    log.heard.clear();
    reactions.checkDamageReceivedTemporally(30, {0, 0, 2}, raider);
    EXPECT_EQ(log.heard, (List<std::string>{"calm", "heavy"}));

    // Switched back on first, so that the pause alone accounts for the silence that follows.
    reactions.setHitReactionActiveState(true);
    reactions.setDamageReactionPausedState(true);
    EXPECT_TRUE(hit(30).empty());
    reactions.setDamageReactionPausedState(false);
    reactions.hitReactionsEnabled = false;
    EXPECT_TRUE(hit(30).empty());
}

TEST_F(HitReactionTest, ChanceCoolDownAndTheDelayOfAReactionHoldOthersBack) {
    // Half the chance plays on 51 of the 100 draws, 0 to 50.
    reactions.hitReactionInfoList[1].probabilityToActivateReaction = 50;
    int heavyCount = 0;
    for (int attempt = 0; attempt < 400; ++attempt) {
        if (hit(30) == List<std::string>{"calm", "heavy"}) ++heavyCount;
        later();
    }
    // At 51 in 100, about 204 of the 400 hits should play Heavy, with a standard deviation near
    // 10. The bounds lie more than four deviations away on both sides, so chance alone will hardly
    // ever fail the test.
    EXPECT_GT(heavyCount, 160);
    EXPECT_LT(heavyCount, 250);

    reactions.hitReactionInfoList[1].probabilityToActivateReaction = 100;
    reactions.setNewProbabilityToActivateReactionMultiplierValue(0);
    // A multiplier of 0 stops Heavy even at a probability of 100, and no lower reaction is noted
    // in its place.
    EXPECT_EQ(hit(30), List<std::string>{"calm"});
    reactions.setNewProbabilityToActivateReactionMultiplierValue(1);
    later();

    reactions.hitReactionInfoList[0].minWaitTimeToPlayHitReactionAgain = 2;
    EXPECT_EQ(hit(1), (List<std::string>{"scratch", "light"}));
    run(1.5s);
    // This refused hit must not restart the wait. The next one comes 2.1 seconds after Light last
    // played, past its wait of 2, but only 0.6 seconds after the refusal.
    EXPECT_EQ(hit(1), List<std::string>{"scratch"});
    run(0.6s);
    EXPECT_EQ(hit(1), (List<std::string>{"scratch", "light"}));

    reactions.hitReactionInfoList[2].setReactionDelayUntilNextReaction = true;
    reactions.hitReactionInfoList[2].reactionDelayUntilNextReaction = 1;
    EXPECT_EQ(hit(60), (List<std::string>{"calm", "finisher"}));
    run(0.5s);
    EXPECT_EQ(hit(30), List<std::string>{"calm"});
    reactions.hitReactionInfoList[3].ignoreReactionDelayFromPreviousReaction = true;
    EXPECT_EQ(hitFrom({-2, 0, 0}, 30), (List<std::string>{"calm", "from left"}));
    // The delay counts from the last reaction that played, the one that ignored it too.
    run(0.6s);
    // By now 1.1 seconds have passed since Finisher, more than its delay of 1, but only 0.6 since
    // FromLeft. The last hit comes 1.1 seconds after FromLeft and plays.
    EXPECT_EQ(hit(30), List<std::string>{"calm"});
    run(0.5s);
    EXPECT_EQ(hit(30), (List<std::string>{"calm", "heavy"}));
}

TEST_F(HitReactionTest, AHitSoonAfterRaisingTheBlockIsAPerfectBlockThatOpensAParryOnTheAttacker) {
    log.heard.clear();
    // The number matches Shield's blockID, and the window opens within this call, before a frame
    // has run. It is still open after 0.3 seconds and has shut by 0.6, which is why the two halves
    // of the test wait as they do.
    reactions.setHitReactionBlockIDValue(3);
    EXPECT_EQ(log.heard, List<std::string>{"window open"});
    run(0.3s);
    // Blocked hits may play a block reaction whose threshold is above the damage.
    EXPECT_EQ(blockedHit(10, true),
              (List<std::string>{"scratch", "amount 20", "perfect", "raider staggered", "parry open"}));

    reactions.setHitReactionBlockIDValue(-1);
    reactions.setIgnoreParryActiveState(true);
    // Drops whatever lowering the block noted, so the list below starts with the second raising.
    log.heard.clear();
    reactions.setHitReactionBlockIDValue(3);
    run(0.6s);
    EXPECT_EQ(log.heard, (List<std::string>{"window open", "window shut"}));
    // The window has shut, so the plain block event plays and the raider's remote events stay
    // quiet. Damage of 0 lies outside Scratch's range, hence calm.
    EXPECT_EQ(blockedHit(0, false), (List<std::string>{"calm", "amount 120", "blocked"}));
    // A blocked hit that was not let through, below the threshold, plays nothing.
    later();
    EXPECT_EQ(blockedHit(10, false), List<std::string>{"scratch"});
}

TEST_F(HitReactionTest, ReleasingTheBlockShutsTheWindowAtOnce) {
    reactions.setHitReactionBlockIDValue(3);
    // Cleared after the raising, so that window open is not in the list.
    log.heard.clear();
    reactions.setHitReactionBlockIDValue(-1);
    EXPECT_EQ(log.heard, List<std::string>{"window shut"});
    EXPECT_EQ(reactions.lastTimeBlockActive, 0);
    // Runs well past the time at which the window would have shut by itself, to show that its
    // closing is not noted a second time.
    run(1s);
    EXPECT_EQ(log.heard, List<std::string>{"window shut"});
}

TEST_F(HitReactionTest, AReactionAskedForByNumberIgnoresThresholdsOfOthersAndSides) {
    log.heard.clear();
    // Damage of 95 from behind would also reach the thresholds of Finisher and BigKnockback, but
    // number 7 picks Knockback, whose own threshold is 0.
    reactions.activateDamageReactionByID(95, {0, 0, -2}, raider, 7);
    EXPECT_EQ(log.heard, (List<std::string>{"calm", "knockback"}));

    // Through the receiver, a hit that names a reaction.
    later();
    log.heard.clear();
    // Number 8 picks BigKnockback, whose own threshold of 90 still counts: 10 falls short, and
    // Light does not step in, so only the damage state is noted.
    applyDamage::checkHealth(fighter, {.damageAmount = 10,
                                       .direction = Vec3::forward,
                                       .position = {0, 0, 2},
                                       .projectileOwner = raider,
                                       .searchClosestWeakSpot = false,
                                       .ignoreDamageInScreen = true,
                                       .damageReactionID = 8});
    EXPECT_EQ(log.heard, List<std::string>{"scratch"});
}

}  // namespace
}  // namespace Velmora
