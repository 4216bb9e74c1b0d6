/*
 * Checks how playerWeaponsManager changes the set of weapons a character owns: by pickup, by
 * equipping and unequipping, by holster place and by copies added while playing. Tests start from
 * a new hero that owns Rifle and Pistol, has Shotgun and Launcher listed but not owned, and keeps
 * Crossbow under an inactive object where the manager does not know it. They call the manager
 * directly, then read its current weapon, its pair fields and the flags on the weapons. Where a
 * weapon moves over time, runUntil steps the game for at most three seconds before the result is
 * read.
 */
#include "engine/Ui/Label.h"
#include "tests/framework/Weapons/WeaponsOnHero.h"

namespace Velmora {
namespace {

using namespace engine;

// The rifle and the shotgun share one holster place; the pistol has its own.
constexpr const char* pocketsAndMessages = R"(
      weaponPocketList:
        - Name: Back
          weaponOnPocketList:
            - {Name: Shoulder, weaponList: [Weapons/Rifle, Weapons/Shotgun]}
            - {Name: Belt, weaponList: [Weapons/Pistol]}
      weaponsMessageWindow: /Message
      cantPickWeaponMessage: has to stay
      weaponMessageDuration: 1
)";

// The panel starts hidden. The manager is given it by the path /Message, and the text is read from
// the Label of its child Text, so a new name here has to be carried over to both places.
constexpr const char* messagePanel = R"(
  Message:
    active: false
    children: {Text: {Label: }}
)";

class PlayerWeaponsManagerPickingTest : public WeaponsOnHeroTest {
protected:
    // Members are initialised in the order of their declaration, so the hero exists before
    // manager() looks it up, and these two frames run last to let the start-up selection happen. A
    // new member that needs the hero has to stand below stage.
    PlayerWeaponsManagerPickingTest() { runFrames(2); }

    Ref<SceneObject> stage =
        spawnHero(weapon("Rifle", 1, true) + weapon("Pistol", 2, true) + weapon("Shotgun", 3, false) +
                      weapon("Launcher", 4, false),
                  pocketsAndMessages,
                  std::string(messagePanel) +
                      "  Templates:\n    active: false\n    playerWeaponsManager: {}\n    children:\n"
                      "      Holder:\n        children:" +
                      weapon("Crossbow", 5, false));
    playerWeaponsManager& weapons = manager();

    std::string current() const {
        return weapons.currentIKWeapon ? weapons.currentIKWeapon->getWeaponSystemName() : "";
    }
    static bool owned(const std::string& name) { return handling(name).weaponEnabled; }
};

TEST_F(PlayerWeaponsManagerPickingTest, APickupTakesTheWeaponOfItsNameInAnyCaseAndAnOwnedOneIsTakenAsItIs) {
    EXPECT_FALSE(weapons.pickWeapon("Crossbow"));
    EXPECT_TRUE(weapons.pickWeapon("lAUNCHER"));
    EXPECT_TRUE(owned("Launcher"));
    EXPECT_EQ(current(), "Launcher") << "nothing was carried, so the new weapon becomes current, holstered";
    EXPECT_FALSE(drawn());

    // Rifle is made current first, so that a second pickup of Launcher would show if it still
    // switched weapons. The count of 3 stands for Rifle, Pistol and Launcher.
    weapons.setWeaponByName("Rifle");
    EXPECT_TRUE(weapons.pickWeapon("Launcher"));
    EXPECT_EQ(current(), "Rifle") << "an owned weapon changes nothing";
    EXPECT_EQ(weapons.getNumberOfWeaponsAvailable(), 3);
}

TEST_F(PlayerWeaponsManagerPickingTest, AWeaponThatMayNotBeDroppedKeepsItsHolsterPlaceAndThePickupSaysWhy) {
    // Shotgun can only come in if Rifle leaves the Shoulder place, so this flag makes the manager
    // refuse the whole pickup. The message is the blocking weapon's name followed by
    // cantPickWeaponMessage, and 1.1 seconds outlast its duration of 1.
    handling("Rifle").canBeDropped = false;
    EXPECT_FALSE(weapons.pickWeapon("Shotgun"));
    EXPECT_TRUE(owned("Rifle"));
    EXPECT_FALSE(owned("Shotgun"));
    const Ref<SceneObject> panel = findObject("Message");
    ASSERT_TRUE(panel);
    EXPECT_EQ(findObject("Message/Text")->getComponent<Label>()->text, "Rifle has to stay");
    run(1.1s);
    EXPECT_FALSE(panel->active());
}

