/*
 * The tests here send hits at one target and check the remaining amounts together with the order
 * in which its events fire. A hit runs through the receiver on the target's object into its
 * health, which applies blocks, shields, weak spots and damage types before it lowers the amount,
 * and the events write a line each into a shared recorder. Settings are mostly made first, then
 * the target is started with one frame, and only then do hits follow. Time matters in many tests,
 * because repeated projectiles, regeneration, delays and invincibility all run on the game's
 * clock.
 */
#include <cmath>

#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/Health/health.h"
#include "framework/Health/shieldSystem.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A target with a health whose lists tell the log what happened, someone who shoots at it and two bullets.
class HealthTest : public EngineTest {
protected:
    // The events for each hit write to the log in three different forms, so one hit leaves "hurt",
    // the attacker's name and the amount. Head, Chest and Leg differ in height only and serve as
    // weak spots or body parts. The two bullets are bare objects, since a projectile matters here
    // only by which object it is.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Target:
    health:
      eventOnDamage: {Log.note: hurt}
      useEventOnDamageWithAmount: true
      eventOnDamageWithAmount: Log.noteAmount
      useEventOnDamageWithAttacker: true
      eventOnDamageWithAttacker: Log.noteObject
      deadFuncionCall: {Log.note: dead}
      resurrectFunctionCall: {Log.note: alive}
    children:
      Head: {position: [0, 1.7, 0]}
      Chest: {position: [0, 1.2, 0]}
      Leg: {position: [0, 0.5, 0]}
  Shooter: {position: [0, 1, 5]}
  Bullet:
  SecondBullet:
)");
    Recorder& log = *findComponent<Recorder>();
    health& target = *findComponent<health>();
    Ref<SceneObject> shooter = findObject("Shooter");
    Ref<SceneObject> bullet = findObject("Bullet");

    /// As the dispatcher does: through the receiver on the object, with nothing but the amount, the place and the
    /// bullet chosen.
    void hit(float amount, Ref<SceneObject> projectile = nullptr, Vec3 at = {0, 1, 0}, int damageTypeID = -1,
             bool damageConstant = false, bool searchClosestWeakSpot = false, bool damageCanBeBlocked = false) {
        healthManagement& receiver = *target.object().getComponent<healthManagement>();
        receiver.setDamageWithHealthManagement(amount, {0, 0, -1}, at, shooter, projectile, damageConstant,
                                               searchClosestWeakSpot, false, false, damageCanBeBlocked, false, -1,
                                               damageTypeID);
    }
    // Strikes exactly at the spot's own position, so the search for the closest weak spot cannot
    // pick another one. The hit counts as constant damage, which lets a test strike the same spot
    // repeatedly without waiting.
    void hitAtSpot(const char* spot, float amount) {
        hit(amount, nullptr, findObject(spot)->transform().position(), -1, true, true);
    }
    // Runs the frame in which the target's components start. Settings that are read at the start,
    // such as the maximum health, the shield or the body parts, have to be made before this call.
    void startTarget() { runFrames(1); }
    Ref<Transform> spot(const char* name) { return Ref(findObject(name)->transform()); }
};

TEST_F(HealthTest, AHitLowersHealthAndFiresItsListsAndAtZeroTheTargetDiesOnce) {
    startTarget();
    hit(30, bullet);
    EXPECT_EQ(target.healthAmount, 70);
    EXPECT_EQ(target.auxHealthAmount, 70);
    // The order is part of the contract: the plain event, then the attacker, then the amount.
    EXPECT_EQ(log.heard, (List<std::string>{"hurt", "Shooter", "amount 30"}));

    // Damage above the health is cut to it.
    hit(500, findObject("SecondBullet"));
    // A different bullet was used because the first one would still count as having just hit. The
    // log shows 70 and not 500, so listeners hear of the damage really taken.
    EXPECT_EQ(target.healthAmount, 0);
    EXPECT_TRUE(target.dead);
    EXPECT_EQ(log.heard, (List<std::string>{"hurt", "Shooter", "amount 30", "hurt", "Shooter", "amount 70", "dead"}));

    // The dead take no more hits, and healing changes nothing but what pickups may fill.
    run(0.5s);
    hit(10);
    target.getHealth(30);
    EXPECT_EQ(target.healthAmount, 0);
    // Seven entries are three for each of the two hits plus one "dead". The hit on the dead target
    // must add none.
    EXPECT_EQ(log.heard.count(), 7);
}

