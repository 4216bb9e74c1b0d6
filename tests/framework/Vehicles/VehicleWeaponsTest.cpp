/*
 * These tests cover the bookkeeping of a vehicleWeaponSystem rather than its shots: which weapon
 * is current, how magazines and reserves change, touch swipes and the turning of the weapon base.
 * Weapons come from weapon() with little more than a name and a key, and arm() installs and
 * initialises them. Several tests skip arm() and set the fields that they need directly, to reach
 * a single step such as a reload. A second fixture adds a yaw and a pitch part that follow an aim
 * marker.
 */
#include "engine/Core/Options.h"
#include "engine/Input/InputFeed.h"
#include "engine/Scene/Scene.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Input/inputManager.h"
#include "framework/Vehicles/playerHUDManager.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using Weapon = vehicleWeaponSystem::vehicleWeapons;

// Ammunition fields keep their defaults, so a test that deals with rounds has to fill them in
// itself.
Weapon weapon(const std::string& name, int key, bool enabled = true) {
    Weapon made;
    made.Name = name;
    made.numberKey = key;
    made.enabled = enabled;
    return made;
}

class VehicleWeaponsTest : public EngineTest {
protected:
    vehicleWeaponSystem& guns = SceneObject::create("Tank").addComponent<vehicleWeaponSystem>();

    // The start value is a position in the list, not a number key. The slot count is what a
    // template would author, and initialisation raises it by one while it is below ten. The
    // weapons are marked active directly, without the work that changeWeaponState() does.
    void arm(List<Weapon> list, int slots, int start = 0) {
        guns.weapons = std::move(list);
        guns.weaponsSlotsAmount = slots;
        guns.weaponIndexToStart = start;
        guns.initializeComponents();
        guns.weaponsActivate = true;
    }
};

// Index 5 with two weapons is past the end, so the system logs a warning once and falls back to
// position 0.
TEST_F(VehicleWeaponsTest, AStartIndexOutOfRangeWarnsAndStartsOnTheFirstWeapon) {
    arm({weapon("Gun", 0), weapon("Rockets", 1)}, 1, 5);
    EXPECT_EQ(timesLogged("WARNING: The weapon index configured is higher"), 1);
    EXPECT_EQ(guns.choosedWeapon, 0);
    EXPECT_EQ(guns.getCurrentWeaponName(), "Gun");
    EXPECT_EQ(guns.vehicle, Ref<SceneObject>(&guns.object())) << "The owner of the shots defaults to the vehicle.";
}

// The getters answer with an empty name and 0 rounds when there is nothing current, and stepping
// through an empty list must simply return.
TEST_F(VehicleWeaponsTest, AVehicleWithoutWeaponsHasNoCurrentWeapon) {
    EXPECT_EQ(guns.getCurrentWeaponName(), "") << "Before initialisation.";
    arm({}, 0);
    EXPECT_EQ(guns.getCurrentWeaponName(), "");
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), 0);
    guns.chooseNextWeapon();
    guns.choosePreviousWeapon();
    EXPECT_FALSE(guns.currentWeapon());
}

// The raise happens once for each system, however often it is initialised: 3 becomes 4 and not 5,
// 9 becomes 10, and 10 stays.
TEST_F(VehicleWeaponsTest, SlotCountsUpToNineAreRaisedByOne) {
    for (const auto& [authored, used] : {std::pair{3, 4}, {9, 10}, {10, 10}}) {
        vehicleWeaponSystem& other = SceneObject::create("Other").addComponent<vehicleWeaponSystem>();
        other.weapons = {weapon("Gun", 0)};
        other.weaponsSlotsAmount = authored;
        other.initializeComponents();
        // The second call is the point here, since a raise on every call would show as 5 for the
        // first case.
        other.initializeComponents();
        EXPECT_EQ(other.weaponsSlotsAmount, used) << authored;
    }
}

