/*
 * Drives a turret by overridden steering input and checks its look angle, the yaw of its head and
 * what happens when its driver leaves. The first fixture builds a bare turret in code and switches
 * its driving state directly, which allows exact angles per frame. The second loads the
 * framework's own turret and goes through the hub, as a boarding driver would. In both, the head
 * turns opposite in sign to the look angle and swings back ahead once the turret is left.
 */
#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/dummyVehicleController.h"
#include "framework/Vehicles/turretController.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Vehicles/VehicleYardTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A gun turret whose head turns on its stand; its hub runs the turret's update every frame.
constexpr const char* turretScene = R"(
objects:
  Turret:
    inputActionManager: {}
    vehicleHUDManager: {healthAmount: 100}
    children:
      Head: {}
)";

class VehicleTurretTest : public EngineTest {
protected:
    Ref<SceneObject> stand = spawnFromText(turretScene);
    inputActionManager& input = *findComponent<inputActionManager>();
    Ref<SceneObject> head = findObject("Turret/Head");
    // The hub, input and head are found in the spawned scene, so this member has to come after the
    // stand. The callback wires them into the turret as it is added.
    turretController& turret = stand->addComponent<turretController>([&](turretController& made) {
        made.mainVehicleHUDManager = findComponent<vehicleHUDManager>();
        made.mainInputActionManager = Ref(input);
        made.vehicleParts.chassis = head;
        made.settings.turretCanRotate = true;
        made.settings.rotationSpeed = 2;
        made.settings.smoothRotationSpeed = 1000;  // follows at once
    });

    VehicleTurretTest() {
        // The hub exists before the turret does, so the link back can only be made here. Without
        // it the hub would have no turret to update.
        findComponent<vehicleHUDManager>()->mainVehicleController = Ref<vehicleController>(turret);
        runFrames(1);
    }

    void steer(float x, int frames) {
        input.overrideInputValues({x, 0}, 0, 0, true);
        runFrames(frames);
    }
    float headYaw() const {
        const float yaw = head->transform().localEulerAngles().y;
        // Euler angles are read here as 0 to 360, so a head turned to the negative side is brought
        // back below zero: 270 becomes -90.
        return yaw > 180 ? yaw - 360 : yaw;
    }
};

TEST_F(VehicleTurretTest, FullSteeringTurnsTheLookAngleByTheSpeedEveryFrameAndTheHeadTheOtherWay) {
    steer(1, 1);
    EXPECT_FLOAT_EQ(turret.lookAngle, 0) << "Undriven, the turret does not turn.";
    // Toggles between driven and left; a second call ends the driving.
    turret.changeVehicleState();
    steer(1, 10);
    steer(0, 3);  // the head follows in the next physics steps
    // Ten frames of full steering at a speed of 2 give -20, and the three frames without steering
    // add nothing.
    EXPECT_NEAR(turret.lookAngle, -20, 1e-3f);
    EXPECT_NEAR(headYaw(), 20, 0.1f);
}

TEST_F(VehicleTurretTest, ALimitedTurretStaysWithinItsTwoSides) {
    turret.settings.rotationLimited = true;
    turret.settings.clampTiltXTurret = {30, 45};
    turret.changeVehicleState();
    // 40 frames would reach -80, but the first side stops the angle at -30 after 15. The way back
    // to 45 is 75 degrees, or 38 frames, so 80 are ample.
    steer(1, 40);
    EXPECT_FLOAT_EQ(turret.lookAngle, -30);
    steer(-1, 80);
    EXPECT_FLOAT_EQ(turret.lookAngle, 45);
}

TEST_F(VehicleTurretTest, LeavingSwingsTheHeadBackInAThirdOfASecondAndTheNextDriverStartsAhead) {
    turret.changeVehicleState();
    steer(-1, 45);
    steer(0, 3);
    ASSERT_NEAR(headYaw(), -90, 0.1f);
    turret.changeVehicleState();
    // The look angle is reset at once, while the head is still near -90 and takes its time to
    // return.
    EXPECT_FLOAT_EQ(turret.lookAngle, 0);
    run(0.2s);
    EXPECT_LT(std::abs(headYaw()), 89);
    EXPECT_GT(std::abs(headYaw()), 1) << "Still on its way.";
    run(0.2s);
    EXPECT_NEAR(headYaw(), 0, 1e-3f);

    turret.changeVehicleState();
    steer(1, 1);
    // One frame at a speed of 2 counted from 0, so nothing of the former driver's angle of 90
    // remains.
    EXPECT_FLOAT_EQ(turret.lookAngle, -2);
}

