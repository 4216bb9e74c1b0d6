/*
 * Tests a melee weapon component on its own, with no fighter holding it. The weapon and its
 * durability sit on one object, and a second object answers the remote events that the weapon
 * sends. Names of answered events go into remoteCalls in the order they arrive, so a test can
 * check both what was called and in which order. Durability, extra actions, timed damage types,
 * the trail and the attack list are driven by direct calls, and frames are run only where time
 * matters.
 */
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeShieldObjectSystem.h"
#include "framework/CombatSystem/meleeWeaponAttackInfo.h"
#include "framework/CraftingSystem/durabilityInfo.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

using weapon_t = grabPhysicalObjectMeleeAttackSystem;

class MeleeWeaponObjectTest : public EngineTest {
protected:
    SceneObject& character = SceneObject::create("Character");
    remoteEventSystem& remoteEvents = character.addComponent<remoteEventSystem>();
    SceneObject& sword = SceneObject::create("Sword");
    weapon_t& weapon = sword.addComponent<weapon_t>([](weapon_t& made) { made.weaponName = "Sword"; });
    durabilityInfoOnMeleeWeapons& durability =
        sword.addComponent<durabilityInfoOnMeleeWeapons>([](durabilityInfoOnMeleeWeapons& made) {
            // The wear sums in the tests below start from this 10.
            made.durabilityAmount = 10;
            made.maxDurabilityAmount = 10;
        });
    List<std::string> remoteCalls;
    List<Connection> connections;

    /// The character answers these remote events, and notes each call.
    void listenToRemoteEvents(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            remoteEvents.eventInfoList.add({name});
        }
        for (int index = 0; index < remoteEvents.eventInfoList.count(); index++) {
            // The name is copied into the callback, because the callback outlives this pass of the
            // loop.
            const std::string name = remoteEvents.eventInfoList[index].Name;
            connections.add(
                remoteEvents.eventInfoList[index].eventToActive.connect([this, name] { remoteCalls.add(name); }));
        }
    }
    // Entry i is named "Action i" and calls "enable i" when it becomes current and "disable i"
    // when it stops being so. The flags set which entries the walk may choose. Listeners are made
    // for three entries, so a longer list would need more names here.
    void addExtraActions(List<bool> enabled) {
        weapon.useExtraActions = true;
        for (int index = 0; index < enabled.count(); index++) {
            weapon_t::extraActionMeleeWeaponInfo action;
            action.Name = "Action " + std::to_string(index);
            action.actionEnabled = enabled[index];
            action.useRemoteEventToEnableAction = true;
            action.remoteEventToEnableAction = "enable " + std::to_string(index);
            action.useRemoteEventToDisableAction = true;
            action.remoteEventToDisableAction = "disable " + std::to_string(index);
            weapon.extraActionMeleeWeaponInfoList.add(action);
        }
        listenToRemoteEvents({"enable 0", "enable 1", "enable 2", "disable 0", "disable 1", "disable 2"});
    }
};

TEST_F(MeleeWeaponObjectTest, AnswersInventoryAndSavingAsAMeleeWeaponWithoutRounds) {
    // The calls go through the base type, so the test covers what a caller gets that knows nothing
    // of melee weapons. The -1 tells "has no magazine" apart from an empty magazine with 0 rounds.
    weaponObjectInfo& info = weapon;
    EXPECT_EQ(info.getWeaponName(), "Sword");
    EXPECT_TRUE(info.isMeleeWeapon());
    EXPECT_FALSE(info.isFireWeapon());
    EXPECT_EQ(info.getProjectilesInWeaponMagazine(), -1);
    EXPECT_EQ(info.getAmmoText(), "");
}