TEST_F(HealthTest, DeathTellsTheKillerLaysTheScorchMarkAndFiresTheLateEventsLater) {
    SceneObject& ground = SceneObject::create("Ground");
    ground.transform().setPosition({0, -3, 0});
    // A box 1 m high centred at y = -3 has its top at -2.5. The mark is expected at -2.47, just
    // above that surface.
    ground.addComponent<BoxCollider>().setSize({10, 1, 10});
    // Starts as a child of the target, is hidden once the target starts, and must have no parent
    // after the death, so that it stays on the ground whatever becomes of the body.
    SceneObject& scorch = SceneObject::create("Scorch", Ref(target.transform()));
    target.scorchMarkPrefab = Ref(scorch);
    target.settings.layer = LayerMask::all;
    target.useEventWithAttackerOnDeath = true;
    target.eventWithAttackerOnDeath.subscribe(
        &log, [this](Ref<SceneObject> killer) { log.note("killed by " + killer->name()); });
    target.useExtraDeadFunctions = true;
    target.delayInExtraDeadFunctions = 1;
    target.extraDeadFunctionCall.subscribe(&log, [this] { log.note("late"); });
    startTarget();
    EXPECT_FALSE(scorch.active());

    hit(150);
    // The 150 is cut to the 100 that are left. The killer is reported before the general death
    // event, and the delayed list is still silent: it is due after 1 s, so it is missing at 0.9 s
    // and has fired once by 1.1 s.
    EXPECT_EQ(log.heard, (List<std::string>{"hurt", "Shooter", "amount 100", "killed by Shooter", "dead"}));
    EXPECT_TRUE(scorch.active());
    EXPECT_FALSE(scorch.transform().parent());
    EXPECT_TRUE(isNear(scorch.transform().position(), {0, -2.47f, 0}));
    run(0.9s);
    EXPECT_EQ(log.count("late"), 0);
    run(0.2s);
    EXPECT_EQ(log.count("late"), 1);
}

TEST_F(HealthTest, ANothingHitIsIgnoredAndAMaximumOfZeroTakesTheStartingHealth) {
    target.healthAmount = 70;
    // A maximum of 0 means "not set" and is filled from the starting health at the start, here
    // with 70.
    target.maxHealthAmount = 0;
    startTarget();
    EXPECT_EQ(target.maxHealthAmount, 70);
    hit(0);
    // A negative amount must not work as healing by the back door: like 0, it leaves the health
    // alone and fires nothing.
    hit(-5);
    EXPECT_TRUE(log.heard.empty());
    EXPECT_EQ(target.healthAmount, 70);
}

TEST_F(HealthTest, AProjectileCountsOnceUntilNothingHasHitForAFractionOfASecond) {
    startTarget();
    hit(10, bullet);
    hit(10, bullet);
    // The same bullet struck twice in one instant, as happens when it touches two colliders of one
    // body, and only the first 10 counted.
    EXPECT_EQ(target.healthAmount, 90);

    // A continuous flame counts every time, and so does a hit without a projectile.
    hit(10, bullet, {0, 1, 0}, -1, true);
    hit(10);
    hit(10);
    EXPECT_EQ(target.healthAmount, 60);

    run(0.2s);
    // Still refused 0.2 s after the last hit that counted, and accepted 0.55 s after it, so the
    // guard ends somewhere between the two.
    hit(10, bullet);
    EXPECT_EQ(target.healthAmount, 60);
    run(0.35s);
    hit(10, bullet);
    EXPECT_EQ(target.healthAmount, 50);
}

TEST_F(HealthTest, RegeneratesInStepsOnlyAfterItsDelaySinceTheLastHit) {
    target.regenerateHealth = true;
    target.regenerateTime = 2;
    target.regenerateAmount = 5;
    startTarget();
    // Drops to 70. The first step of 5 is due 2 s later, so 1.9 s still shows 70 and 2.1 s shows
    // 75.
    hit(30);
    run(1.9s);
    EXPECT_EQ(target.healthAmount, 70);
    run(0.2s);
    EXPECT_EQ(target.healthAmount, 75);

    // A hit in between restarts the wait.
    run(1.5s);
    // By now 1.6 s have passed since the last step, so without this hit the next one would come in
    // about 0.4 s. The hit takes 75 down to 65 and starts a full wait of 2 s, after which the
    // steps follow 2 s apart: 70, then 75.
    hit(10);
    run(1.9s);
    EXPECT_EQ(target.healthAmount, 65);
    run(0.2s);
    EXPECT_EQ(target.healthAmount, 70);
    run(2s);
    EXPECT_EQ(target.healthAmount, 75);
}

TEST_F(HealthTest, RegeneratesContinuouslyAndNeverPastTheMaximum) {
    target.regenerateHealth = true;
    target.constantRegenerate = true;
    target.regenerateSpeed = 10;
    target.regenerateTime = 1;
    startTarget();
    // From 80 nothing happens for the first second, which is the delay. Then 10 per second are
    // added, giving about 90 after the next second. Two more seconds would reach 110, and the cap
    // holds it at 100. The middle check has a tolerance because the amount grows frame by frame.
    hit(20);
    run(1s);
    EXPECT_EQ(target.healthAmount, 80);
    run(1s);
    EXPECT_NEAR(target.healthAmount, 90, 0.5f);
    run(2s);
    EXPECT_EQ(target.healthAmount, 100);
}

