/*
 * Tests how presses start, chain, queue or lose the blows of a combo, when hit windows arm the
 * limbs, which events fire, and what an attack changes on the player controller. A press enters
 * through inputAttack, or through useAttack, which ignores the input pause. Clips normally report
 * each blow's start and end, but most tests remove them and call setAttackStartState and
 * setAttackEndState themselves, so that time and calls alone drive the combo. "Punch" consists of
 * "Jab", "Cross" and "Hook" at indices 0 to 2; limbs 0 and 1 are the arms, 2 and 3 the legs.
 */
#include "engine/Animation/Animator.h"
#include "tests/framework/CombatSystem/Fighter.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::FighterTest;

class CloseCombatTest : public FighterTest {
protected:
    // Combat mode has to be on before any press, as inputAttack is refused without it.
    CloseCombatTest() { combat->setCurrentPlayerMode(true); }

    /// Takes the animator away, so that no clip reports a blow or an end: the test calls them itself.
    void withoutClips() {
        combat->animator = nullptr;
        combat->getComponent<Animator>()->setEnabled(false);
    }

    /// Takes the dummy away, so that an armed limb stays armed.
    void clearTheWay() { destroyNow(Ref(dummy->object())); }
};

TEST_F(CloseCombatTest, ThreePunchesPlayedByTheirClipsHitTheDummyOnceForEachWindow) {
    combat->inputAttack("Punch");
    // After 0.35 s the window for the next press is open, so each of the following presses chains
    // straight to the next blow.
    run(0.35s);
    EXPECT_EQ(dummy->hitsTaken, 1);
    combat->inputAttack("Punch");
    run(0.35s);
    EXPECT_EQ(dummy->hitsTaken, 2);
    combat->inputAttack("Punch");
    // No further press follows, so this leaves the third blow the time to land and to report its
    // end.
    run(0.6s);

    EXPECT_EQ(dummy->hitsTaken, 3);
    // Three hits of 10 each. A limb that struck twice in one window would push the sum above 30.
    EXPECT_FLOAT_EQ(dummy->damageTaken, 30);
    // The last blow's end closes the combo.
    EXPECT_FALSE(combat->isAttackInProcess());
    EXPECT_FALSE(controller->iscloseCombatAttackInProcess());
    EXPECT_EQ(punch().currentAttackIndex, 0);
    EXPECT_TRUE(combat->currentComboInProcessName.empty());
    for (int index = 0; index < 4; ++index) EXPECT_FALSE(armed(index)) << index;
}