// The search walks the number keys, not the list. From key 0, next passes the disabled key 1 and
// reaches key 2, where two weapons share the key and the later one is taken. Previous from key 0
// wraps round to key 2 and takes the earlier one.
TEST_F(VehicleWeaponsTest, NextAndPreviousStepByKeyWrapAndSkipDisabledWeapons) {
    // Keys 0, 2, 2 and a disabled 1; slots 2 become 3.
    arm({weapon("Gun", 0), weapon("Mortar", 1, false), weapon("Rockets A", 2), weapon("Rockets B", 2)}, 2);
    guns.chooseNextWeapon();
    EXPECT_EQ(guns.getCurrentWeaponName(), "Rockets B") << "The disabled key 1 is skipped; the last of key 2 wins.";
    guns.chooseNextWeapon();
    EXPECT_EQ(guns.getCurrentWeaponName(), "Gun") << "Past the highest key it wraps to 0.";
    guns.choosePreviousWeapon();
    EXPECT_EQ(guns.getCurrentWeaponName(), "Rockets A") << "Backwards the first of key 2 wins.";

    guns.weaponsActivate = false;
    guns.choosePreviousWeapon();
    EXPECT_EQ(guns.getCurrentWeaponName(), "Rockets A") << "Inactive weapons do not change.";
}

TEST_F(VehicleWeaponsTest, WithNoOtherEnabledWeaponNextReselectsTheCurrentOne) {
    arm({weapon("Gun", 0), weapon("Mortar", 1, false)}, 1);
    guns.chooseNextWeapon();
    EXPECT_EQ(guns.getCurrentWeaponName(), "Gun");
    // Now no weapon is enabled, so the search must end by itself after trying the keys.
    guns.weapons[0].enabled = false;
    guns.choosePreviousWeapon();
    EXPECT_EQ(guns.getCurrentWeaponName(), "Gun") << "Nothing enabled: the search gives up and keeps it.";
}

// Setting up copies clipSize into ammoPerClip as the full size and then empties the magazine of
// the cannon. A second run that copied again would read 0 and lose the 6 for good, so it has to
// leave the size alone.
TEST_F(VehicleWeaponsTest, PuttingTheVehicleTogetherTwiceKeepsTheMagazineSizeOfAWeaponThatStartsEmpty) {
    Weapon cannon = weapon("Cannon", 0);
    cannon.clipSize = 6;
    cannon.remainAmmo = 20;
    cannon.startWithEmptyClip = true;
    Weapon gun = weapon("Gun", 1);
    gun.clipSize = 30;
    guns.weapons = {cannon, gun};
    guns.setVehicleWeaponsComponents();
    guns.setVehicleWeaponsComponents();
    EXPECT_EQ(guns.weapons[0].ammoPerClip, 6);
    EXPECT_EQ(guns.weapons[0].clipSize, 0);
    EXPECT_EQ(guns.weapons[0].auxRemainAmmo, 20);
    EXPECT_EQ(guns.weapons[1].ammoPerClip, 30);
    EXPECT_EQ(guns.weapons[1].clipSize, 30);
}

// A reload adds what is missing, as far as the reserve goes: with 3 of 10 loaded and 20 in reserve
// it takes 7 and leaves 13. When the old rounds are thrown away it takes a full 10 and leaves 10,
// and the 3 are lost. Infinite ammunition fills the magazine without touching the reserve.
TEST_F(VehicleWeaponsTest, AReloadTakesWhatTheReserveHasUpToAFullMagazine) {
    struct Case {
        const char* what;
        int clip, reserve;
        bool infinite, removePrevious;
        int clipAfter, reserveAfter;
    };
    for (const Case& c :
         {Case{"empty magazine", 0, 20, false, false, 10, 10}, Case{"empty, short reserve", 0, 4, false, false, 4, 0},
          Case{"part full", 3, 20, false, false, 10, 13},
          Case{"part full, the rest thrown away", 3, 20, false, true, 10, 10},
          Case{"no reserve", 3, 0, false, false, 3, 0}, Case{"infinite", 1, 0, true, false, 10, 0}}) {
        Weapon gun = weapon("Gun", 0);
        gun.ammoPerClip = 10;
        gun.clipSize = c.clip;
        gun.remainAmmo = c.reserve;
        gun.infiniteAmmo = c.infinite;
        gun.removePreviousAmmoOnClip = c.removePrevious;
        // Initialisation is skipped so that the numbers of the case stay as written.
        // checkRemainAmmo() works on the current weapon, so the index and the flag that says there
        // is one are set by hand.
        guns.weapons = {gun};
        guns.currentWeaponLocated = true;
        guns.choosedWeapon = 0;
        guns.checkRemainAmmo();
        EXPECT_EQ(guns.weapons[0].clipSize, c.clipAfter) << c.what;
        EXPECT_EQ(guns.weapons[0].remainAmmo, c.reserveAfter) << c.what;
        // auxRemainAmmo has to follow the reserve after each reload.
        EXPECT_EQ(guns.weapons[0].auxRemainAmmo, c.reserveAfter) << c.what;
    }
}