TEST_F(HealthTest, HealingStopsAtTheMaximumAndPickupsReserveTheGap) {
    startTarget();
    hit(10);
    target.addHealth(30);
    EXPECT_EQ(target.healthAmount, 100);

    hit(40);
    // At 60 of 100 the gap is 40, so a pickup of 50 may use only 40. The first call already counts
    // that share in `auxHealthAmount`, so a second pickup asking before any health has arrived
    // gets 0 and is not wasted.
    EXPECT_EQ(target.getHealthAmountToPick(50), 40);
    EXPECT_EQ(target.getHealthAmountToPick(50), 0);
    EXPECT_EQ(target.auxHealthAmount, 100);
}

TEST_F(HealthTest, InvincibilityRefusesHitsAndATimedOneRestoresTheAuthoredState) {
    target.invincible = true;
    startTarget();
    hit(10);
    EXPECT_EQ(target.healthAmount, 100);

    // The target was invincible to begin with. When the 3 s are over it must go back to that state
    // and not simply to being vulnerable.
    target.setInvincibleStateDuration(3);
    run(3.1s);
    EXPECT_TRUE(target.invincible);
    EXPECT_FALSE(target.temporalInvincibilityActive);

    // Refused hits inside the window of the temporal check fire its events; later ones do not.
    target.invincible = false;
    // The value to go back to is kept apart from the current one, so both are cleared. Otherwise
    // the timed state would end in invincibility again and the last hit of this test would do
    // nothing.
    target.originalInvincibleValue = false;
    target.useEventOnDamageReceivedWithTemporalInvincibility = true;
    target.maxDelayBetweenDamageReceivedAndInvincibilityStateActive = 1;
    target.sendAttackerOnEventDamageReceivedWithTemporalInvincibility = true;
    target.eventToSendAttackerOnDamageReceivedWithTemporalInvincibility.subscribe(
        &log, [this](Ref<SceneObject> attacker) { log.note("refused " + attacker->name()); });
    target.setInvincibleStateDuration(3);
    // Opens the window of 1 s in which a refused hit is reported. The hit at once is logged, the
    // one at 1.1 s is refused in silence, and the one at 3.1 s comes after the invincibility has
    // ended and takes its 10.
    target.setCheckEventsOnTemporalInvincibilityActiveState(true);
    hit(10);
    run(1.1s);
    hit(10);
    EXPECT_EQ(log.heard, (List<std::string>{"refused Shooter"}));
    run(2s);
    hit(10);
    EXPECT_EQ(target.healthAmount, 90);
}

TEST_F(HealthTest, ABlockStopsItsPartOfAHitWithinItsCone) {
    startTarget();
    target.setBlockDamageActiveState(true);
    // The amount is the share that is stopped, not the share let through: 0.25 of 40 holds back
    // 10, and 30 reach the health.
    target.setBlockDamageProtectionAmount(0.25f);
    hit(40, nullptr, {0, 1, 0}, -1, true, false, true);
    EXPECT_EQ(target.healthAmount, 70);
    EXPECT_TRUE(target.damageBlocked);
    // Unblockable hits pass whole.
    hit(10, nullptr, {0, 1, 0}, -1, true, false, false);
    EXPECT_EQ(target.healthAmount, 60);

    // Shares above 1 are clamped. Unclamped, 1.5 would leave a negative rest of the hit.
    target.setBlockDamageProtectionAmount(1.5f);
    EXPECT_EQ(target.blockDamageProtectionAmount, 1);
    hit(40, nullptr, {0, 1, 0}, -1, true, false, true);
    EXPECT_EQ(target.healthAmount, 60);
    EXPECT_TRUE(target.damageCompletelyBlocked);

    // With a cone of 90 degrees in front, a hit from 44 degrees off is blocked and one from 46 degrees is not.
    target.setBlockDamageRangleAngleState(true, 90);
    for (const auto& [degrees, blocked] : {std::pair{44.0f, true}, {-44.0f, true}, {46.0f, false}}) {
        const float radians = degrees * 3.14159265f / 180;
        // The shooter and the point of impact lie on the same line out from the target, at 5 m and
        // at 1 m, so the angle is the same whichever of them it is measured from.
        shooter->transform().setPosition({5 * std::sin(radians), 0, 5 * std::cos(radians)});
        const float before = target.healthAmount;
        hit(5, nullptr, {std::sin(radians), 0, std::cos(radians)}, -1, true, false, true);
        // The share is still 1 from above, so a blocked hit costs nothing and an unblocked one the
        // full 5.
        EXPECT_EQ(target.healthAmount, blocked ? before : before - 5) << degrees;
    }
}

TEST_F(HealthTest, EachHitStartsUnblockedSoThatAnEarlierBlockDoesNotChangeALaterHit) {
    target.useDamageTypeCheck = true;
    health::damageTypeInfo& fire = target.damageTypeInfoList.emplace_back();
    fire.Name = "Fire";
    fire.damageTypeID = 3;
    fire.damageTypeResistance = 2;
    // With this set, a blocked hit skips the type altogether. Were both applied, 20 would shrink
    // to 10 by the block and to 5 by the resistance, and the health would be 95.
    fire.avoidDamageTypeIfBlockDamageActive = true;
    startTarget();

    target.setBlockDamageActiveState(true);
    target.setBlockDamageProtectionAmount(0.5f);
    hit(20, nullptr, {0, 1, 0}, 3, true, false, true);
    EXPECT_EQ(target.healthAmount, 90);  // Halved by the block, and the type skipped for a blocked hit.

    target.setBlockDamageActiveState(false);
    // The block is off, so the type counts again: 20 halved to 10 leaves 80. If the blocked mark
    // of the first hit were carried over, the type would be skipped and the health would fall to
    // 70.
    hit(20, nullptr, {0, 1, 0}, 3, true);
    EXPECT_FALSE(target.damageBlocked);
    EXPECT_EQ(target.healthAmount, 80);  // Halved by the resistance.
}

