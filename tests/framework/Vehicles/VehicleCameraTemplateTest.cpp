/*
 * Checks the authored vehicle camera rig with real content. The first fixture places a bare van
 * with the rig, a standing character with its own camera and the vehicle HUD; getOn() then hands
 * the character's main camera over to the rig, and the tests follow its view, field of view and
 * distance. Two smaller fixtures use the framework's car and armed car to show that vehicles built
 * from templates get a working rig and that the weapons aim with it.
 */
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Ui/Slider.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Vehicles/playerHUDManager.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleCameraShake.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Camera/StandingHero.h"

namespace Velmora {
namespace {

using namespace engine;

// A bare body in the vehicle's layout, its camera from the authored rig, beside a standing character with its own rig
// and the vehicle HUD.
constexpr const char* vanLines = R"(
  Van:
    position: [0, 0.8, 10]
    IKDrivingSystem: {}
    children:
      Van Controller:
        layer: Ignore Raycast
        Rigidbody: {useGravity: false}
        BoxCollider: {size: [2, 1.5, 4.4]}
        vehicleHUDManager: {healthAmount: 100, boostAmount: 60, maxBoostAmount: 100, useDamageParticles: false}
        inputActionManager: {manualControlActive: true}
      Van Camera:
        from: framework/camera/vehicle-camera.yaml
        with: {vehicle: ../Van Controller, body: ../Van Controller, seats: .., hub: ../Van Controller,
               input: ../Van Controller}
  Hud: {from: framework/hud/vehicleHud.yaml}
)";

class VehicleCameraTemplateTest : public EngineTest {
protected:
    VehicleCameraTemplateTest() {
        ContentFiles::provide("standing.yaml", testing::standingGraph);
        // The pieces join into one YAML text: the hero's lines and vanLines both continue the
        // objects map begun here, so their indentation has to match.
        spawnFromText(std::string("objects:\n  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [80, 1, 80]}}") +
                      testing::standingHeroWithRigTemplate() + vanLines);
        runFrames(2);
    }
    static vehicleCameraController& rig() { return *findComponent<vehicleCameraController>(); }
    static playerCamera& heroCamera() { return *findComponent<playerCamera>(); }

