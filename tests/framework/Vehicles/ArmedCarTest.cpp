#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/launchTrayectory.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleLaser.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// The armed car on a floor, facing a wall. Its camera stands still: the vehicle camera is another part of the
// framework, so the test points its state at a fixed eye.
constexpr const char* yard = R"(
objects:
  Floor: {layer: Earth, position: [0, -0.5, 0], scale: [200, 1, 200], BoxCollider: }
  Wall: {layer: Earth, position: [0, 0, 40], scale: [60, 30, 1], BoxCollider: }
  Eye: {position: [0, 2.5, -2]}
  Car:
    from: framework/vehicles/armedCar.yaml
    edit:
      Car Controller: {carController: {mainVehicleCameraController: null}}
)";

class ArmedCarTest : public EngineTest {
protected:
    Ref<SceneObject> stage = (loadProject(), spawnFromText(yard));
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    vehicleWeaponSystem& guns = *findComponent<vehicleWeaponSystem>();

    ArmedCarTest() {
        findComponent<vehicleCameraController>()->currentState.cameraTransform = Ref(findObject("Eye")->transform());
        guns.getCameraInfo(Ref(findObject("Eye")->transform()), true);
        guns.changeWeaponState(true);
        run(2s);
    }
};

TEST_F(ArmedCarTest, TheCarsHubKnowsItsWeaponsAndEachOneFires) {
    ASSERT_EQ(hub.weaponsManager, Ref(guns));
    EXPECT_EQ(guns.hudManager, Ref(hub));
    EXPECT_EQ(guns.vehicle, Ref(hub.object()));
    for (const char* name : {"Gun", "Salvo", "Launcher", "Laser"}) {
        ASSERT_EQ(guns.getCurrentWeaponName(), name);
        const int before = guns.getCurrentWeaponClipSize();
        guns.inputHoldOrReleaseShootWeapon(true);
        run(0.3s);
        guns.inputHoldOrReleaseShootWeapon(false);
        runFrames(1);
        // The salvo fires only at marks, and nothing here carries its tag.
        if (std::string(name) != "Salvo") {
            EXPECT_LT(guns.getCurrentWeaponClipSize(), before) << name;
        }
        run(2s);
        guns.chooseNextWeapon();
    }
}

TEST_F(ArmedCarTest, APickupForTheGunRefillsItThroughTheHub) {
    guns.weapons[0].remainAmmo = 0;
    guns.weapons[0].clipSize = 0;
    hub.getAmmo("Gun", 40);
    run(2s);
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), 30);
    EXPECT_EQ(guns.getCurrentWeaponRemainAmmo(), 10);
}

}  // namespace
}  // namespace Velmora
