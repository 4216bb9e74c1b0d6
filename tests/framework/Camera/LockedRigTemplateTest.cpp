/*
 * Plays the authored rig and zone templates together in a small scene. The constructor joins the
 * ground, the character with its rig, and a zone component into one scene text; zoneAt then
 * creates cameras through the zone component's own operations. One test sends the character
 * through three kinds of view in turn, and the other locks on to a target and switches to its
 * neighbour.
 */
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Rendering/Camera.h"
#include "framework/Camera/cameraAxis.h"
#include "framework/Camera/lockedCameraSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Camera/StandingHero.h"

namespace Velmora {
namespace {

using namespace engine;

/// The authored rig and zone templates, as a play scene places them: a fixed camera, a 2.5D side view and a top-down
/// view along the x axis, each with a floor trigger, and enemies ahead to lock on to.
class LockedRigTemplateTest : public EngineTest {
protected:
    LockedRigTemplateTest() {
        ContentFiles::provide("standing.yaml", testing::standingGraph);
        // The joined parts form one YAML document, so their indentation has to agree: Ground and
        // Zones both sit two spaces deep, as entries of `objects`.
        spawnFromText("objects:\n  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [120, 1, 120]}}" +
                      testing::standingHeroWithRigTemplate(
                          "    tag: Player\n"
                          "    playerComponentsManager: {mainPlayerController: ., mainPlayerCamera: Rig}\n") +
                      R"(
  Zones:
    lockedCameraSystem:
      cameraTransformTemplate: framework/camera/locked-camera.yaml
      cameraTriggerTemplate: framework/camera/locked-camera-trigger.yaml
      eventTriggerScale: [4, 1, 4]
)");
        runFrames(2);
    }
    static playerCamera& rig() { return *findComponent<playerCamera>(); }
    static lockedCameraSystem& zones() { return *findComponent<lockedCameraSystem>(); }
    static Transform& hero() { return findObject("Hero")->transform(); }
    static void look(Vec2 axes) { findComponent<playerInputManager>()->setManuaInputValues({}, axes); }

    /// A camera in a zone of its own, placed at `at`, its trigger there too.
    static cameraAxis& zoneAt(Vec3 at) {
        zones().addNewCameraZone();
        // The new zone is added at the end, so its index is the count less one.
        const int zone = zones().lockedCameraList.count() - 1;
        zones().addNewCameraTransformElememnt(zone);
        // Moving the zone's object carries along the camera placed under it.
        zones().lockedCameraList[zone].parentList->setPosition(at);
        // Comes before the other two, which are only created below an existing pivot. With all
        // three in place, a test chooses the view by flags alone.
        zones().addLockedCameraPivot(zone, 0);
        zones().addLockedCameraPivot2_5d(zone, 0);
        zones().addLockedCameraPivotTopDown(zone, 0);
        return *zones().lockedCameraList[zone].cameraTransformList[0];
    }
    static void walkTo(Vec3 position) {
        // Placed directly, then given 1.5 s for the trigger, the switch and the transition to
        // finish.
        hero().setPosition(position);
        run(1.5s);
    }
};

TEST_F(LockedRigTemplateTest, FixedSideAndTopDownZonesEachTakeTheCamera) {
    // The reference stays usable while more zones are added, because the record is held by a
    // shared pointer and doesn't move when a list grows.
    cameraAxis& fixed = zoneAt({0, 0, 20});
    fixed.smoothCameraTransition = true;
    fixed.cameraTransitionSpeed = 2;

    cameraAxis& side = zoneAt({20, 0, 0});
    side.use2_5dView = true;
    side.moveInXAxisOn2_5d = true;
    side.followPlayerPosition = true;
    side.followPlayerPositionSmoothly = true;
    side.followPlayerPositionSpeed = 0.3f;
    side.smoothCameraTransition = true;
    side.cameraTransitionSpeed = 2;

    cameraAxis& above = zoneAt({-20, 0, 0});
    above.useTopDownView = true;
    above.followPlayerPosition = true;
    above.cameraPosition->setLocalPose({0, 12, -4}, Quat::euler({70, 0, 0}));
    runFrames(2);

    walkTo({0, 0.9f, 20});
    EXPECT_FALSE(rig().isCameraTypeFree());
    // Compared exactly: once the transition is over, the camera stands on the authored view and
    // not merely near it.
    EXPECT_EQ(rig().mainCamera->transform().position(), fixed.cameraPosition->position());

    walkTo({20, 0.9f, 0});
    EXPECT_TRUE(rig().is2_5ViewActive());
    // A short step along x, to see the pivot follow; the tolerance of 0.2 leaves room for
    // smoothing.
    walkTo({22, 0.9f, 0});
    // The side view follows along x, smoothly.
    EXPECT_NEAR(findObject("Locked Pivot")->transform().position().x, 22, 0.2f);

    walkTo({-20, 0.9f, 0});
    EXPECT_FALSE(rig().is2_5ViewActive());
    EXPECT_TRUE(rig().isTopdownViewEnabled());
    // Read from the rig's own transform, so it shows that the view's local pose was taken over
    // from the zone's camera.
    EXPECT_EQ(rig().lockedCameraPosition->localPosition(), Vec3(0, 12, -4));
}

TEST_F(LockedRigTemplateTest, LocksOnTheEnemyAheadTurnsToItAndADragSwitches) {
    // Both stand at z = 12. Seen from the origin, "Ahead" lies about 2.4 degrees to the right and
    // "Right" about 26.6, so with the character turned to 10 degrees the first is nearer to its
    // facing: 7.6 degrees off against 16.6.
    for (const auto& [name, x] : {std::pair{"Ahead", 0.5f}, {"Right", 6.0f}}) {
        const Ref<SceneObject> made = spawnFromText(fmt::format("{{name: {}, tag: Enemy}}", name));
        made->transform().setPosition({x, 1, 12});
    }
    hero().setEulerAngles({0, 10, 0});  // Turned a little away from the enemy ahead.
    run(0.5s);
    rig().inputLookAtTarget();
    ASSERT_TRUE(rig().isPlayerLookingAtTarget());
    EXPECT_EQ(rig().getCurrentTargetToLook()->object().name(), "Ahead");
    run(1.5s);
    const Vec3 toTarget = rig().getCurrentTargetToLook()->position() - rig().mainCamera->transform().position();
    // Flattening both directions onto the ground leaves out the tilt, so only the horizontal error
    // has to stay below 3 degrees.
    EXPECT_LT(
        angle(projectOnPlane(rig().mainCamera->transform().forward(), Vec3::up), projectOnPlane(toTarget, Vec3::up)),
        3);

    // A brief push to the right and back to zero, which has to move the lock to the neighbour on
    // that side.
    look({2, 0});
    runFrames(2);
    look({0, 0});
    EXPECT_EQ(rig().getCurrentTargetToLook()->object().name(), "Right");
    // The same input that started the lock also ends it.
    rig().inputLookAtTarget();
    EXPECT_FALSE(rig().isPlayerLookingAtTarget());
}

}  // namespace
}  // namespace Velmora
