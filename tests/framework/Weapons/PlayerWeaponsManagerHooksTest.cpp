/*
 * Spawns an armed character from scene text and calls the weapons manager's methods directly,
 * mostly without input or animation in between. What a call did is read back from the manager's
 * own fields and lists, from the weapons, and from the neighbours it writes to: the upper body
 * rotation system, the camera rig and the log. Tests that need values taken at start run a few
 * frames before they change anything, because a restore is measured against those values. The rest
 * work on the character as it stands right after the spawn.
 */
#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/AnimatorIK/upperBodyRotationSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Weapons/ArmedCharacter.h"

namespace Velmora {
namespace {

using namespace engine;

// A rifle and a pistol that the character owns and a launcher that it does not, its upper body bending from the
// spine, and two holster pockets that hold the rifle and the pistol.
std::string scene() {
    // The false on the launcher keeps it out of the owned weapons, so lists of owned weapons have
    // two names while the full list has three. The rifle lies in both pockets, and behind the
    // pistol in the second, so a removal has to search every pocket and not just the first entry.
    // The multipliers 0.5 and 0.7 are the values that a restore of the bending is checked against.
    return armedCharacter(armedWeapon("Rifle", 1) + armedWeapon("Pistol", 2) + armedWeapon("Launcher", 3, "", false),
                          R"(
      upperBodyRotationManager: .
      weaponPocketList:
        - {Name: Back, weaponOnPocketList: [{Name: Long, weaponList: [Weapons/Rifle]}]}
        - {Name: Hip, weaponOnPocketList: [{Name: Short, weaponList: [Weapons/Pistol, Weapons/Rifle]}]})",
                          "",
                          R"(
    upperBodyRotationSystem: {spineTransform: Hips/Spine, chestTransform: Hips/Spine, objectToFollow: Eye,
                              playerControllerManager: ., horizontalBendingMultiplier: 0.5,
                              verticalBendingMultiplier: 0.7, IKUpperBodyActive: true, shakeUpperBodyEnabled: true})");
}

// Members are initialised in the order they are declared, so the stage must stay first: the two
// references below it are looked up in the spawned character and dereferenced at once.
class PlayerWeaponsManagerHooksTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(scene());
    playerWeaponsManager& weapons = *findComponent<playerWeaponsManager>();
    upperBodyRotationSystem& upperBody = *findComponent<upperBodyRotationSystem>();

    // The name has to belong to a spawned weapon, since the lookup result is dereferenced without
    // a test.
    static IKWeaponSystem& weapon(const std::string& name) { return *findObject(name)->getComponent<IKWeaponSystem>(); }
    // Gives the names in list order, so a comparison checks the order of the entries as well as
    // their presence. Both indexes must exist in the manager's lists.
    std::vector<std::string> pocket(int index, int subPocket = 0) const {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& entry : weapons.weaponPocketList[index].weaponOnPocketList[subPocket].weaponList)
            names.push_back(entry->name());
        return names;
    }
};

TEST_F(PlayerWeaponsManagerHooksTest, ATakeOverHandsTheWeaponsToThePlayerAndBack) {
    // Starts from true because a take-over has to clear the flag and the hand-back has to set it
    // again. Both pairs of calls are run in turn, so the second pair also starts from true.
    weapons.usedByAI = true;
    weapons.overrideTurretControlState(true);
    EXPECT_FALSE(weapons.usedByAI);
    weapons.overrideTurretControlState(false);
    EXPECT_TRUE(weapons.usedByAI);
    weapons.startOverride();
    EXPECT_FALSE(weapons.usedByAI);
    weapons.stopOverride();
    EXPECT_TRUE(weapons.usedByAI);
}

