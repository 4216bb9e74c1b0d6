/*
 * Tests what a knight's melee weapon does beyond plain hits: shooting ranged attacks, hiding its
 * mesh during a draw, and wearing when a bow is fired. A ranged attack joins two lists by id: the
 * weapon's entries hold the muzzle and the shot event, the manager's entries hold the firing
 * component and the pose to take while firing. The tests switch the manager on first, then fire by
 * id, and read the outcome from the controller, the head and the shot counters. The draw and bow
 * tests call the melee system and the bow directly and need no ranged setup.
 */
#include "engine/Scene/Instantiate.h"
#include "framework/CombatSystem/meleeWeaponRangeAttacksManager.h"
#include "framework/CombatSystem/meleeWeaponRangeAttacksSystem.h"
#include "framework/Player/AnimatorIK/headTrack.h"
#include "framework/Player/cameraControllerManager.h"
#include "framework/Weapons/bowSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/simpleWeaponSystem.h"
#include "tests/framework/CombatSystem/Knight.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::KnightTest;

/// The knight's sword also shoots: its ranged attacks 5 and 7 have a muzzle each, and the knight has a firing
/// component for each id; the one for 7 strafes with strafe id 4 and crouches with crouch id 2 while it fires.
class MeleeRangeAttackTest : public KnightTest {
protected:
    using rangeWeaponSystemInfo = meleeWeaponRangeAttacksManager::rangeWeaponSystemInfo;

    // These initialisers already use melee and sword, which works because the base class is
    // constructed before the members here.
    meleeWeaponRangeAttacksManager& manager = melee->object().addComponent<meleeWeaponRangeAttacksManager>();
    meleeWeaponRangeAttacksSystem& attacks = sword->object().addComponent<meleeWeaponRangeAttacksSystem>();
    simpleWeaponSystem& five = SceneObject::create("Five", Ref(melee->transform())).addComponent<simpleWeaponSystem>();
    simpleWeaponSystem& seven =
        SceneObject::create("Seven", Ref(melee->transform())).addComponent<simpleWeaponSystem>();
    // The head is only written to here: it sits on an object that is off.
    headTrack& head = inactiveObject("Head").addComponent<headTrack>();
    int fiveShots = 0, sevenShots = 0;

    // Both lists are filled in the order 5, 7, so index 0 belongs to id 5 and index 1 to id 7. The
    // tests rely on that order when they index the lists.
    MeleeRangeAttackTest() {
        for (const int id : {5, 7}) {
            meleeWeaponRangeAttacksSystem::rangeWeaponInfo entry;
            entry.rangeWeaponID = id;
            entry.useEventOnRangeWeapon = true;
            entry.projectilePosition.add(
                Ref(SceneObject::create(fmt::format("Muzzle {}", id), Ref(sword->transform())).transform()));
            attacks.rangeWeaponInfoList.add(entry);
            const Shared<rangeWeaponSystemInfo> firing = makeShared<rangeWeaponSystemInfo>();
            firing->rangeWeaponID = id;
            firing->mainSimpleWeaponSystem = Ref(id == 5 ? five : seven);
            if (id == 7) {
                firing->useStrafeMode = true;
                firing->strafeIDUsed = 4;
                firing->setNewCrouchID = true;
                firing->crouchIDUsed = 2;
            }
            manager.rangeWeaponSystemInfoList.add(firing);
        }
        // Connected on the entries stored in the list, since the local entry of the loop ends with
        // each pass.
        connections.add(attacks.rangeWeaponInfoList[0].eventOnRangeWeapon.connect([this] { ++fiveShots; }));
        connections.add(attacks.rangeWeaponInfoList[1].eventOnRangeWeapon.connect([this] { ++sevenShots; }));
        manager.mainGrabbedObjectMeleeAttackSystem = melee;
        manager.mainPlayerController = controller;
        manager.mainHeadTrack = Ref(head);
        controller->playerCameraManager = Ref(melee->object().addComponent<cameraControllerManager>());
        playerWeaponsManager& weapons = inactiveObject("Weapons").addComponent<playerWeaponsManager>();
        five.mainPlayerWeaponsManager = Ref(weapons);
        seven.mainPlayerWeaponsManager = Ref(weapons);
        // Both components start disabled, so one that is enabled later shows which id the manager
        // chose.
        five.setEnabled(false);
        seven.setEnabled(false);
    }

    List<Connection> connections;

    // Switches the object off before the caller adds a component to it, so the component joins an
    // object that is already inactive.
    static SceneObject& inactiveObject(const char* name) {
        SceneObject& created = SceneObject::create(name);
        created.setActive(false);
        return created;
    }
};

// Switching on picks the first entry of the weapon, id 5. Had the second switch run the same steps
// again, it would have gone back to 5; that seven stays enabled proves it was ignored.
TEST_F(MeleeRangeAttackTest, SwitchedOnTheFirstAttacksFiringComponentServesAndASecondSwitchChangesNothing) {
    manager.setMeleeWeaponRangeAttackManagerActiveState(true);
    EXPECT_TRUE(five.enabled());
    EXPECT_EQ(manager.currentRangeWeaponID, 5);
    EXPECT_EQ(five.weaponSettings.projectilePosition, attacks.rangeWeaponInfoList[0].projectilePosition);
    manager.setCurrentRangeWeaponSystemByID(7);
    manager.setMeleeWeaponRangeAttackManagerActiveState(true);
    EXPECT_TRUE(seven.enabled());
    EXPECT_FALSE(five.enabled());
}

