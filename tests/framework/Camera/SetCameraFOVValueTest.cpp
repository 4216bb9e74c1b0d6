/*
 * Moves a camera's field of view through a stepper component and checks that steps and directly
 * set values stay inside the clamp range, and that switching the stepper off stops the steps
 * alone.
 */
#include "engine/Rendering/Camera.h"
#include "framework/Camera/setCameraFOVValue.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

class SetCameraFOVValueTest : public EngineTest {};

TEST_F(SetCameraFOVValueTest, StepsStayWithinTheRangeAndOnlyWhileEnabled) {
    Camera& lens = SceneObject::create("Lens").addComponent<Camera>();
    setCameraFOVValue& stepper = SceneObject::create("Stepper").addComponent<setCameraFOVValue>();
    stepper.mainCamera = Ref(lens);
    stepper.FOVClampValue = {40, 70};
    lens.fieldOfView = 69.8f;
    // Two steps up from 69.8 have to stop at exactly 70.
    stepper.increaseFov();
    stepper.increaseFov();
    EXPECT_FLOAT_EQ(lens.fieldOfView, 70);

    stepper.enableOrDisableCameraFOVChange(false);
    stepper.decreaseFOV();
    EXPECT_FLOAT_EQ(lens.fieldOfView, 70);
    // The switch does not hold this call back, but the clamp still lifts 10 to 40.
    stepper.setCameraFOV(10);
    EXPECT_FLOAT_EQ(lens.fieldOfView, 40);
}

}  // namespace
}  // namespace Velmora
