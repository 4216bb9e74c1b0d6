/*
 * Switches a camera rig between its free view and views fixed to zones, and checks what the rig,
 * the scene objects and the zone list hold after each switch. Most tests add their cameras, run a
 * few frames, and then switch by walking the character into a trigger, by asking the rig directly,
 * or through the zone system. The object Lens shows which view rules: its parent is LockedView
 * while locked and Pivot while free. Glides take time, so a test that wants their end runs a
 * second first. A second suite looks at what start-up alone does.
 */
#include "framework/Camera/camera2_5dZoneLimitSystem.h"
#include "tests/framework/Camera/LockedRig.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::LockedRigTest;
using Type = playerCamera::typeOfCamera;

class LockedViewsTest : public LockedRigTest {};

TEST_F(LockedViewsTest, WalkingIntoAZoneLocksTheCameraAndAFreeZoneGivesTheFreeCameraBack) {
    const Shared<cameraAxis> fixed = addCamera("Hall", {0, 0, 10}, {0, 0, 10});
    addCamera("Outside", {0, 0, -10}, {0, 0, -10}, true);
    runFrames(2);

    walkTo({0, 0.9f, 10});
    EXPECT_FALSE(rig().isCameraTypeFree());
    EXPECT_EQ(rig().currentLockedCameraAxisInfo, fixed);
    EXPECT_EQ(object("Lens").parent(), Ref(object("LockedView")));
    EXPECT_EQ(rig().getCurrentStateName(), "Locked Camera");
    // The name of the free state is stored on locking and emptied again on the way back, so an
    // empty name means that no state waits to be restored.
    EXPECT_EQ(rig().previousFreeCameraStateName, "Third Person");
    EXPECT_TRUE(zones().lockedCameraList[0].isCurrentCameraTransform);
    run(1s);  // The transition takes half a second at a speed of 2.
    EXPECT_FALSE(rig().lockedCameraMoving);
    EXPECT_EQ(object("Lens").position(), fixed->cameraPosition->position());

    walkTo({0, 0.9f, -10});
    EXPECT_TRUE(rig().isCameraTypeFree());
    EXPECT_EQ(object("Lens").parent(), Ref(object("Pivot")));
    EXPECT_EQ(rig().getCurrentStateName(), "Third Person");
    EXPECT_TRUE(rig().previousFreeCameraStateName.empty());
    EXPECT_FALSE(zones().lockedCameraList[0].isCurrentCameraTransform);
}

TEST_F(LockedViewsTest, APausedLockedCameraKeepsItsLensWhereItIs) {
    addCamera("Hall", {0, 0, 10}, {0, 0, 10});
    runFrames(2);
    walkTo({0, 0.9f, 10});
    run(1s);
    ASSERT_FALSE(rig().lockedCameraMoving);

    rig().pauseOrPlayCamera(false);
    // An offset set by hand: it stays at exactly 0.3 as long as nothing writes to the lens, and
    // shrinks once the rig works on it again.
    object("Lens").setLocalPosition({0.3f, 0, 0});
    runFrames(5);
    EXPECT_EQ(object("Lens").localPosition(), Vec3(0.3f, 0, 0));
    rig().pauseOrPlayCamera(true);
    runFrames(5);
    EXPECT_LT(object("Lens").localPosition().x, 0.3f) << "the collision glide runs again";
}

TEST_F(LockedViewsTest, ACameraBuiltFromTheAuthoringTemplatesSwitchesTheView) {
    zones().cameraTransformTemplate = loadTemplate("framework/camera/locked-camera.yaml");
    zones().cameraTriggerTemplate = loadTemplate("framework/camera/locked-camera-trigger.yaml");
    zones().eventTriggerScale = {4, 1, 4};
    zones().transform().setPosition({0, 0, 12});
    zones().addNewCameraZone();
    zones().addNewCameraTransformElememnt(0);
    zones().addCameraTrigger(0, 0);
    cameraAxis& built = *zones().lockedCameraList[0].cameraTransformList[0];
    // Index 0 holds the trigger that came with the camera, index 1 the one just added. It is put
    // 24 units from the goal of the first walk, so the two cannot be confused.
    built.triggerTransform[1]->setPosition({0, 0, -12});
    runFrames(2);

    walkTo({0, 0.9f, 12});
    EXPECT_FALSE(rig().isCameraTypeFree());
    EXPECT_EQ(rig().lockedCameraPosition->localPosition(), Vec3(0, 7, -9));
    // Freed by a direct call, since a camera still locked by the first trigger would make the last
    // check pass without the second one doing anything.
    rig().setCameraToFreeOrLocked(Type::free, zones().lockedCameraList[0].cameraTransformList[0]);
    walkTo({0, 0.9f, -12});  // The second trigger, made from its own template.
    EXPECT_FALSE(rig().isCameraTypeFree());
}

