#include "engine/Rendering/Camera.h"
#include "game/shooter/Player/BrackwaterCamera.h"
#include "game/shooter/Player/CustomExtensions.h"
#include "tests/game/shooter/PlayerTest.h"

using namespace engine;
using namespace Brackwater;

class ThirdPersonCameraTest : public PlayerTest {
protected:
    static BrackwaterCamera& rig() { return get<BrackwaterCamera>("CameraRig"); }
    static float pitch() { return CustomExtensions::WrapAngle(rig().pivot->localEulerAngles().x); }
    static Vec3 place() { return rig().cameraContainer->localPosition(); }
};

TEST_F(ThirdPersonCameraTest, StopsAtThePitchLimitsOfTheStance) {
    rig().playerCameraSettings = {};
    for (const float lowest : {70, 55}) {
        for (const auto& [look, limit] : {std::pair{5.0f, -30.0f}, std::pair{-5.0f, lowest}}) {
            InputController::VerticalRotation = look;
            run(1.2s);
            EXPECT_NEAR(pitch(), limit, 0.2f);
        }
        Events::CrouchRequested.Call();
    }
}

TEST_F(ThirdPersonCameraTest, TurnsThePlayerInTheSameFrameUntilItDies) {
    InputController::HorizontalRotation = 40;
    runFrames();
    EXPECT_NEAR(player().transform().eulerAngles().y, 40, 0.01f);

    player().Die();
    Events::PlayerAimDeactivated.Call();
    runFrames(3);
    EXPECT_NEAR(rig().transform().eulerAngles().y, 40, 0.01f);
}

TEST_F(ThirdPersonCameraTest, StaysInFrontOfAWallAndReturns) {
    const Vec3 usual = place();
    SceneObject& wall = spawn("{layer: Earth, position: [0, 2, -2], BoxCollider: {size: [10, 10, 1]}}");
    runFrames();
    EXPECT_NEAR(Camera::main()->transform().position().z, -1.4f, 0.01f);

    destroyNow(wall);
    run(0.2s);
    EXPECT_TRUE(isNear(place(), usual));
}

TEST_F(ThirdPersonCameraTest, ZoomsToTheScopeAndComesBackBesideAWall) {
    const Vec3 usual = place();
    spawn("{layer: Earth, position: [2, 2, 0], BoxCollider: {size: [1, 10, 20]}}");
    Events::AimActivateRequested.Call();
    run(0.2s);
    EXPECT_EQ(Camera::main()->fieldOfView, weapon().ScopeSettings.FieldOfView);
    EXPECT_TRUE(isNear(place(), weapon().ScopeSettings.CameraPosition->localPosition()));

    Events::JumpRequested.Call();
    run(1s);
    EXPECT_NEAR(Camera::main()->fieldOfView, rig().playerCameraSettings.normalFieldOfView, 0.01f);
    EXPECT_TRUE(isNear(place(), usual));
}

TEST_F(ThirdPersonCameraTest, KicksForEveryShotAndSettlesBackButShakesOnlyOnceAtATime) {
    weapon().MinDeviationAlongY = weapon().MaxDeviationAlongY = 2;
    weapon().DeviationAlongX = 0;
    weapon().CameraShakeForce = 3;
    weapon().ShootFrequency = 1;
    const float before = pitch();
    const auto roll = [] { return std::abs(deltaAngle(0, rig().cameraTransform->localEulerAngles().z)); };

    Events::PlayerFire.Call();
    run(0.05s);
    const float oneKick = before - pitch();
    Events::PlayerFire.Call();
    run(0.05s);
    EXPECT_GT(before - pitch(), oneKick + 0.5f) << "the second shot kicks again";
    run(0.4s);
    EXPECT_NEAR(roll(), 3, 0.05f);
    run(0.55s);
    EXPECT_NEAR(roll(), 0, 0.01f);
    run(1s);
    EXPECT_NEAR(pitch(), before, 0.05f) << "back on the aim";
}

TEST_F(ThirdPersonCameraTest, DrawsBackForAVehicleAndRestoresThePivot) {
    const Vec3 standing = rig().pivot->localPosition();
    rig().vehicleCameraSettings.wallLayers = LayerMask::none;
    Events::PlayerGetInVehicle.Call();
    run(1s);
    EXPECT_TRUE(isNear(place(), {0, 0, -8}, 0.01f));
    EXPECT_FALSE(shown("AssaultRifle"));

    Events::PlayerGetOutVehicle.Call();
    EXPECT_EQ(rig().pivot->localPosition(), standing);
    EXPECT_TRUE(shown("AssaultRifle"));
}

TEST(WrapAngle, FoldsOnlyAboveHalfATurn) {
    for (const auto& [angle, wrapped] :
         {std::pair{350, -10}, {-30, -30}, {720, 0}, {181, -179}, {180, 180}, {-200, -200}})
        EXPECT_EQ(CustomExtensions::WrapAngle(static_cast<float>(angle)), wrapped);
}