TEST_F(HealthTest, DamageTypesResistMultiplyOrHeal) {
    target.useDamageTypeCheck = true;
    // For a hit of 10, a resistance of 2 halves it to 5, 1 cancels it, -1 triples it to 30, and 0
    // leaves it at 10. The loop below also sends type 9, which is not in the list and passes
    // unchanged.
    for (const auto& [id, resistance] : {std::pair{1, 2.0f}, {2, 1.0f}, {3, -1.0f}, {4, 0.0f}}) {
        health::damageTypeInfo& type = target.damageTypeInfoList.emplace_back();
        type.Name = fmt::format("Type {}", id);
        type.damageTypeID = id;
        type.damageTypeResistance = resistance;
    }
    startTarget();
    for (const auto& [id, taken] : {std::pair{1, 5.0f}, {2, 0.0f}, {3, 30.0f}, {4, 10.0f}, {9, 10.0f}}) {
        const float before = target.healthAmount;
        hit(10, nullptr, {0, 1, 0}, id, true);
        EXPECT_EQ(before - target.healthAmount, taken) << "type " << id;
    }

    // From here on, a hit has to carry a listed type to do anything. Both an untyped hit and one
    // of the unknown type 9 are dropped.
    target.checkOnlyDamageTypesOnDamageReceived = true;
    const float before = target.healthAmount;
    hit(10, nullptr, {0, 1, 0}, -1, true);
    hit(10, nullptr, {0, 1, 0}, 9, true);
    EXPECT_EQ(target.healthAmount, before);

    // A healing type turns the hit into health and, without stopping, goes on with nothing left.
    target.increaseDamageTypeInfo("Type 4", 0);
    target.setObtainHealthOnDamageTypeState("Type 4", true);
    // Index 3 is "Type 4", the fourth entry added. A hit of 5 times the multiplier 2 gives back
    // 10, so the health rises from 45 to 55.
    target.damageTypeInfoList[3].healthMultiplierOnDamageType = 2;
    target.damageTypeInfoList[3].useEventOnDamageType = true;
    target.damageTypeInfoList[3].eventOnDamageType.subscribe(&log, [this] { log.note("type"); });
    hit(5, nullptr, {0, 1, 0}, 4, true);
    EXPECT_EQ(target.healthAmount, before + 10);
    // A typed hit of 0 still runs for the type's events.
    hit(0, nullptr, {0, 1, 0}, 4, true);
    // One note comes from the healing hit and one from the hit of 0. An untyped hit of 0 would
    // have been ignored.
    EXPECT_EQ(log.count("type"), 2);
}

TEST_F(HealthTest, WeakSpotsMultiplyKillAtOnceAndKeepPoolsOfTheirOwn) {
    target.advancedSettings.useWeakSpots = true;
    // The last argument makes a hit on the spot deadly whatever its amount. The head therefore has
    // a multiplier of 1, so that the death below can only come from this flag.
    target.addWeakSpot(spot("Head"), "Head", 1, true);
    target.addWeakSpot(spot("Chest"), "Upper Body", 2, false);
    target.addWeakSpot(spot("Leg"), "Lower Left Leg", 0.5f, false);
    startTarget();

    // Half of 20 leaves 90, and twice 20 then leaves 50. The 3 on the head would be far too little
    // to kill by amount.
    hitAtSpot("Leg", 20);
    EXPECT_EQ(target.healthAmount, 90);
    hitAtSpot("Chest", 20);
    EXPECT_EQ(target.healthAmount, 50);
    // A hit that kills anyway skips the multiplier.
    hitAtSpot("Head", 3);
    EXPECT_TRUE(target.dead);
    EXPECT_EQ(log.heard.back(), "dead");
}