TEST_F(CloseCombatTest, APressInTheWindowChainsAtOnceAnEarlyOneQueuesOrIsLost) {
    struct Case {
        const char* what;
        float secondPressAfter;
        bool onlyCorrectPresses;
        int counterAtOnce;
        int counterAfterFirstEnds;
        bool playingAfterFirstEnds;
    };
    // Pressed at 0.35 s, the counter goes to 1 at once. At 0.15 s the press is kept and counted
    // when the first blow ends. If only correct presses count, the early one is dropped and the
    // combat ends with the blow.
    const Case cases[] = {
        {"in the window", 0.35f, false, 1, 1, true},
        {"too early", 0.15f, false, 0, 1, true},
        {"too early, counted only when right", 0.15f, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        withoutClips();
        punch().increaseAttackIndexOnlyOnAttackPerformedCorrectly = c.onlyCorrectPresses;
        combat->inputAttack("Punch");
        run(std::chrono::duration<double>(c.secondPressAfter));
        combat->inputAttack("Punch");
        EXPECT_EQ(punch().comboCounter, c.counterAtOnce);
        // Stands in for the clip's report. This is the moment at which a queued press is either
        // used or found missing.
        combat->setAttackEndState("Jab");
        EXPECT_EQ(punch().comboCounter, c.counterAfterFirstEnds);
        EXPECT_EQ(combat->isAttackInProcess(), c.playingAfterFirstEnds);
        // Clears the combo, or the counter of this case would carry over into the next.
        combat->disableCombat();
    }
}

TEST_F(CloseCombatTest, AfterAChainTheNextPressIsDueOnlyOnceTheWindowOfTheNewBlowOpens) {
    withoutClips();
    EXPECT_TRUE(combat->canActivateAttack());
    combat->useAttack("Punch");
    run(0.35s);
    combat->useAttack("Punch");
    // The chained press starts a new wait: still shut 0.25 s after it, open 0.35 s after it.
    EXPECT_FALSE(combat->canActivateAttack());
    run(0.25s);
    EXPECT_FALSE(combat->canActivateAttack());
    run(0.1s);
    EXPECT_TRUE(combat->canActivateAttack());
    EXPECT_EQ(combat->getCombatTypeInfoByName("Punch"), &punch());
    // An unknown name gives a null pointer, so callers have to check before they use the result.
    EXPECT_EQ(combat->getCombatTypeInfoByName("Kick"), nullptr);
}

TEST_F(CloseCombatTest, AnEarlyPressOnAnAttackThatResetsEndsTheWholeCombatWithIt) {
    withoutClips();
    blow(0).resetComboIfIncorrectMinTime = true;
    combat->inputAttack("Punch");
    run(0.1s);
    combat->inputAttack("Punch");
    // The early press only marks the combo, and the blow itself runs on. Its end report then
    // closes the whole combat, where an ordinary early press would have queued the next blow.
    EXPECT_TRUE(punch().resetingCombo);
    combat->setAttackEndState("Jab");
    EXPECT_FALSE(combat->isAttackInProcess());
    EXPECT_FALSE(punch().resetingCombo);
    EXPECT_EQ(punch().comboCounter, 0);
}

TEST_F(CloseCombatTest, AComboThatForbidsTheChangeKeepsItsNameWhileIncomplete) {
    withoutClips();
    // A copy of the punch combo under another name is all the test needs as a second combo to
    // change to.
    combat->combatTypeInfoList.add(punch());
    combat->combatTypeInfoList[1].Name = "Kick";
    punch().canChangeOfComboWhenPreviousNotComplete = false;
    combat->inputAttack("Punch");
    // Only the first of three blows has been started, so the combo counts as incomplete and the
    // other one is refused.
    combat->inputAttack("Kick");
    EXPECT_EQ(combat->currentComboInProcessName, "Punch");
    EXPECT_FALSE(combat->combatTypeInfoList[1].attackActive);

    // Allowed, the change resets the combo that ran.
    punch().canChangeOfComboWhenPreviousNotComplete = true;
    combat->inputAttack("Kick");
    EXPECT_EQ(combat->currentComboInProcessName, "Kick");
    EXPECT_TRUE(combat->combatTypeInfoList[1].attackActive);
    EXPECT_FALSE(punch().attackActive);
}

TEST_F(CloseCombatTest, InTheAirAttacksAreRefusedUnlessAllowedAndThenOnlyAirCombosAnswer) {
    withoutClips();
    controller->setOnGroundState(false);
    combat->inputAttack("Punch");
    EXPECT_FALSE(combat->isAttackInProcess());

    // Lifts the general rule that attacks need ground. The combo's own attacksUsedOnAir flag still
    // decides after that.
    combat->playerOnGroundToActivateAttack = false;
    combat->inputAttack("Punch");
    EXPECT_FALSE(combat->isAttackInProcess()) << "Punch is a ground combo";
    combat->combatTypeInfoList.add(punch());
    // Both combos are now called "Punch". The press has to pass over the ground combo at index 0
    // and take the air combo at index 1.
    combat->combatTypeInfoList[1].attacksUsedOnAir = true;
    combat->inputAttack("Punch");
    EXPECT_TRUE(combat->isAttackInProcess());
    EXPECT_TRUE(combat->usingAttacksOnAir);
    EXPECT_TRUE(combat->combatTypeInfoList[1].attackActive);
}

TEST_F(CloseCombatTest, TheCombatEndsByItselfWhenThePressesTimeIsUpWithoutAnEndReport) {
    withoutClips();
    combat->inputAttack("Punch");
    run(0.35s);
    combat->inputAttack("Punch");
    // Right after the second press 0.65 s are left. That is why the combat still runs after 0.6 s
    // and is over after 0.7 s, although no blow ever reported its end.
    EXPECT_NEAR(combat->timerCombat, 1 - 0.35f, 0.02f);
    run(0.6s);
    EXPECT_TRUE(combat->isAttackInProcess());
    run(0.1s);
    EXPECT_FALSE(combat->isAttackInProcess());
    EXPECT_EQ(punch().currentAttackIndex, 0);
}

TEST_F(CloseCombatTest, AHitWindowOpensTheFrameAfterTheBlowAndAnEmptyListNeverArms) {
    withoutClips();
    clearTheWay();
    blow(0).damageTriggerActiveInfoList[0].delayToActiveTrigger = 0;
    combat->setAttackStartState("Jab");
    // Even a delay of 0 does not arm the limb within the call itself. It takes the next frame.
    EXPECT_FALSE(armed(0));
    runFrames(1);
    EXPECT_TRUE(armed(0));
    EXPECT_FALSE(armed(1));

    blow(1).damageTriggerActiveInfoList.clear();
    combat->setAttackStartState("Cross");
    // Windows are in use but there are none to open, so the limb stays unarmed however long the
    // blow lasts.
    run(0.5s);
    EXPECT_FALSE(armed(1));

    // Without hit windows the limbs are armed at once.
    blow(1).useDamageTriggerActiveInfo = false;
    combat->setAttackStartState("Cross");
    EXPECT_TRUE(armed(1));
    // The new blow arms only its own limb, and the one from the first blow is no longer armed.
    EXPECT_FALSE(armed(0));
}

TEST_F(CloseCombatTest, WindowsAreTimedInSecondsOrPartsOrPercentsOfTheAttack) {
    withoutClips();
    clearTheWay();
    struct Case {
        bool percentage;
        bool over100;
        float delay;
        float opensAfter;  ///< Seconds.
    };
    // The attack lasts 0.5 s, so a part of 0.5 opens the window at 0.25 s and 80 percent at 0.4 s.
    // Without percentages 0.3 simply means seconds.
    for (const Case c : {Case{true, false, 0.5f, 0.25f}, Case{true, true, 80, 0.4f}, Case{false, false, 0.3f, 0.3f}}) {
        SCOPED_TRACE(c.delay);
        combat->useAnimationPercentageDuration = c.percentage;
        combat->useAnimationPercentageOver100 = c.over100;
        blow(0).damageTriggerActiveInfoList[0].delayToActiveTrigger = c.delay;
        combat->setAttackStartState("Jab");
        // The window is checked 0.03 s before it is due and again 0.02 s after, so a delay read in
        // the wrong unit would show.
        run(std::chrono::duration<double>(c.opensAfter - 0.03f));
        EXPECT_FALSE(armed(0));
        run(0.05s);
        EXPECT_TRUE(armed(0));
        // Disarms the limbs again, otherwise the next case would find one armed before its window
        // opens.
        combat->changeCollidersState(false, colliderPlace::both, 0, 0);
    }
}

TEST_F(CloseCombatTest, ALaterEntryDisarmsAndGrowsTheLimbsAndTheResetGivesTheirSizeBack) {
    withoutClips();
    clearTheWay();
    // The delay of 0.6 is a part of the 0.5 s attack and not seconds, so this entry acts between
    // the checks at 0.2 and 0.4 s.
    blow(0).damageTriggerActiveInfoList.add({.delayToActiveTrigger = 0.6f,
                                             .activateDamageTrigger = false,
                                             .setNewTriggerRadius = true,
                                             .newTriggerRadius = 0.4f});
    combat->setAttackStartState("Jab");
    run(0.2s);
    EXPECT_TRUE(armed(0));
    run(0.2s);
    EXPECT_FALSE(armed(0));
    EXPECT_FLOAT_EQ(limb(0).mainSphereCollider->radius(), 0.4f);
    // The attack was never reported as ended. The reset alone has to undo the larger radius.
    combat->disableCombat();
    EXPECT_FLOAT_EQ(limb(0).mainSphereCollider->radius(), 0.15f);
}

TEST_F(CloseCombatTest, ALimbStrikesWhenThePlaceNamesItsTypeOrItsPairOrIsInFront) {
    withoutClips();
    blow(0).useDamageTriggerActiveInfo = false;
    struct Case {
        colliderPlace place;
        List<int> limbs;
    };
    // No limb has the plain type arm, and it names no pair either, so nothing strikes. For
    // in_front it is limb 3, the right leg, that answers.
    const Case cases[] = {
        {colliderPlace::left_arm, {0}},     {colliderPlace::right_leg, {3}},    {colliderPlace::both, {0, 1, 2, 3}},
        {colliderPlace::both_arms, {0, 1}}, {colliderPlace::both_legs, {2, 3}}, {colliderPlace::arm, {}},
        {colliderPlace::in_front, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.place));
        combat->changeCollidersState(true, c.place, 0, 0);
        EXPECT_EQ(combat->limbIndexListOnCurrentAttack, c.limbs);
        // Nothing is reset between the cases, so each call must also disarm the limbs that the
        // case before had armed.
        for (int index = 0; index < 4; ++index) EXPECT_EQ(armed(index), c.limbs.contains(index)) << index;
        for (const int index : c.limbs) EXPECT_EQ(limb(index).currentAttackIndex, 0);
    }
}

