/*
 * Checks how the camera shake starts, stops and returns to rest, on a bare transform called Lens.
 * Named states are played with startShake(), while setExternalShakeState() plays a timed shake
 * through the state named by externalForceStateName. The tests measure how far the lens is turned
 * from its rest rotation and read the component's public state.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "framework/Vehicles/vehicleCameraShake.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

constexpr const char* shakeScene = R"(
objects:
  Rig:
    vehicleCameraShake:
      headBobEnabled: true
      ResetSpeed: 5
      externalForceStateName: Hit
      bobStatesList:
        - {Name: Boost, eulAmount: [2, 2, 1], eulSpeed: [30, 25, 20], eulSmooth: 20, stateEnabled: true}
        - {Name: Hit, stateEnabled: true}
  Lens: {}
)";

class VehicleCameraShakeTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(shakeScene);
    vehicleCameraShake& shake = *findComponent<vehicleCameraShake>();
    Transform& lens = findObject("Lens")->transform();

    // The shake needs a transform to turn and an active vehicle, so both are set before the first
    // frame.
    VehicleCameraShakeTest() {
        shake.getCurrentCameraTransform(Ref(lens));
        shake.setVehicleActiveState(true);
        runFrames(1);
    }

    // Degrees between the lens and its rest rotation, whichever axis it turned about.
    float tilt() const { return angle(lens.localRotation(), Quat::identity); }

    externalShakeInfo hit(float duration) {
        externalShakeInfo info;
        info.shakeRotation = {4, 3, 2};
        info.shakeRotationSpeed = {40, 40, 40};
        info.shakeRotationSmooth = 25;
        info.shakeDuration = duration;
        return info;
    }
};

TEST_F(VehicleCameraShakeTest, AnUnknownNameBeforeAnyStateHasPlayedStartsNothing) {
    shake.startShake("Skid");
    run(0.3s);
    EXPECT_FALSE(shake.shakingActive);
    EXPECT_TRUE(shake.currentBobStateName.empty());
    EXPECT_FLOAT_EQ(tilt(), 0);

    // Once a state has played, an unknown name plays on with it.
    shake.startShake("Boost");
    shake.startShake("Skid");
    run(0.3s);
    EXPECT_TRUE(shake.shakingActive);
    EXPECT_EQ(shake.currentBobStateName, "Boost");
    EXPECT_GT(tilt(), 0.3f);

    // After a stop the name stays empty: an unknown name wobbles on with the old state but names nothing.
    shake.stopShake();
    shake.startShake("Skid");
    EXPECT_TRUE(shake.shakingActive);
    EXPECT_TRUE(shake.currentBobStateName.empty());
    EXPECT_FALSE(shake.bobStatesList[0]->isCurrentState);
}

TEST_F(VehicleCameraShakeTest, AStopReturnsTheCameraToRestOnlyWhileTheVehicleIsActive) {
    shake.startShake("Boost");
    run(0.3s);
    shake.stopShake();
    run(0.3s);
    EXPECT_LT(tilt(), 1e-3f);

    shake.startShake("Boost");
    run(0.3s);
    // Switched off before the stop, so the return to rest no longer runs and the lens keeps its
    // last tilt.
    shake.setVehicleActiveState(false);
    shake.stopShake();
    const float stoppedAt = tilt();
    run(0.3s);
    EXPECT_GT(stoppedAt, 0.3f);
    EXPECT_FLOAT_EQ(tilt(), stoppedAt);
}

TEST_F(VehicleCameraShakeTest, AnOutsideShakeRunsForItsDurationRestartedByASecondOne) {
    shake.setExternalShakeState(hit(0.5f));
    run(0.3s);
    // Restarted at 0.3 s, the shake now ends at 0.8 s. It still runs at 0.7 s, when the first
    // would have been over since 0.5 s, and has ended by 0.9 s.
    shake.setExternalShakeState(hit(0.5f));
    run(0.4s);
    EXPECT_TRUE(shake.externalShake);
    EXPECT_TRUE(shake.shakingActive);
    run(0.2s);
    EXPECT_FALSE(shake.externalShake);
    EXPECT_FALSE(shake.shakingActive);
}

TEST_F(VehicleCameraShakeTest, AnOutsideShakeLeavesItsValuesInTheScratchState) {
    shake.setExternalShakeState(hit(0.2f));
    run(0.5s);
    // Entry 1 is Hit, the state that externalForceStateName points to.
    const auto& scratch = *shake.bobStatesList[1];
    EXPECT_EQ(scratch.eulAmount, (Vec3{4, 3, 2}));
    EXPECT_FLOAT_EQ(scratch.eulSmooth, 25);

    // A later start of that state plays the shake's values.
    shake.startShake("Hit");
    run(0.3s);
    EXPECT_GT(tilt(), 0.5f);
}

}  // namespace
}  // namespace Velmora