TEST_F(HealthTest, AWeakSpotPoolThatEmptiesKillsAndItsEventsFireOnTheBody) {
    target.advancedSettings.useWeakSpots = true;
    target.addWeakSpot(spot("Chest"), "Upper Body", 1, false);
    weakSpot& chest = target.advancedSettings.weakSpots[0];
    // The spot has 25 of its own beside the health of the body. The first hit of 20 lowers both,
    // to 5 and to 80. The next hit of 10 empties the spot and kills the target, although the body
    // had plenty left.
    chest.useHealthAmountOnSpot = true;
    chest.healhtAmountOnSpot = 25;
    chest.killCharacterOnEmtpyHealthAmountOnSpot = true;
    chest.eventOnEmtpyHealthAmountOnSpot.subscribe(&log, [this] { log.note("chest broke"); });
    // This ties the spot's event to death: it is silent for the first hit and heard for the one
    // that kills.
    chest.sendFunctionWhenDie = true;
    chest.damageFunction.subscribe(&log, [this] { log.note("chest hit"); });
    // Hits on a dead target are normally dropped. With this they still reach the weak spot, and
    // the check at the end makes sure that they do not run the damage or death events again.
    target.receiveDamageEvenDead = true;
    startTarget();

    hitAtSpot("Chest", 20);
    EXPECT_EQ(target.healthAmount, 80);
    EXPECT_EQ(log.count("chest hit"), 0);
    hitAtSpot("Chest", 10);
    EXPECT_TRUE(target.dead);
    EXPECT_EQ(log.count("chest broke"), 1);
    EXPECT_EQ(log.count("chest hit"), 1);

    // Hits on the body still fire the spot's event, and nothing else.
    const int heard = log.heard.count();
    hitAtSpot("Chest", 10);
    EXPECT_EQ(log.heard.count(), heard + 1);
    EXPECT_EQ(log.heard.back(), "chest hit");
    EXPECT_EQ(log.count("dead"), 1);
}

TEST_F(HealthTest, WeakSpotsAndDamageTypesAuthoredInTheSceneAreUsed) {
    spawnFromText(R"(
objects:
  Notes: {Recorder: }
  Zombie:
    health:
      healthAmount: 50
      advancedSettings:
        useWeakSpots: true
        weakSpots:
          - {name: Head, spotTransform: Zombie/Skull, damageMultiplier: 4, sendFunctionWhenDamage: true,
             damageFunction: {Notes.note: headshot}}
      useDamageTypeCheck: true
      damageTypeInfoList:
        - {Name: Acid, damageTypeID: 2, damageTypeResistance: -1, useEventOnDamageType: true,
           eventOnDamageType: {Notes.note: acid}}
    children:
      Skull: {position: [0, 1.8, 0]}
)");
    runFrames(1);
    health& zombie = *findObject("Zombie")->getComponent<health>();
    // Calls the health directly, without a receiver. The hit lands at 1.7 m, close to the skull at
    // 1.8 m, and counts four times: 5 becomes 20, leaving 30 of 50.
    zombie.setDamage(5, {0, 0, 1}, {0, 1.7f, 0}, shooter, nullptr, true, true, false, false, false, false, -1, -1);
    EXPECT_EQ(zombie.healthAmount, 30);
    // The search for a weak spot is off here, so the damage type acts alone. A resistance of -1
    // triples the 5 to 15 and leaves 15.
    zombie.setDamage(5, {0, 0, 1}, {0, 1, 0}, shooter, nullptr, true, false, false, false, false, false, -1, 2);
    EXPECT_EQ(zombie.healthAmount, 15);
    EXPECT_EQ(findObject("Notes")->getComponent<Recorder>()->heard, (List<std::string>{"headshot", "acid"}));
}

TEST_F(HealthTest, CriticalHitsFallStrictlyInsideTheirWindow) {
    target.advancedSettings.useWeakSpots = true;
    target.addWeakSpot(spot("Chest"), "Upper Body", 1, false);
    weakSpot& chest = target.advancedSettings.weakSpots[0];
    chest.useCriticalDamageSpot = true;
    chest.damageMultiplierOnCritical = 3;
    startTarget();

    // Both limits are excluded, so a range from -1 to 101 takes in every whole percentage from 0
    // to 100 and the hit is certain to be critical: 10 times 3.
    chest.criticalDamageProbability = {-1, 101};
    hitAtSpot("Chest", 10);
    EXPECT_EQ(target.healthAmount, 70);
    EXPECT_EQ(target.currentCriticalDamageProbability, 1);

    // No whole number lies strictly between 50 and 51.
    chest.criticalDamageProbability = {50, 51};
    // The draw is random, so a single shot would prove little. Twenty shots of 1 without a single
    // critical one take exactly 20, from 70 down to 50.
    for (int shot = 0; shot < 20; shot++) hitAtSpot("Chest", 1);
    EXPECT_EQ(target.healthAmount, 50);
}

