/*
 * Checks how the camera rig changes hands and turns round. In the handover tests the rig is told
 * about the previous character first, and giving up the AI camera then settles the view and
 * whether the lens flies over. While a flight or a turn is under way, cameraCanBeUsedActive() is
 * false; the tests use this to see that it began and ended.
 */
#include "tests/framework/Camera/LockedRig.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::LockedRigTest;

class CameraCharactersTest : public LockedRigTest {
protected:
    CameraCharactersTest() { runFrames(2); }
};

TEST_F(CameraCharactersTest, AnAICameraSeesNothingAndComesBackInThePreviousCharactersView) {
    Camera& lens = *object("Lens").getComponent<Camera>();
    rig().enableOrDisableAICamera(true);
    EXPECT_FALSE(lens.enabled());
    EXPECT_EQ(rig().getCurrentStateName(), "AI Camera");

    // The character that had control looked in first person.
    const Ref<SceneObject> other = Ref(SceneObject::create("Other"));
    rig().setNewCharacterAlwaysInPreviousCharacterView = true;
    rig().setPreviousCharacterControl(other, {0, 2, -3}, Quat(), true);
    rig().enableOrDisableAICamera(false);
    EXPECT_TRUE(lens.enabled());
    EXPECT_TRUE(rig().isFirstPersonActive());

    // Going back to the AI camera leaves first person, so the next return starts without it and
    // the false passed below decides the view.
    rig().enableOrDisableAICamera(true);
    EXPECT_FALSE(rig().isFirstPersonActive());
    rig().setPreviousCharacterControl(other, {0, 2, -3}, Quat(), false);
    rig().enableOrDisableAICamera(false);
    EXPECT_FALSE(rig().isFirstPersonActive());
    EXPECT_EQ(rig().getCurrentStateName(), "Third Person");
}

TEST_F(CameraCharactersTest, TheCameraFliesInFromThePreviousCharactersCamera) {
    const Ref<SceneObject> other = Ref(SceneObject::create("Other"));
    rig().useSmoothCameraTransitionBetweenCharacters = true;
    rig().smoothCameraTransitionBetweenCharactersSpeed = 10;
    rig().setPreviousCharacterControl(other, {20, 5, 20}, Quat::euler({0, 90, 0}), false);
    rig().enableOrDisableAICamera(false);
    runFrames(1);
    EXPECT_FALSE(rig().cameraCanBeUsedActive());
    // The normal local offset is only about 3.06 long, so more than 5 shows that the lens started
    // out at the other camera.
    EXPECT_GT(object("Lens").localPosition().length(), 5);
    run(4s);  // About thirty metres at ten a second.
    EXPECT_TRUE(rig().cameraCanBeUsedActive());
    // Where the free camera keeps it behind the character.
    EXPECT_LT(distance(object("Lens").localPosition(), Vec3(0.5f, 0.3f, -3)), 0.05f);

    // Coming back to the same character neither copies its orientation nor flies.
    rig().setPreviousCharacterControl(Ref(hero().object()), {20, 5, 20}, Quat(), false);
    rig().enableOrDisableAICamera(false);
    runFrames(1);
    EXPECT_TRUE(rig().cameraCanBeUsedActive());
}

TEST_F(CameraCharactersTest, TheTurnAroundFacesBackAndLevelsThePitch) {
    Transform& yaw = object("Rig");
    Transform& pivot = object("Pivot");
    // Pitched first, so that the levelling has something to undo.
    pivot.setLocalEulerAngles({20, 0, 0});
    const Vec3 before = yaw.forward();
    rig().inputSetExtraCameraRotation();
    runFrames(1);
    EXPECT_FALSE(rig().cameraCanBeUsedActive());
    run(2s);
    EXPECT_TRUE(rig().cameraCanBeUsedActive());
    EXPECT_GT(angle(before, yaw.forward()), 178);
    EXPECT_LT(angle(pivot.localRotation(), Quat()), 1);
}

TEST_F(CameraCharactersTest, TheTurnAroundGivesUpAfterFourSeconds) {
    // Turning at nothing a second never gets there; the camera is given back all the same.
    rig().extraCameraRotationSpeed = 0;
    rig().setExtraRotationToCamera();
    // With no speed only the time limit can end the turn: it still holds at 3.5 seconds and is
    // over by 4.5.
    run(3.5s);
    EXPECT_FALSE(rig().cameraCanBeUsedActive());
    run(1s);
    EXPECT_TRUE(rig().cameraCanBeUsedActive());
}

}  // namespace
}  // namespace Velmora
