/*
 * Runs a knight's melee attacks in simulated time against a dummy and a stone wall, and checks
 * what each swing does at fixed moments. An attack request passes a gate, picks an entry from the
 * sword's attack list and starts timed windows that arm and disarm the blade; hits in a window
 * lead to damage, sounds, pushes, wear, healing or cuts. With the fixture's settings a window
 * opens about 0.1 s after the start and the attack is over after about 0.6 s, and most of the
 * waits below are built on these two times. The combo index carries over from one attack to the
 * next, so tests that need a certain entry set it or count on the order. Settings read on
 * equipping have to be changed before the sword is equipped.
 */
#include <set>

#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Instantiate.h"
#include "framework/CombatSystem/dualWieldMeleeWeaponObjectSystem.h"
#include "framework/Weapons/Slice/sliceSystem.h"
#include "tests/framework/CombatSystem/Knight.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::KnightTest;

// Adds nothing to the knight's scene; it gives these tests a suite of their own, apart from the
// one with the paired blades.
class MeleeWeaponAttackTest : public KnightTest {};

/// The knight's sword is one of a pair: the second blade, 1 m ahead as well, is wielded in the left hand.
class MeleeWeaponPairAttackTest : public KnightTest {
protected:
    // The hit detector on the second sword's edge, kept so that tests can watch its window
    // separately from the main blade's.
    Ref<hitCombat> secondBlade;

    // The scene text goes to the base constructor, which has finished by the time the body runs,
    // so the second sword can be looked up there. Its indentation is part of the format.
    MeleeWeaponPairAttackTest()
        : KnightTest(R"(
  Second Sword:
    position: [0, 1, 0]
    dualWieldMeleeWeaponObjectSystem:
      mainHitCombat: Edge
      meleeWeaponObject: Edge
      meleeWeaponHandTransformReference: .
      raycastCheckTransfrom: .
    children:
      Edge: {position: [0, 0, 1], BoxCollider: {trigger: true, size: [0.2, 0.2, 1.2]}, hitCombat: {layerMask: [Default], hitDamage: 0}}
)") {
        const Ref<dualWieldMeleeWeaponObjectSystem> pair = findComponent<dualWieldMeleeWeaponObjectSystem>();
        secondBlade = pair->mainHitCombat;
        melee->leftHandMountPoint = Ref(melee->transform());
        sword->isDualWieldWeapon = true;
        sword->mainDualWieldMeleeWeaponObjectSystem = pair;
        // Equipping comes last because the left-hand mount, the pair flag and the link to the
        // second sword have to be in place when the sword is taken up.
        melee->setNewGrabPhysicalObjectMeleeAttackSystem(sword);
    }
};

// Four swings over a list of three play entries 0, 1, 2 and 0 again, so the fourth proves the
// wrap.
TEST_F(MeleeWeaponAttackTest, AComboPlaysTheListInOrderHittingOnceInEachWindowAndStartsOverAfterTheLast) {
    for (int swing = 0; swing < 4; ++swing) {
        SCOPED_TRACE(swing);
        attackWith();
        EXPECT_EQ(blade->triggerId, swing % 3);
        EXPECT_TRUE(melee->isAttackInProcess());
        run(0.15s);
        EXPECT_TRUE(blade->currentlyEnabled);
        // The knight is in reach from 0.15 s to 0.25 s, all inside the window. The contact lasts
        // several frames but must count as one hit, so the totals grow by exactly 1 hit and 10
        // damage per swing: 4 hits and 40 after the last.
        stepIn();
        run(0.1s);
        stepOut();
        EXPECT_EQ(dummy->hitsTaken, swing + 1);
        EXPECT_FLOAT_EQ(dummy->damageTaken, 10.0f * (swing + 1));
        run(0.1s);
        EXPECT_FALSE(blade->currentlyEnabled);
        run(0.3s);
        EXPECT_FALSE(melee->isAttackInProcess());
        // The end of the attack must also open the gate again, or the next pass of the loop could
        // not start its swing.
        EXPECT_TRUE(melee->canActivateAttack());
    }
}