TEST_F(HealthTest, TheClosestWeakSpotQueriesAnswerByDistanceAndName) {
    target.addWeakSpot(spot("Head"), "Head", 1, false);
    target.addWeakSpot(spot("Leg"), "Leg", 1, false);
    target.addWeakSpot(nullptr, "Nowhere", 1, false);
    EXPECT_EQ(target.getClosesWeakSpotIndex({0, 1.6f, 0}), 0);
    EXPECT_EQ(target.getClosesWeakSpotIndex({0, 0.1f, 0}), 2);  // The spot without a transform sits at the owner.

    // The head is at 1.7 m, so 0.1 m away and within the 0.2 allowed. An empty list of names
    // matches no spot in this query.
    EXPECT_TRUE(target.checkIfDamagePositionIsCloseEnoughToWeakSpotByName({0, 1.6f, 0}, {"Head"}, 0.2f));
    EXPECT_FALSE(target.checkIfDamagePositionIsCloseEnoughToWeakSpotByName({0, 1.6f, 0}, {}, 0.2f));
    EXPECT_FALSE(target.checkIfDamagePositionIsCloseEnoughToWeakSpotByName({0, 1.6f, 0}, {"Leg"}, 0.2f));

    // An empty list with the name check off accepts any spot, and a distance of 0 sets no limit.
    // The spot without a transform would be nearest to the origin but has no position to give, so
    // the leg at 0.5 m is the answer.
    EXPECT_TRUE(isNear(target.getClosestWeakSpotPositionToPosition({0, 0, 0}, {}, false, 0), {0, 0.5f, 0}));
    EXPECT_TRUE(isNear(target.getClosestWeakSpotPositionToPosition({0, 0, 0}, {"Head"}, true, 0), {0, 1.7f, 0}));
    // With a limit of 0.4 m the leg is out of reach. (-1, -1, -1) stands for "none found", so a
    // caller has to compare with it before using the result as a place.
    EXPECT_TRUE(isNear(target.getClosestWeakSpotPositionToPosition({0, 0, 0}, {}, false, 0.4f), {-1, -1, -1}));
    EXPECT_TRUE(target.checkIfWeakSpotListContainsTransform(spot("Leg")));
    EXPECT_FALSE(target.checkIfWeakSpotListContainsTransform(spot("Chest")));
}

TEST_F(HealthTest, DamageOverTimeTicksAfterItsDelayAndLetsHitsPastInvincibility) {
    target.invincible = true;
    startTarget();
    // After a delay of 1 s, 5 damage are dealt every 0.5 s, not until death. The state counts as
    // active from the call on, delay included, which is why the ordinary hit below gets past the
    // invincibility.
    target.setDamageTargetOverTimeState(1, 3, 5, 0.5f, false, -1);
    EXPECT_TRUE(target.receivingDamageOverTimeActive);
    hit(10);
    EXPECT_EQ(target.healthAmount, 90);

    run(1.45s);
    EXPECT_EQ(target.healthAmount, 90);
    // The first tick comes one interval after the delay, at 1.5 s, so it is missing at 1.45 s and
    // present at 1.6 s. Five ticks in all take 25, from 90 down to 65.
    run(0.15s);
    EXPECT_EQ(target.healthAmount, 85);
    run(2.5s);
    EXPECT_FALSE(target.receivingDamageOverTimeActive);
    EXPECT_EQ(target.healthAmount, 65);
    run(1s);
    EXPECT_EQ(target.healthAmount, 65);
    // Once the damage over time has ended, the invincibility refuses hits again.
    hit(10);
    EXPECT_EQ(target.healthAmount, 65);
}

TEST_F(HealthTest, DamageOverTimeToDeathKillsAndASecondRequestReplacesTheFirst) {
    target.healthAmount = 12;
    startTarget();
    target.setDamageTargetOverTimeState(0, 10, 1, 0.1f, false, -1);
    // Replaces the request above. Its duration of 0.1 s is shorter than its own interval, but it
    // runs to the death, so the duration does not end it.
    target.setDamageTargetOverTimeState(0, 0.1f, 5, 0.5f, true, -1);
    run(1.2s);
    // Two ticks of 5 at 0.5 s and 1 s leave 2 of 12. Had the first request kept running at 1
    // damage every 0.1 s, the target would be dead by now. The third tick, at 1.5 s, kills it.
    EXPECT_EQ(target.healthAmount, 2);
    run(0.5s);
    EXPECT_TRUE(target.dead);
    EXPECT_FALSE(target.receivingDamageOverTimeActive);
}

TEST_F(HealthTest, ResurrectionRefillsHealthAndWhatPickupsMayFill) {
    target.resurrectAfterDelayEnabled = true;
    target.resurrectDelay = 2;
    target.eventToResurrectAfterDelay.subscribe(&log, [this] { log.note("may rise"); });
    startTarget();
    hit(100);
    run(1.9s);
    EXPECT_EQ(log.count("may rise"), 0);
    run(0.2s);
    // Checks for at least one call, since the test does not depend on how often the event repeats
    // while the target stays dead.
    EXPECT_GE(log.count("may rise"), 1);

    target.resurrect();
    EXPECT_FALSE(target.dead);
    EXPECT_EQ(target.healthAmount, 100);
    EXPECT_EQ(target.auxHealthAmount, 100);
    // If the amount that pickups work with were left at its value from the death, a pickup would
    // be offered health that the target no longer lacks.
    EXPECT_EQ(target.getHealthAmountToPick(50), 0);
    EXPECT_EQ(log.heard.back(), "alive");
    hit(10);
    EXPECT_EQ(target.healthAmount, 90);
}