TEST_F(PlayerWeaponsManagerHooksTest, AWeaponWithoutItsOwnBendingRestoresOnlyTheMultipliersThatWereSet) {
    // The frames come before the overwrite below, so that a restore goes back to 0.5 and 0.7 from
    // the scene and not to 3 and 4.
    runFrames(2);
    upperBody.horizontalBendingMultiplier = 3;
    upperBody.verticalBendingMultiplier = 4;
    weapons.setUpperBodyBendingMultiplier = false;
    // A multiplier of -1 counts as not set. Here horizontal is 2, so the restore writes the start
    // value 0.5 to the upper body, while vertical is -1 and leaves the 4 alone. Afterwards both
    // fields of the manager read -1.
    weapons.horizontalBendingMultiplier = 2;
    weapons.verticalBendingMultiplier = -1;
    weapons.checkUpperBodyRotationSystemValues(false);
    EXPECT_EQ(upperBody.horizontalBendingMultiplier, 0.5f);
    EXPECT_EQ(upperBody.verticalBendingMultiplier, 4) << "never set, so left alone";
    EXPECT_EQ(weapons.horizontalBendingMultiplier, -1);
    EXPECT_EQ(weapons.verticalBendingMultiplier, -1);

    // With the flag on, true hands 1.5 and 2.5 to the upper body, and false brings back both start
    // values. Vertical therefore ends at 0.7, not at the 4 it held before this step.
    weapons.setUpperBodyBendingMultiplier = true;
    weapons.horizontalBendingMultiplier = 1.5f;
    weapons.verticalBendingMultiplier = 2.5f;
    weapons.checkUpperBodyRotationSystemValues(true);
    EXPECT_EQ(upperBody.horizontalBendingMultiplier, 1.5f);
    EXPECT_EQ(upperBody.verticalBendingMultiplier, 2.5f);
    weapons.checkUpperBodyRotationSystemValues(false);
    EXPECT_EQ(upperBody.horizontalBendingMultiplier, 0.5f);
    EXPECT_EQ(upperBody.verticalBendingMultiplier, 0.7f);
}

TEST_F(PlayerWeaponsManagerHooksTest, AnAimHandsTheUpperBodyARotationPointOnlyWhenTheSingleWeaponHasOne) {
    runFrames(2);
    weapons.setWeaponByName("Rifle");
    // The rotation point is given to the third person info further down, so the aim has to happen
    // in that view for the point to count.
    ASSERT_FALSE(weapons.playerCameraManager->isFirstPersonActive());
    // What an earlier pair left behind stays while the rifle has no point of its own.
    upperBody.usingDualWeapon = true;
    // The two flags are set to the opposite of what an aim with a rotation point writes, so a
    // write during the first aim would show in either of them.
    upperBody.usingWeaponRotationPoint = false;
    weapons.activateOrDeactivateAimMode(true);
    EXPECT_FALSE(upperBody.usingWeaponRotationPoint);
    EXPECT_TRUE(upperBody.usingDualWeapon);
    // Ends the first aim, so that the next call begins a new one and looks at the weapon's info
    // again.
    weapons.activateOrDeactivateAimMode(false);

    IKWeaponInfo& view = *weapon("Rifle").thirdPersonWeaponInfo;
    view.useWeaponRotationPoint = true;
    view.weaponRotationPoint = Ref(findObject("Hero/Eye")->transform());
    weapons.activateOrDeactivateAimMode(true);
    EXPECT_TRUE(upperBody.usingWeaponRotationPoint);
    EXPECT_FALSE(upperBody.usingDualWeapon);
}

TEST_F(PlayerWeaponsManagerHooksTest, ADualShakeTurnsTheUpperBodyOutwardForEachHand) {
    runFrames(2);
    // The calls differ in the sign of the first value and in the hand flag. The test compares
    // directions alone: -3 with true must give a positive extra rotation, 3 with false a negative
    // one.
    weapons.checkDualWeaponShakeUpperBodyRotationCoroutine(-3, 5, true);
    runFrames(3);
    EXPECT_GT(upperBody.currentExtraRotation, 0);
    // Gives the first shake time to die down, so that a remainder of its positive angle cannot
    // decide the sign read after the second.
    run(1s);
    weapons.checkDualWeaponShakeUpperBodyRotationCoroutine(3, 5, false);
    runFrames(3);
    EXPECT_LT(upperBody.currentExtraRotation, 0);
}