TEST_F(CloseCombatTest, EachAttackDecidesWhetherItCanBeBlockedAlsoWithoutHitWindows) {
    withoutClips();
    int unblockable = 0;
    combat->useEventsOnAttackCantBeBlocked = true;
    const Connection heard = combat->eventOnAttackCantBeBlocked.connect([&] { ++unblockable; });
    for (const int index : {0, 1}) blow(index).useDamageTriggerActiveInfo = false;
    blow(0).attackCantBeBlocked = true;

    combat->setAttackStartState("Jab");
    EXPECT_FALSE(limb(0).damageCanBeBlocked);
    EXPECT_EQ(unblockable, 1);
    combat->setAttackStartState("Cross");
    EXPECT_TRUE(limb(1).damageCanBeBlocked);
    // The answer goes to the limbs as a whole and not just to the one that strikes: limb 0 can be
    // blocked again although this blow uses limb 1.
    EXPECT_TRUE(limb(0).damageCanBeBlocked);

    // With windows it is decided as they begin.
    blow(2).attackCantBeBlocked = true;
    combat->setAttackStartState("Hook");
    // No frame has run yet, so the limbs are told when the windows begin and not when the first
    // one opens.
    EXPECT_FALSE(limb(0).damageCanBeBlocked);
    EXPECT_EQ(unblockable, 2);
}