TEST_F(LockedViewsTest, AZoneChangeRunsTheOldZonesExitListThenTheNewZonesEnterList) {
    const Shared<cameraAxis> first = addCamera("First", {0, 0, 10}, {0, 0, 10});
    const Shared<cameraAxis> second = addCamera("Second", {10, 0, 0}, {10, 0, 0});
    for (const auto& [camera, name] : {std::pair{first, "first"}, std::pair{second, "second"}}) {
        camera->useZoneEvent = camera->useZoneEventOnEnter = camera->useZoneEventOnExit = true;
        noteInLog(camera->zoneEventOnEnter, std::string("enter ") + name);
        noteInLog(camera->zoneEventOnExit, std::string("exit ") + name);
    }
    runFrames(2);

    walkTo({0, 0.9f, 10});
    walkTo({0, 0.9f, 10});  // The same zone again changes nothing.
    walkTo({10, 0.9f, 0});
    // Comparing the whole list checks order and number at once: a repeated enter, or the new zone
    // entered before the old one is left, would fail. The second zone has no exit because the
    // character never leaves it.
    EXPECT_EQ(log().heard, (List<std::string>{"enter first", "exit first", "enter second"}));
}

TEST_F(LockedViewsTest, EnteringInFirstPersonLeavesItAndLeavingReturnsToIt) {
    const Shared<cameraAxis> fixed = addCamera("Hall", {0, 0, 10}, {0, 0, 10});
    runFrames(2);
    rig().changeCameraToThirdOrFirstView(true);
    runFrames(2);
    ASSERT_TRUE(rig().isFirstPersonActive());

    rig().setCameraToFreeOrLocked(Type::locked, fixed);
    EXPECT_FALSE(rig().isFirstPersonActive());
    EXPECT_EQ(rig().previousFreeCameraStateName, "First Person");
    rig().setCameraToFreeOrLocked(Type::free, fixed);
    EXPECT_TRUE(rig().isFirstPersonActive());
}

TEST_F(LockedViewsTest, UnlockingWhileDrivingForgetsTheFreeStateToReturnTo) {
    const Shared<cameraAxis> fixed = addCamera("Hall", {0, 0, 10}, {0, 0, 10});
    runFrames(2);
    rig().setCameraToFreeOrLocked(Type::locked, fixed);
    // Without a stored name here, the empty name checked after unlocking would show nothing.
    ASSERT_FALSE(rig().previousFreeCameraStateName.empty());
    rig().setDrivingState(true);
    rig().setCameraToFreeOrLocked(Type::free, fixed);
    EXPECT_TRUE(rig().isCameraTypeFree());
    EXPECT_TRUE(rig().previousFreeCameraStateName.empty());

    // So a later zone remembers the state to return to afresh.
    rig().setDrivingState(false);
    rig().setCameraToFreeOrLocked(Type::locked, fixed);
    EXPECT_EQ(rig().previousFreeCameraStateName, "Third Person");
}

TEST_F(LockedViewsTest, AZoneEnteredWhileTheCameraGlidesBackTakesItAgain) {
    const Shared<cameraAxis> hall = addCamera("Hall", {0, 0, 10}, {0, 0, 40});
    hall->smoothCameraTransition = true;
    runFrames(2);
    rig().setCameraToFreeOrLocked(Type::locked, hall);
    run(1s);
    rig().setCameraToFreeOrLocked(Type::free, hall);
    runFrames(2);
    // Two frames are less than the glide takes, so the lens is still on its way back when the zone
    // claims it again; otherwise this would be an ordinary second locking.
    ASSERT_TRUE(rig().lockedCameraMoving);
    rig().setCameraToFreeOrLocked(Type::locked, hall);
    run(1s);
    EXPECT_FALSE(rig().isCameraTypeFree());
    EXPECT_EQ(object("Lens").parent(), Ref(object("LockedView")));
    EXPECT_LT(object("Lens").localPosition().length(), 1e-3f);
}