TEST_F(PlayerWeaponsManagerHooksTest, HeadLookAsksTheHeldWeaponAndOfAPairOnlyTheRightOne) {
    // With no current weapon the three questions still have answers: false, a speed of 0 and the
    // zero vector.
    weapons.currentIKWeapon = nullptr;
    EXPECT_FALSE(weapons.currentWeaponUsesHeadLookWhenAiming());
    EXPECT_EQ(weapons.getCurrentWeaponHeadLookSpeed(), 0);
    EXPECT_EQ(weapons.getCurrentHeadLookTargetPosition(), Vec3{});

    weapon("Rifle").headLookWhenAiming = true;
    weapon("Rifle").headLookSpeed = 4;
    weapon("Rifle").currentHeadLookTarget = Ref(findObject("Hero/Eye")->transform());
    weapon("Pistol").headLookSpeed = 9;
    // The current weapon is the pistol with speed 9 while the right hand holds the rifle with
    // speed 4. Reading 4 shows that a pair is answered from the right weapon and that the current
    // one is passed over.
    weapons.usingDualWeapon = true;
    weapons.currentRightIKWeapon = Ref(weapon("Rifle"));
    weapons.currentLeftIkWeapon = Ref(weapon("Pistol"));
    weapons.currentIKWeapon = Ref(weapon("Pistol"));
    EXPECT_TRUE(weapons.currentWeaponUsesHeadLookWhenAiming());
    EXPECT_EQ(weapons.getCurrentWeaponHeadLookSpeed(), 4);
    EXPECT_TRUE(isNear(weapons.getCurrentHeadLookTargetPosition(), {0, 1.7f, 0}));
}

TEST_F(PlayerWeaponsManagerHooksTest, TheMagazineAccessorsCountRoundsAndTheCarryInEitherView) {
    run(0.6s);
    playerWeaponSystem& rifle = *weapon("Rifle").weaponSystemManager;
    EXPECT_FALSE(rifle.carryingWeapon());
    weapons.drawOrKeepWeapon(true);
    EXPECT_TRUE(rifle.carryingWeapon());
    // Taking 4 leaves 6, so the magazine held 10. Taking 50 from those 6 stops at 0 instead of
    // going down to -44.
    rifle.useAmmo(4);
    EXPECT_EQ(rifle.weaponSettings.clipSize, 6);
    EXPECT_TRUE(rifle.remainAmmoInClip());
    rifle.useAmmo(50);
    EXPECT_EQ(rifle.weaponSettings.clipSize, 0);
    EXPECT_FALSE(rifle.remainAmmoInClip());
}

TEST_F(PlayerWeaponsManagerHooksTest, TheNameListsCountOwnedWeaponsOrTemplatesAndResetTheStartChoice) {
    // Two weapons are owned, so a start index of 2 would point past the rebuilt list, whose last
    // index is 1. Building the list puts the choice back to 0.
    weapons.weaponToStartIndex = 2;
    weapons.getAvailableWeaponListString();
    EXPECT_EQ(weapons.avaliableWeaponList, (List<std::string>{"Rifle", "Pistol"}));
    EXPECT_EQ(weapons.weaponToStartIndex, 0);
    EXPECT_EQ(timesLogged("2 weapons available to use"), 1);

    // An index of 1 would still fit the three names found here, yet it goes back to 0 as well: the
    // reset does not depend on the old index being out of range.
    weapons.rightWeaponToStartIndex = 1;
    weapons.getWeaponListString();
    EXPECT_EQ(weapons.avaliableWeaponList, (List<std::string>{"Rifle", "Pistol", "Launcher"}));
    EXPECT_EQ(weapons.rightWeaponToStartIndex, 0);

    // Switching the weapons off also rebuilds the name list, which is why the log line appears
    // with a count of 0.
    weapons.enableOrDisableWeaponsList(false);
    EXPECT_FALSE(weapon("Rifle").isWeaponEnabled());
    EXPECT_TRUE(weapons.avaliableWeaponList.empty()) << "no template list in use";
    EXPECT_EQ(timesLogged("0 weapons available to use"), 1);

    // With the template list in use the names come from its entries, even though their prefabs are
    // null and the character's own weapons were switched off above.
    weapons.useUsableWeaponPrefabInfoList = true;
    weapons.usableWeaponPrefabInfoList = {{"Bow", nullptr}, {"Axe", nullptr}};
    weapons.getAvailableWeaponListString();
    EXPECT_EQ(weapons.avaliableWeaponList, (List<std::string>{"Bow", "Axe"}));
}