// The queries need only the list, so nothing is armed. The Mortar has a limit but is disabled, and
// so it counts as not there.
TEST_F(VehicleWeaponsTest, AmmunitionQueriesMatchEnabledWeaponsByExactName) {
    Weapon cannon = weapon("Cannon", 0);
    cannon.useAmmoLimit = true;
    cannon.ammoLimit = 10;
    cannon.remainAmmo = 10;
    Weapon hidden = weapon("Mortar", 1, false);
    hidden.useAmmoLimit = true;
    guns.weapons = {cannon, hidden, weapon("Gun", 2)};

    EXPECT_TRUE(guns.checkIfWeaponIsAvailable("Cannon"));
    EXPECT_FALSE(guns.checkIfWeaponIsAvailable("cannon"));
    EXPECT_FALSE(guns.checkIfWeaponIsAvailable("Mortar"));
    EXPECT_TRUE(guns.hasAmmoLimit("Cannon"));
    EXPECT_FALSE(guns.hasAmmoLimit("Mortar"));
    EXPECT_FALSE(guns.hasAmmoLimit("Gun"));
    EXPECT_TRUE(guns.hasMaximumAmmoAmount("Cannon"));
    // The query also logs the name with the two amounts, both 10 here.
    EXPECT_EQ(timesLogged("Cannon 10 10"), 1);
    EXPECT_FALSE(guns.hasMaximumAmmoAmount("Gun")) << "Without a limit nothing is ever full.";
    guns.weapons[0].remainAmmo = 9;
    EXPECT_FALSE(guns.hasMaximumAmmoAmount("Cannon"));
}

// Needs the touch option, an input manager that reports touch controls and a finger known to be on
// the panel. From Gun, a swipe to the right steps back and wraps to Mortar; one to the left steps
// on and wraps to Gun.
TEST_F(VehicleWeaponsTest, OnATouchDeviceASwipeOverTheTouchPanelChangesTheWeapon) {
    options().touch = true;
    // The scene's input manager says that touch controls are in use; switched off, it keeps saying so.
    inputManager& manager = SceneObject::create("Input").addComponent<inputManager>();
    manager.setEnabled(false);
    manager.usingTouchControls = true;
    inputActionManager& actions = guns.object().addComponent<inputActionManager>();
    actions.setEnabled(false);
    actions.input = Ref(manager);
    guns.actionManager = Ref(actions);
    playerHUDManager& driverHud = SceneObject::create("HUD").addComponent<playerHUDManager>();
    vehicleHUDManager& hub = guns.object().addComponent<vehicleHUDManager>();
    hub.currentVehicleHUDInfo = Ref(driverHud);
    guns.hudManager = Ref(hub);
    arm({weapon("Gun", 0), weapon("Rockets", 1), weapon("Mortar", 2)}, 2);
    guns.changeWeaponState(true);
    runFrames(1);

    struct Case {
        float to;
        const char* current;
    };
    // Each swipe starts at x 100: exactly the minimum changes nothing, right goes back, left goes on.
    for (const Case& swipe : {Case{120, "Gun"}, Case{300, "Mortar"}, Case{-100, "Gun"}}) {
        // Set again for each swipe, because the end of the previous touch cleared it.
        driverHud.setTouchingMenuPanelState(true);
        InputFeed::touchDown(1, {100, 200});
        // A frame after each stage lets the touch be seen going down, moving and ending, one after
        // the other.
        runFrames(1);
        InputFeed::touchMove(1, {swipe.to, 200});
        runFrames(1);
        InputFeed::touchUp(1);
        runFrames(1);
        EXPECT_EQ(guns.getCurrentWeaponName(), swipe.current) << swipe.to;
        EXPECT_FALSE(driverHud.isFingerPressingTouchPanel()) << "An ended touch lifts the finger off the panel.";
    }
    // The option is global and would carry over into other tests. The checks above do not end the
    // test when they fail, so this line is still reached.
    options().touch = false;
}