// The pose before firing is strafe 1 and crouch 6. Strafe is set to 9 between the two shots, so a
// second save would bring back 9 at the end; getting 1 shows that the first save was kept.
// Afterwards previousStrafeID is -1 again, which marks that no pose is saved.
TEST_F(MeleeRangeAttackTest, ContinuousFireSavesThePoseOnceAndRestoresItWhenItStopsOrTheManagerIsOff) {
    manager.setMeleeWeaponRangeAttackManagerActiveState(true);
    controller->currentStrafeID = 1;
    controller->currentCrouchID = 6;
    manager.startFireCurrentRangeWeaponByAttackRangeID(7);
    EXPECT_EQ(controller->currentStrafeID, 4);
    EXPECT_EQ(controller->currentCrouchID, 2);
    EXPECT_TRUE(head.headTrackActiveWhileAiming);
    EXPECT_FLOAT_EQ(head.cameraBodyWeightTarget, 0.5f);
    controller->currentStrafeID = 9;
    manager.startFireCurrentRangeWeaponByAttackRangeID(7);  // Saved already: the pose before stays saved.
    EXPECT_EQ(sevenShots, 2);
    EXPECT_EQ(seven.weaponSettings.projectilePosition, attacks.rangeWeaponInfoList[1].projectilePosition);

    manager.setMeleeWeaponRangeAttackManagerActiveState(false);
    EXPECT_EQ(controller->currentStrafeID, 1);
    EXPECT_EQ(controller->currentCrouchID, 6);
    EXPECT_FALSE(head.headTrackActiveWhileAiming);
    EXPECT_FALSE(seven.enabled());
    EXPECT_EQ(manager.rangeWeaponSystemInfoList[1]->previousStrafeID, -1);
}

TEST_F(MeleeRangeAttackTest, FiringByAnIdThatTheWeaponLacksChangesTheFiringComponentButShootsNothing) {
    manager.setMeleeWeaponRangeAttackManagerActiveState(true);
    // Renumbers the manager's entry alone. The manager then finds id 9 and enables seven, while
    // the weapon's list still holds 5 and 7, so no shot event matches.
    manager.rangeWeaponSystemInfoList[1]->rangeWeaponID = 9;
    manager.fireCurrentRangeWeaponByAttackRangeID(9);
    EXPECT_TRUE(seven.enabled());
    EXPECT_EQ(fiveShots + sevenShots, 0);
}

TEST_F(MeleeRangeAttackTest, ADamageWindowFiresTheWeaponTypesRangedAttackOfItsId) {
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo& type = *melee->currentGrabbedWeaponInfo;
    type.useRangeAttackID = true;
    // This list belongs to the weapon type in the melee system and is separate from the one the
    // fixture filled. The damage window of attack 0 finds its entry through id 7, and the count of
    // 1 shows that it fires once per attack.
    grabbedObjectMeleeAttackSystem::rangeAttackInfo ranged;
    ranged.rangeAttackID = 7;
    type.rangeAttackInfoList.add(ranged);
    int fired = 0;
    const Connection firing = type.rangeAttackInfoList[0].eventOnRangeAttack.connect([&] { ++fired; });
    attack(0).damageTriggerActiveInfoList[0].useRangeAttackID = true;
    attack(0).damageTriggerActiveInfoList[0].rangeAttackID = 7;
    attackWith();
    run(0.7s);
    EXPECT_EQ(fired, 1);
}

class MeleeDrawTest : public KnightTest {};

TEST_F(MeleeDrawTest, ASkippedDrawStepOnlyClearsTheSkipAndTheNextDrawHidesTheBladeUntilItsEnd) {
    SceneObject& mesh = SceneObject::create("Mesh", Ref(sword->transform()));
    sword->weaponMesh = Ref(mesh);
    sword->useDrawKeepWeaponAnimation = true;
    // The skip is used up by one start call: the first draw leaves the mesh visible and clears the
    // flag, and the second one hides it.
    melee->setCheckDrawKeepWeaponAnimationPauseState(true);
    melee->activateStartDrawAnimation();
    EXPECT_TRUE(mesh.active());
    EXPECT_FALSE(melee->checkDrawKeepWeaponAnimationPauseState);
    melee->activateStartDrawAnimation();
    EXPECT_FALSE(mesh.active());
    melee->activateEndDrawAnimation();
    EXPECT_TRUE(mesh.active());
    EXPECT_EQ(melee->lastMeleeWeaponSystemUsed, sword);

    // Without a carried-weapons manager the weapon counts as no longer carried: the sheathe forgets it.
    melee->activateStartKeepAnimation();
    EXPECT_FALSE(melee->lastMeleeWeaponSystemUsed);
}

TEST_F(MeleeDrawTest, ABowShotWearsTheWeaponInTheHands) {
    melee->checkDurabilityOnAttackEnabled = true;
    sword->useObjectDurabilityOnAttack = true;
    bowSystem& bow = melee->object().addComponent<bowSystem>();
    bow.mainGrabbedObjectMeleeAttackSystem = melee;
    // The bow is put into its loaded state by hand, so the arrow can leave without a draw. The
    // wear is then read from the melee weapon's durability, which the bow reaches through the
    // melee system.
    bow.generalAttackDurabilityMultiplier = 3;
    bow.bowActive = true;
    bow.bowLoadedActive = true;
    bow.useDrawHolsterActionAnimations = false;
    bow.fireLoadedArrow();
    EXPECT_FLOAT_EQ(wear->durabilityAmount, 7);
}

}  // namespace
}  // namespace Velmora