// A hit costs 1 here, times the multiplier. For attacks a multiplier of 0 means "not scaled" and
// still costs 1; for blocks it is applied as it stands and costs nothing.
TEST_F(MeleeWeaponObjectTest, AttacksWearByTheirMultiplierUnlessItIsZeroWhileBlocksAlwaysApplyIt) {
    weapon.mainDurabilityInfo = Ref(durability);
    weapon.useObjectDurabilityOnAttack = true;
    weapon.useObjectDurabilityOnBlock = true;

    struct Case {
        bool attack;
        float multiplier;
        float left;
    };
    // The cases share one durability, so their order matters: 10 - 1 = 9, then 9 - 0 = 9, then 9 -
    // 2 = 7, then 7 - 3 = 4. The attack after the loop takes the last 4 and reports the break.
    for (const Case& wear : {Case{true, 0, 9}, Case{false, 0, 9}, Case{true, 2, 7}, Case{false, 3, 4}}) {
        const bool broke = wear.attack ? weapon.checkDurabilityOnAttack(wear.multiplier)
                                       : weapon.checkDurabilityOnBlock(wear.multiplier);
        EXPECT_FLOAT_EQ(weapon.getDurabilityAmount(), wear.left) << wear.attack << " " << wear.multiplier;
        EXPECT_FALSE(broke);
    }
    EXPECT_TRUE(weapon.checkDurabilityOnAttack(4)) << "Worn to nothing, the weapon reports itself broken.";

    // With both flags off the checks return false and leave the 5 untouched, although the
    // durability component is still linked.
    weapon.useObjectDurabilityOnAttack = false;
    weapon.useObjectDurabilityOnBlock = false;
    durability.durabilityAmount = 5;
    EXPECT_FALSE(weapon.checkDurabilityOnAttack(1));
    EXPECT_FALSE(weapon.checkDurabilityOnBlock(1));
    EXPECT_EQ(weapon.getDurabilityAmount(), -1) << "A weapon that uses no durability has none to report.";
    EXPECT_FLOAT_EQ(durability.durabilityAmount, 5);
}

TEST_F(MeleeWeaponObjectTest, ShieldWearsOnlyWithItsFlagAndBreaksAtZero) {
    meleeShieldObjectSystem& shield = sword.addComponent<meleeShieldObjectSystem>();
    shield.mainDurabilityInfo = Ref(durability);
    EXPECT_FALSE(shield.checkDurabilityOnBlockWithShield(1));
    EXPECT_EQ(shield.getDurabilityAmount(), -1);
    EXPECT_FLOAT_EQ(durability.durabilityAmount, 10);

    // Wear is durabilityUsedOnBlock times the multiplier: 10 - 4 * 2 = 2 leaves the shield whole.
    // The next block asks for 4 with 2 left, so the amount is held at 0 and the call returns true.
    shield.useObjectDurabilityOnBlock = true;
    shield.durabilityUsedOnBlock = 4;
    EXPECT_FALSE(shield.checkDurabilityOnBlockWithShield(2));
    EXPECT_FLOAT_EQ(shield.getDurabilityAmount(), 2);
    EXPECT_TRUE(shield.checkDurabilityOnBlockWithShield(1));
    EXPECT_FLOAT_EQ(shield.getDurabilityAmount(), 0) << "The amount stops at 0.";
}

TEST_F(MeleeWeaponObjectTest, NextExtraActionSkipsDisabledOnes) {
    // From index 0 the walk passes the disabled 1 and stops at 2. The old action's disable event
    // is called before the new one's enable event, and the expected list checks that order too.
    addExtraActions({true, false, true});
    weapon.setNextExtraActionOnMeleeWeapon(Ref(remoteEvents));
    EXPECT_EQ(weapon.currentExtraActionIndex, 2);
    EXPECT_TRUE(weapon.extraActionMeleeWeaponInfoList[2].isCurrentAction);
    EXPECT_EQ(remoteCalls, (List<std::string>{"disable 0", "enable 2"}));

    weapon.setNextExtraActionOnMeleeWeapon(Ref(remoteEvents));
    EXPECT_EQ(weapon.currentExtraActionIndex, 0) << "The walk wraps from the last entry to the first.";
    EXPECT_FALSE(weapon.extraActionMeleeWeaponInfoList[2].isCurrentAction);
}

TEST_F(MeleeWeaponObjectTest, AWalkThatFindsOnlyTheCurrentActionChangesNothing) {
    // The walk goes 1, 2 and back to 0, the entry it started from. That counts as no change, so
    // the current action is not disabled and enabled again.
    addExtraActions({true, false, false});
    weapon.setNextExtraActionOnMeleeWeapon(Ref(remoteEvents));
    EXPECT_EQ(weapon.currentExtraActionIndex, 0);
    EXPECT_TRUE(remoteCalls.empty());
}

TEST_F(MeleeWeaponObjectTest, AWalkThatFindsNoEnabledActionEndsOnTheOneAfterTheStart) {
    // With three entries and a start at 2, the step after the start wraps to 0. That entry becomes
    // current even though its actionEnabled is false, so being current does not mean being
    // enabled.
    addExtraActions({false, false, false});
    weapon.currentExtraActionIndex = 2;
    weapon.setNextExtraActionOnMeleeWeapon(Ref(remoteEvents));
    EXPECT_EQ(weapon.currentExtraActionIndex, 0);
    EXPECT_TRUE(weapon.extraActionMeleeWeaponInfoList[0].isCurrentAction);
}

