/*
 * Checks the vehicle part of a player's HUD against a vehicle hub. The first fixture spawns a bare
 * HUD beside a car and binds them by hand, then reads which containers are shown, what the sliders
 * and labels say, which rows the controls menu lists and what the test buttons do. The second
 * loads the project's own player and car and lets the driver's seat do the binding. A hub has to
 * be bound to a HUD before its amounts reach the bars.
 */
#include "engine/Content/Content.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/playerHUDManager.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// The vehicle part of a player's HUD beside a vehicle hub. "Bars" and "Bars Copy" share a name; "Map" may not be shown.
constexpr const char* hudScene = R"(
objects:
  Hud:
    playerHUDManager:
      vehicleHUD: Vehicle
      vehicleHealth: Vehicle/Health/Bar
      vehicleBoost: Vehicle/Energy/Bar
      vehicleFuel: Vehicle/Fuel/Bar
      vehicleAmmo: Vehicle/Ammo/Bar
      ammoInfo: Vehicle/Ammo/Text
      weaponName: Vehicle/Ammo/Name
      healthContent: Vehicle/Health
      energyContent: Vehicle/Energy
      fuelContent: Vehicle/Fuel
      ammoContent: Vehicle/Ammo
      vehicleCursor: Vehicle/Cursor
      speedContent: Vehicle/Speed
      currentSpeed: Vehicle/Speed/Text
      vehicleControlsMenu: Menu
      vehicleControlsMenuElement: Menu/Row
      HUDElementInfoList:
        - {Name: Player Info, HUDElementGameObject: Bars}
        - {Name: Player Info, HUDElementGameObject: Bars Copy}
        - {Name: Map, HUDElementEnabled: false, HUDElementGameObject: Map}
    children:
      Bars: {}
      Bars Copy: {}
      Map: {active: false}
      Vehicle:
        active: false
        children:
          Health: {children: {Bar: {Slider: {maxValue: 100}}}}
          Energy: {children: {Bar: {Slider: {maxValue: 100}}}}
          Fuel: {children: {Bar: {Slider: {}}}}
          Ammo: {children: {Bar: {Slider: {}}, Text: {Label: {}}, Name: {Label: {}}}}
          Cursor: {}
          Speed: {children: {Text: {Label: {}}}}
      Menu:
        active: false
        children:
          Row:
            children:
              Action: {Label: {}}
              Key: {children: {Text: {Label: {}}}}
  Car:
    vehicleHUDManager: {healthAmount: 70, boostAmount: 40, maxBoostAmount: 100, vehicleUseFuel: true,
                        fuelAmount: 30, maxFuelAmount: 60, useDamageParticles: false}
    inputActionManager:
      multiAxesList:
        - axesName: Driving
          axes:
            - {Name: Brake, keyButton: Space, showInControlsMenu: true}
            - {Name: Horn, keyButton: H}
        - axesName: Camera
          axes:
            - {Name: Change Camera, keyButton: C, showInControlsMenu: true}
)";

class VehicleHudTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(hudScene);
    playerHUDManager& hud = *findComponent<playerHUDManager>();
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();

    VehicleHudTest() { runFrames(1); }

    // Searches below the Hud's transform, which also reaches inactive objects such as Map.
    bool shown(const std::string& path) { return findObject("Hud")->transform().find(path)->object().active(); }
    // Gives the hub the widgets to write to. It also decides which containers are shown, so a test
    // that changes the hub's flags binds again.
    void bindBars() { hub.getHUDBars(Ref(hud), hud.getHudElements(), true); }
};

TEST_F(VehicleHudTest, TheGameShowsOnlyGroupsThatMayBeShownAndTheEditorFormEnablesThem) {
    // Hides both groups that share the name Player Info, so the HUD must go through the whole list
    // and not stop at the first match.
    hud.enableOrDisableHUD(false);
    EXPECT_FALSE(shown("Bars"));
    EXPECT_FALSE(shown("Bars Copy"));

    // Map is marked as not enabled, so the ordinary call is refused. The editor form sets that
    // mark as well as showing the group.
    hud.enableHUDElement("Map");
    EXPECT_FALSE(shown("Map"));
    EXPECT_FALSE(hud.isHUDElementEnabled("Map"));
    hud.enableHUDElementFromEditor("Map");
    EXPECT_TRUE(shown("Map"));
    EXPECT_TRUE(hud.isHUDElementEnabled("Map"));
}