TEST_F(LockedViewsTest, AfterAGravityChangeTheAxisEasesBackToItsAuthoredPlace) {
    const Shared<cameraAxis> side = addCamera("Side", {0, 0, 10}, {0, 0, 40});
    side->moveInXAxisOn2_5d = true;
    runFrames(2);
    rig().setCameraToFreeOrLocked(Type::locked, side);
    run(1s);
    side->originalCameraAxisLocalPosition = {1, 2, -8};
    // The axis is moved off its place and the look parent rolled by 30 degrees, so both have
    // something to undo. The direction passed next is plain up, for which the goal is the authored
    // position itself.
    object("LockedAxis").setLocalPosition(Vec3::zero);
    object("LookParent").setLocalEulerAngles({0, 0, 30});

    rig().setLockedMainCameraTransformRotation(Vec3::up);
    EXPECT_EQ(object("LookParent").localRotation(), Quat());  // Upright again.
    run(1s);  // Eased in at a transition speed of 2.
    EXPECT_LT(distance(object("LockedAxis").localPosition(), Vec3(1, 2, -8)), 1e-3f);
}

TEST_F(LockedViewsTest, AGravityChangeSwingsTheAxisWithTheFloorKeepingItsSideDistance) {
    const Shared<cameraAxis> side = addCamera("Side", {0, 0, 10}, {0, 0, 40});
    runFrames(2);
    rig().setCameraToFreeOrLocked(Type::locked, side);
    run(1s);
    // Rotating a point (a, b) by the tilt gives (a * c - b * s, a * s + b * c), with c about 0.866
    // and s = 0.5. The swung places below are this formula written out.
    const float c = std::cos(30 * degreesToRadians), s = std::sin(30 * degreesToRadians);
    const struct {
        bool alongX;
        Vec3 tilt;  // Euler angles that tilt the floor by 30 degrees about the world axis across the view.
        Vec3 authored;
        // For the view along x, (1, 2) in x and y swings to about (-0.134, 2.232) and z stays at
        // -8. In the other case, the height 2 and depth 1 swing to about 1.232 and 1.866, and x
        // stays at -8. The value that stays is the side distance.
        Vec3 swung;
    } cases[] = {
        {true, {0, 0, 30}, {1, 2, -8}, {c - 2 * s, s + 2 * c, -8}},
        {false, {30, 0, 0}, {-8, 2, 1}, {-8, 2 * c - s, 2 * s + c}},
    };
    for (const auto& [alongX, tilt, authored, swung] : cases) {
        side->moveInXAxisOn2_5d = alongX;
        // The view is already locked, so the direction is set by hand on the camera and on the rig
        // instead of by a new switch.
        rig().moveInXAxisOn2_5d = alongX;
        side->originalCameraAxisLocalPosition = authored;
        object("LockedPivot").setRotation(Quat());
        rig().setLockedMainCameraTransformRotation(Quat::euler(tilt) * Vec3::up);
        EXPECT_EQ(object("LockedPivot").rotation(), Quat());  // The pivot is back as it was.
        run(1s);
        EXPECT_LT(distance(object("LockedAxis").localPosition(), swung), 1e-3f) << alongX;
    }
}

TEST_F(LockedViewsTest, ATransitionWithoutASpeedSwitchesAtOnce) {
    const Shared<cameraAxis> hall = addCamera("Hall", {0, 0, 10}, {0, 0, 40});
    hall->smoothCameraTransition = true;
    hall->cameraTransitionSpeed = 0;  // As a new camera comes from the authoring template.
    runFrames(2);
    rig().setCameraToFreeOrLocked(Type::locked, hall);
    // A rate of zero could never bring a glide to its end, so locking and unlocking both have to
    // be finished within two frames.
    runFrames(2);
    EXPECT_FALSE(rig().lockedCameraMoving);
    EXPECT_LT(object("Lens").localPosition().length(), 1e-4f);

    rig().setCameraToFreeOrLocked(Type::free, hall);
    runFrames(2);
    EXPECT_TRUE(rig().isCameraTypeFree());
    EXPECT_FALSE(rig().cameraCurrentlyLocked);
}