TEST_F(HealthTest, AShieldTakesHitsFirstAndPassesOnWhatBreaksThrough) {
    shieldSystem& shield = target.object().addComponent<shieldSystem>([&](shieldSystem& it) {
        it.shieldAmount = 30;
        it.mainHealth = Ref(target);
        it.useHealthBarManager = false;
        it.eventOnShieldDestroyed.subscribe(&log, [this] { log.note("shield down"); });
    });
    target.useShield = true;
    target.mainShieldSystem = Ref(shield);
    target.useEventOnDamageShield = true;
    target.eventOnDamageShield.subscribe(&log, [this] { log.note("shield hit"); });
    startTarget();
    // The health reads the shield's amount at the start, so the shield has to be linked before
    // that.
    EXPECT_EQ(target.maxShieldAmount, 30);

    hit(20);
    EXPECT_EQ(target.healthAmount, 100);
    EXPECT_EQ(target.getCurrentShieldAmount(), 10);
    // A hit that the shield absorbs whole fires the shield's event only, and the target does not
    // count as hurt.
    EXPECT_EQ(log.heard, (List<std::string>{"shield hit"}));

    hit(50);
    // Of the 50, the last 10 of the shield take their part and 40 go on to the health. Listeners
    // hear that the shield is down before they hear of the damage, and the amount they are told is
    // the 40 that got through.
    EXPECT_EQ(target.healthAmount, 60);
    EXPECT_EQ(log.heard, (List<std::string>{"shield hit", "shield down", "hurt", "Shooter", "amount 40"}));
    // An empty shield lets the whole hit through.
    hit(5);
    EXPECT_EQ(target.healthAmount, 55);
}

TEST_F(HealthTest, ADriverInPersonTakesNoDamageThroughTheBody) {
    playerController& controller = target.object().addComponent<playerController>();
    target.playerControllerManager = Ref(controller);
    target.playerControllerManagerLocated = true;
    startTarget();
    // The one flag refuses damage because the driver sits in the vehicle. With the second flag set
    // as well, the body stands elsewhere while it steers, and can be hurt again.
    controller.driving = true;
    hit(10);
    EXPECT_EQ(target.healthAmount, 100);
    controller.drivingRemotely = true;
    hit(10);
    EXPECT_EQ(target.healthAmount, 90);
}

TEST_F(HealthTest, HealthValueEventsFireBelowTheirValueOnceOrEveryTime) {
    target.useEventOnHealthValueList = true;
    for (const auto& [name, once] : {std::pair{"half once", true}, {"half always", false}}) {
        health::eventOnHealthValue& entry = target.eventOnHealthValueList.emplace_back();
        entry.Name = name;
        // Read as a percentage because of the next line. With a maximum of 200 the limit is 100,
        // which tells it apart from a plain amount of 50.
        entry.minDamageToReceive = 50;
        entry.useDamagePercentage = true;
        entry.callEventOnce = once;
    }
    for (health::eventOnHealthValue& entry : target.eventOnHealthValueList)
        entry.eventToCall.subscribe(&log, [this, name = entry.Name] { log.note(name); });
    target.maxHealthAmount = 200;
    target.healthAmount = 200;
    startTarget();
    // Leaves exactly 100, which is the limit itself and does not fire: the health has to be below
    // it. The three hits that follow are all below, so the one entry fires once and the other
    // three times.
    hit(100);
    EXPECT_EQ(log.count("half always"), 0);
    for (int shot = 0; shot < 3; shot++) hit(10);
    EXPECT_EQ(log.count("half once"), 1);
    EXPECT_EQ(log.count("half always"), 3);
}

TEST_F(HealthTest, ExtraDamageFunctionsFireForHitsUpToTheirThreshold) {
    target.useExtraDamageFunctions = true;
    health::damageFunctionInfo& light = target.extraDamageFunctionList.emplace_back();
    light.damageRecived = 10;
    light.damageFunctionCall.subscribe(&log, [this] { log.note("light"); });
    startTarget();
    hit(8);
    hit(10);
    // The threshold is an upper limit and includes its own value: 8 and 10 fire, 12 does not.
    hit(12);
    EXPECT_EQ(log.count("light"), 2);
}