TEST_F(VehicleHudTest, TheBarsShowThePoolsAndOnlyTheContainersTheVehicleUses) {
    // The fuel slider takes its maximum of 60 from the hub, and the values come from the amounts
    // authored on the car.
    bindBars();
    hud.enableOrDisableVehicleHUD(true);
    EXPECT_TRUE(shown("Vehicle"));
    EXPECT_FLOAT_EQ(hud.vehicleHealth->value(), 70);
    EXPECT_FLOAT_EQ(hud.vehicleBoost->value(), 40);
    EXPECT_FLOAT_EQ(hud.vehicleFuel->maxValue, 60);
    EXPECT_FLOAT_EQ(hud.vehicleFuel->value(), 30);
    EXPECT_TRUE(shown("Vehicle/Health"));
    EXPECT_TRUE(shown("Vehicle/Fuel"));
    EXPECT_TRUE(shown("Vehicle/Energy"));
    EXPECT_TRUE(shown("Vehicle/Speed"));
    // No weapons: no ammunition and no cursor.
    EXPECT_FALSE(shown("Vehicle/Ammo"));
    EXPECT_FALSE(shown("Vehicle/Cursor"));
    // The weapons' switch shows and hides both on the bound HUD.
    hub.setWeaponState(true);
    EXPECT_TRUE(shown("Vehicle/Ammo") && shown("Vehicle/Cursor"));
    hub.setWeaponState(false);
    EXPECT_FALSE(shown("Vehicle/Ammo") || shown("Vehicle/Cursor"));

    // The bars follow the pools from now on, while the vehicle is driven.
    hub.isBeingDriven = true;
    // Each change is written to the bound bar at once, with no frame in between: 70 - 20 = 50
    // health and 30 - 10 = 20 fuel.
    hub.damageVehicle(20);
    hub.removeFuel(10);
    EXPECT_FLOAT_EQ(hud.vehicleHealth->value(), 50);
    EXPECT_FLOAT_EQ(hud.vehicleFuel->value(), 20);
    hub.getSpeed(57.6f, 120);
    EXPECT_EQ(hud.currentSpeed->text, "58 / 120");

    hub.invincible = true;
    hub.infiniteFuel = true;
    hub.infiniteBoost = true;
    hub.showVehicleSpeed = false;
    // Setting the flags directly does not touch the HUD. Binding again hides the bars of what
    // cannot run out, and the speed because it is switched off.
    bindBars();
    EXPECT_FALSE(shown("Vehicle/Health"));
    EXPECT_FALSE(shown("Vehicle/Fuel"));
    EXPECT_FALSE(shown("Vehicle/Energy"));
    EXPECT_FALSE(shown("Vehicle/Speed"));
}

TEST_F(VehicleHudTest, TheControlsMenuListsTheMarkedActionsInGroupOrderOnce) {
    const Ref<inputActionManager> actions = findComponent<inputActionManager>();
    hud.setControlList(actions);
    runFrames(1);
    // The same list is set a second time to show that the rows are replaced and not added to.
    hud.setControlList(actions);
    runFrames(1);
    // Horn is not marked for the menu, which leaves Brake from the first group and Change Camera
    // from the second.
    ASSERT_EQ(hud.actionList.count(), 2);
    EXPECT_EQ(hud.actionList[0]->name(), "Brake");
    EXPECT_EQ(hud.actionList[1]->name(), "Change Camera");
    Transform& row = hud.actionList[1]->transform();
    EXPECT_EQ(row.child(0).object().getComponent<Label>()->text, "Change Camera");
    EXPECT_EQ(row.find("Key/Text")->object().getComponent<Label>()->text, "C");
    // The template's parent holds the template and the two rows, and the menu is closed again.
    EXPECT_EQ(findObject("Hud")->transform().find("Menu")->childCount(), 3);
    EXPECT_FALSE(shown("Menu"));
    EXPECT_FALSE(shown("Menu/Row"));
}