TEST_F(LockedViewsTest, AFollowingCameraKeepsToTheNearestPartOfItsPath) {
    const Shared<cameraAxis> path = addCamera("Path", {0, 0, 30}, {0, 0, 30});
    path->followPlayerPosition = true;
    path->useWaypoints = true;
    // The path is an L: ten units along x, then ten along z. At its corner, the nearest waypoint
    // alone does not tell which segment to follow.
    for (const Vec3 at : {Vec3{0, 0, 0}, Vec3{10, 0, 0}, Vec3{10, 0, 10}}) {
        Transform& waypoint = SceneObject::create("Waypoint").transform();
        waypoint.setPosition(at);
        path->waypointList.add(Ref(waypoint));
    }
    runFrames(2);
    rig().setCameraToFreeOrLocked(Type::locked, path);

    const struct {
        // For the player at (9, 0, 3), the corner is the nearest waypoint. The first segment is 3
        // away and the second 1, so the point lands on the second at (10, 0, 3). At (8, 0, -2) the
        // first is 2 away and the second about 2.83, so the first wins.
        Vec3 player;
        Vec3 followed;
    } cases[] = {
        {{4, 0, 1}, {4, 0, 0}},  // Nearest the first waypoint: onto its segment.
        {{9, 0, 3}, {10, 0, 3}},  // Nearest the middle: the nearer of its two segments.
        {{8, 0, -2}, {8, 0, 0}},  // Still nearest the middle, now nearer the first segment.
        {{12, 0, 14}, {10, 0, 10}},  // Beyond the last waypoint: its end.
    };
    for (const auto& [player, followed] : cases) {
        rig().playerCameraTransform->setPosition(player);
        rig().targetToFollow->setPosition(player);
        rig().followPlayerPositionOnLockedCamera(0.02f);
        EXPECT_LT(distance(object("LockedPivot").position(), followed), 1e-3f) << player.x << " " << player.z;
    }

    // Removed from the back, so index 1 still means the corner after the first removal. What stays
    // is the waypoint at the origin, with no segment left to project onto.
    path->waypointList.removeAt(2);
    path->waypointList.removeAt(1);
    rig().targetToFollow->setPosition({5, 0, 5});
    rig().followPlayerPositionOnLockedCamera(0.02f);
    EXPECT_EQ(object("LockedPivot").position(), Vec3(0, 0, 0));  // A path of one waypoint stays at it.
}

TEST_F(LockedViewsTest, SeveralTargetsAreFollowedAtTheMiddleOfTheirBox) {
    const Shared<cameraAxis> side = addCamera("Side", {0, 0, 30}, {0, 0, 30});
    runFrames(2);
    rig().setCameraToFreeOrLocked(Type::locked, side);
    rig().moveInXAxisOn2_5d = true;  // As a side view along x leaves it.
    Transform& left = SceneObject::create("Left").transform();
    Transform& right = SceneObject::create("Right").transform();
    left.setPosition({-4, 0, 0});
    // The box reaches from (-4, 0, 0) to (4, 0, 2). Its centre is (0, 0, 1) and its diagonal about
    // 8.25, so half of that times 0.5 raises the point by about 2.06.
    right.setPosition({4, 0, 2});
    rig().setFollowingMultipleTargetsState(true, false);
    const List<Ref<Transform>> targets = {Ref(left), Ref(right)};
    rig().setMultipleTargetsToFollowList(&targets, false);

    // Raised by half the spread of the box times the height multiplier of 0.5.
    const Vec3 raised = rig().getPositionToLimit(false);
    EXPECT_LT(distance(raised, Vec3(0, std::sqrt(68.0f) / 4, 1)), 1e-4f);

    // With the field of view, the camera widens and moves back instead, here by the whole largest height.
    rig().useMultipleTargetFov = true;
    rig().multipleTargetsYPositionSpeed = 16;
    const Vec3 backed = rig().getPositionToLimit(false);
    // The box is 8 wide along x, its longer side. That is a fifth of 40, so a fifth of 50 is added
    // to the 20 and the field of view becomes 30.
    EXPECT_FLOAT_EQ(rig().currentMultipleTargetsFov, 8);
    EXPECT_FLOAT_EQ(object("Lens").getComponent<Camera>()->fieldOfView, 20 + 8.0f / 40 * 50);
    // From the centre's z of 1 the point goes back by 15 to 16, and the height stays at 0: this
    // mode replaces the raising instead of adding to it.
    EXPECT_LT(distance(backed, Vec3(0, 0, 1 + 30 * 0.5f)), 1e-4f);

    // One target is destroyed while the list still names it. The other is returned as it stands,
    // neither raised nor moved back, though the field of view mode is still on.
    destroyNow(Ref(left.object()));
    EXPECT_EQ(rig().getPositionToLimit(false), Vec3(4, 0, 2));  // One left: its own position.
}