/// A character whose body part forwards hits with a multiplier and keeps a pool of its own.
TEST_F(HealthTest, ABodyPartForwardsWithItsMultiplierAndBreaksItsPoolOnce) {
    characterDamageReceiver& arm = findObject("Chest")->addComponent<characterDamageReceiver>([&](auto& part) {
        part.damageMultiplier = 2;
        part.useHealthAmountOnSpot = true;
        part.healhtAmountOnSpot = 60;
        part.killCharacterOnEmtpyHealthAmountOnSpot = true;
        part.eventOnEmtpyHealthAmountOnSpot.subscribe(&log, [this] { log.note("arm broke"); });
    });
    // Makes the health gather the receivers of its children at the start and link each to its
    // character. It has to be set before that, or the arm would have nobody to pass its hits to.
    target.checkDamageReceiverOnChildrenTransform = true;
    startTarget();
    EXPECT_EQ(target.damageReceiverList.count(), 1);
    EXPECT_EQ(arm.character, Ref(target.object()));
    EXPECT_TRUE(arm.isCharacterWithHealthManagement());

    arm.setDamage(10, {0, 0, -1}, {0, 1.2f, 0}, shooter, nullptr, true, false, false, false, false, -1, -1);
    // The multiplier applies to both amounts: 10 becomes 20, taking the character from 100 to 80
    // and the arm's pool from 60 to 40. The third hit empties the pool and kills the character,
    // which still had 40 before it.
    EXPECT_EQ(target.healthAmount, 80);
    EXPECT_EQ(arm.healhtAmountOnSpot, 40);
    arm.setDamage(10, {0, 0, -1}, {0, 1.2f, 0}, shooter, nullptr, true, false, false, false, false, -1, -1);
    EXPECT_EQ(log.count("arm broke"), 0);
    arm.setDamage(10, {0, 0, -1}, {0, 1.2f, 0}, shooter, nullptr, true, false, false, false, false, -1, -1);
    EXPECT_EQ(log.count("arm broke"), 1);
    EXPECT_TRUE(target.dead);
    EXPECT_TRUE(arm.checkIfDeadWithHealthManagement());
    // The part answers for its character only through the call above. Its own `isDead` stays false
    // even though the character is dead.
    EXPECT_FALSE(arm.isDead());

    // The pool is charged also when the owner refuses the hit, and breaks only once.
    arm.setDamage(100, {0, 0, -1}, {0, 1.2f, 0}, shooter, nullptr, true, false, false, false, false, -1, -1);
    EXPECT_EQ(log.count("arm broke"), 1);
}

TEST_F(HealthTest, ARockThatStrikesABodyPartHurtsItsCharacter) {
    SceneObject& chest = *findObject("Chest");
    // The target itself has no collider in this test, so the rock can only strike the chest, and
    // the damage has to travel from the body part to the character.
    chest.addComponent<BoxCollider>().setSize({1, 1, 1});
    chest.addComponent<characterDamageReceiver>();
    target.checkDamageReceiverOnChildrenTransform = true;
    target.receiveDamageFromCollisionsEnabled = true;
    target.minVelocityToReceiveDamageOnImpact = 5;
    target.receiveDamageOnImpactMultiplier = 1;
    startTarget();

    SceneObject& rock = SceneObject::create("Rock");
    rock.transform().setPosition({0, 4, 0});
    rock.addComponent<SphereCollider>();
    rock.addComponent<Rigidbody>().setVelocity({0, -20, 0});
    run(0.5s);
    // The exact loss depends on the speed at contact. The minimum is 5 with a multiplier of 1, so
    // an impact that counts must cost more than 5.
    EXPECT_LT(target.healthAmount, 100 - 5);
}

TEST_F(HealthTest, TheRagdollToolsPutReceiversOnEveryBodyColliderAndTakeThemOff) {
    findObject("Head")->addComponent<SphereCollider>();
    findObject("Leg")->addComponent<BoxCollider>();
    // A trigger is not a solid part of the body, so the tools must pass it over. That leaves the
    // colliders of Head and Leg, the two named in the message.
    findObject("Chest")->addComponent<BoxCollider>().setTrigger(true);
    target.advancedSettings.haveRagdoll = true;
    startTarget();

    target.addDamageReceiversToRagdoll();
    EXPECT_EQ(timesLogged("Damage receivers added to ragdoll 2"), 1);
    EXPECT_TRUE(findObject("Head")->getComponent<characterDamageReceiver>());
    EXPECT_FALSE(findObject("Chest")->getComponent<characterDamageReceiver>());
    // With the one that the health keeps on its own object.
    EXPECT_EQ(target.customDamageReceiverList.count(), 3);
    EXPECT_EQ(findObject("Leg")->getComponent<characterDamageReceiver>()->healthManager, Ref(target));

    target.removeDamageReceiversFromRagdoll();
    EXPECT_FALSE(findObject("Head")->getComponent<characterDamageReceiver>());
    EXPECT_TRUE(target.customDamageReceiverList.empty());
}

TEST_F(HealthTest, CollisionsHurtOnlyAboveTheirSpeedAndAfterTheirInterval) {
    target.receiveDamageFromCollisionsEnabled = true;
    target.minVelocityToReceiveDamageOnImpact = 3;
    target.minTimeToReceiveDamageOnImpact = 1;
    target.receiveDamageOnImpactMultiplier = 2;
    startTarget();
    run(1.1s);
    // The 1.1 s before this let the interval run out, so it is the speed that decides here.
    // Exactly 3 is not above the minimum and does nothing.
    target.setImpactReceivedInfo({3, 0, 0});
    EXPECT_EQ(target.healthAmount, 100);
    // The damage is the length of the velocity times the multiplier, 4 times 2, whatever the
    // direction. The same impact is refused 0.5 s later and counts again after 1.1 s, when the
    // interval of 1 s is over.
    target.setImpactReceivedInfo({0, 4, 0});
    EXPECT_EQ(target.healthAmount, 92);
    run(0.5s);
    target.setImpactReceivedInfo({0, 4, 0});
    EXPECT_EQ(target.healthAmount, 92);
    run(0.6s);
    target.setImpactReceivedInfo({0, 4, 0});
    EXPECT_EQ(target.healthAmount, 84);
}

}  // namespace
}  // namespace Velmora