TEST_F(PlayerWeaponsManagerHooksTest, RemovingAWeaponTakesItOutOfEveryPocketAndClearingEmptiesThemAll) {
    // Index 0 is the rifle. The count of 2 that remains includes the launcher, because this list
    // holds weapons whether or not they are owned.
    weapons.removeWeaponFromList(0);
    EXPECT_EQ(weapons.weaponsList.count(), 2);
    EXPECT_EQ(weapons.weaponsList[0], Ref(weapon("Pistol")));
    EXPECT_TRUE(pocket(0).empty());
    EXPECT_EQ(pocket(1), std::vector<std::string>{"Pistol"});
    EXPECT_EQ(timesLogged("Weapon Rifle removed from weapon list"), 1);
    weapons.removeWeaponFromList(7);
    EXPECT_EQ(weapons.weaponsList.count(), 2) << "an index past the list is skipped";

    // Clearing empties the entries but keeps the pockets, so pocket 1 can still be indexed
    // afterwards.
    weapons.clearWeaponList();
    EXPECT_TRUE(weapons.weaponsList.empty());
    EXPECT_TRUE(pocket(1).empty());
    EXPECT_TRUE(weapons.avaliableWeaponList.empty());
}

TEST_F(PlayerWeaponsManagerHooksTest, PocketsAndSubPocketsAreAddedAndRemovedByIndex) {
    weapons.addPocket();
    ASSERT_EQ(weapons.weaponPocketList.count(), 3);
    EXPECT_EQ(weapons.weaponPocketList[2].Name, "New Pocket");
    // A new pocket starts without sub-pockets, so the first one added to it gets index 0.
    weapons.addSubPocket(2);
    ASSERT_EQ(weapons.weaponPocketList[2].weaponOnPocketList.count(), 1);
    EXPECT_EQ(weapons.weaponPocketList[2].weaponOnPocketList[0].Name, "New Subpocket");

    // The indexes run from the outside in: pocket, sub-pocket, weapon. 1, 0, 0 takes the pistol
    // out of the Hip pocket and leaves the rifle.
    weapons.removeWeaponFromSubPocket(1, 0, 0);
    EXPECT_EQ(pocket(1), std::vector<std::string>{"Rifle"});
    weapons.removeSubPocket(2, 0);
    EXPECT_TRUE(weapons.weaponPocketList[2].weaponOnPocketList.empty());
    // Removing the first pocket moves the others down by one, so Hip is now pocket 0 and the
    // checks below use that index.
    weapons.removePocket(0);
    EXPECT_EQ(weapons.weaponPocketList[0].Name, "Hip");
    // Indexes past the lists change nothing.
    weapons.addSubPocket(9);
    weapons.removeSubPocket(0, 4);
    weapons.removeWeaponFromSubPocket(0, 0, 5);
    weapons.removePocket(9);
    EXPECT_EQ(weapons.weaponPocketList.count(), 2);
    EXPECT_EQ(pocket(0), std::vector<std::string>{"Rifle"});
}

TEST_F(PlayerWeaponsManagerHooksTest, TakingWeaponsOffTheBodyDestroysThemAndSwitchingTheObjectsRebuildsTheList) {
    weapons.removeWeaponsFromPlayerBody();
    // The destruction shows only after a frame has run. The lookup includes inactive objects, so a
    // weapon that was merely hidden would still be found and fail the test.
    runFrames(1);
    EXPECT_FALSE(findObject("Hero/Weapons/Rifle", Inactive::Include));
    EXPECT_TRUE(weapons.weaponsList.empty());

    weapons.enableOrDisableWeaponGameObjectList(false);
    EXPECT_EQ(timesLogged("SETTING WEAPONS INFO"), 1);
    EXPECT_TRUE(weapons.weaponsList.empty()) << "no weapon is left below the character";
}

