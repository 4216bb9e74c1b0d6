/*
 * Checks the decisions of AIMeleeCombatSystemBrain on a live fighter: when it attacks, blocks and
 * rolls, and how it fetches, steals and drops weapons. Each test spawns a swordsman whose brain is
 * set by a few lines of scene text, gives it an opponent, runs frames and reads the outcome from
 * the brain, the melee system, recorded events or the log. Where a case hangs on an exact moment,
 * the test writes a flag or a time stamp itself instead of waiting for the action. Random ranges
 * get equal bounds where a duration has to be exact.
 */
#include "engine/Core/Time.h"
#include "engine/Scene/Instantiate.h"
#include "framework/AI/AIMeleeCombatSystemBrain.h"
#include "framework/AbilitiesSystem/dashSystem.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/EventSystem/simpleActionButton.h"
#include "framework/PickUps/meleeWeaponPickup.h"
#include "tests/framework/AI/aiFighters.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::AIFighterTest;

// The three references are empty until spawnSwordsman fills them, so a test has to call it before
// it uses them or blowsDuring.
class MeleeBrainTest : public AIFighterTest {
protected:
    Ref<AIMeleeCombatSystemBrain> brain;
    Ref<grabbedObjectMeleeAttackSystem> melee;
    Ref<findObjectivesSystem> loop;

    /// A swordsman of the guards at the origin facing +z, its brain set by `brainLines` (indented by ten blanks).
    void spawnSwordsman(const std::string& brainLines, bool armed = true) {
        // The text of brainLines goes straight after the brain's own keys, so its indentation
        // decides where it belongs: ten blanks add a key to the brain, eight open another
        // component of the character, as some tests do with callRecorder.
        findObjectivesSystem& swordsman = spawnFighter("Swordsman", {0, 0, 0}, R"(
        meleeAIBehavior: {mainAIMeleeCombatSystemBrain: .}
        dashSystem: {}
        AIMeleeCombatSystemBrain:
          mainGrabbedObjectMeleeAttackSystem: .
          mainDashSystem: .
          mainFindObjectivesSystem: .
          mainAINavmeshManager: .
)" + brainLines,
                                                       "attackType: melee, mainMeleAIBehavior: .:meleeAIBehavior");
        loop = Ref(swordsman);
        brain = swordsman.getComponent<AIMeleeCombatSystemBrain>();
        melee = swordsman.getComponent<grabbedObjectMeleeAttackSystem>();
        // The new components get a frame before the attack mode and the combat state are set. The
        // saber comes last, and tests that pass false arm the swordsman later or leave it to find
        // a weapon.
        runFrames(1);
        swordsman.setMeleeAttackMode();
        brain->setCombatSystemActiveState(true);
        if (armed) armWithSaber(swordsman.object());
    }

    /// Runs for that long and notes the game time at which each attack of the swordsman began, with its type.
    struct blow {
        float at;
        std::string type;
    };
    List<blow> blowsDuring(float seconds) {
        List<blow> blows;
        // Starts from the present state, so that a blow already under way is not counted as a new
        // one.
        bool attacking = melee->attackInProcess;
        const float end = Time::now() + seconds;
        while (Time::now() < end) {
            runFrames(1);
            // A blow begins on the frame where the flag turns from false to true. The time is
            // therefore exact to a frame, and two attacks with no idle frame between them would
            // count as one.
            if (melee->attackInProcess && !attacking) blows.add({Time::now(), melee->currentAttackInfo()->attackType});
            attacking = melee->attackInProcess;
        }
        return blows;
    }
};

TEST_F(MeleeBrainTest, ItWalksUpAndAttacksInRangeNoOftenerThanItsWait) {
    spawnSwordsman(R"(
          attackEnabled: true
          minTimeBetweenAttacks: 1
          useAlwaysSameAttackType: true
          sameAttackTypeName: Cut
)");
    spawnIntruder({0, 0, 5});
    run(0.5s);
    ASSERT_TRUE(melee->isCarryingObject());
    ASSERT_TRUE(loop->onSpotted);
    // It has seen the intruder but must still be out of range, or the walk would go untested.
    ASSERT_FALSE(brain->insideMinDistanceToMelee);

    // It walks up to the intruder and attacks once within range.
    const List<blow> blows = blowsDuring(7);
    EXPECT_TRUE(brain->insideMinDistanceToMelee);
    // At least three blows give two intervals to compare, so the loop below cannot pass on an
    // empty list.
    ASSERT_GE(blows.count(), 3);
    for (int index = 0; index < blows.count(); ++index) {
        EXPECT_EQ(blows[index].type, "Cut");
        if (index > 0) {
            EXPECT_GT(blows[index].at - blows[index - 1].at, 1.0f);
        }
    }
}