TEST_F(VehicleTurretTest, TheCameraSteersTheTurretOnlyWhileTheSteeringIsLeftAlone) {
    SceneObject& eye = SceneObject::create("Eye");
    vehicleCameraController& camera = eye.addComponent<vehicleCameraController>();
    // Switched off so that the camera's own update cannot move the eye from the yaw set below.
    camera.setEnabled(false);
    camera.currentState.useCameraSteer = true;
    eye.transform().setEulerAngles({0, 170, 0});  // behind the head, to its right: full steering that way
    turret.mainVehicleCameraController = Ref(camera);
    turret.changeVehicleState();
    steer(0, 5);
    EXPECT_NEAR(turret.lookAngle, -10, 1e-3f);
    steer(-1, 5);
    // Five frames of opposite steering take the angle from -10 back to 0. If the two inputs were
    // added they would cancel out, and the angle would stay at -10.
    EXPECT_NEAR(turret.lookAngle, 0, 1e-3f) << "The steering input wins over the camera.";
}

TEST_F(VehicleTurretTest, ADestroyedTurretOnlySwitchesItselfOff) {
    turret.disableVehicle();
    EXPECT_FALSE(turret.enabled());
    EXPECT_FALSE(turret.vehicleDestroyed);
    dummyVehicleController& plain = stand->addComponent<dummyVehicleController>();
    plain.disableVehicle();
    EXPECT_TRUE(plain.vehicleDestroyed) << "The plain kind keeps the base's behaviour.";
}

// The framework's turret on a floor. Its camera is left out: a scene gives it its rig.
constexpr const char* emplacement = R"(
objects:
  Floor: {layer: Earth, position: [0, -0.5, 0], scale: [100, 1, 100], BoxCollider: }
  Turret:
    from: framework/vehicles/turret.yaml
    edit:
      Turret Controller: {turretController: {mainVehicleCameraController: null}}
)";

class TurretTemplateTest : public VehicleYardTest<turretController> {
protected:
    turretController& turret = vehicle;
    Ref<SceneObject> head = findObject("Turret/Turret Controller/Head");

    TurretTemplateTest() : VehicleYardTest(emplacement) {}
    float headYaw() const {
        const float yaw = head->transform().localEulerAngles().y;
        return yaw > 180 ? yaw - 360 : yaw;
    }
};

TEST_F(TurretTemplateTest, ItsDriverTurnsTheArmedHeadWhileTheStandStaysPut) {
    // Asserted, not just expected, because the next lines dereference the weapons manager.
    ASSERT_TRUE(hub.weaponsManager);
    EXPECT_EQ(hub.weaponsManager->weapons.count(), 4);
    EXPECT_EQ(hub.weaponsManager->hudManager, Ref(hub));
    EXPECT_EQ(turret.vehicleParts.chassis, head);
    const Vec3 standsAt = turret.transform().position();

    hub.setPassengerState(true);
    input.overrideInputValues({1, 0}, 0, 0, true);
    run(1s);
    EXPECT_TRUE(turret.driving);
    EXPECT_GT(headYaw(), 20) << "Full steering turns the head.";
    EXPECT_LT((turret.transform().position() - standsAt).length(), 1e-3f);

    input.overrideInputValues({0, 0}, 0, 0, true);
    // The same call with the same argument boards and leaves: the first one started the driving,
    // this one ends it. The half second after it is longer than the third of a second the head
    // needs to swing back.
    hub.setPassengerState(true);
    run(0.5s);
    EXPECT_FALSE(turret.driving);
    EXPECT_NEAR(headYaw(), 0, 1e-3f) << "Left alone, it swings back ahead.";
}

}  // namespace
}  // namespace Velmora