TEST_F(PlayerWeaponsManagerHooksTest, TheCharacterIgnoresItsOwnTagAndTheWeaponObjectFacesForwardAgain) {
    // The tag is set before the call because the ignore list is filled from the tag the character
    // has at that moment.
    stage->setTag("Player");
    weapons.setCustomIgnoreTagsForCharacterFromEditor();
    EXPECT_TRUE(weapons.useCustomIgnoreTags);
    EXPECT_EQ(weapons.customTagsToIgnoreList, List<std::string>{"Player"});

    weapon("Rifle").transform().setLocalEulerAngles({10, 20, 30});
    // The tilt of 10, 20 and 30 degrees would swing the forward axis away. After the reset the
    // local rotation has to map forward onto itself.
    weapons.resetCurrentWeaponRotation(Ref(weapon("Rifle")));
    EXPECT_TRUE(isNear(weapon("Rifle").transform().localRotation() * Vec3::forward, Vec3::forward));
}

TEST_F(PlayerWeaponsManagerHooksTest, TheReticleStateGoesOnToTheCameraRig) {
    playerCamera& camera = *findComponent<playerCamera>();
    camera.updateReticleActiveState = true;
    // The two camera flags are kept opposite: a reticle shown by the weapons turns the camera's
    // own one off, and its end turns that one on again.
    weapons.checkUpdateReticleActiveState(true);
    EXPECT_TRUE(camera.externalReticleCurrentlyActive);
    EXPECT_FALSE(camera.cameraReticleCurrentlyActive);
    weapons.checkUpdateReticleActiveState(false);
    EXPECT_FALSE(camera.externalReticleCurrentlyActive);
    EXPECT_TRUE(camera.cameraReticleCurrentlyActive);
}

TEST_F(PlayerWeaponsManagerHooksTest, ReadingTheComponentsAgainTakesTheCurrentWeaponAndTheViews) {
    runFrames(2);
    // Both changes come after the start. With the rifle disabled the pistol has to become the
    // current weapon, and the moved pose has to replace the position that was read earlier.
    weapon("Rifle").setWeaponEnabledState(false);
    findObject("Hero/Third Person Pose")->transform().setLocalPosition({0, 2, 0});
    weapons.getPlayerWeaponsManagerComponents(false);
    EXPECT_TRUE(weapons.anyWeaponAvailable);
    EXPECT_EQ(weapons.currentWeaponName, "Pistol");
    EXPECT_TRUE(isNear(weapons.originalWeaponsPositionThirdPerson, {0, 2, 0}));
}

TEST_F(PlayerWeaponsManagerHooksTest, ThePauseMenuRestartsTheWeaponsIdleClocks) {
    menuPause& menu = findObject("Hero")->addComponent<menuPause>();
    menu.menuPauseEnabled = true;
    menu.fadeScreenActive = false;
    menu.mainWeaponsManager = Ref(weapons);
    runFrames(2);
    weapons.setWeaponByName("Rifle");
    // Lets both times grow more than a second old, which the two asserts confirm, so a match with
    // the present time can come only from the pause.
    run(2s);
    ASSERT_LT(weapons.getLastTimeFired(), Time::now() - 1);
    ASSERT_LT(weapon("Rifle").lastTimeMoved, Time::now() - 1);

    // No frame runs between the pause and the checks, so Time::now() is the same for both and
    // exact equality can be asked for.
    menu.pause();
    ASSERT_TRUE(menu.isMenuPaused());
    EXPECT_EQ(weapons.getLastTimeFired(), Time::now()) << "a weapon kept drawn is not put away for the paused time";
    EXPECT_EQ(weapon("Rifle").lastTimeMoved, Time::now());
}

}  // namespace
}  // namespace Velmora