TEST_F(LockedViewsTest, ALimitZoneKeepsTheFollowedPointInsideItsBox) {
    const Shared<cameraAxis> side = addCamera("Side", {0, 0, 30}, {0, 0, 30});
    side->followPlayerPosition = true;
    side->moveInXAxisOn2_5d = true;
    camera2_5dZoneLimitSystem& limits = SceneObject::create("Limits").addComponent<camera2_5dZoneLimitSystem>();
    limits.transform().setPosition({10, 0, 0});
    // With the zone at x = 10 and 5 to either side, x may run from 5 to 15: -20 becomes 5, 12
    // stays, and 40 becomes 15.
    limits.widthLimitLeft = limits.widthLimitRight = 5;
    limits.useHeightLimit = false;
    side->useCameraLimitSystem = true;
    side->mainCamera2_5dZoneLimitSystem = Ref(limits);
    runFrames(2);
    // The player comes first: the zone system switches the rig of the last character it was given.
    zones().getPlayerObject(Ref(hero().object()));
    zones().setCameraTransform(Ref(side->cameraPosition->object()));
    ASSERT_TRUE(rig().useCameraLimit);
    EXPECT_EQ(rig().currentCameraLimitPosition, Vec3(10, 0, 0));

    for (const auto& [x, expected] : {std::pair{-20.0f, 5.0f}, {12.0f, 12.0f}, {40.0f, 15.0f}}) {
        rig().playerCameraTransform->setPosition({x, 0, 0});
        EXPECT_FLOAT_EQ(rig().getPositionToLimit(true).x, expected) << x;
    }

    // The box is centred where the limit zone is when it is applied, not where it was.
    limits.transform().setPosition({30, 0, 0});
    rig().playerCameraTransform->setPosition({40, 0, 0});
    EXPECT_FLOAT_EQ(rig().getPositionToLimit(true).x, 15);
    // Applying the limits again takes the new centre of 30, so the upper bound moves from 15 to
    // 35.
    limits.setCameraLimitOnPlayer(Ref(hero().object()));
    EXPECT_FLOAT_EQ(rig().getPositionToLimit(true).x, 35);
}

TEST_F(LockedViewsTest, AFreeZoneHandsNoLimitsAndTheLookAtListKeepsOneOfEach) {
    const Shared<cameraAxis> hall = addCamera("Hall", {0, 0, 10}, {0, 0, 10});
    const Shared<cameraAxis> outside = addCamera("Outside", {0, 0, -10}, {0, 0, -10}, true);
    camera2_5dZoneLimitSystem& limits = SceneObject::create("Limits").addComponent<camera2_5dZoneLimitSystem>();
    // The free camera has limits of its own, so the checks below show them being passed over
    // rather than missing.
    outside->useCameraLimitSystem = true;
    outside->mainCamera2_5dZoneLimitSystem = Ref(limits);
    runFrames(2);
    zones().getPlayerObject(Ref(hero().object()));
    zones().setCameraTransform(Ref(hall->cameraPosition->object()));
    zones().setCameraTransform(Ref(outside->cameraPosition->object()));
    EXPECT_TRUE(rig().isCameraTypeFree());
    EXPECT_FALSE(rig().useCameraLimit);
    EXPECT_FALSE(limits.currentPlayer);

    // An object that is no character leaves the rig of the last one as the one to switch.
    zones().getPlayerObject(Ref(SceneObject::create("Crate")));
    zones().setCameraTransform(Ref(hall->cameraPosition->object()));
    EXPECT_FALSE(rig().isCameraTypeFree());

    Transform& target = SceneObject::create("Target").transform();
    zones().addLookAtCustomMultipleTargetsList(Ref(target));
    zones().addLookAtCustomMultipleTargetsList(Ref(target));
    EXPECT_EQ(hall->lookAtCustomMultipleTargetsList.count(), 1);
    EXPECT_TRUE(outside->lookAtCustomMultipleTargetsList.empty());  // Only the first camera of the first zone.
    zones().removeLookAtCustomMultipleTargetsList(Ref(target));
    EXPECT_TRUE(hall->lookAtCustomMultipleTargetsList.empty());
}

