#include "framework/SaveSystem/saveGameSystem.h"
#include "framework/SaveSystem/savePlayerWeaponsInfo.h"
#include "tests/framework/Weapons/RifleOnBiped.h"

namespace Velmora {
namespace {

using namespace engine;

// The rifle on the biped, owned by the manager in weapons mode.
class PlayerWeaponsManagerOnBipedTest : public RifleOnBipedTest {
protected:
    PlayerWeaponsManagerOnBipedTest() {
        weapons.weaponsList = {rifle};
        weapons.weaponsModeActive = true;
        weapons.currentIKWeapon = {};
        rifle->thirdPersonWeaponInfo->keepPath = {pose("Side", {0.35f, 1.1f, 0.2f}), walk};
    }
};

TEST_F(PlayerWeaponsManagerOnBipedTest, AThirdPersonDrawReachesForTheWeaponAndAHolsterPutsItBack) {
    runFrames(2);
    ASSERT_EQ(weapons.currentIKWeapon, rifle);
    weapons.drawOrKeepWeapon(true);
    EXPECT_TRUE(ik.usingWeapons);
    // The drawing hand reaches the holster first; the hand's motion then moves the weapon.
    ASSERT_TRUE(runUntil([&] { return rifle->carryingWeapon && !rifle->moving; }, 5s));
    EXPECT_TRUE(weaponAt(*walk, 0.01f));
    EXPECT_TRUE(weapons.isPlayerCarringWeapon());
    EXPECT_FALSE(weapons.checkIfWeaponStateIsBusy());

    weapons.drawOrKeepWeapon(false);
    EXPECT_FALSE(weapons.carryingWeaponInThirdPerson);
    ASSERT_TRUE(runUntil([&] { return !rifle->carryingWeapon && !rifle->moving; }, 5s));
    EXPECT_EQ(weaponTransform().parent(), holster);
    EXPECT_TRUE(weaponAt(*keep, 0.01f));
}

// A new game has the character's save system ask each saver for its defaults; the weapons saver has the manager place
// the weapons parent on the mount of the view and every weapon at its keep pose.
TEST_F(PlayerWeaponsManagerOnBipedTest, ANewGameHasTheWeaponsSaverPlaceTheWeapons) {
    weapons.thirdPersonParent = marker("Third Person Mount", {0, 1, 0}, true);
    weapons.firstPersonParent = marker("First Person Mount", {0, 1.6f, 0}, true);
    weapons.weaponsTransformInThirdPerson = marker("Third Person Pose", {0.1f, 0.2f, 0.3f});
    weapons.weaponsTransformInFirstPerson = marker("First Person Pose", {0.3f, -0.2f, 0.4f});
    weaponTransform().setParent(weapons.temporalParentForWeapons, Keep::WorldPose);
    weaponTransform().setPosition({5, 5, 5});

    savePlayerWeaponsInfo& saver = hero->addComponent<savePlayerWeaponsInfo>(
        [&](savePlayerWeaponsInfo& made) { made.mainPlayerWeaponsManager = weapons; });
    saveGameSystem& saving = hero->addComponent<saveGameSystem>([&](saveGameSystem& made) {
        made.saveInfoList.add({.Name = "Weapons", .showDebugInfo = true, .mainSaveGameInfo = Ref(saver)});
    });
    saving.checkComponentsToInitialize();

    EXPECT_EQ(weapons.weaponsParent->parent(), weapons.thirdPersonParent);
    EXPECT_TRUE(isNear(weapons.weaponsParent->localPosition(), {0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(weaponTransform().parent(), holster);
    EXPECT_TRUE(weaponAt(*keep));
    EXPECT_EQ(timesLogged("initializing values on Weapons"), 1);
}

}  // namespace
}  // namespace Velmora
