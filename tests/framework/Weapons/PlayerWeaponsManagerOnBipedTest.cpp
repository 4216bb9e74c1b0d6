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

}  // namespace
}  // namespace Velmora