    /// What the seats do for the camera when the hero takes the wheel.
    void getOn() {
        // The player's own camera is paused first, so that two controllers do not move the same
        // view. The state is chosen before the main camera is hung on the rig, because the
        // transform it goes under belongs to the current state.
        heroCamera().pauseOrPlayCamera(false);
        rig().getPlayer(findObject("Hero"));
        rig().setCameraPosition(false);
        rig().changeCameraDrivingState(true, true);
        rig().setCheckCameraShakeActiveState(true);
        heroCamera().mainCameraTransform->setParent(rig().getCurrentCameraTransform());
        // With a zero local pose the view is exactly that of the rig's camera point; shakes then
        // show up as local rotation.
        heroCamera().mainCameraTransform->setLocalPose(Vec3::zero, Quat::identity);
    }
};

TEST_F(VehicleCameraTemplateTest, TheDriverLooksFromBehindTheVehicleWithTheStateFieldOfView) {
    getOn();
    EXPECT_EQ(rig().currentState.name, "Third Person");
    EXPECT_TRUE(rig().shakingManager);
    EXPECT_TRUE(rig().shakingManager->mainCameraAssigned);
    run(1s);
    EXPECT_NEAR(heroCamera().getMainCameraCurrentFov(), 62, 0.01f);
    const Vec3 eye = heroCamera().mainCameraTransform->position();
    // Seven metres behind the pivot, 2.2 m over the vehicle, looking 8 degrees down.
    EXPECT_NEAR(eye.z, 10 - 7 * std::cos(8 * degreesToRadians), 0.02f);
    EXPECT_NEAR(eye.y, 0.8f + 2.2f + 7 * std::sin(8 * degreesToRadians), 0.02f);
}

TEST_F(VehicleCameraTemplateTest, GettingOnWithoutAResetKeepsThePlayersViewAndLeavingGivesTheFieldOfViewBack) {
    // Gives the player's view a heading and a pitch that differ from the rig's rest pose, so that
    // a kept view can be told from a reset one.
    findObject("Rig")->transform().setEulerAngles({0, 70, 0});
    heroCamera().pivotCameraTransform->setLocalEulerAngles({-12, 0, 0});
    heroCamera().pauseOrPlayCamera(false);
    rig().getPlayer(findObject("Hero"));
    rig().setCameraPosition(false);
    // The second argument is the reset: false makes the rig take over the player's heading of 70
    // degrees and pitch of -12, where getOn() passes true.
    rig().changeCameraDrivingState(true, false);
    EXPECT_TRUE(rig().drivingVehicle);
    EXPECT_NEAR(rig().transform().eulerAngles().y, 70, 0.05f);
    EXPECT_NEAR(rig().lookAngle.y, -12, 0.05f);
    // Euler angles may read 348 instead of -12; deltaAngle brings both to the signed value.
    EXPECT_NEAR(deltaAngle(0, rig().getCurrentCameraPivot()->localEulerAngles().x), -12, 0.05f);
    run(1s);
    EXPECT_NEAR(heroCamera().getMainCameraCurrentFov(), 62, 0.01f);

    // A pause left on while driving must not outlive the ride: leaving clears it.
    rig().cameraPaused = true;
    rig().changeCameraDrivingState(false, false);
    EXPECT_FALSE(rig().cameraPaused);
    run(1s);
    // The vehicle's 62 degrees must give way to the player camera's original value, reached over
    // time and not at once.
    EXPECT_NEAR(heroCamera().getMainCameraCurrentFov(), heroCamera().getOriginalCameraFov(), 0.01f);
}

TEST_F(VehicleCameraTemplateTest, TheChangeCameraInputSkipsTheFarViewUntilItIsEnabled) {
    getOn();
    // Four presses go once round the three enabled states and one further, which also covers the
    // wrap at the end of the list.
    List<std::string> seen;
    for (int press = 0; press < 4; ++press) {
        rig().inputChangeCamera();
        seen.add(rig().currentState.name);
    }
    EXPECT_EQ(seen, (List<std::string>{"First Person", "Fixed", "Third Person", "First Person"}));

    // A locked player camera keeps the state.
    heroCamera().cameraType = playerCamera::typeOfCamera::locked;
    rig().inputChangeCamera();
    EXPECT_EQ(rig().currentState.name, "First Person");
    EXPECT_EQ(timesLogged("camera is locked"), 1);
}

TEST_F(VehicleCameraTemplateTest, ReversingToAWallKeepsTheCameraInFrontOfIt) {
    getOn();
    run(0.5s);
    const Ref<SceneObject> wall = spawnFromText("{BoxCollider: {size: [12, 6, 0.4]}}");
    // The wall is 0.4 m thick, so its face towards the van is at z 6.2. The free camera would hang
    // at about 3.07, beyond the wall.
    wall->transform().setPosition({0, 3, 6});
    run(0.5s);
    // Allows 5 cm of tolerance at the face. From the pivot at z 10 that leaves about 3.8 m, hence
    // the limit of 4 below.
    EXPECT_GT(heroCamera().mainCameraTransform->position().z, 6.15f);
    EXPECT_LT(rig().currentCameraDistance, 4);

    destroyNow(wall);
    // The way back out is eased, so it gets time before the full seven metres are expected.
    run(2s);
    EXPECT_NEAR(rig().currentCameraDistance, 7, 0.05f);
}

TEST_F(VehicleCameraTemplateTest, ABoostPullsBackAndWobblesAndTheHudShowsTheBars) {
    getOn();
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    playerHUDManager& hud = *findComponent<playerHUDManager>();
    // The HUD is switched on before the hub receives its elements, and the bars are then filled
    // from the hub's values.
    hud.enableOrDisableVehicleHUD(true);
    hub.getHUDBars(Ref(hud), hud.getHudElements(), true);
    EXPECT_TRUE(hud.vehicleHUD->active());
    // The van is authored with 60 of 100 boost.
    EXPECT_FLOAT_EQ(hud.vehicleBoost->fraction(), 0.6f);
    EXPECT_FALSE(hud.fuelContent->active());

    rig().usingBoost(true, "Boost", true, true);
    run(0.6s);
    // The boost adds 2.5 m to the usual 7. This field holds the distance the rig aims for, and
    // currentCameraDistance the one in use.
    EXPECT_NEAR(rig().originalCameraDistance, 9.5f, 0.01f);
    EXPECT_GT(angle(heroCamera().mainCameraTransform->localRotation(), Quat::identity), 0.1f);
    rig().usingBoost(false, "Boost", true, true);
    run(1s);
    EXPECT_NEAR(rig().originalCameraDistance, 7, 0.01f);
    EXPECT_LT(angle(heroCamera().mainCameraTransform->localRotation(), Quat::identity), 0.01f);
}

// Every vehicle kind gets the authored rig from the base template: here the framework's car, with an eye standing
// in for the driver's main camera.
class VehicleKindCameraTest : public EngineTest {
protected:
    // The comma operator runs loadProject() before the spawn inside one initialiser, so the
    // project is loaded when the scene text refers to its templates. The members below search the
    // spawned scene and must stay after it.
    Ref<SceneObject> stage = (loadProject(), spawnFromText(R"(
objects:
  Floor: {position: [0, -0.5, 0], scale: [200, 1, 200], BoxCollider: }
  Car: {from: framework/vehicles/car.yaml, position: [4, 0, 10]}
  Eye: {}
)"));
    vehicleCameraController& rig = *findComponent<vehicleCameraController>();
    Transform& eye = findObject("Eye")->transform();
};

TEST_F(VehicleKindCameraTest, ACarsCameraHangsTheViewBehindItAndCyclesItsStates) {
    // Nobody drives this car, so the eye is assigned by hand, before the rig's first frame.
    rig.mainCameraTransform = Ref(eye);
    runFrames(2);
    rig.changeCameraDrivingState(true, true);
    run(1s);
    EXPECT_EQ(rig.currentState.name, "Third Person");
    // The rig stands on the car and the view hangs seven metres behind its pivot, above the car.
    const Vec3 car = findObject("Car Controller")->transform().position();
    EXPECT_LT(distance(rig.transform().position(), car), 0.05f);
    EXPECT_NEAR(rig.currentCameraDistance, 7, 0.01f);
    // The view looks slightly down from behind, so it hangs higher than the pivot's 2.2 m.
    EXPECT_GT(rig.getCurrentCameraTransform()->position().y, car.y + 2.2f);
    EXPECT_NEAR(car.z - rig.getCurrentCameraTransform()->position().z, 7 * std::cos(8 * degreesToRadians), 0.02f);

    const char* expected[] = {"First Person", "Fixed", "Third Person"};
    for (const char* name : expected) {
        rig.inputChangeCamera();
        EXPECT_EQ(rig.currentState.name, name);
        // Each change of state must move the eye to the new state's camera point, or the view
        // would stay with the old one.
        EXPECT_TRUE(eye.parent() == rig.getCurrentCameraTransform()) << name;
    }
}

// Uses the rig and the weapons of the framework's armed car without a driver; aim is compared with
// the rig's camera point, so no eye is needed.
class ArmedCarCameraTest : public EngineTest {
protected:
    Ref<SceneObject> stage = (loadProject(), spawnFromText(R"(
objects:
  Floor: {position: [0, -0.5, 0], scale: [200, 1, 200], BoxCollider: }
  Car: {from: framework/vehicles/armedCar.yaml, position: [30, 0, 0]}
)"));
    vehicleCameraController& rig = *findComponent<vehicleCameraController>();
    vehicleWeaponSystem& guns = *findComponent<vehicleWeaponSystem>();
};

TEST_F(ArmedCarCameraTest, TheWeaponsAimAlongTheCameraPointOfEachState) {
    runFrames(2);
    // Driving starts before the weapons are switched on, so that a camera state is already in
    // place for them to aim by.
    rig.changeCameraDrivingState(true, true);
    guns.changeWeaponState(true);
    for (const char* name : {"Third Person", "First Person"}) {
        // Gives the weapons time to follow the state, both at the start and after the switch at
        // the end of the previous pass.
        run(0.2s);
        EXPECT_EQ(rig.currentState.name, name);
        EXPECT_LT(angle(guns.getProjectileDirectionToLook(), rig.getCurrentCameraTransform()->forward()), 0.5f) << name;
        // Moves on from Third Person to First Person for the second pass; the names in the loop
        // must follow the rig's own cycle.
        rig.inputChangeCamera();
    }
}

}  // namespace
}  // namespace Velmora
