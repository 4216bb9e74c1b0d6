/*
 * Checks what the separate kinds of pickup give, refuse and announce: ammunition, weapons,
 * shields, experience multipliers and vehicle fuel. In the first fixture a test lays a pickup,
 * completes its kind's settings, and only then lets it detect the player, by a direct call instead
 * of through physics. The numbers rest on the rifle's limited reserve, which separates the amount
 * offered from the amount taken. The second fixture uses a van that is moved into real contact,
 * since a vehicle as finder follows rules of its own.
 */
#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/PickUps/ammoPickup.h"
#include "framework/PickUps/experienceMultiplierPickup.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/PickUps/pickUpsScreenInfo.h"
#include "framework/PickUps/shieldPickup.h"
#include "framework/PickUps/vehicleFuelPickup.h"
#include "framework/PickUps/weaponPickup.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Weapons/ArmedCharacter.h"

namespace Velmora {
namespace {

using namespace engine;

// A player who owns a rifle whose reserve of 20 may grow to 32, and may pick up a pistol; a message line on its HUD.
class PickupKindsTest : public EngineTest {
protected:
    // The rifle has room for 32 - 20 = 12 rounds, the figure that returns in the ammunition tests.
    // The pistol is on the character but not owned, so it can serve both as a weapon to pick up
    // and as one that ammunition must not reach.
    Ref<SceneObject> stage = spawnFromText(armedCharacter(
        armedWeapon("Rifle", 1, "", true, ", useAmmoLimit: true, ammoLimit: 32") + armedWeapon("Pistol", 2, "", false),
        "", R"(
  Hud:
    Canvas: {}
    children:
      Line: {active: false, Widget: {size: [200, 30]}, Label: {}})",
        R"(
    tag: Player
    pickUpsScreenInfo: {pickUpScreenInfoEnabled: true, durationTimerPerText: 5, verticalDistance: 30,
                        originalText: /Hud/Line, pickupsInfoParent: /Hud})"));
    Ref<SceneObject> hero = findObject("Hero");
    playerWeaponsManager& weapons = *hero->getComponent<playerWeaponsManager>();

    // The hub's link to the message component is not in the stage text; it is made here, before
    // the frames in which the components start.
    PickupKindsTest() {
        hero->getComponent<playerComponentsManager>()->mainPickUpsScreenInfo = hero->getComponent<pickUpsScreenInfo>();
        runFrames(2);
    }