/// A turret-like base: a yaw part carrying a pitch part, aimed by a direction marker when no camera gives the aim.
class VehicleWeaponBaseTest : public VehicleWeaponsTest {
protected:
    // Pitch hangs under yaw and so turns with it, while the two markers hang under the vehicle and
    // do not move with the base. Yaw has to be declared first because pitch is created from it.
    Ref<SceneObject> yaw = child("Yaw", guns.object());
    Ref<SceneObject> pitch = child("Pitch", *yaw);
    Ref<SceneObject> aim = child("Aim", guns.object());
    Ref<SceneObject> look = child("Look", guns.object());

    VehicleWeaponBaseTest() {
        guns.baseY = yaw;
        guns.baseX = pitch;
        guns.noInputWeaponDirection = Ref(aim->transform());
        guns.weaponLookDirection = Ref(look->transform());
        // Fast enough for the base to reach a new aim within the three frames that the test
        // allows.
        guns.baseXRotationSpeed = 1000;
        guns.baseYRotationSpeed = 1000;
        arm({weapon("Gun", 0)}, 0);
        guns.changeWeaponState(true);
    }
    static Ref<SceneObject> child(const std::string& name, SceneObject& parent) {
        Ref<SceneObject> made = SceneObject::create(name);
        made->transform().setParent(Ref(parent.transform()));
        return made;
    }
    // Euler angles are read in the range from 0 to 360, so 30 degrees up comes back as 330, not
    // -30.
    float pitchOf(const Ref<SceneObject>& part) const { return part->transform().localEulerAngles().x; }
};

// The aim goes through three pitches: 20 is within the limits and is followed, 30 is outside and
// leaves the base at 20, and -30 counts as 330, inside [315, 360], and is followed again.
TEST_F(VehicleWeaponBaseTest, TheBaseFollowsTheAimWithinItsPitchLimitsAndSwingsBackWhenSwitchedOff) {
    aim->transform().setEulerAngles({20, 40, 0});
    runFrames(3);
    EXPECT_NEAR(pitchOf(pitch), 20, 0.1f);
    EXPECT_NEAR(yaw->transform().localEulerAngles().y, 40, 0.1f) << "The default yaw limits allow any yaw.";

    // 30 degrees down is neither in [0, 25] nor in [315, 360]: the base keeps its last pitch.
    aim->transform().setEulerAngles({30, 40, 0});
    runFrames(3);
    EXPECT_NEAR(pitchOf(pitch), 20, 0.1f);
    aim->transform().setEulerAngles({-30, 40, 0});
    runFrames(3);
    EXPECT_NEAR(pitchOf(pitch), 330, 0.1f) << "Up to 45 degrees up is allowed.";

    guns.changeWeaponState(false);
    run(0.4s);
    // Compared exactly, without a tolerance: the swing back has to finish on the rest rotation,
    // not merely near it.
    EXPECT_TRUE(yaw->transform().localRotation() == Quat::identity);
    EXPECT_TRUE(pitch->transform().localRotation() == Quat::identity);
}

// The cannon is at position 1 with an empty magazine. The 10 rounds go to the reserve at once, and
// after 0.5 s the reload moves 4 of them into the magazine and leaves 6.
TEST_F(VehicleWeaponsTest, AmmunitionForAnEmptyCurrentWeaponReloadsItAfterTheReloadTime) {
    Weapon cannon = weapon("Cannon", 0);
    cannon.ammoPerClip = 4;
    cannon.reloadTime = 0.5f;
    arm({weapon("Gun", 1), cannon}, 1, 1);
    guns.getAmmo("Cannon", 10);
    EXPECT_EQ(guns.weapons[1].remainAmmo, 10);
    EXPECT_EQ(guns.weapons[1].auxRemainAmmo, 10);
    // Still empty straight after the pickup, since the reload takes its time.
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), 0);
    run(0.6s);
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), 4);
    EXPECT_EQ(guns.getCurrentWeaponRemainAmmo(), 6);

    guns.getAmmo("Nothing", 5);
    EXPECT_EQ(guns.weapons[0].remainAmmo, 0) << "A name that no weapon has changes nothing.";
}

}  // namespace
}  // namespace Velmora