TEST_F(PlayerWeaponsManagerPickingTest, EquippingTheSecondWeaponOfAHolsterPlaceUnequipsTheFirst) {
    // Crossbow is not in the weapons list, so the result is a null reference rather than a weapon.
    EXPECT_FALSE(weapons.equipWeapon("Crossbow", false, false, "", ""));
    const Ref<IKWeaponSystem> equipped = weapons.equipWeapon("Shotgun", false, false, "", "");
    EXPECT_EQ(equipped, Ref(handling("Shotgun")));
    EXPECT_TRUE(owned("Shotgun"));
    EXPECT_FALSE(owned("Rifle"));
    EXPECT_FALSE(handling("Rifle").currentWeapon);
    EXPECT_TRUE(owned("Pistol")) << "another holster place is left alone";
    EXPECT_EQ(weapons.equipWeapon("Shotgun", false, false, "", ""), equipped) << "equipping it again changes nothing";
}

TEST_F(PlayerWeaponsManagerPickingTest, UnequippingOneWeaponOfAHeldPairLeavesTheOtherToBeEquippedAlone) {
    struct Case {
        const char* removed;
        const char* kept;
    };
    for (const Case& c : {Case{"Rifle", "Pistol"}, Case{"Pistol", "Rifle"}}) {
        // The pass before has taken one of the two weapons away, so both are given back before the
        // pair is set up by hand. The pair fields are written directly, which spares the test the
        // drawing of a real pair.
        for (const char* name : {"Rifle", "Pistol"}) handling(name).setWeaponEnabledState(true);
        weapons.usingDualWeapon = true;
        weapons.currentRighWeaponName = "Rifle";
        weapons.currentLeftWeaponName = "Pistol";
        weapons.setCurrentRightIkWeaponByName("Rifle");
        weapons.setCurrentLeftIKWeaponByName("Pistol");
        weapons.carryingWeaponInThirdPerson = true;

        weapons.unequipWeapon(c.removed, true, false);
        EXPECT_FALSE(owned(c.removed)) << c.removed;
        EXPECT_FALSE(weapons.usingDualWeapon);
        EXPECT_FALSE(drawn());
        EXPECT_TRUE(weapons.equipSingleWeaponAfterRemovingDualWeaponActive);
        EXPECT_EQ(weapons.weaponNameToEquipAfterRemovingDualWeapon, c.kept) << "removing " << c.removed;

        // Removing half of a drawn pair only leaves a request with the name of the other weapon.
        // This call consumes it: the flag and the name must both be cleared, or the same weapon
        // would be asked for again.
        weapons.checkEquipSingleWeaponAfterRemovingDualWeapon();
        EXPECT_FALSE(weapons.equipSingleWeaponAfterRemovingDualWeaponActive);
        EXPECT_EQ(weapons.weaponNameToEquipAfterRemovingDualWeapon, "");
        weapons.setRightWeaponAsCurrentSingleWeapon = true;
    }
}

TEST_F(PlayerWeaponsManagerPickingTest, AnEmptyWeaponChangesToTheNextOneWithAmmunitionAndOtherwiseStays) {
    pastTheStartOfTheGame();
    ASSERT_EQ(current(), "Rifle");
    for (const char* name : {"Rifle", "Pistol"}) {
        firing(name).weaponSettings.clipSize = 0;
        firing(name).weaponSettings.remainAmmo = 0;
    }
    // Both the magazine and the reserve are at 0 for each owned weapon, so the search finds
    // nothing and the index stays at 0, the Rifle. Later five reserve rounds alone, with the
    // magazine still empty, are enough to make Pistol, index 1, a candidate.
    weapons.changeToNextWeaponWithAmmo();
    EXPECT_EQ(weapons.choosedWeapon, 0) << "no other weapon has ammunition";
    EXPECT_FALSE(weapons.changingWeapon);

    weapons.usingDualWeapon = true;
    firing("Pistol").weaponSettings.remainAmmo = 5;
    weapons.changeToNextWeaponWithAmmo();
    EXPECT_FALSE(weapons.changingWeapon) << "nothing changes while a pair is held";

    weapons.usingDualWeapon = false;
    weapons.changeToNextWeaponWithAmmo();
    EXPECT_EQ(weapons.choosedWeapon, 1);
    EXPECT_TRUE(weapons.changingWeapon);
}

TEST_F(PlayerWeaponsManagerPickingTest, ADrawnWeaponIsPutAwayAtOnce) {
    drawInFirstPerson();
    // No frame runs between this call and the checks, so the weapon has to be in its holster, and
    // no longer moving, when the call returns.
    weapons.checkIfDisableCurrentWeapon();
    EXPECT_FALSE(drawn());
    EXPECT_FALSE(handling("Rifle").carrying);
    EXPECT_FALSE(handling("Rifle").isWeaponMoving());
}

