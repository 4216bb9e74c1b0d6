/*
 * Checks how AIMountManager takes on a mount, calls it, moves it beside the player or forgets it.
 * The scene wires the manager's events and the mount's two named events to one Recorder, so the
 * log shows both what happened and in which order. Assigning finishes some frames after the
 * request, and calls within a second of it are ignored; a test that calls the mount has to let
 * that time pass first.
 */
#include "engine/Content/Content.h"
#include "framework/AI/AIMountManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// A player with its mount manager, a point beside it for a teleported mount above the floor, and a horse whose
// controller answers the two named events.
constexpr const char* scene = R"(
objects:
  Log: {Recorder: }
  Floor: {position: [0, -0.5, 0], BoxCollider: {size: [400, 1, 400]}}
  Player:
    AIMountManager:
      playerTransform: .
      teleportAIMountTargetTransform: Beside
      layerToTeleportRaycast: [Default]
      raycastDistance: 10
      eventOnCallAIMount: {Log.note: called}
      eventOnTeleportAIMountBefore: {Log.note: teleporting}
      eventOnTeleportAIMountAfter: {Log.note: teleported}
    children:
      Beside: {position: [2, 3, 0], rotation: [0, 90, 0]}
  Horse:
    children:
      Rig:
        remoteEventSystem:
          eventInfoList:
            - {Name: Assign Player To Mount AI, useRegularEvent: false, useGameObjectOnEvent: true,
               eventToActiveGameObject: {Log.noteObject: }}
            - {Name: Set Player As Target For Mount AI, useRegularEvent: false, useGameObjectOnEvent: true,
               eventToActiveGameObject: {Log.note: come}}
        Rigidbody: {useGravity: false, freezeRotation: true}
        CapsuleCollider: {height: 1.6, radius: 0.5}
        playerController: {}
)";

class AIMountManagerTest : public EngineTest {
protected:
    // The members below search the spawned scene, so the stage has to stay declared before them.
    Ref<SceneObject> stage = spawnFromText(scene);
    Recorder& log = *findComponent<Recorder>();
    AIMountManager& manager = *findComponent<AIMountManager>();
    Ref<SceneObject> horse = findObject("Horse");

    // 1.1 s covers both the frames that the assignment needs and the second in which calls are
    // ignored.
    void assignAndWait() {
        manager.assignCurrentMountObject(horse);
        run(1.1s);
    }
    Transform& mount() const { return *manager.currentMountTransform; }
};

TEST_F(AIMountManagerTest, AssigningFindsTheControllerAndTellsTheMountWhoItServes) {
    manager.assignCurrentMountObject(horse);
    EXPECT_FALSE(manager.currentMountAssigned);
    runFrames(2);
    ASSERT_TRUE(manager.currentMountAssigned);
    // The horse's root was handed in, but the mount is the child that carries the controller.
    EXPECT_EQ(manager.currentMountObject, findObject("Rig"));
    // The mount's event passes on the player's object, and the Recorder notes its name.
    EXPECT_EQ(log.heard, (List<std::string>{"Player"}));

    manager.removeCurrentMountObject();
    EXPECT_FALSE(manager.currentMountAssigned);
    EXPECT_FALSE(manager.mountPlayerController);
    EXPECT_FLOAT_EQ(manager.lastTimeAIMountAssigned, 0);

    // The floor has a collider but no playerController, so the assignment never completes.
    manager.assignCurrentMountObject(findObject("Floor"));
    runFrames(2);
    EXPECT_FALSE(manager.currentMountAssigned) << "nothing to ride";
}

TEST_F(AIMountManagerTest, ANearMountIsCalledAndAFartherOneIsPutBesideThePlayer) {
    manager.assignCurrentMountObject(horse);
    runFrames(2);
    // Drops the note of the assignment, so that only calls show up.
    log.heard.clear();
    mount().setPosition({5, 0, 0});
    manager.callCurrentMount();
    EXPECT_TRUE(log.heard.empty()) << "within a second of the assignment";

    run(1s);
    // Distances are measured from the player at the origin. At 5 m the mount is only told to come;
    // at 20 and 99 m it is moved first; from 100 m on the call does nothing at all.
    struct Case {
        float distance;
        List<std::string> heard;
        bool moved;
    };
    for (const Case& given :
         {Case{5, {"come", "called"}, false}, Case{20, {"teleporting", "come", "teleported", "called"}, true},
          Case{99, {"teleporting", "come", "teleported", "called"}, true}, Case{100, {}, false},
          Case{150, {}, false}}) {
        log.heard.clear();
        // Facing forward before the call makes the turn towards the right visible afterwards.
        mount().setPose({given.distance, 0, 0}, Quat::identity);
        manager.callCurrentMount();
        EXPECT_EQ(log.heard, given.heard) << given.distance;
        if (given.moved) {
            // The point beside the player hangs at a height of 3. The ray down from it meets the
            // floor's top at 0, and the mount is put 0.1 above that.
            EXPECT_TRUE(isNear(mount().position(), {2, 0.1f, 0})) << given.distance;
            // The point is turned by 90 degrees about the vertical, which makes its forward the
            // world's right.
            EXPECT_TRUE(isNear(mount().forward(), Vec3::right)) << given.distance;
        } else {
            EXPECT_NEAR(mount().position().x, given.distance, 1e-4f);
        }
    }
}

TEST_F(AIMountManagerTest, AMountThatIsGoneIsForgottenOnTheNextCall) {
    assignAndWait();
    // Only the rig goes and the horse's root stays. The wait before has ended the quiet second, so
    // the missing call is due to the lost mount.
    destroyNow(findObject("Rig"));
    manager.callCurrentMount();
    EXPECT_FALSE(manager.currentMountAssigned);
    EXPECT_EQ(log.count("called"), 0);
}

}  // namespace
}  // namespace Velmora
