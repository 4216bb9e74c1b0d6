/*
 * These tests load the real weapon rack template onto a chassis and check that its four weapons
 * work as authored, where weapons built in code would not show a mistake in the template. The
 * fixture gives the rack a camera and a wall to aim at, sets its weapons up and switches them on.
 * Each test then picks a weapon by name with select() and fires it with fire() or by holding the
 * trigger.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/launchTrayectory.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleLaser.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// The framework's weapon rack on a bare chassis, put together as building a vehicle template does, aiming along z at
/// a wall.
class VehicleWeaponRackTest : public EngineTest {
protected:
    // The project names the layers that the template uses.
    SceneObject& chassis = (loadProject(), SceneObject::create("Rover Controller"));
    // Built after the chassis member, whose initialiser loads the project, so the layer names are
    // known by the time the template is read.
    Ref<SceneObject> rack = instantiate(loadTemplate("framework/vehicles/weapons/weaponRack.yaml"), Vec3::zero,
                                        Quat::identity, Ref(chassis.transform()));
    vehicleWeaponSystem& guns = *rack->getComponent<vehicleWeaponSystem>();
    SceneObject& eye = SceneObject::create("Eye");

    // The camera references go in before the weapons are set up and switched on. The aim runs from
    // the eye along z, and the wall, one unit thick around z 30, offers its near face at 29.5.
    VehicleWeaponRackTest() {
        SceneObject& wall = SceneObject::create("Wall");
        wall.transform().setPosition({0, 0, 30});
        wall.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({60, 60, 1}); });
        eye.transform().setPosition({0, 1.2f, 0});
        vehicleCameraController& camera = chassis.addComponent<vehicleCameraController>();
        camera.currentState.cameraTransform = Ref(eye.transform());
        guns.vehicleCameraManager = Ref(camera);
        rack->getComponentInChildren<vehicleLaser>(Inactive::Include)->vehicleCameraManager = Ref(camera);
        guns.setVehicleWeaponsComponents();
        runFrames(1);
        guns.getCameraInfo(Ref(eye.transform()), true);
        guns.changeWeaponState(true);
        run(2s);  // past every fire interval
    }

    // Holds the trigger for the given frames, then releases it and runs one more, so the weapon is
    // idle again on return.
    void fire(int frames = 1) {
        guns.inputHoldOrReleaseShootWeapon(true);
        runFrames(frames);
        guns.inputHoldOrReleaseShootWeapon(false);
        runFrames(1);
    }
    // Steps at most four times, once round the rack's weapons, so a misspelt name fails instead of
    // looping for ever. The assertion only leaves this helper; the calling test goes on.
    void select(const std::string& name) {
        for (int i = 0; i < 4 && guns.getCurrentWeaponName() != name; i++) guns.chooseNextWeapon();
        ASSERT_EQ(guns.getCurrentWeaponName(), name);
    }
};

TEST_F(VehicleWeaponRackTest, TheFourWeaponsAreReadyWithFullMagazines) {
    ASSERT_EQ(guns.weapons.count(), 4);
    EXPECT_EQ(guns.getCurrentWeaponName(), "Gun");
    EXPECT_EQ(guns.weapons[0].ammoPerClip, 30);
    EXPECT_EQ(guns.weapons[1].tagToLocate, (List<std::string>{"Enemy"}));
    EXPECT_EQ(guns.weaponsSlotsAmount, 5) << "the number keys 0 to 4 are read, for the weapons on 1 to 4";
}

TEST_F(VehicleWeaponRackTest, TheGunFiresAndThrowsOutACasing) {
    fire();
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), 29);
    EXPECT_EQ(guns.getShells().count(), 1);
}

// The arc follows the choice of weapon, not the trigger: it comes on with the launcher and goes
// off with the laser.
TEST_F(VehicleWeaponRackTest, TheLauncherShowsItsArcOnlyWhileItIsTheWeapon) {
    launchTrayectory& arc = *rack->getComponentInChildren<launchTrayectory>(Inactive::Include);
    EXPECT_FALSE(arc.parableEnabled);
    select("Launcher");
    EXPECT_TRUE(arc.parableEnabled);
    runFrames(2);
    EXPECT_TRUE(arc.rayColliding) << "The arc reaches the wall.";
    fire();
    EXPECT_EQ(guns.getCurrentWeaponClipSize(), 3);
    select("Laser");
    EXPECT_FALSE(arc.parableEnabled);
}

TEST_F(VehicleWeaponRackTest, TheLaserBurnsWhileHeld) {
    vehicleLaser& beam = *rack->getComponentInChildren<vehicleLaser>(Inactive::Include);
    select("Laser");
    guns.inputHoldOrReleaseShootWeapon(true);
    run(0.35s);
    EXPECT_TRUE(beam.laserActive);
    EXPECT_LT(guns.getCurrentWeaponClipSize(), 50);
    // No frame runs between this call and the check, so the release itself has to put the beam
    // out.
    guns.inputHoldOrReleaseShootWeapon(false);
    EXPECT_FALSE(beam.laserActive);
}

}  // namespace
}  // namespace Velmora