TEST_F(CloseCombatTest, ADelayedEndEventCancelsTheStartEventStillPending) {
    withoutClips();
    combatAttackInfo& jab = blow(0);
    jab.useEventOnAttackStart = jab.useDelayOnEventOnAttackStart = true;
    jab.delayOnEventOnAttackStart = 0.5f;
    jab.useEventOnAttackEnd = jab.useDelayOnEventOnAttackEnd = true;
    jab.delayOnEventOnAttackEnd = 0.2f;
    int started = 0;
    int ended = 0;
    const Connection onStart = jab.eventOnAttackStart.connect([&] { ++started; });
    const Connection onEnd = jab.eventOnAttackEnd.connect([&] { ++ended; });

    // The start event is due at 0.5 s. The end is reported at 0.1 s and its event comes 0.2 s
    // later, at 0.3 s, so the start event has to be dropped before its time.
    combat->setAttackStartState("Jab");
    run(0.1s);
    combat->setAttackEndState("Jab");
    run(1s);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(ended, 1);
}

TEST_F(CloseCombatTest, TimedEventsCountFromTheBlowOrFromTheOneBefore) {
    withoutClips();
    for (const bool accumulative : {false, true}) {
        SCOPED_TRACE(accumulative);
        combatAttackInfo& jab = blow(0);
        jab.useEventInfoList = true;
        jab.useAccumulativeDelay = accumulative;
        // A fresh list in each round gives new events, to which the handlers below are connected.
        jab.eventInfoList = List<closeCombatSystem::eventInfo>(2);
        jab.eventInfoList[0].delayToActivate = 0.2f;
        jab.eventInfoList[1].delayToActivate = 0.3f;
        jab.eventInfoList[1].sendCurrentPlayerOnEvent = true;
        List<float> times;
        Ref<SceneObject> sent;
        const float start = Time::now();
        const Connection first = jab.eventInfoList[0].eventToUse.connect([&] { times.add(Time::now() - start); });
        const Connection second = jab.eventInfoList[1].eventToUse.connect([&] { times.add(Time::now() - start); });
        const Connection character =
            jab.eventInfoList[1].eventToSendCurrentPlayer.connect([&](Ref<SceneObject> who) { sent = who; });
        combat->setAttackStartState("Jab");
        // Without accumulation both delays count from the blow and give 0.2 and 0.3 s. With it the
        // second starts when the first has fired: 0.2 + 0.3 = 0.5 s.
        run(0.7s);
        ASSERT_EQ(times.count(), 2);
        EXPECT_NEAR(times[0], 0.2f, 0.02f);
        EXPECT_NEAR(times[1], accumulative ? 0.5f : 0.3f, 0.02f);
        EXPECT_EQ(sent, Ref(combat->object()));
    }
}

