/*
 * Tests the vehicle camera controller on a rig written out in the scene text, so that limits,
 * speeds and distances are known numbers. The fixture hangs a plain object on the rig in place of
 * a camera and starts driving; the tests then change states, feed manual look input, place walls
 * or set the van's velocity. After some simulated time they read the rig, its pivots and the
 * camera points. Shakes pass from the controller to the shake component on the same object.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleCameraShake.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A bare body stands in for the vehicle; its rig has a third-person state (Chase), a disabled one (Hood), a
// first-person one (Cabin) and a fixed chase camera (Follow). Eye stands in for the driver's main camera.
constexpr const char* vanScene = R"(
objects:
  Van:
    IKDrivingSystem: {}
    children:
      Van Controller:
        layer: Ignore Raycast
        Rigidbody: {useGravity: false}
        BoxCollider: {size: [2, 1.6, 4.4]}
        inputActionManager: {manualControlActive: true}
  Van Camera:
    vehicleCameraController:
      vehicle: ../Van/Van Controller
      mainRigidbody: ../Van/Van Controller
      actionManager: ../Van/Van Controller
      IKDrivingManager: ../Van
      shakingManager: .
      layer: [Default]
      currentStateName: Chase
      cameraChangeEnabled: true
      smoothBetweenState: 2
      shakeSettings:
        useDamageShakeInThirdPerson: true
        thirdPersonDamageShake: {shakeRotation: [3, 3, 3], shakeRotationSpeed: [40, 40, 40], shakeRotationSmooth: 20,
                                 shakeDuration: 0.3}
      zoomEnabled: true
      backClipSpeed: 0.3
      maximumBoostDistance: 3
      cameraBoostSpeed: 6
      thirdPersonHorizontalRotationSpeed: 4
      thirdPersonVerticalRotationSpeed: 2
      vehicleCameraStates:
        - {name: Chase, pivotTransform: Chase Pivot, cameraTransform: Chase Pivot/Point, enabled: true,
           useRotationInput: true, xLimits: [10, 30], useDeadZoneForCameraSteer: true, deadZoneAngle: 10}
        - {name: Hood, pivotTransform: Hood Pivot, cameraTransform: Hood Pivot/Point, enabled: false}
        - {name: Cabin, pivotTransform: Cabin Pivot, cameraTransform: Cabin Pivot/Point, enabled: true,
           firstPersonCamera: true, useRotationInput: true, xLimits: [60, 60], yLimits: [90, 90], canUseZoom: false}
        - {name: Follow, pivotTransform: Follow Pivot, cameraTransform: Follow Pivot/Point, enabled: true,
           cameraFixed: true, xLimits: [0, 0], smoothTransition: true}
    vehicleCameraShake:
      headBobEnabled: true
      ResetSpeed: 4
      externalForceStateName: Hit
      bobStatesList:
        - {Name: Boost, eulAmount: [2, 1, 1], eulSpeed: [30, 25, 20], eulSmooth: 20, stateEnabled: true}
        - {Name: Hit, stateEnabled: true}
    children:
      Chase Pivot:
        position: [0, 2, 0]
        children: {Point: {position: [0, 0, -6]}}
      Hood Pivot:
        position: [0, 1.5, 1]
        children: {Point: {position: [0, 0, -0.5]}}
      Cabin Pivot:
        position: [0, 1.2, 0.5]
        children: {Point: {}}
      Follow Pivot:
        position: [0, 2.5, 0]
        children: {Point: {position: [0, 0, -8]}}
  Eye: {}
)";

// Starts each test driving in the Chase state with boost and shake handling on. The member
// initialisers look up objects in the spawned scene, so stage has to stay first.
class VehicleCameraTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(vanScene);
    vehicleCameraController& rig = *findComponent<vehicleCameraController>();
    vehicleCameraShake& shake = *findComponent<vehicleCameraShake>();
    Ref<SceneObject> van = findObject("Van Controller");
    inputActionManager& input = *findComponent<inputActionManager>();
    Ref<SceneObject> eye = findObject("Eye");

    VehicleCameraTest() {
        // The camera has to be known before driving starts, since that is when the rig hangs it on
        // the state's camera point.
        rig.mainCameraTransform = Ref(eye->transform());
        runFrames(1);
        rig.changeCameraDrivingState(true, true);
        rig.setCheckCameraShakeActiveState(true);
    }

    // Finds the camera point of one state. The pivots all name their child "Point", so the search
    // has to begin at the pivot.
    Transform& point(const std::string& pivot) { return *findObject(pivot)->transform().find("Point"); }

    // Places a wall centred at z behind the van. It is 0.5 m thick, so the face towards the van is
    // at z + 0.25.
    void placeWall(float z) {
        SceneObject& wall = SceneObject::create("Wall");
        wall.transform().setPosition({0, 2, z});
        wall.addComponent<BoxCollider>().setSize({10, 6, 0.5f});
    }
};

TEST_F(VehicleCameraTest, TheChangeCameraInputCyclesTheEnabledStatesAndHangsTheCameraOnEach) {
    EXPECT_EQ(rig.currentState.name, "Chase");
    // Hood is disabled and never comes up. The fourth press starts a second round, which shows
    // that the search wraps past the end and still skips it.
    const char* expected[] = {"Cabin", "Follow", "Chase", "Cabin"};
    for (const char* name : expected) {
        rig.inputChangeCamera();
        EXPECT_EQ(rig.currentState.name, name);
        EXPECT_TRUE(eye->transform().parent() == Ref(point(std::string(name) + " Pivot")));
        // The eye must sit exactly on the new point; an offset kept from the old parent would
        // shift the view.
        EXPECT_EQ(eye->transform().localPosition(), Vec3::zero);
    }
    // Paused, the input changes nothing.
    rig.cameraPaused = true;
    rig.inputChangeCamera();
    EXPECT_EQ(rig.currentState.name, "Cabin");
}

TEST_F(VehicleCameraTest, WithNoStateEnabledTheSearchGivesUp) {
    // With no state to find, the search for the next one has to end by itself: it logs a single
    // error and keeps the current state.
    for (auto& state : rig.vehicleCameraStates) state.enabled = false;
    rig.inputChangeCamera();
    EXPECT_EQ(timesLogged("error"), 1);
    EXPECT_EQ(rig.currentState.name, "Chase");
}

TEST_F(VehicleCameraTest, AWallBehindPullsTheCameraInAtOnceAndItEasesOutAfterwards) {
    runFrames(2);
    // Six metres is the authored offset of Chase's camera point behind its pivot.
    EXPECT_NEAR(rig.currentCameraDistance, 6, 1e-3f);

    // Backing up until a wall stands 3 m behind the pivot.
    placeWall(-3.25f);
    runFrames(1);
    EXPECT_NEAR(rig.currentCameraDistance, 3, 0.05f);
    EXPECT_NEAR(point("Chase Pivot").localPosition().z, -rig.currentCameraDistance, 1e-4f);

    // Driving away again: the camera glides back out over a few tenths of a second, not at once.
    van->transform().setPosition({0, 0, 20});
    runFrames(1);
    // One frame after the way is free the camera may have moved out by less than a metre.
    EXPECT_LT(rig.currentCameraDistance, 4);
    run(0.15s);
    // Part of the way at this point: both bounds are needed to tell a glide from a jump and from a
    // camera that is stuck.
    EXPECT_GT(rig.currentCameraDistance, 3.5f);
    EXPECT_LT(rig.currentCameraDistance, 5.9f);
    run(1.5s);
    EXPECT_NEAR(rig.currentCameraDistance, 6, 0.02f);
}

TEST_F(VehicleCameraTest, ABoostPullsTheCameraBackAtItsSpeedWobblesItAndReturns) {
    // Tells the shake component which transform to turn, so that the wobble shows in the eye's
    // local rotation.
    shake.getCurrentCameraTransform(Ref(eye->transform()));
    rig.usingBoost(true, "Boost", true, true);
    run(0.25s);
    // The camera moves back at 6 m/s: after 0.25 s that is 1.5 m on top of 6, so 7.5.
    EXPECT_NEAR(rig.originalCameraDistance, 7.5f, 0.15f);
    EXPECT_EQ(shake.currentBobStateName, "Boost");
    EXPECT_GT(angle(eye->transform().localRotation(), Quat::identity), 0.2f);
    run(1s);
    // maximumBoostDistance caps the pull at 3 m, so the distance stops at 9 however long the boost
    // lasts.
    EXPECT_FLOAT_EQ(rig.originalCameraDistance, 9);
    EXPECT_FALSE(rig.releaseCamera);

    rig.usingBoost(false, "Boost", true, true);
    // The 3 m back take 0.5 s at the same speed, and the wobble has to fade in the same time.
    run(0.6s);
    EXPECT_FLOAT_EQ(rig.originalCameraDistance, 6);
    EXPECT_FALSE(rig.boosting);
    EXPECT_LT(angle(eye->transform().localRotation(), Quat::identity), 0.01f);

    // With boost handling off the camera stays where it is.
    rig.setCheckCameraShakeActiveState(false);
    rig.usingBoost(true, "Boost", true, true);
    run(0.5s);
    EXPECT_FLOAT_EQ(rig.originalCameraDistance, 6);
    EXPECT_TRUE(shake.currentBobStateName.empty());
}

TEST_F(VehicleCameraTest, TheLookInputTurnsTheRigAndPitchStaysInTheLimits) {
    input.manualMouseHorizontalInput = 1;
    input.manualMouseVerticalInput = -1;
    run(1s);
    // Four degrees a step, fifty steps.
    EXPECT_NEAR(rig.transform().eulerAngles().y, 200, 1);
    // Pitch moves 2 degrees a step and would reach 100 in a second; the limit stops it at 30.
    EXPECT_FLOAT_EQ(rig.lookAngle.y, 30);
    EXPECT_NEAR(findObject("Chase Pivot")->transform().localEulerAngles().x, 30, 0.01f);
    input.manualMouseVerticalInput = 1;
    run(1s);
    // The limits [10, 30] mean 10 degrees one way and 30 the other, so pitch runs from -10 to 30.
    // Positive vertical input lowers it, and the 40 degrees between take 20 of the 50 steps.
    EXPECT_FLOAT_EQ(rig.lookAngle.y, -10);
}

TEST_F(VehicleCameraTest, AFixedCameraTurnsAfterTheVehicleAndTheOtherWayWhileBackingFast) {
    rig.setCameraState("Follow");
    // The van faces 30 degrees to the right while the rig starts each case at zero, so the sign of
    // the rig's yaw shows which way it turned.
    van->transform().setEulerAngles({0, 30, 0});
    Rigidbody& body = *van->getComponent<Rigidbody>();
    // Slow backing at 0.5 m/s still counts as forward, so small rolls do not swing the camera
    // round; at 1 m/s the rig turns to look the other way.
    struct {
        float speed;
        bool turnsWithTheVehicle;
    } cases[] = {{0, true}, {-0.5f, true}, {-1, false}};
    for (const auto& given : cases) {
        rig.transform().setRotation(Quat::identity);
        // Velocity is set along the van's own forward axis, so a negative speed means backing
        // whatever its heading.
        body.setVelocity(van->transform().forward() * given.speed);
        run(0.2s);
        const float yaw = signedAngle(Vec3::forward, rig.transform().forward(), Vec3::up);
        EXPECT_EQ(yaw > 0, given.turnsWithTheVehicle) << given.speed;
        EXPECT_EQ(rig.forwadDirection, given.turnsWithTheVehicle ? 1 : -1) << given.speed;
    }
}

TEST_F(VehicleCameraTest, InsideTheDeadZoneTheLookDirectionIsExactlyAhead) {
    // The dead zone is 10 degrees to either side: 5 and -9 snap to straight ahead, while 15 is
    // passed on unchanged. A case outside the zone needs a positive yaw, because angle() has no
    // sign.
    struct {
        float yaw;
        bool ahead;
    } cases[] = {{5, true}, {-9, true}, {15, false}};
    for (const auto& given : cases) {
        rig.transform().setEulerAngles({0, given.yaw, 0});
        const Vec3 look = rig.getLookDirection();
        if (given.ahead)
            EXPECT_EQ(look, Vec3::forward) << given.yaw;
        else
            EXPECT_NEAR(angle(look, Vec3::forward), given.yaw, 0.01f);
    }
}

TEST_F(VehicleCameraTest, ZoomChangesTheInputSpeedsUntilTheStateChanges) {
    rig.setZoom(true);
    EXPECT_TRUE(rig.usingZoomOn);
    // Zooming replaces the authored speed of 4 with a slower one. Ending the zoom must bring 4
    // back, or look input would stay slow in later states.
    EXPECT_FLOAT_EQ(rig.thirdPersonHorizontalRotationSpeed, 2.5f);
    // Changing the state ends the zoom without a second call to setZoom().
    rig.inputChangeCamera();
    EXPECT_FALSE(rig.usingZoomOn);
    EXPECT_FLOAT_EQ(rig.thirdPersonHorizontalRotationSpeed, 4);

    // The cabin cannot zoom.
    rig.inputZoom();
    EXPECT_FALSE(rig.usingZoomOn);
}

TEST_F(VehicleCameraTest, TheGetOnStateIsFoundWhateverTheCaseOfItsName) {
    IKDrivingSystem& seats = *findComponent<IKDrivingSystem>();
    seats.setVehicleCameraStateOnGetOn = true;
    // Differs from "Cabin" in case alone, so an exact comparison would not find it.
    seats.vehicleCameraStateOnGetOn = "cABIN";
    rig.setCameraPosition(false);
    EXPECT_EQ(rig.currentState.name, "Cabin");
    // The index counts the whole list, disabled entries included: Chase 0, Hood 1, Cabin 2.
    EXPECT_EQ(rig.cameraStateIndex, 2);

    // No state has this name. The rig must not stay in the Cabin chosen above but go to Chase.
    seats.vehicleCameraStateOnGetOn = "Roof";
    rig.setCameraPosition(false);
    EXPECT_EQ(rig.currentState.name, "Chase");
}

TEST_F(VehicleCameraTest, TheCabinLooksAroundWithinItsLimitsAndReportsFirstPerson) {
    rig.setCameraState("Cabin");
    // Set by hand next to the state's name, so that both refer to the same entry of the list.
    rig.cameraStateIndex = 2;
    input.manualMouseHorizontalInput = 1;
    run(1s);
    EXPECT_TRUE(rig.isFirstPersonActive());
    // In this state yaw builds up in lookAngle.x and is held by yLimits, here 90 degrees to each
    // side; a second of full input is enough to reach it.
    EXPECT_FLOAT_EQ(rig.lookAngle.x, 90);
    EXPECT_NEAR(findObject("Cabin Pivot")->transform().localEulerAngles().y, 90, 0.01f);
    // The rig itself does not turn in this first-person state.
    EXPECT_NEAR(rig.transform().eulerAngles().y, 0, 0.01f);
}

TEST_F(VehicleCameraTest, ASmoothStateStartsWhereThePivotWasAndBlendsHome) {
    // Two presses without a frame between them: Chase to Cabin, then Cabin to Follow, the state
    // that has smoothTransition on.
    rig.inputChangeCamera();
    rig.inputChangeCamera();
    ASSERT_EQ(rig.currentState.name, "Follow");
    const Transform& pivot = findObject("Follow Pivot")->transform();
    // Follow's pivot belongs at a height of 2.5 but begins at the 1.2 of the Cabin's, and its
    // distance begins near the Cabin's zero instead of 8. Without this the view would jump.
    EXPECT_NEAR(pivot.position().y, 1.2f, 0.1f);
    EXPECT_LT(rig.originalCameraDistance, 0.5f);
    run(0.3s);
    // Caught on the way: above where it started and still below home.
    EXPECT_GT(pivot.position().y, 1.5f);
    EXPECT_LT(pivot.position().y, 2.5f);
    run(0.5s);
    // At the end pivot and distance must be back at their authored values, so that repeated
    // changes do not make the state drift.
    EXPECT_NEAR(pivot.localPosition().y, 2.5f, 1e-3f);
    EXPECT_NEAR(rig.originalCameraDistance, 8, 1e-3f);
}

TEST_F(VehicleCameraTest, AHitShakesTheCameraOnlyInTheViewsThatAskForIt) {
    shake.getCurrentCameraTransform(Ref(eye->transform()));
    // Chase is a third-person state, and the scene turns the damage shake on for that view.
    rig.setDamageCameraShake();
    EXPECT_TRUE(shake.externalShake);
    EXPECT_EQ(shake.currentBobStateName, "Hit");
    // Longer than the authored shakeDuration of 0.3 s, so the shake ends by itself.
    run(0.5s);
    EXPECT_FALSE(shake.shakingActive);

    // The cabin has no damage shake.
    rig.inputChangeCamera();
    // Lets the rig take up the new state before the next hit; the assertion below makes sure that
    // the hit really lands in first person.
    runFrames(2);
    ASSERT_TRUE(rig.isFirstPersonActive());
    rig.setDamageCameraShake();
    EXPECT_FALSE(shake.shakingActive);
}

}  // namespace
}  // namespace Velmora