TEST_F(MeleeWeaponObjectTest, FiringTheCurrentExtraActionCallsItsRemoteEventAndItsList) {
    addExtraActions({true, true});
    weapon.extraActionMeleeWeaponInfoList[1].remoteEventToActivateAction = "spin";
    weapon.extraActionMeleeWeaponInfoList[1].useEventOnActivateAction = true;
    int fired = 0;
    const Connection firing = weapon.extraActionMeleeWeaponInfoList[1].eventOnActivateAction.connect([&] { fired++; });
    listenToRemoteEvents({"spin"});

    // Activation works on the current action, so index 1 has to be chosen first. That choice calls
    // remote events of its own, which is why the test looks at the last note instead of the whole
    // list.
    weapon.setNewExtraActionByIndex(1, Ref(remoteEvents));
    weapon.activateCurrentExtraActionOnMeleeWeapon(Ref(remoteEvents));
    EXPECT_EQ(remoteCalls.back(), "spin");
    EXPECT_EQ(fired, 1);

    weapon.disableExtraActionByName("Action 0");
    // An unknown name matches no entry, and action 1 keeps its state.
    weapon.enableExtraActionByName("Nothing by that name");
    EXPECT_FALSE(weapon.extraActionMeleeWeaponInfoList[0].actionEnabled);
    EXPECT_TRUE(weapon.extraActionMeleeWeaponInfoList[1].actionEnabled);
}

// Timeline: Fire Oil starts at 0 s and would end at 1 s. Poison replaces it at 0.5 s and runs to
// 1.5 s. The checks at about 1.2 s and 1.7 s lie on either side of that end.
TEST_F(MeleeWeaponObjectTest, AConsumableSwitchesTheDamageTypeAndItsExpiryKeepsTheWeaponWideType) {
    for (const auto& [name, id] : {std::pair{"Fire Oil", 3}, std::pair{"Poison", 5}}) {
        weapon_t::damageTypeAndReactionInfo type;
        type.buffObjectName = name;
        type.damageTypeID = id;
        type.useDamageTypeDuration = true;
        type.damageTypeDuration = 1;
        type.useEventToDeactivateDamageType = true;
        weapon.damageTypeAndReactionInfoList.add(type);
    }
    int fireOilEnded = 0;
    const Connection ending =
        weapon.damageTypeAndReactionInfoList[0].eventToDeactivateDamageType.connect([&] { fireOilEnded++; });

    EXPECT_TRUE(weapon.setDamageTypeAndReactionInfo("Fire Oil"));
    EXPECT_EQ(weapon.generalDamageTypeID, 3);
    run(0.5s);
    EXPECT_TRUE(weapon.setDamageTypeAndReactionInfo("Poison"));
    // Replacing a running type ends it at once and fires its deactivation event. The count is
    // still 1 at the end of the test, so the stopped timer did not fire it a second time.
    EXPECT_EQ(fireOilEnded, 1);
    EXPECT_FALSE(weapon.damageTypeAndReactionInfoList[0].effectCurrentlyActive);
    EXPECT_EQ(weapon.generalDamageTypeID, 5);

    // A name that is not listed returns false before anything changes, so Poison stays active.
    EXPECT_FALSE(weapon.setDamageTypeAndReactionInfo("Water"));
    EXPECT_TRUE(weapon.damageTypeAndReactionInfoList[1].effectCurrentlyActive);

    run(0.7s);
    EXPECT_TRUE(weapon.damageTypeAndReactionInfoList[1].effectCurrentlyActive)
        << "The first type's expiry was stopped; the second has its own full second.";
    run(0.5s);
    EXPECT_FALSE(weapon.damageTypeAndReactionInfoList[1].effectCurrentlyActive);
    // Expiry ends the effect but leaves the id: generalDamageTypeID stays 5 until another type is
    // set.
    EXPECT_EQ(weapon.generalDamageTypeID, 5);
    EXPECT_EQ(fireOilEnded, 1);
}