TEST_F(MeleeBrainTest, AFullComboSendsEveryAttackOfItsTypeAndThenPausesForTheDrawnTime) {
    // Equal bounds pin the random pause between combos to 2 s, so the gaps can be checked against
    // a fixed number.
    spawnSwordsman(R"(
          attackEnabled: true
          minTimeBetweenAttacks: 0.5
          makeFullCombos: true
          useWaitTimeBetweenFullCombos: true
          minRandomTimeBetweenFullCombos: 2
          maxRandomTimeBetweenFullCombos: 2
          meleeAttackTypes: [Cut, Thrust]
)");
    spawnIntruder({0, 0, 1.3f});
    const List<blow> blows = blowsDuring(14);
    // The counts follow the order of meleeAttackTypes: a full combo is three Cuts or a single
    // Thrust.
    EXPECT_EQ(brain->meleeAttackTypesAmount, (List<int>{3, 1})) << "the weapon's own counts replace the brain's";

    // A combo's blows follow within a second of each other; combos are 2 s apart.
    List<List<std::string>> combos;
    for (int index = 0; index < blows.count(); ++index) {
        // A gap of more than 1 s opens a new combo. Blows at 3.0, 3.6, 4.2 and 6.4 s, for example,
        // have gaps of 0.6, 0.6 and 2.2 s: three blows in one combo and the first of the next.
        if (index == 0 || blows[index].at - blows[index - 1].at > 1) {
            if (index > 0) {
                EXPECT_GE(blows[index].at - blows[index - 1].at, 2.0f - 1e-4f);
            }
            combos.add({});
        }
        combos.back().add(blows[index].type);
    }
    ASSERT_GE(combos.count(), 3);
    for (const List<std::string>& combo : combos) {
        // This holds for the last combo too, so the time given to blowsDuring must not end in the
        // middle of one: a combo of Cuts broken off after two would fail here.
        EXPECT_EQ(combo.count(), combo[0] == "Cut" ? 3 : 1) << combo[0];
        for (const std::string& type : combo) EXPECT_EQ(type, combo[0]);
    }
}

// How the swordsman answers one attack of its target, whose blow comes 0.3 s before the swordsman's own.
struct ReactionCase {
    const char* name;
    // The swordsman's own attack is stamped just before its reaction falls due.
    bool ownAttackJustSent;
    // Lets the brain break off its own attack in favour of the block.
    bool cancelOwnAttack;
    bool blocks;
    // How often the cancel event is expected: once where an own attack has to give way, otherwise
    // not at all.
    int cancelEvents;
};

class MeleeBrainReactionTest : public MeleeBrainTest, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(MeleeBrainReactionTest, BlocksAfterItsReactionTimeForItsDrawnDurationWhenItsTargetAttacks) {
    const ReactionCase& c = GetParam();
    // The text passes through fmt, so literal braces are doubled and the single pair takes true or
    // false from the case.
    spawnSwordsman(fmt::format(R"(
          checkCurrentTargetState: true
          activateBlockIfTargetAttack: true
          probabilityToActiveBlockIfTargetAttack: 100
          reactionTimeToActiveBlockIfTargetAttack: 0.3
          randomBlockDurationIfTargetAttack: [1, 1]
          randomWaitTimeToActivateBlockIfTargetAttack: [2, 2]
          useEventToCancelAttackToActivateAutoBlock: {}
          eventToCancelAttackToActivateBlock: {{.:callRecorder.hear: cancel}}
        callRecorder: {{}}
)",
                               c.cancelOwnAttack ? "true" : "false"));
    Transform& intruder = spawnIntruder({0, 0, 1.3f});
    run(1s);
    ASSERT_TRUE(melee->isCarryingObject());
    ASSERT_FALSE(brain->blockEnabled) << "random blocks are off: only the reaction blocks";

    grabbedObjectMeleeAttackSystem& targetMelee = meleeOf(intruder.object());
    // Times count from this line. At 0.25 s the reaction time of 0.3 s still runs, and at 0.35 s
    // it is over. A block that starts at about 0.3 s and lasts 1 s still holds at 1.2 s and has
    // ended by 1.4 s.
    targetMelee.attackInProcess = true;  // its blow begins
    run(0.25s);
    EXPECT_FALSE(melee->blockActive) << "within the reaction time";
    // Stamped about 0.05 s before the reaction is due, so the brain's own attack is still fresh
    // when it decides.
    if (c.ownAttackJustSent) brain->lastTimeAttack = Time::now();
    run(0.1s);
    // The target's blow ends here, yet the block has to last for its own drawn duration.
    targetMelee.attackInProcess = false;
    EXPECT_EQ(melee->blockActive, c.blocks);
    EXPECT_EQ(brain->getComponent<testing::callRecorder>()->times("cancel"), c.cancelEvents);
    if (!c.blocks) return;
    run(0.85s);
    EXPECT_TRUE(melee->blockActive);
    run(0.2s);
    EXPECT_FALSE(melee->blockActive) << "the drawn duration of 1 s is over";
}