TEST_F(LockedViewsTest, TheCharacterIsPutOnThe2_5dLineOnlyWhenItIsOffIt) {
    const Shared<cameraAxis> side = addCamera("Side", {0, 0, 30}, {0, 0, 30});
    side->use2_5dView = true;
    side->moveInXAxisOn2_5d = true;
    side->pivot2_5d = Ref(SceneObject::create("Pivot 2.5d").transform());
    side->lookDirection2_5d = Ref(SceneObject::create("Look 2.5d").transform());
    side->useDefaultZValue2_5d = true;
    side->originalLockedCameraPivotPosition = {0, 0, 3};
    side->adjustPlayerPositionToFixed2_5dPosition = 5;
    runFrames(2);

    playerController& controller = *rig().playerControllerManager;
    hero().setPosition({2, 0.9f, 3.005f});
    rig().setCameraToFreeOrLocked(Type::locked, side);
    EXPECT_TRUE(controller.canMove);  // Close enough: nothing stops the character to move it.

    // At -3 the character is six units off a line at 3, though the two are alike without their signs.
    rig().setCameraToFreeOrLocked(Type::free, side);
    // Placed while the view is free, because the distance to the line is judged when the view
    // locks.
    hero().setPosition({2, 0.9f, -3});
    rig().setCameraToFreeOrLocked(Type::locked, side);
    // The character may not move by itself until it has reached the line; then control comes back.
    // Its z is corrected while x keeps its 2.
    EXPECT_FALSE(controller.canMove);
    run(2.5s);
    EXPECT_TRUE(controller.canMove);
    EXPECT_NEAR(hero().position().z, 3, 0.01f);
    EXPECT_FLOAT_EQ(hero().position().x, 2);
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

using namespace engine;
using testing::LockedRigTest;

// Sets its cameras up before the first frame and looks at what the start does with them; no test
// here walks or switches.
class LockedStartUpTest : public LockedRigTest {};

TEST_F(LockedStartUpTest, AStartUpViewSwitchesAtOnceAndKeepsItsTransitionForLater) {
    const Shared<cameraAxis> start = addCamera("Start", {0, 0, 10}, {0, 0, 10});
    start->smoothCameraTransition = true;
    start->startGameWithThisView = true;
    start->useMultiplePlayers = true;
    start->playerForViewList = {nullptr, Ref(hero().object())};  // An empty entry is skipped.
    start->axis->setLocalEulerAngles({0, 25, 0});
    runFrames(3);

    EXPECT_FALSE(rig().isCameraTypeFree());
    EXPECT_FALSE(rig().lockedCameraMoving);  // No transition at the start.
    // The glide is skipped without clearing the camera's own setting, as a cleared one would make
    // later entries switch at once too.
    EXPECT_TRUE(start->smoothCameraTransition);
    EXPECT_FLOAT_EQ(start->originalPivotRotationY, 25);  // Captured at creation.
    EXPECT_EQ(start->originalCameraLocalPosition, Vec3(0, 6, -8));
}

TEST_F(LockedStartUpTest, ACameraWithoutItsTransformsIsReportedAndKept) {
    const Shared<cameraAxis> broken = addCamera("Broken", {0, 0, 10}, {0, 0, 10});
    broken->axis = nullptr;
    broken->cameraPosition = nullptr;
    runFrames(2);
    EXPECT_EQ(
        timesLogged("WARNING: camera axis on Broken Broken camera not found, check the locked camerasystem inspector"),
        2);
    EXPECT_EQ(
        timesLogged(
            "WARNING: camera position on Broken Broken camera not found, check the locked camerasystem inspector"),
        1);
    EXPECT_EQ(zones().lockedCameraList.count(), 1);
}

}  // namespace
}  // namespace Velmora