TEST_F(CloseCombatTest, AfterAFullComboPressesWaitTheDelayFromTheLastOne) {
    withoutClips();
    punch().useDelayToStartAttackAfterFullCombo = true;
    punch().delayToStartAttackAfterFullCombo = 1;
    for (int press = 0; press < 3; ++press) {
        combat->inputAttack("Punch");
        run(0.35s);
    }
    combat->inputAttack("Punch");  // full: it only starts the wait
    EXPECT_TRUE(punch().waitingToStartAttackActive);
    // Ending the combat does not end the wait, which is what the refused press below relies on.
    combat->disableCombat();
    run(0.5s);
    combat->inputAttack("Punch");
    EXPECT_FALSE(combat->isAttackInProcess());
    // By now 1.1 s have passed since the press that began the wait of 1 s. The refused press at
    // 0.5 s did not start it anew, or 0.6 s would be too short.
    run(0.6s);
    combat->inputAttack("Punch");
    EXPECT_TRUE(combat->isAttackInProcess());
}

TEST_F(CloseCombatTest, CombatModeSetsTheControllerFlagsAndSwitchesTheLimbColliders) {
    // Combat mode is left first, because the idle and strafe settings below reach the controller
    // when the mode is entered.
    combat->setCurrentPlayerMode(false);
    combat->setCombatIdleID = true;
    combat->combatIdleID = 3;
    combat->useStrafeMode = true;
    combat->strafeIDUsed = 2;
    combat->setCurrentPlayerMode(true);
    EXPECT_TRUE(controller->usingCloseCombatActive);
    EXPECT_EQ(controller->getCurrentIdleID(), 3);
    EXPECT_TRUE(controller->lookAlwaysInCameraDirection);
    EXPECT_EQ(controller->getCurrentStrafeIDValue(), 2);
    EXPECT_TRUE(limb(0).mainCollider->enabled());

    combat->setCurrentPlayerMode(false);
    EXPECT_FALSE(controller->usingCloseCombatActive);
    // Leaving the mode sets both ids back to 0.
    EXPECT_EQ(controller->getCurrentIdleID(), 0);
    EXPECT_EQ(controller->getCurrentStrafeIDValue(), 0);
    EXPECT_FALSE(limb(0).mainCollider->enabled());
    combat->inputAttack("Punch");
    EXPECT_FALSE(combat->isAttackInProcess()) << "no combat mode, no attacks";
}