TEST_F(PlayerWeaponsManagerPickingTest, TheWeaponBuilderPutsANewWeaponInTheHolsterPlaceOfAnother) {
    EXPECT_FALSE(weapons.checkIfWeaponIsOnSamePocket("Launcher", "Rifle"));
    weapons.addWeaponToSamePocket("Launcher", "Rifle");
    EXPECT_TRUE(weapons.checkIfWeaponIsOnSamePocket("Launcher", "Shotgun"));
    EXPECT_EQ(timesLogged("Weapon Launcher added to pocket Shoulder"), 1);
    weapons.addWeaponToSamePocket("Launcher", "Crossbow");
    EXPECT_EQ(timesLogged("WARNING: Pocket of weapon Crossbow hasn't been found"), 1);

    // The empty entry makes the list four long: Rifle, Shotgun, the Launcher added above and the
    // null one. Removing the nulls must leave the three real weapons.
    weapons.weaponPocketList[0].weaponOnPocketList[0].weaponList.add({});
    weapons.removeAllNullWeaponsFromPocketList();
    EXPECT_EQ(weapons.weaponPocketList[0].weaponOnPocketList[0].weaponList.count(), 3);
}

TEST_F(PlayerWeaponsManagerPickingTest, AWeaponAddedWhilePlayingIsACopyWiredToTheCharacter) {
    const Ref<SceneObject> original = findObject("Templates/Holder/Crossbow", Inactive::Include);
    // The old count is also the index of the new entry, because the weapon is appended at the end
    // of the list.
    const int before = int(weapons.weaponsList.count());
    weapons.addWeaponToListInRunTime(original, false, true, true);

    ASSERT_EQ(int(weapons.weaponsList.count()), before + 1);
    const Ref<IKWeaponSystem> added = weapons.weaponsList[before];
    EXPECT_NE(Ref(added->object()), original) << "a copy";
    EXPECT_EQ(added->player, findObject("Hero"));
    EXPECT_TRUE(added->weaponEnabled);
    EXPECT_EQ(added->transform().parent(), weapons.weaponsParent);
    EXPECT_EQ(added->weaponSystemManager->playerControllerGameObject, findObject("Hero"));
}

TEST_F(PlayerWeaponsManagerPickingTest, APickupWhileAWeaponIsDrawnStartsAChangeToIt) {
    weapons.setWeaponWhenPicked = true;
    drawInFirstPerson();
    EXPECT_TRUE(weapons.pickWeapon("Launcher"));
    EXPECT_TRUE(weapons.changingWeapon);
    EXPECT_EQ(weapons.choosedWeapon, weapons.getWeaponIndexByName("Launcher"));
    ASSERT_TRUE(runUntil([&] { return !weapons.weaponsAreMoving(); }, 3s));
    EXPECT_EQ(current(), "Launcher");
    EXPECT_TRUE(weapons.carryingWeaponInFirstPerson);
}

TEST_F(PlayerWeaponsManagerPickingTest, UnequippingTheHeldWeaponMakesTheNextOneCurrentAndCanDrawIt) {
    weapons.changeToNextWeaponWhenUnequipped = true;
    drawInFirstPerson();
    weapons.unequipWeapon("Rifle", false, false);
    EXPECT_FALSE(owned("Rifle"));
    EXPECT_EQ(current(), "Pistol");
    // This index follows the number key, which is 2 for Pistol, and not the position in the list,
    // which is 1.
    EXPECT_EQ(weapons.chooseDualWeaponIndex, 2);
    ASSERT_TRUE(runUntil([&] { return !weapons.currentWeaponIsMoving(); }, 3s));
    EXPECT_TRUE(weapons.carryingWeaponInFirstPerson) << "the next weapon is drawn";

    weapons.unequipWeapon("Crossbow", false, false);
    weapons.unequipWeapon("Pistol", false, false);
    EXPECT_EQ(weapons.getNumberOfWeaponsAvailable(), 0);
}

TEST_F(PlayerWeaponsManagerPickingTest, ASavedPairIsEquippedQuietlyAsTwoWeaponsConfiguredWithEachOther) {
    weapons.equipWeapon("Launcher", true, true, "Rifle", "Launcher");
    EXPECT_TRUE(owned("Launcher"));
    EXPECT_FALSE(drawn());
    EXPECT_EQ(weapons.currentRighWeaponName, "Rifle");
    EXPECT_EQ(weapons.currentLeftWeaponName, "Launcher");
    EXPECT_EQ(weapons.currentRightIKWeapon, Ref(handling("Rifle")));
    EXPECT_EQ(weapons.currentLeftIkWeapon, Ref(handling("Launcher")));
    EXPECT_TRUE(handling("Rifle").weaponConfiguredAsDualWeapon);
    EXPECT_EQ(handling("Rifle").linkedDualWeaponName, "Launcher");
    EXPECT_EQ(handling("Launcher").linkedDualWeaponName, "Rifle");

    // With weapons mode off there is no drawn pair to replace, so no request for the remaining
    // weapon may be left behind, unlike in the test of the held pair above.
    weapons.weaponsModeActive = false;
    weapons.unequipWeapon("Launcher", true, false);
    EXPECT_FALSE(owned("Launcher"));
    EXPECT_FALSE(weapons.equipSingleWeaponAfterRemovingDualWeaponActive)
        << "outside weapons mode the pair just loses it";
}

}  // namespace
}  // namespace Velmora