// First half: the component is enabled, and checkDisableTrail turns the trail off within the call,
// with no frame run. Second half: the component is disabled before the return, so the trail's time
// shrinks from 1 over several frames and the renderer goes off at the end.
TEST_F(MeleeWeaponObjectTest, TheTrailVanishesAtOnceUnlessTheComponentIsOffWhenItFades) {
    TrailRenderer& trail = sword.addComponent<TrailRenderer>();
    weapon.mainTraileRenderer = Ref(trail);
    weapon.useTrailOnThrowReturn = true;

    weapon.checkEventOnThrow(true);
    EXPECT_TRUE(trail.enabled());
    EXPECT_FLOAT_EQ(trail.time, 1);
    weapon.checkDisableTrail();
    EXPECT_FALSE(trail.enabled());

    weapon.setTrailActiveState(true);
    weapon.setEnabled(false);
    weapon.checkEventOnReturn(false);
    // A few frames are enough to see the fade under way: the trail is still enabled and its time
    // lies between 0 and 1.
    runFrames(3);
    EXPECT_TRUE(trail.enabled());
    EXPECT_LT(trail.time, 1);
    EXPECT_GT(trail.time, 0);
    EXPECT_TRUE(runUntil([&] { return !trail.enabled(); }, 5s));
}

TEST_F(MeleeWeaponObjectTest, SurfaceRemoteEventsPassOnlyWhenListedAndActive) {
    // The second value says whether the event is active. A listed but inactive name is refused
    // just like one that is not listed, and the enable and disable calls flip this value by name.
    weapon.remoteEventNameListOnSurfaceDetected.add({"burn", false});
    weapon.remoteEventNameListOnSurfaceDetected.add({"freeze", true});
    EXPECT_FALSE(weapon.isRemoteEventIncluded("burn"));
    EXPECT_TRUE(weapon.isRemoteEventIncluded("freeze"));
    EXPECT_FALSE(weapon.isRemoteEventIncluded("shock"));

    weapon.enableRemoteEventsOnSurfacesDetectedElement("burn");
    weapon.disableRemoteEventsOnSurfacesDetectedElement("freeze");
    EXPECT_TRUE(weapon.isRemoteEventIncluded("burn"));
    EXPECT_FALSE(weapon.isRemoteEventIncluded("freeze"));
}

// Copying in either direction passes on the shared list itself, so a later edit through one holder
// shows in the others. An empty or absent source is skipped, so it cannot wipe the attacks on the
// other side.
TEST_F(MeleeWeaponObjectTest, AnAttackListTemplateSharesOneListWithItsWeapons) {
    const Shared<meleeWeaponAttackInfo> axeCombo = makeShared<meleeWeaponAttackInfo>();
    weapon.setNewMeleeWeaponAttackInfoTemplate(axeCombo, false);
    weapon.copyWeaponInfoToTemplate(false);
    EXPECT_FALSE(axeCombo->mainMeleeWeaponInfo.mainAttackInfoList) << "A weapon without attacks gives nothing.";
    weapon.copyTemplateToWeaponAttackInfo(false);
    EXPECT_EQ(weapon.getAttackListCount(), 0) << "A template without attacks takes nothing away.";

    weapon.attackInfoList->add({.Name = "Chop"});
    weapon.copyWeaponInfoToTemplate(false);
    EXPECT_EQ(axeCombo->Name, "Sword");
    // Added after the copy; the template counts 2 because it holds the same list as the weapon.
    weapon.attackInfoList->add({.Name = "Sweep"});
    EXPECT_EQ(axeCombo->mainMeleeWeaponInfo.mainAttackInfoList->count(), 2) << "One list, not a copy.";

    weapon_t& secondAxe = make<weapon_t>();
    // This attack goes away with the weapon's own list, which the template's list replaces instead
    // of extending. The count is therefore 2 and not 3.
    secondAxe.attackInfoList->add({.Name = "Own Attack"});
    secondAxe.setNewMeleeWeaponAttackInfoTemplate(axeCombo, false);
    secondAxe.copyTemplateToWeaponAttackInfo(false);
    ASSERT_EQ(secondAxe.getAttackListCount(), 2);
    EXPECT_EQ((*secondAxe.attackInfoList)[1].Name, "Sweep");
    (*secondAxe.attackInfoList)[0].attackDamage = 30;
    // The damage of 30 was written through the second axe. Tuning an attack on one weapon changes
    // it for all that share the template.
    EXPECT_EQ((*weapon.attackInfoList)[0].attackDamage, 30);
}

}  // namespace
}  // namespace Velmora