// The case names become part of the test names, for which googletest takes only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MeleeBrainReactionTest,
                         ::testing::Values(ReactionCase{"Free", false, false, true, 0},
                                           ReactionCase{"RightAfterItsOwnAttack", true, false, false, 0},
                                           ReactionCase{"CancellingItsOwnAttack", true, true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeleeBrainTest, BlocksAndRollsTakeTurnsAndEachRollGoesToTheDash) {
    spawnSwordsman(R"(
          blockEnabled: true
          randomBlockWaitTime: [0.2, 0.4]
          randomBlockDuration: [0.3, 0.5]
          rollEnabled: true
          randomRollWaitTime: [0.2, 0.4]
          minWaitTimeAfterRollActive: 0.5
          rollMovementDirectionList: [[-1, 0], [1, 0]]
)");
    spawnIntruder({0, 0, 1.3f});
    // The dash itself is not built yet: each roll that reaches it says so.
    expectError("dashSystem::activateDashStateWithCustomDirection");

    int blockWaits = 0, rollWaits = 0, blocks = 0, rolls = 0;
    bool waitingBlock = false, waitingRoll = false, blocking = false;
    // The turn is kept from the end of the frame before, because it may pass on within the very
    // frame in which a wait begins. The checks below ask whose turn it was when that frame
    // started.
    int priority = brain->currentActionPriority;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        runFrames(1);
        // Counts a wait on the frame where it begins, and only if no block is active at that
        // moment.
        if (brain->waitingBlockActive && !waitingBlock && !brain->blockActive) {
            ++blockWaits;
            EXPECT_EQ(priority, 1) << "a block wait starts on the block's turn";
        }
        if (brain->waitingRollActive && !waitingRoll) {
            ++rollWaits;
            EXPECT_EQ(priority, 2) << "a roll wait starts on the roll's turn";
        }
        if (melee->blockActive && !blocking) ++blocks;
        // The end of a wait counts as a roll only when the brain stamped its last roll in this
        // same frame, so a wait that ends without a roll is left out.
        if (waitingRoll && !brain->waitingRollActive && brain->lastTimeRollActive == Time::now()) ++rolls;
        waitingBlock = brain->waitingBlockActive;
        waitingRoll = brain->waitingRollActive;
        blocking = melee->blockActive;
        priority = brain->currentActionPriority;
    }
    EXPECT_GE(blockWaits, 3);
    EXPECT_GE(rollWaits, 3);
    EXPECT_GE(blocks, 3) << "the blocks reach the melee weapon";
    // One logged call for each counted roll: none is lost on the way to the dash and none is sent
    // twice.
    EXPECT_EQ(timesLogged("dashSystem::activateDashStateWithCustomDirection"), rolls);
}

TEST_F(MeleeBrainTest, WithRollsOffTheBlocksKeepComingWhateverTheTurn) {
    spawnSwordsman(R"(
          blockEnabled: true
          randomBlockWaitTime: [0.2, 0.4]
          randomBlockDuration: [0.3, 0.5]
)");
    spawnIntruder({0, 0, 1.3f});
    run(0.3s);
    brain->currentActionPriority = 2;  // the turn of a roll, which never comes
    int blocks = 0;
    bool blocking = melee->blockActive;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        runFrames(1);
        if (melee->blockActive && !blocking) ++blocks;
        blocking = melee->blockActive;
    }
    // A wait and a block take at most 0.4 + 0.5 = 0.9 s together, so 600 frames, ten seconds at 60
    // a second, leave room for more than six blocks.
    EXPECT_GE(blocks, 6);
}