// A duration of 1.2 s at speed 2 gives 0.6 s of attack. The two waits below fall on either side of
// that: still running after 0.55 s and a frame, over 0.1 s later.
TEST_F(MeleeWeaponAttackTest, AnAttackLastsItsDurationOverItsSpeedAndAWindowNeverOpensInTheStartFrame) {
    attack(0).attackDuration = 1.2f;
    attack(0).attackAnimationSpeed = 2;
    // Even a delay of 0 leaves the blade off until the next frame, as the checks directly before
    // and after the single frame show.
    attack(0).damageTriggerActiveInfoList[0].delayToActiveTrigger = 0;
    attackWith();
    EXPECT_FALSE(blade->currentlyEnabled);
    runFrames(1);
    EXPECT_TRUE(blade->currentlyEnabled);
    run(0.55s);
    EXPECT_TRUE(melee->isAttackInProcess());
    run(0.1s);
    EXPECT_FALSE(melee->isAttackInProcess());
}

// The four cases reach the same opening time of 0.6 s by different routes: 0.6 s given directly,
// 0.5 of 1.2 s, 50 percent of 1.2 s, and 0.2 s plus a pause of 0.4 s.
TEST_F(MeleeWeaponAttackTest, WindowDelaysCountInSecondsOrAsPartsOfTheAttackAndWaitOutAHitPause) {
    struct Case {
        const char* what;
        bool percentage, over100;
        float delay;
        float pause;
        float opensAt;
    };
    const Case cases[] = {
        {"seconds", false, false, 0.6f, 0, 0.6f},
        {"a part of 1.2 s", true, false, 0.5f, 0, 0.6f},
        {"a percentage of 1.2 s", true, true, 50, 0, 0.6f},
        {"after a hit pause of 0.4 s", false, false, 0.2f, 0.4f, 0.6f},
    };
    const Ref<Animator> animator = controller->animator;
    // Has to match the logged text character for character, since the listener below compares the
    // whole message.
    const std::string delayWarning =
        "ERRRORORORROOROROR: DELAY IS HIGHER THAN 1 "
        "FIXXXXXXXXXXX----------------------------------------.............................................";
    int warnings = 0;
    const Connection listening = Log::subscribe([&](LogLevel, std::string_view text) {
        if (text == delayWarning) ++warnings;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        warnings = 0;
        sword->useAnimationPercentageDuration = c.percentage;
        sword->useAnimationPercentageOver100 = c.over100;
        attack(0).attackDuration = 1.2f;
        attack(0).damageTriggerActiveInfoList[0].delayToActiveTrigger = c.delay;
        // The second entry closes the window. It lies at 1.08 s (90 percent or 0.9 of 1.2 s) or at
        // 1.1 s, late enough to leave the blade on at the check and still inside the attack.
        attack(0).damageTriggerActiveInfoList[1].delayToActiveTrigger = c.percentage ? (c.over100 ? 90 : 0.9f) : 1.1f;
        // Each pass would otherwise move on to the next attack of the combo, while the settings
        // above were made on entry 0.
        melee->currentAttackIndex = 0;
        attackWith();
        if (c.pause > 0) {
            // An animator speed of 0 is the hit pause. The clock goes on, but the window's delay
            // must not count this time.
            animator->speed = 0;
            run(std::chrono::duration<double>(c.pause));
            animator->speed = 1;
        }
        // Stops 0.03 s before the expected opening and then steps 0.06 s, so the window has to
        // open within 0.03 s of the given time. For the paused case the wait is 0.6 - 0.4 - 0.03 =
        // 0.17 s, as the pause has already used up 0.4 s.
        run(std::chrono::duration<double>(c.opensAt - c.pause - 0.03f));
        EXPECT_FALSE(blade->currentlyEnabled);
        run(0.06s);
        EXPECT_TRUE(blade->currentlyEnabled);
        run(1s);
        EXPECT_FALSE(melee->isAttackInProcess());
        // The first case has a delay of 1.1 as well, yet logs nothing, because there it means
        // seconds and not a part of the attack.
        EXPECT_EQ(warnings, c.over100 ? 2 : 0);  // Both windows' delays are above 1 as percentages.
    }
}

// An attack in the air has its own duration and its own windows, and the second blade runs from a
// third list at the same time.
TEST_F(MeleeWeaponPairAttackTest, InTheAirTheSwordTakesItsAirWindowsAndTheSecondBladeItsOwn) {
    // The ground requirement exists on the system and on the attack; both are lifted so that the
    // jump attack can start.
    melee->playerOnGroundToActivateAttack = false;
    attackInfo& leap = attack(0);
    leap.playerOnGroundToActivateAttack = false;
    leap.attackDurationOnAir = 0.6f;
    // The air and second-blade lists start as copies of the ground windows, so that just their
    // delays need changing. The first entry of a list arms the blade and the second disarms it.
    leap.attackOnAirDamageTriggerActiveInfoList = leap.damageTriggerActiveInfoList;
    leap.attackOnAirDamageTriggerActiveInfoList[0].delayToActiveTrigger = 0.05f;
    leap.attackOnAirDamageTriggerActiveInfoList[1].delayToActiveTrigger = 0.15f;
    leap.dualWieldDamageTriggerActiveInfoList = leap.damageTriggerActiveInfoList;
    leap.dualWieldDamageTriggerActiveInfoList[0].delayToActiveTrigger = 0.25f;
    leap.dualWieldDamageTriggerActiveInfoList[1].delayToActiveTrigger = 0.35f;
    controller->setOnGroundState(false);

    attackWith();
    EXPECT_TRUE(melee->attackActivatedOnAir);
    // The sword is armed from 0.05 s to 0.15 s and the second blade from 0.25 s to 0.35 s. The
    // checks at 0.1, 0.2, 0.3 and 0.4 s fall in the middle of these stretches: sword alone,
    // neither, second blade alone, neither.
    run(0.1s);
    EXPECT_TRUE(blade->currentlyEnabled);
    EXPECT_FALSE(secondBlade->currentlyEnabled);
    run(0.1s);
    EXPECT_FALSE(blade->currentlyEnabled);
    EXPECT_FALSE(secondBlade->currentlyEnabled);
    run(0.1s);
    EXPECT_TRUE(secondBlade->currentlyEnabled);
    run(0.1s);
    EXPECT_FALSE(secondBlade->currentlyEnabled);
    EXPECT_TRUE(melee->isAttackInProcess());
    // Brings the time to 0.75 s, past the air duration of 0.6 s.
    run(0.35s);
    EXPECT_FALSE(melee->isAttackInProcess());
}

// Progress through an attack has to be kept per knight. If it were stored in the shared list, one
// knight's swing would disturb the other's, leaving an attack or a window open.
TEST_F(MeleeWeaponAttackTest, TwoKnightsSwingingOneSharedAttackListAtOnceBothFinish) {
    // A second knight whose sword shares the first sword's attack list, as an attack-list template does.
    const Ref<SceneObject> second = instantiate(Ref(melee->object()), Vec3{5, 0, 0}, Quat());
    const Ref<SceneObject> secondSwordObject = instantiate(Ref(sword->object()), Vec3{5, 1, 0}, Quat());
    runFrames(1);
    grabbedObjectMeleeAttackSystem& other = *second->getComponent<grabbedObjectMeleeAttackSystem>();
    grabPhysicalObjectMeleeAttackSystem& otherSword =
        *secondSwordObject->getComponent<grabPhysicalObjectMeleeAttackSystem>();
    // The list is shared before the second sword is equipped, so the second knight takes it up in
    // that form.
    otherSword.attackInfoList = sword->attackInfoList;
    second->getComponent<playerController>()->setOnGroundState(true);
    other.setNewGrabPhysicalObjectMeleeAttackSystem(Ref(otherSword));

    attackWith();
    // The second swing starts 0.05 s into the first, so the two overlap for most of their length
    // at different stages.
    run(0.05s);
    other.activateGrabbedObjectMeleeAttack("");
    run(1s);
    EXPECT_FALSE(melee->isAttackInProcess());
    EXPECT_FALSE(other.isAttackInProcess());
    EXPECT_FALSE(other.damageTriggerInProcess);
    EXPECT_FALSE(otherSword.mainHitCombat->currentlyEnabled);
}

// If the three attacks are drawn evenly, the chance that one is still missing after sixty requests
// is below one in a billion, so the test is random but does not fail by chance in practice.
TEST_F(MeleeWeaponAttackTest, ARandomComboDrawsEveryAttackOfTheList) {
    sword->useRandomAttackIndex = true;
    std::set<int> played;
    for (int request = 0; request < 60; ++request) {
        attackWith();
        played.insert(melee->currentAttackInfoIndex);
    }
    EXPECT_EQ(played, (std::set<int>{0, 1, 2}));
}

// Walks through one long sequence in which each step starts from the index and the last attack
// time left by the one before, so the order and the waits cannot be changed freely.
TEST_F(MeleeWeaponAttackTest, TheGateRefusesAnAttackInTheAirAndTypedRequestsFollowTheirTypes) {
    controller->setOnGroundState(false);
    attackWith();
    EXPECT_FALSE(melee->isAttackInProcess());
    // A refused request must not use up a place in the combo.
    EXPECT_EQ(melee->currentAttackIndex, 0);
    controller->setOnGroundState(true);

    melee->useAttackTypes = true;
    attackWith("Thrust");  // The only attack of its type, within 0.4 s of the last end, which is the start.
    EXPECT_FALSE(melee->isAttackInProcess());
    run(0.5s);
    attackWith("Thrust");  // The search looks at two entries, both cuts, and stops.
    EXPECT_FALSE(melee->isAttackInProcess());
    // The failed search still moved the index past the two cuts. It now points at the thrust, so
    // the same request succeeds straight away on the next try.
    EXPECT_EQ(melee->currentAttackIndex, 2);
    attackWith("Thrust");
    EXPECT_EQ(melee->currentAttackInfoIndex, 2);
    run(0.7s);
    EXPECT_FALSE(melee->isAttackInProcess());
    run(0.3s);
    // Puts the index back on the thrust, so that the refusal can come from the time limit and not
    // from the search running out.
    melee->currentAttackIndex = 2;
    attackWith("Thrust");  // The only attack of its type, too soon after it ended.
    EXPECT_FALSE(melee->isAttackInProcess());
    EXPECT_EQ(melee->currentAttackIndex, 2);
    run(0.2s);
    attackWith("Thrust");
    EXPECT_TRUE(melee->isAttackInProcess());
    run(0.7s);

    const int before = melee->currentAttackIndex;
    attackWith("Kick");  // No attack has it: the search takes one entry, finds nothing and plays nothing.
    EXPECT_FALSE(melee->isAttackInProcess());
    // Looking at one entry moves the index one place, wrapping at three: from 0 it goes to 1, from
    // 2 to 0.
    EXPECT_EQ(melee->currentAttackIndex, (before + 1) % 3);
}

// Checks both sides of the delay of 1 s: a second attack soon after the first goes on with entry
// 1, while a break of more than 1 s starts again at entry 0.
TEST_F(MeleeWeaponAttackTest, AComboStartsOverAfterItsResetDelay) {
    sword->resetIndexIfNotAttackAfterDelay = true;
    sword->delayToResetIndexAfterAttack = 1;
    attackWith();
    run(0.7s);
    attackWith();
    EXPECT_EQ(melee->currentAttackInfoIndex, 1);
    // The attack itself takes up about 0.6 s of this wait, which leaves roughly 1.3 s of idle
    // time, more than the delay.
    run(0.7s + 1.2s);
    attackWith();
    EXPECT_EQ(melee->currentAttackInfoIndex, 0);
}

// Id 1 is the second attack of the combo, so the three swings are expected as blockable,
// unblockable, blockable, and the event fires for the middle one alone.
TEST_F(MeleeWeaponAttackTest, EachAttackIsDecidedBlockableOrNotOnItsOwn) {
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo& type = *melee->currentGrabbedWeaponInfo;
    type.attacksCantBeBlocked = true;
    type.attackIDCantBeBlockedList.add(1);
    melee->useEventsOnAttackCantBeBlocked = true;
    int unblockable = 0;
    const Connection counting = melee->eventOnAttackCantBeBlocked.connect([&] { ++unblockable; });
    const bool expected[] = {true, false, true};
    for (const bool canBeBlocked : expected) {
        attackWith();
        EXPECT_EQ(melee->currentAttackCanBeBlocked, canBeBlocked);
        // The decision has to reach the blade as well as the melee system, and has to be made anew
        // per attack: the third swing must not inherit the second's value.
        EXPECT_EQ(blade->damageCanBeBlocked, canBeBlocked);
        run(0.7s);
    }
    EXPECT_EQ(unblockable, 1);

    // Without a list of ids no attack is named unblockable.
    type.attackIDCantBeBlockedList.clear();
    attackWith();
    EXPECT_TRUE(melee->currentAttackCanBeBlocked);
    EXPECT_TRUE(blade->damageCanBeBlocked);
    EXPECT_EQ(unblockable, 1);
}

// One swing gives two sounds in order, the swing before anything is touched and the stone when the
// wall is met during the open window.
TEST_F(MeleeWeaponAttackTest, ASwingIsHeardOnAirABlowOnStoneRingsOnceSparksAndBouncesTheBlade) {
    int bounces = 0;
    // This entry of the list is the one used for the wall: its bounce event is what the blow below
    // raises.
    melee->surfaceInfoOnMeleeAttackList[2].surfaceActivatesBounceOnCharacter = true;
    const Connection bouncing =
        melee->surfaceInfoOnMeleeAttackList[2].eventOnBounceCharacter.connect([&] { ++bounces; });
    attackWith();
    run(0.15s);
    EXPECT_EQ(sounds->heard, (List<std::string>{"swing"}));

    faceTheWall();
    run(0.1s);
    EXPECT_EQ(sounds->heard, (List<std::string>{"swing", "stone"}));
    EXPECT_EQ(bounces, 1);
    EXPECT_EQ(findComponents<testing::sparksMark>().size(), 1u);
}

// Calls the surface handling directly, without a swing, so that the timing between sounds is fully
// under the test's control.
TEST_F(MeleeWeaponAttackTest, TheSameSurfaceIsHeardOnceInHalfASecondAnotherAtOnce) {
    const float now = Time::now();
    melee->checkSurfaceFoundOnAttackToProcess("Stone", false, {}, {}, true, false);
    // Fixes the time of the last surface sound at the present moment, so the repeat on the next
    // line falls well within the half second.
    melee->lastTimeSurfaceAudioPlayed = now;
    melee->checkSurfaceFoundOnAttackToProcess("Stone", false, {}, {}, true, false);
    melee->checkSurfaceFoundOnAttackToProcess("Regular", false, {}, {}, true, false);
    run(0.6s);
    melee->checkSurfaceFoundOnAttackToProcess("Regular", false, {}, {}, true, false);
    // Four calls after each other give three sounds: the first stone is heard, its repeat is
    // silent, the other surface sounds at once, and its repeat sounds again after 0.6 s.
    EXPECT_EQ(sounds->heard, (List<std::string>{"stone", "flesh", "flesh"}));
}

TEST_F(MeleeWeaponAttackTest, LifeIsStolenFromADamagingBlowButNotFromAWall) {
    melee->ignoreGetHealthFromDamagingObjectsOnWeaponInfo = false;
    // Set on all attacks of the list, because the blow on the dummy further down is the combo's
    // second attack and not the first.
    for (attackInfo& each : *sword->attackInfoList) each.getHealthFromDamagingObjects = true;
    attackWith();
    run(0.15s);
    faceTheWall();
    run(0.1s);
    // Swing and stone were both heard, so the blade did reach the wall; without this the missing
    // healing would prove nothing.
    EXPECT_EQ(sounds->heard.size(), 2u);
    EXPECT_FLOAT_EQ(life->healed, 0);

    run(0.5s);
    // Facing the wall moved the setup, so the knight and the sword, which are separate objects,
    // are both put back before the dummy is attacked. The wait before this lets the first attack
    // end.
    melee->transform().setPosition({0, 0, 0});
    sword->transform().setPosition({0, 1, 0});
    attackWith();
    run(0.15s);
    stepIn();
    run(0.1s);
    EXPECT_EQ(dummy->hitsTaken, 1);
    // The healing equals the 10 damage of the blow.
    EXPECT_FLOAT_EQ(life->healed, 10);
}

TEST_F(MeleeWeaponAttackTest, AHitCharacterIsPushedAlongTheBladeWithTheExtraDirection) {
    testing::hitReportListener& pushed = dummy->object().addComponent<testing::hitReportListener>();
    // Makes the dummy count as a character that is its own owner, so the push arrives at the
    // listener just added to the same object.
    dummy->belongsTo = Ref(dummy->object());
    attackInfo& first = attack(0);
    first.pushCharactersOnDamage = true;
    first.useExtraPushDirection = true;
    first.extraPushDirection = {0, 1, 0};
    first.extraPushForce = 2;
    attackWith();
    run(0.15s);
    stepIn();
    run(0.1s);
    ASSERT_EQ(pushed.pushes.size(), 1u);
    // The extra direction times its force gives (0, 1, 0) * 2 = (0, 2, 0); the 8 along z is the
    // push in the blade's direction. The two are added, neither replaces the other.
    EXPECT_EQ(pushed.pushes[0], (Vec3{0, 2, 8}));
    // A character without a surface of its own sounds "Regular".
    EXPECT_EQ(sounds->heard.back(), "flesh");
}

// Wear has to be switched on in the melee system and on the sword, and the event for an empty
// weapon has a switch of its own.
TEST_F(MeleeWeaponAttackTest, BlowsWearTheWeaponBySurfaceAndAnEmptyOneSaysSo) {
    melee->checkDurabilityOnAttackEnabled = true;
    melee->generalAttackDurabilityMultiplier = 2;
    sword->useObjectDurabilityOnAttack = true;
    melee->useEventOnDurabilityEmptyOnMeleeWeapon = true;
    int broken = 0;
    const Connection breaking = melee->eventOnDurabilityEmptyOnMeleeWeapon.connect([&] { ++broken; });

    attackWith();
    run(0.15s);
    EXPECT_FLOAT_EQ(wear->durabilityAmount, 10);  // A swing on air costs nothing.
    faceTheWall();
    run(0.1s);
    EXPECT_FLOAT_EQ(wear->durabilityAmount, 8);  // Stone has no multiplier of its own: the general one alone.

    // With 1 left and a general multiplier of 2, as in the blow above, a single further charge is
    // more than the weapon has, so it counts as empty and the event is raised once.
    wear->durabilityAmount = 1;
    melee->checkDurabilityOnAttackOnCurrentWeapon(false, 0);
    EXPECT_EQ(broken, 1);
}

// A block asked for during an attack is kept as a wish: it comes up some time after the attack has
// ended, and not at all if the button is let go before that.
TEST_F(MeleeWeaponAttackTest, ABlockHeldThroughAnAttackRisesAfterItAndProtectsAtTheWeaponsAmount) {
    sword->canUseBlock = true;
    sword->blockDamageProtectionAmount = 0.8f;
    melee->generalBlockProtectionMultiplier = 2;
    attackWith();
    melee->inputActivateBlock();
    EXPECT_FALSE(melee->blockActive);
    run(0.7s);
    EXPECT_FALSE(melee->isAttackInProcess());
    // At 0.7 s the attack is over but the block is still waiting; by 1.05 s it has to be up.
    EXPECT_FALSE(melee->blockActive);
    run(0.35s);
    EXPECT_TRUE(melee->blockActive);
    EXPECT_TRUE(life->blockOn);
    // The weapon's 0.8 times the general multiplier of 2 gives 1.6, handed on uncapped by the
    // melee system. The reduced amount below is scaled the same way, 0.1 * 2 = 0.2.
    EXPECT_FLOAT_EQ(life->protection, 1.6f);  // The health caps it at 1.

    sword->reducedBlockDamageProtectionAmount = 0.1f;
    melee->updateReducedBlockDamageProtectionValue();
    EXPECT_FLOAT_EQ(life->protection, 0.2f);

    melee->inputDeactivateBlock();
    EXPECT_FALSE(life->blockOn);
    attackWith();
    melee->inputActivateBlock();
    // Released while the attack still runs. The wait of 1.1 s is longer than the 1.05 s that
    // sufficed above, so a block that was still pending would have come up by now.
    melee->inputDeactivateBlock();
    run(1.1s);
    EXPECT_FALSE(melee->blockActive);
}

// The attack ends at about 0.6 s. The first check at 1.1 s is still within the half second after
// it, the second at 1.3 s is not, so the count stays at 1.
TEST_F(MeleeWeaponAttackTest, AParryCountsDuringAnAttackAndHalfASecondAfter) {
    melee->useEventToActivateParryStateIfAttackInProcess = true;
    int parries = 0;
    const Connection parrying = melee->eventToActivateParryStateIfAttackInProcess.connect([&] { ++parries; });
    attackWith();
    run(0.7s + 0.4s);
    melee->checkIfActivateParryStateIfAttackInProcess();
    EXPECT_EQ(parries, 1);
    run(0.2s);
    melee->checkIfActivateParryStateIfAttackInProcess();
    EXPECT_EQ(parries, 1);
}

// Starts by releasing the sword, because the type's settings are applied on equipping and changing
// them on a sword already held would show nothing.
TEST_F(MeleeWeaponAttackTest, EquippingAppliesTheTypeAndReleasingUndoesIt) {
    melee->removeGrabPhysicalObjectMeleeAttackSystem();
    EXPECT_EQ(melee->getCurrentMeleeWeaponName(), "");
    EXPECT_EQ(melee->getLastTimeDrawMeleeWeapon(), -1);

    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo& type = *melee->grabbedWeaponInfoList[0];
    type.useStrafeMode = true;
    type.strafeIDUsed = 3;
    // Asks for the former movement mode to come back on release, which is what the checks on
    // strafe id and camera direction after the second release rely on.
    type.setPreviousStrafeModeOnDropObject = true;
    melee->meleeAttackTypes = {"Cut", "Thrust"};
    melee->setNewGrabPhysicalObjectMeleeAttackSystem(sword);
    EXPECT_EQ(melee->getCurrentMeleeWeaponName(), "Sword");
    EXPECT_EQ(melee->getCurrentMeleeWeaponTypeName(), "Blade");
    EXPECT_TRUE(controller->lookAlwaysInCameraDirection);
    EXPECT_EQ(controller->currentStrafeID, 3);
    // The amounts follow the order of the type names set above: two cuts, one thrust.
    EXPECT_EQ(melee->getMeleeAttackTypesAmount(), (List<int>{2, 1}));
    EXPECT_EQ(blade->currentPlayer, Ref(melee->object()));

    melee->removeGrabPhysicalObjectMeleeAttackSystem();
    EXPECT_FALSE(controller->lookAlwaysInCameraDirection);
    EXPECT_EQ(controller->currentStrafeID, 0);
    EXPECT_FALSE(melee->grabbedObjectMeleeAttackActive);
    attackWith();
    EXPECT_FALSE(melee->isAttackInProcess());
}

// Block and cutting mode exclude each other: the request made under a raised block is dropped and
// not kept for later, so it has to be made again once the block is down.
TEST_F(MeleeWeaponAttackTest, CuttingModeWaitsForTheBlockToFallAndACutOfNothingIsASwing) {
    sword->canUseBlock = true;
    sword->canActivateCuttingMode = true;
    melee->setBlockActiveState(true);
    melee->inputEnableOrDisableCuttingMode();
    EXPECT_FALSE(melee->cuttingModeActive);
    melee->setBlockActiveState(false);
    melee->inputEnableOrDisableCuttingMode();
    EXPECT_TRUE(melee->cuttingModeActive);
    // While cutting mode is on, an attack request does not start a normal melee attack.
    attackWith();
    EXPECT_FALSE(melee->isAttackInProcess());
    melee->checkObjectsDetectedOnCuttingMode();
    EXPECT_EQ(sounds->heard, (List<std::string>{"swing"}));
}

// The extra action takes its turn when throwing is paused, so the same input is tried before and
// after the pause.
TEST_F(MeleeWeaponAttackTest, TheExtraActionAnswersOnlyWhileTheThrowActionIsPaused) {
    grabPhysicalObjectMeleeAttackSystem::extraActionMeleeWeaponInfo action;
    action.Name = "Spin";
    action.useEventOnActivateAction = true;
    sword->useExtraActions = true;
    sword->extraActionMeleeWeaponInfoList.add(action);
    int spins = 0;
    // The event is connected on the entry inside the list. The local object was copied when it was
    // added, so a handler connected to it afterwards would not be called.
    const Connection spinning =
        sword->extraActionMeleeWeaponInfoList[0].eventOnActivateAction.connect([&] { ++spins; });
    melee->inputActivateCurrentExtraActionOnMeleeWeapon();
    EXPECT_EQ(spins, 0);
    melee->setThrowWeaponActionPausedState(true);
    melee->inputActivateCurrentExtraActionOnMeleeWeapon();
    EXPECT_EQ(spins, 1);
}

// The melee system must cope with having no throwing component: the input does nothing, the times
// read 0 and the travel query says no.
TEST_F(MeleeWeaponAttackTest, WithoutTheThrowComponentTheThrowQueriesAnswerNothing) {
    melee->inputThrowOrReturnObject();
    EXPECT_EQ(melee->getLastTimeObjectThrown(), 0);
    EXPECT_EQ(melee->getLastTimeObjectReturn(), 0);
    EXPECT_FALSE(melee->isObjectThrownTravellingToTarget());
}

// A cut is made once per attack, and the time of the last cut doubles as the marker for this:
// above 0 while the attack has cut, back to 0 at its end.
TEST_F(MeleeWeaponAttackTest, AnAttackWithCutModeCutsAtTheBladesPlaneOnceAndTheEndOfTheAttackAllowsTheNext) {
    sliceSystem& slicer = melee->object().addComponent<sliceSystem>();
    melee->mainSliceSystem = Ref(slicer);
    // The general switch and the one on the attack both have to allow cutting.
    melee->ignoreCutModeOnMeleeWeaponAttack = false;
    sword->cutOverlapBoxSize = {1, 0.1f, 2};
    sword->cutPositionTransform = sword->cutDirectionTransform = Ref(sword->transform());
    sword->planeDefiner1 = sword->planeDefiner2 = sword->planeDefiner3 = Ref(blade->transform());
    attack(0).useCutModeOnAttack = true;
    attackWith();
    run(0.15s);
    faceTheWall();
    run(0.1s);
    EXPECT_TRUE(slicer.currentCutOverlapBoxSize == (Vec3{1, 0.1f, 2}));
    const float cutAt = melee->lastTimeCutActiveOnAttack;
    EXPECT_GT(cutAt, 0);
    // Imitates a second contact by setting the surface on the hit detector and reporting a blow
    // without damage directly. The unchanged time shows that no further cut was made.
    melee->currentHitCombat->lastSurfaceDetected = findObject("Wall");
    melee->setNoDamageDetectedOnTriggerById(nullptr);  // A second blow in the same attack cuts nothing more.
    EXPECT_EQ(melee->lastTimeCutActiveOnAttack, cutAt);
    run(0.5s);
    EXPECT_FALSE(melee->isAttackInProcess());
    EXPECT_EQ(melee->lastTimeCutActiveOnAttack, 0);
    EXPECT_FALSE(melee->cutActivatedOnAttackChecked);
}

// Three ways of interfering with a running or coming attack: cancelling it, pausing the input for
// a while, and starting its windows over.
TEST_F(MeleeWeaponAttackTest, ACancelledAttackDisarmsAtOnceAPausedInputRefusesAndARestartOpensTheWindowsAgain) {
    attack(0).useEventOnCancelAttack = true;
    int cancelled = 0;
    const Connection cancelling = attack(0).eventOnCancelAtatck.connect([&] { ++cancelled; });
    attackWith();
    run(0.15s);
    EXPECT_TRUE(blade->currentlyEnabled);
    melee->disableCurrentAttackInProcess();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(blade->currentlyEnabled);
    EXPECT_FALSE(melee->isAttackInProcess());
    // A cancelled attack records its end time like a finished one, so rules that count from the
    // last attack's end also hold after a cancel.
    EXPECT_FLOAT_EQ(melee->lastTimeAttackComplete, Time::now());

    melee->disableMeleeAttackInputPausedStateWithDuration(0.5f);
    attackWith();
    EXPECT_FALSE(melee->isAttackInProcess());
    // Just longer than the pause of 0.5 s, after which the input must come back without any
    // further call.
    run(0.55s);
    attackWith();
    EXPECT_TRUE(melee->isAttackInProcess());

    // The swing's animation starts over at 0.2 s, in its window: the window closes and opens again 0.1 s later.
    run(0.2s);
    EXPECT_TRUE(blade->currentlyEnabled);
    // The window's delays count from this call on: closed at 0.05 s, open at 0.15 s and closed
    // again by 0.35 s. If the old timing went on beside the new one, it could close the reopened
    // window early.
    melee->resetActivateDamageTriggerCoroutine();
    run(0.05s);
    EXPECT_FALSE(blade->currentlyEnabled);
    run(0.1s);
    EXPECT_TRUE(blade->currentlyEnabled);
    run(0.2s);
    EXPECT_FALSE(blade->currentlyEnabled);
}

}  // namespace
}  // namespace Velmora
