#include "tests/framework/Camera/CameraRig.h"

namespace Velmora {
namespace {

using namespace engine;
using ::Velmora::testing::CameraRigTest;

class CameraTransitionsTest : public CameraRigTest {
protected:
    CameraTransitionsTest() { runFrames(2); }
};

TEST_F(CameraTransitionsTest, AThereAndBackFieldOfViewLetsGoOnceItIsBack) {
    rig().setMainCameraFovStartAndEnd(80, 60, 200);
    run(0.5s);
    ASSERT_FLOAT_EQ(lens().fieldOfView, 60);

    // Whatever sets the field of view afterwards keeps it.
    rig().quickChangeFovValue(90);
    run(0.5s);
    EXPECT_FLOAT_EQ(lens().fieldOfView, 90);

    // Already at both ends, it ends at once.
    rig().quickChangeFovValue(60);
    rig().setMainCameraFovStartAndEnd(60, 60, 200);
    rig().quickChangeFovValue(75);
    run(0.2s);
    EXPECT_FLOAT_EQ(lens().fieldOfView, 75);
}

}  // namespace
}  // namespace Velmora