TEST_F(CloseCombatTest, AnAttackOutsideCombatModeTurnsItOnForTheComboOnly) {
    withoutClips();
    combat->setCurrentPlayerMode(false);
    combat->canUseAttacksWithoutCombatActiveEnabled = true;
    combat->activateAttackWithoutCombatActive("Punch");
    EXPECT_TRUE(combat->isAttackInProcess());
    EXPECT_TRUE(combat->currentPlayerMode);
    EXPECT_TRUE(controller->usingCloseCombatActive);
    // No press is queued, so the end of this blow ends the combo, and the combat mode that was
    // switched on for it goes as well.
    combat->setAttackEndState("Jab");
    EXPECT_FALSE(combat->currentPlayerMode);
    EXPECT_FALSE(controller->usingCloseCombatActive);

    // No combo has this name. The mode that was switched on for the attempt is taken back, and the
    // failure is logged.
    combat->activateAttackWithoutCombatActive("Nothing");
    EXPECT_EQ(timesLogged("attack wasn't able to be activated, cancelling temporal state"), 1);
    EXPECT_FALSE(combat->currentPlayerMode);
}

TEST_F(CloseCombatTest, PausedInputRefusesPressesButNotTheAIsDirectCall) {
    withoutClips();
    // As with the block, this starts the pause, here of half a second, and does not end one.
    combat->disableMeleeAttackInputPausedStateWithDuration(0.5f);
    combat->inputAttack("Punch");
    EXPECT_FALSE(combat->isAttackInProcess());
    combat->useAttack("Punch");
    EXPECT_TRUE(combat->isAttackInProcess());
    // Ends the attack from the direct call, so the last check can only be met by the new press.
    combat->stopAllAttacks();
    run(0.55s);
    combat->inputAttack("Punch");
    EXPECT_TRUE(combat->isAttackInProcess());
}

TEST_F(CloseCombatTest, AnAttackPausesMovementAndGravityUntilTheCombatEnds) {
    withoutClips();
    blow(0).disableGravityOnAttacks = true;
    blow(0).useRootMotionOnAttack = true;
    blow(0).pauseHeadTrackOnAttack = true;
    // The press alone brings these changes about, as no start of the blow is reported here.
    combat->inputAttack("Punch");
    EXPECT_TRUE(controller->moveIputPaused);
    EXPECT_TRUE(controller->isGravityForcePaused());
    EXPECT_TRUE(controller->applyRootMotionAlwaysActive);
    EXPECT_FALSE(controller->headTrackCanBeUsed);
    // With no further press waiting, this end closes the combat, and each change made at the press
    // is undone.
    combat->setAttackEndState("Jab");
    EXPECT_FALSE(controller->moveIputPaused);
    EXPECT_FALSE(controller->isGravityForcePaused());
    EXPECT_FALSE(controller->applyRootMotionAlwaysActive);
    EXPECT_TRUE(controller->headTrackCanBeUsed);
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

// The fixture declared further up can be used here because the unnamed namespace, reopened in the
// same source file, is still the same one.
TEST_F(CloseCombatTest, NoAttackWhileTheCharacterIsBusyWithSomethingElse) {
    withoutClips();
    struct Case {
        const char* what;
        // Switches one state of the controller on or off.
        std::function<void(playerController&, bool)> set;
    };
    const Case cases[] = {
        {"powers", [](playerController& pc, bool on) { pc.setUsingPowersState(on); }},
        {"gravity power", [](playerController& pc, bool on) { pc.setGravityPowerActiveState(on); }},
        {"a menu", [](playerController& pc, bool on) { pc.setPlayerMenuActiveState(on); }},
        {"death", [](playerController& pc, bool on) { pc.isDead = on; }},
        {"a movement behaviour", [](playerController& pc, bool on) { pc.externalControllBehaviorActive = on; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(*controller, true);
        EXPECT_FALSE(combat->canUseCombat());
        combat->inputAttack("Punch");
        EXPECT_FALSE(combat->isAttackInProcess());
        // Each state is taken back before the next case, so a refusal has a single possible cause.
        // The check after it shows that no trace of the state remains.
        c.set(*controller, false);
        EXPECT_TRUE(combat->canUseCombat());
    }
}

}  // namespace
}  // namespace Velmora