    /// A pickup of that kind lying beside the player, taken as soon as it is accepted.
    template <class Kind>
    static std::pair<pickUpObject*, Kind*> lay(int amount, bool byButton = false) {
        // Returns both components because the tests still have to set the kind's fields, such as
        // the ammunition's name, before detection. With the flight off, a trigger pickup is taken
        // during detection itself, so anything set later comes too late.
        SceneObject& object = SceneObject::create("Pickup");
        pickUpObject& pickup = object.addComponent<pickUpObject>([&](pickUpObject& it) {
            it.amount = amount;
            it.moveToPlayerOnTrigger = false;
            it.usePickupIconOnScreen = false;
            if (byButton) it.pickUpOption = pickUpObject::pickUpMode::button;
        });
        // Without a custom text the kind builds its own message, which is what most of the
        // expected lines spell out.
        Kind& kind = object.addComponent<Kind>([](Kind& it) { it.useCustomPickupMessage = false; });
        runFrames(1);
        return {&pickup, &kind};
    }
    // Clears the remembered object first, so the hero is looked at even if it was the last one
    // detected. A button pickup still needs its press after this.
    void find(pickUpObject& pickup) {
        pickup.gameObjectDetected = nullptr;
        pickup.checkTriggerInfoByGameObject(hero);
    }
    static std::string lines() {
        std::string text;
        for (const Ref<Label>& label : findComponents<Label>())
            if (label->object().active()) text += label->text + ";";
        return text;
    }
    // Goes from the weapon's object to the component that holds its ammunition. The name has to be
    // that of a weapon on the stage, since each step is dereferenced unchecked.
    static playerWeaponSystem& firing(const std::string& name) {
        return *findObject(name)->getComponent<IKWeaponSystem>()->weaponSystemManager;
    }
};

TEST_F(PickupKindsTest, AmmunitionFillsOnlyTheRoomLeftAndATriggerPickupLosesTheRest) {
    auto [pickup, ammo] = lay<ammoPickup>(30);
    ammo->setAmmoName("Rifle");
    Ref<SceneObject> object(pickup->object());
    find(*pickup);
    // Of the 30 rounds offered, 12 fit: 20 + 12 = 32. The message names the 12, and the other 18
    // leave the level together with the pickup.
    EXPECT_EQ(firing("Rifle").weaponSettings.remainAmmo, 32);
    EXPECT_EQ(ammo->amountTaken, 12);
    runFrames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(lines(), "Ammo Rifle x 12;");

    // Full, the next box takes nothing and stays as it is.
    auto [full, fullAmmo] = lay<ammoPickup>(30);
    fullAmmo->setAmmoName("Rifle");
    find(*full);
    runFrames(1);
    EXPECT_EQ(full->amount, 30);
    EXPECT_EQ(lines(), "Ammo Rifle x 12;");
}

TEST_F(PickupKindsTest, AButtonAmmunitionBoxKeepsWhatTheWeaponHadNoRoomFor) {
    auto [pickup, ammo] = lay<ammoPickup>(30, true);
    ammo->setAmmoName("Rifle");
    find(*pickup);
    // The first press takes 12 of 30 and leaves 18 in the box. The second finds the reserve at 32
    // and changes nothing, and the box stays for later.
    pickup->pickObjectByButton();
    EXPECT_EQ(pickup->amount, 18);
    pickup->pickObjectByButton();
    EXPECT_EQ(pickup->amount, 18) << "full now, the second press takes nothing";
    EXPECT_EQ(firing("Rifle").weaponSettings.remainAmmo, 32);
    runFrames(1);
    EXPECT_TRUE(Ref(pickup->object()));
}

TEST_F(PickupKindsTest, AmmunitionForAWeaponThatIsNeitherOwnedNorCarriedSaysSoAndStays) {
    auto [pickup, ammo] = lay<ammoPickup>(30);
    // No weapon of this name exists on the stage. The pickup then keeps its 30 and tells the
    // player why, whereas a full reserve is passed over in silence.
    ammo->setAmmoName("Launcher");
    find(*pickup);
    runFrames(1);
    EXPECT_EQ(pickup->amount, 30);
    EXPECT_EQ(lines(), "You haven't weapons with this ammo type;");

    // The pistol is not owned yet either.
    auto [pistolAmmo, forPistol] = lay<ammoPickup>(30);
    forPistol->setAmmoName("Pistol");
    find(*pistolAmmo);
    // The pistol's own reserve stays at 20, so being present on the character is not enough for a
    // weapon to be filled.
    EXPECT_EQ(firing("Pistol").weaponSettings.remainAmmo, 20);
}

TEST_F(PickupKindsTest, AWeaponPickupWaitsWhileThePlayerAimsOrChangesWeaponsAndIsTakenOnceIdle) {
    auto [pickup, weapon] = lay<weaponPickup>(1, true);
    weapon->setWeaponName("Pistol");
    Ref<SceneObject> object(pickup->object());
    find(*pickup);

    // Each state is set alone, one press for each, so that both are shown to block the take by
    // themselves. No frame runs while they are set, which keeps the weapons manager from changing
    // them in between.
    weapons.aimingInThirdPerson = true;
    pickup->pickObjectByButton();
    weapons.aimingInThirdPerson = false;
    weapons.changingWeapon = true;
    pickup->pickObjectByButton();
    weapons.changingWeapon = false;
    EXPECT_FALSE(findObject("Pistol")->getComponent<IKWeaponSystem>()->weaponEnabled);
    EXPECT_EQ(lines(), "");

    // The refused presses did not use up the pickup: with both states cleared the same object is
    // taken. Being a single unit it leaves nothing behind, so it goes although it is a button
    // pickup.
    pickup->pickObjectByButton();
    EXPECT_TRUE(findObject("Pistol")->getComponent<IKWeaponSystem>()->weaponEnabled);
    runFrames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(lines(), "Pistol Picked;");
}

TEST_F(PickupKindsTest, ResourceAndGrantMessagesWithoutACustomText) {
    // A character without a body part takes no shield, and nothing is said.
    auto [shield, shieldKind] = lay<shieldPickup>(25);
    // The refusal leaves the amount at 25 and shows no line, so the next check can compare the
    // whole HUD text.
    find(*shield);
    runFrames(1);
    EXPECT_EQ(shield->amount, 25);
    EXPECT_EQ(lines(), "");

    auto [multiplier, multiplierKind] = lay<experienceMultiplierPickup>(1);
    // The factor and the duration are fields of the kind, separate from the pickup's amount of 1,
    // and both appear in the message.
    multiplierKind->experienceMultiplierAmount = 2;
    multiplierKind->experienceMultiplierDuration = 30;
    find(*multiplier);
    EXPECT_EQ(lines(), "Exp Multiplier x 2 during 30 seconds;");
}

TEST_F(PickupKindsTest, ACustomMessageShowsTheAmountTakenInPlaceOfItsPlaceholder) {
    auto [pickup, ammo] = lay<ammoPickup>(30);
    ammo->setAmmoName("Rifle");
    ammo->useCustomPickupMessage = true;
    // The placeholder is given twice, so that replacing only the first would fail. It stands for
    // the 12 rounds taken, not for the 30 that lay there.
    ammo->setObjectTakenAsPickupMessage("-AMOUNT- rounds, -AMOUNT- in all");
    find(*pickup);
    EXPECT_EQ(lines(), "12 rounds, 12 in all;");
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

using namespace engine;

// A van that its driver drives, missing 25 of its fuel, and a can of three units of 10 litres taken with the use
// button, which a driven vehicle takes on contact all the same.
class VehiclePickupTest : public EngineTest {
protected:
    // The van's front is 8 m from the can, whose reach is 1 m, so they meet only when a test moves
    // the van. The driver is entered as the passenger of the driver's seat.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Driver: {tag: Player, CapsuleCollider: {}, playerComponentsManager: {}}
  Van:
    position: [0, 0, -10]
    BoxCollider: {size: [2, 1.5, 4]}
    Rigidbody: {kinematic: true}
    vehicleHUDManager: {enabled: false, isBeingDriven: true, vehicleUseFuel: true, fuelAmount: 75, auxFuelAmount: 75,
                        IKDrivingManager: .}
    IKDrivingSystem:
      enabled: false
      IKVehiclePassengersList: [{vehicleSeatInfo: {isDriverSeat: true, seatIsFree: false, currentPassenger: /Driver}}]
  Can:
    Rigidbody: {kinematic: true}
    BoxCollider: {size: [0.3, 0.4, 0.2]}
    pickUpObject: {amount: 3, useAmountPerUnit: true, amountPerUnit: 10, pickUpOption: button, usePickupIconOnScreen: false,
                   moveToPlayerOnTrigger: false}
    vehicleFuelPickup: {useCustomPickupMessage: false}
    children:
      Reach: {SphereCollider: {radius: 1, trigger: true}}
)");
    Ref<SceneObject> van = findObject("Van");
    vehicleHUDManager& hub = *van->getComponent<vehicleHUDManager>();
};

TEST_F(VehiclePickupTest, ADrivenVehicleTakesAButtonPickupOnContactAndItLeavesAlsoWithUnitsLeft) {
    runFrames(2);
    Ref<SceneObject> can = findObject("Can");
    pickUpObject& pickup = *can->getComponent<pickUpObject>();
    // Starts at -1, a value that no amount of units gives, so an event that never comes cannot
    // pass for a result. The amount is read inside the event because the can is gone by the time
    // of the checks.
    int unitsLeft = -1;
    pickup.useEventOnTaken = true;
    pickup.eventOnTaken.subscribe(&pickup, [&] { unitsLeft = pickup.amount; });
    van->transform().setPosition({0, 0, 1});
    runFrames(2);
    // The tank lacks 25 litres, and with 10 to a unit only two units count as used: 3 - 2 = 1 is
    // left. The tank is filled to 100 all the same, and the can leaves with its last unit.
    EXPECT_EQ(hub.fuelAmount, 100);
    EXPECT_EQ(unitsLeft, 1) << "25 litres are two whole units";
    EXPECT_FALSE(can);
}

TEST_F(VehiclePickupTest, AVehicleThatNobodyDrivesTakesNothing) {
    // Only this flag changes. The seat still lists its passenger, so it is the flag, not the seat,
    // that decides whether the vehicle may take something.
    hub.isBeingDriven = false;
    runFrames(2);
    van->transform().setPosition({0, 0, 1});
    runFrames(2);
    EXPECT_EQ(hub.fuelAmount, 75);
    EXPECT_TRUE(findObject("Can"));
}

}  // namespace
}  // namespace Velmora