TEST_F(MeleeBrainTest, AWeaponAtADistanceAimsTwoSecondsAfterTheDrawAndAttacksAtItsRate) {
    spawnSwordsman(R"(
          attackEnabled: true
          meleeAttackAtDistanceRate: 0.5
          eventToStartAimMeleeWeapon: {.:callRecorder.hear: aim}
          eventToMeleeAttackAtDistance: {.:callRecorder.hear: throw}
        callRecorder: {}
)",
                   false);
    brain->setCurrentMeleeWeaponAtDistanceState(true);
    spawnIntruder({0, 0, 1.3f});
    run(0.5s);
    // Armed only now, after the weapon has been declared one for use at a distance and the
    // opponent is there, so that the wait before aiming starts from a fresh draw.
    armWithSaber(brain->object());
    const float drawn = melee->lastTimeDrawMeleeWeapon;
    ASSERT_GT(drawn, 0);
    const testing::callRecorder& heard = *brain->getComponent<testing::callRecorder>();

    // Runs up to a fixed moment after the draw rather than for a fixed time, so the time spent on
    // arming does not shift the checks. At 1.9 s the aim, due at 2 s, is still 0.1 s off.
    run(std::chrono::duration<double>(drawn + 1.9 - Time::now()));
    EXPECT_EQ(heard.times("aim"), 0);
    run(0.2s);
    EXPECT_EQ(heard.times("aim"), 1);
    EXPECT_TRUE(brain->aimingMeleeWeapon);
    EXPECT_EQ(heard.times("throw"), 0) << "one interval after the aim began";
    // The aim began about 2 s after the draw and the rate is 0.5 s, so throws fall at about 2.5,
    // 3, 3.5 and 4 s. This run ends at about 4.15 s, after the fourth and before the fifth.
    run(2.05s);
    EXPECT_EQ(heard.times("throw"), 4);
    EXPECT_TRUE(blowsDuring(0.5f).empty()) << "no blow in the hands";
}

TEST_F(MeleeBrainTest, WithoutAWeaponItFetchesALooseOneThatLiesLongEnough) {
    spawnSwordsman(R"(
          searchWeaponsPickupsOnLevelIfNoWeaponsAvailable: true
)",
                   false);
    spawnIntruder({0, 0, 1.3f});
    melee->mainMeleeWeaponsGrabbedManager->storeEachGrabbedWeapon = true;
    // Made from the weapon manager's own template, so the loose saber is a weapon that the
    // swordsman can use.
    const Ref<SceneObject> saber = instantiate(
        melee->mainMeleeWeaponsGrabbedManager->getWeaponPrefabByName("Saber")->weaponPrefab, Vec3{3, 0.2f, 0}, Quat{});
    grabPhysicalObjectMeleeAttackSystem& loose = *saber->getComponent<grabPhysicalObjectMeleeAttackSystem>();
    runFrames(1);
    // Marks the saber as dropped just now, so that half a second later it is still too fresh to be
    // fetched.
    loose.lastTimeWeaponDropped = Time::now();
    run(0.5s);
    EXPECT_TRUE(brain->checkIfSearchWeapon) << "the scene was searched";
    EXPECT_FALSE(brain->searchingWeapon) << "a weapon dropped half a second ago is no candidate";

    // Moving the stamp 2 s into the past makes the saber old enough without running that time.
    loose.lastTimeWeaponDropped = Time::now() - 2;
    // The flag marks a search as done; clearing it makes the brain look again, now that the saber
    // qualifies.
    brain->checkIfSearchWeapon = false;
    run(0.2s);
    ASSERT_TRUE(brain->searchingWeapon);
    // The decision loop has to know of the search as well as the brain, since both carry a flag
    // for it.
    EXPECT_TRUE(loop->searchingWeapon);
    EXPECT_EQ(brain->currentWeaponToGet, saber);
    ASSERT_TRUE(runUntil([&] { return !brain->searchingWeapon; }, 10s)) << "it walks to the saber";
    EXPECT_TRUE(melee->isCarryingObject());
    EXPECT_EQ(melee->getCurrentMeleeWeaponName(), "Saber");
    EXPECT_TRUE(brain->characterHasWeapons);
}

// A melee pickup lies nearer than a loose saber; what its weapon is decides whether the swordsman goes for it.
struct PickupCase {
    const char* name;
    const char* weapon;
    bool fetched;
};

