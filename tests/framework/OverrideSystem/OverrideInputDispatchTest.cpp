/*
 * Feeds real key presses through the input scene to check which side hears them while an object is
 * under control. The drone's actions name the player's bindings by index, so one key can fire
 * several drone actions, and the player's own action is silent until control is returned. The last
 * test covers the orbit camera, which reads the pause state through the same input manager.
 */
#include "framework/OverrideSystem/overrideCameraController.h"
#include "framework/OverrideSystem/overrideInputManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "tests/framework/Input/InputFixture.h"

namespace Velmora {
namespace {

using namespace engine;

/// The input scene, with a drone whose actions use the player's bindings: two on Jump, one on Horn.
class OverrideInputDispatchTest : public testing::InputFixture {
protected:
    overrideInputManager& drone() { return *findComponent<overrideInputManager>(); }

    // Adds the drone to the input scene and gives it control at once, so tests begin with the
    // player's actions already overridden.
    void spawnDrone() {
        spawnScene("", "", R"(
  Drone:
    overrideInputManager:
      multiAxesList:
        - axesName: Player
          axes:
            - {Name: Jump, buttonPressType: getKeyDown, buttonEvent: {Log.note: lift}}
            - {Name: Jump, buttonPressType: getKeyDown, buttonEvent: {Log.note: beep}}
        - axesName: Vehicle
          multiAxesStringIndex: 1
          axes:
            - {Name: Horn, buttonPressType: getKeyDown, buttonEvent: {Log.note: drone horn}}
)");
        SceneObject& hero = player().object();
        // The drone is handed only the player object, so the player's input manager has to be
        // reachable through this component before control starts.
        hero.addComponent<playerComponentsManager>().mainPlayerInputManager = player();
        drone().overrideControlState(true, Ref<SceneObject>(hero));
    }
};

TEST_F(OverrideInputDispatchTest, TheObjectsActionsFireOnThePlayersBindingsInsteadOfThePlayers) {
    spawnDrone();
    InputFeed::press(Key::Space);
    runFrames(2);
    // One press of Space fires both drone actions bound to it, while the player's own jump stays
    // unheard.
    EXPECT_EQ(heard("lift"), 1);
    EXPECT_EQ(heard("beep"), 1);
    EXPECT_EQ(heard("jump"), 0);

    // Switching a group off takes effect during control, unlike adding one.
    drone().multiAxesList[1].currentlyActive = false;
    InputFeed::press(Key::H);
    runFrames(1);
    EXPECT_EQ(heard("drone horn"), 0);

    // The key is released first, because a press counts only when it goes down anew; the next
    // press must then reach the player and leave the drone's count at 1.
    InputFeed::release(Key::Space);
    runFrames(1);
    drone().overrideControlState(false, Ref<SceneObject>(player().object()));
    InputFeed::press(Key::Space);
    runFrames(1);
    EXPECT_EQ(heard("lift"), 1);
    EXPECT_EQ(heard("jump"), 1);
}

TEST_F(OverrideInputDispatchTest, GroupsAddedDuringControlWaitForTheNextStart) {
    spawnDrone();
    drone().multiAxesList.add({});
    drone().multiAxesList.back().axesName = "Player";
    drone().multiAxesList.back().axes.add({});
    drone().multiAxesList.back().axes.back().Name = "Fire";
    drone().multiAxesList.back().axes.back().axesStringIndex = 1;
    drone().multiAxesList.back().axes.back().buttonEvent.subscribe(&log(), [this] { log().note("zap"); });
    InputFeed::press(Key::F);
    runFrames(1);
    // The new group is in the list but was not there when control started, so it is not read yet.
    // F stays held, and the action is heard once control has been stopped and started again.
    EXPECT_EQ(heard("zap"), 0);

    drone().overrideControlState(false, Ref<SceneObject>(player().object()));
    drone().overrideControlState(true, Ref<SceneObject>(player().object()));
    runFrames(1);
    EXPECT_GT(heard("zap"), 0);
}

TEST_F(OverrideInputDispatchTest, APausedGameHoldsTheOrbitCameraStill) {
    spawnDrone();
    SceneObject& orbitObject = SceneObject::create("Orbit");
    overrideCameraController& orbit = orbitObject.addComponent<overrideCameraController>();
    Transform& target = SceneObject::create("Target").transform();
    orbit.targetToFollow = target;
    orbit.overrideInput = drone();
    orbit.setCameraActiveState(true);
    target.setPosition({2, 0, 0});
    runFrames(1);
    EXPECT_EQ(orbitObject.transform().position(), Vec3(2, 0, 0));

    // The pause must not switch the camera off: it stays active, holds its place at 2 while the
    // target moves to 4, and catches up in the first frame after the pause.
    findComponent<gameManager>()->gamePaused = true;
    target.setPosition({4, 0, 0});
    runFrames(2);
    EXPECT_EQ(orbitObject.transform().position(), Vec3(2, 0, 0));
    EXPECT_TRUE(orbit.cameraActive);
    findComponent<gameManager>()->gamePaused = false;
    runFrames(1);
    EXPECT_EQ(orbitObject.transform().position(), Vec3(4, 0, 0));
}

}  // namespace
}  // namespace Velmora