TEST_F(VehicleHudTest, TestButtonsActOnlyOnTheVehicleThePlayerDrives) {
    hud.setCurrentVehicleHUD(findObject("Car"));
    // The car is known to the HUD but nobody drives it, so neither this nor the next call may
    // change anything.
    hud.damageCurrentVehicle(30);
    hud.setInfiniteStatCurrentVehicleState(true);
    EXPECT_FLOAT_EQ(hub.healthAmount, 70);
    EXPECT_FALSE(hub.invincible);

    // From here the same buttons work: 70 - 30 = 40 health and 30 - 5 = 25 fuel. The 100 energy
    // given on top of 40 stops at the maximum of 100.
    hub.isBeingDriven = true;
    hud.damageCurrentVehicle(30);
    hud.takeFuelCurrentVehicle(5);
    hud.giveEnergyCurrentVehicle(100);
    EXPECT_FLOAT_EQ(hub.healthAmount, 40);
    EXPECT_FLOAT_EQ(hub.fuelAmount, 25);
    EXPECT_FLOAT_EQ(hub.boostAmount, 100);
    hud.setInfiniteStatCurrentVehicleState(true);
    EXPECT_TRUE(hub.invincible && hub.infiniteBoost && hub.infiniteFuel);
    // Switched off again before the kill, so that invincibility plays no part in it.
    hud.setInfiniteStatCurrentVehicleState(false);
    hud.destroyCurrentVehicle();
    EXPECT_TRUE(hub.destroyed);

    hud.setCurrentVehicleHUD(nullptr);
    EXPECT_FALSE(hud.currentVehicleHUDManager);
}

// The framework player's own vehicle HUD, taken to the framework's car.
class DriverHudTest : public EngineTest {
protected:
    // The comma operator loads the project first and then yields the spawned scene. The order
    // matters, as the scene refers to project files by path.
    Ref<SceneObject> stage = (loadProject(), spawnFromText(R"(
objects:
  Input: framework/input/input-bindings.yaml
  Floor: {layer: Earth, position: [0, -0.5, 0], scale: [200, 1, 200], BoxCollider: }
  Player: {from: framework/characters/player.yaml, position: [-3, 0, 0]}
  Car: {from: framework/vehicles/car.yaml}
  Pause: {menuPause: {}}
)"));
    IKDrivingSystem& seats = *findComponent<IKDrivingSystem>();
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    playerHUDManager& hud = *findComponent<playerHUDManager>();
    Ref<SceneObject> player = findObject("Player/Character");

    DriverHudTest() { run(1s); }
};

TEST_F(DriverHudTest, TheBarsAppearWithTheDriverAndTheCloseButtonShutsTheMenuEvenWhileMenusByNameAreHeld) {
    menuPause& pause = *findComponent<menuPause>();
    // The player comes from its own file and the pause menu from this scene, so the two are joined
    // by hand before the player gets in.
    player->getComponent<playerComponentsManager>()->mainPauseManager = Ref(pause);
    // Only starts the entry: the player still has to walk from x = -3 to the car, and the hub
    // counts as driven once that is done.
    seats.setDriverExternally(player);
    run(3s);  // The walk to the door and the enter animation.
    ASSERT_TRUE(hub.isBeingDriven);
    EXPECT_TRUE(hud.vehicleHUD->active());
    EXPECT_TRUE(hud.healthContent->active());
    EXPECT_TRUE(hud.fuelContent->active());
    // The bar's maximum matching the hub shows that taking the seat bound this HUD to this car,
    // without a call from the test.
    EXPECT_FLOAT_EQ(hud.vehicleFuel->maxValue, hub.maxFuelAmount);

    // The close button is not an input: a hold on menus opened by name does not keep the menu open.
    seats.openOrCloseControlsMenu(true);
    ASSERT_TRUE(seats.controlsMenuOpened);
    EXPECT_TRUE(hud.vehicleControlsMenu->active());
    // Set after the menu has opened, so that the hold can affect nothing but the closing.
    pause.openOrClosePlayerOpenMenuByNamePaused = true;
    hud.closeControlsMenu();
    EXPECT_FALSE(seats.controlsMenuOpened);
    EXPECT_FALSE(hud.vehicleControlsMenu->active());
}

}  // namespace
}  // namespace Velmora