class MeleeBrainPickupTest : public MeleeBrainTest, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(MeleeBrainPickupTest, APickupComesBeforeLooseWeaponsAndOnlyOneOfAKnownWeaponIsFetched) {
    // The debug prints are switched on because the checks below count them in the log to see which
    // weapons were weighed and refused.
    spawnSwordsman(R"(
          searchWeaponsPickupsOnLevelIfNoWeaponsAvailable: true
          showDebugPrint: true
)",
                   false);
    spawnIntruder({0, 0, 1.3f});
    const Ref<SceneObject> pickup = spawnFromText(fmt::format(R"(
objects:
  Pickup:
    position: [-2, 0, 0]
    meleeWeaponPickup: {{weaponName: {}}}
    children:
      Take: {{simpleActionButton: {{}}}}
)",
                                                              GetParam().weapon));
    instantiate(melee->mainMeleeWeaponsGrabbedManager->getWeaponPrefabByName("Saber")->weaponPrefab, Vec3{3, 0.2f, 0},
                Quat{});
    run(0.5s);
    EXPECT_TRUE(brain->checkIfSearchWeapon);
    EXPECT_EQ(brain->searchingWeapon, GetParam().fetched);
    EXPECT_EQ(brain->currentWeaponToGet, GetParam().fetched ? pickup : nullptr);
    // Only the pickup is weighed: the loose saber is looked for only when there is no pickup at all.
    EXPECT_EQ(timesLogged(fmt::format("checking if weapon with name {} can be used", GetParam().weapon)), 1);
    // The same count without a name: a total of one shows that no second weapon was weighed.
    EXPECT_EQ(timesLogged("checking if weapon with name"), 1);
    EXPECT_EQ(timesLogged(fmt::format("weapon {} can't be used", GetParam().weapon)), GetParam().fetched ? 0 : 1);
    if (!GetParam().fetched) return;
    EXPECT_EQ(brain->currentWeaponNameToPick, "Saber");
    EXPECT_TRUE(runUntil([&] { return !brain->searchingWeapon; }, 10s)) << "it walks up to the pickup and takes it";
    // The pickup lies 2 m from where the swordsman started, so ending within 1 m shows that it
    // walked there.
    EXPECT_LT(distance(loop->transform().position(), pickup->transform().position()), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeleeBrainPickupTest,
                         ::testing::Values(PickupCase{"OfAKnownWeapon", "Saber", true},
                                           PickupCase{"OfAWeaponWithoutTemplate", "Mace", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeleeBrainTest, StealsTheWeaponOfAnAITargetWhichLosesItForGood) {
    spawnSwordsman(R"(
          stealWeaponFromCurrentTarget: true
          probabilityToStealWeapon: 100
          useEventOnSteal: true
          eventOnStealWeapon: {.:callRecorder.hear: stolen}
        callRecorder: {}
)",
                   false);
    findObjectivesSystem& rival = spawnFighter("Rival", {0, 0, 1.3f}, "", "", "Player");
    // The half turn makes the rival face the swordsman, who looks along +z towards it.
    rival.transform().setRotation(Quat::euler(0, 180, 0));
    runFrames(1);
    // Stealing is switched off while the rival is armed: at a probability of 100 the saber could
    // change hands before the asserts have shown who holds it.
    brain->stealWeaponFromCurrentTarget = false;
    armWithSaber(rival.object());
    run(0.5s);
    grabbedObjectMeleeAttackSystem& rivalMelee = meleeOf(rival.object());
    ASSERT_TRUE(rivalMelee.isCarryingObject());
    ASSERT_FALSE(melee->isCarryingObject());
    brain->stealWeaponFromCurrentTarget = true;
    // Taken before the theft, because afterwards the rival's melee system no longer leads to this
    // saber. The reference tests false at the end once the object is destroyed.
    const Ref<SceneObject> rivalSaber = Ref(rivalMelee.currentMeleeWeapon->object());

    ASSERT_TRUE(runUntil([&] { return melee->isCarryingObject(); }, 3s));
    EXPECT_EQ(melee->getCurrentMeleeWeaponName(), "Saber");
    EXPECT_EQ(brain->getComponent<testing::callRecorder>()->times("stolen"), 1);
    runFrames(1);
    EXPECT_FALSE(rivalMelee.isCarryingObject());
    EXPECT_FALSE(rivalSaber) << "an AI's stolen weapon is not left lying about";
}

TEST_F(MeleeBrainTest, ItDropsItsWeaponWhenToldButNotInTheMiddleOfABlow) {
    spawnSwordsman("");
    spawnIntruder({0, 0, 1.3f});
    run(0.5s);
    ASSERT_TRUE(brain->weaponEquiped);
    // Set by hand, so the blow lasts until the flag is cleared. No frame runs between the two
    // calls of dropWeapon, and the flag alone makes the difference between them.
    melee->attackInProcess = true;  // a blow plays
    loop->dropWeapon();
    EXPECT_TRUE(melee->isCarryingObject());
    melee->attackInProcess = false;
    loop->dropWeapon();
    runFrames(1);
    EXPECT_FALSE(melee->isCarryingObject());
    EXPECT_FALSE(brain->weaponEquiped) << "it has no other weapon";
    EXPECT_FALSE(brain->characterHasWeapons);
}

}  // namespace
}  // namespace Velmora
