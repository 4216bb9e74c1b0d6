/*
 * Exercises the operations of lockedCameraSystem that build and edit camera zones: adding,
 * duplicating and removing their parts, and setting flags on all cameras at once. The fixture
 * makes two templates in code and hands them to the system; a test then calls operations by zone
 * and camera index and inspects the resulting cameraAxis records and scene objects. A zone has to
 * exist before a camera can be added to it, and a camera before its triggers, waypoints or pivots.
 * The flag test works without templates and fills the lists with bare records.
 */
#include "engine/Physics/BoxCollider.h"
#include "framework/Camera/cameraAxisComponentsInfo.h"
#include "framework/Camera/lockedCameraSystem.h"
#include "framework/EventSystem/eventTriggerSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A zone component with the two templates an author gives it: a camera whose record points at its own axis, view,
/// trigger parent and one trigger, and a trigger volume.
class LockedCameraAuthoringTest : public EngineTest {
protected:
    // Declared before `system`, whose initialiser adds a component to this object; members
    // initialise in declaration order.
    SceneObject& zones = SceneObject::create("Zones");
    lockedCameraSystem& system = zones.addComponent<lockedCameraSystem>();

    LockedCameraAuthoringTest() {
        // The zone object stands off the origin, so a camera or trigger left at (0, 0, 0) can't
        // pass for one placed at its zone.
        zones.transform().setPosition({5, 0, 5});
        system.eventTriggerScale = {4, 1, 6};
        system.cameraTransformTemplate = makeCameraTemplate();
        system.cameraTriggerTemplate = makeTriggerTemplate();
    }

    static Ref<SceneObject> makeTriggerTemplate() {
        const Ref<SceneObject> trigger = SceneObject::createTemplate("Trigger");
        // A scale of 3 differs from a trigger's expected unit scale, so a scale carried over from
        // the template would show.
        trigger->transform().setLocalScale(Vec3::one * 3);
        trigger->addComponent<BoxCollider>();
        // One blank entry for the system to fill in; the tests read it back as eventList[0].
        trigger->addComponent<eventTriggerSystem>().eventList.add({});
        return trigger;
    }

    // Builds Camera > Axis > View and Camera > Triggers > Camera Event Trigger. The record on the
    // root refers to these children, so it is filled in only after they exist.
    static Ref<SceneObject> makeCameraTemplate() {
        const Ref<SceneObject> root = SceneObject::createTemplate("Camera");
        Transform& axis = SceneObject::create("Axis", Ref(root->transform())).transform();
        Transform& view = SceneObject::create("View", Ref(axis)).transform();
        view.setLocalPosition({0, 2, -3});
        Transform& triggers = SceneObject::create("Triggers", Ref(root->transform())).transform();
        SceneObject& trigger = SceneObject::create("Camera Event Trigger", Ref(triggers));
        trigger.addComponent<BoxCollider>();
        trigger.addComponent<eventTriggerSystem>().eventList.add({});
        cameraAxis& record = root->addComponent<cameraAxisComponentsInfo>().cameraAxisInfo;
        record.axis = Ref(axis);
        record.cameraPosition = Ref(view);
        record.cameraTriggerParentTransform = Ref(triggers);
        record.triggerTransform = {Ref(trigger.transform())};
        record.cameraParentTransform = Ref(root->transform());
        return root;
    }

    // Only for cameras of zone 0, and the index must already be in the list. The list holds shared
    // pointers, so a reference taken here still points at the same record after more cameras are
    // added.
    cameraAxis& camera(int index) { return *system.lockedCameraList[0].cameraTransformList[index]; }
};

TEST_F(LockedCameraAuthoringTest, NewCamerasComeFromTheTemplateAndStandWhereTheLastOneStands) {
    system.addNewCameraZone();
    ASSERT_EQ(system.lockedCameraList.count(), 1);
    // Despite its name, parentList is a single transform: the zone's own object, under which its
    // cameras are placed.
    const Ref<Transform> zoneObject = system.lockedCameraList[0].parentList;
    EXPECT_EQ(zoneObject->object().name(), "New Camera Zone");
    EXPECT_EQ(zoneObject->parent(), Ref(zones.transform()));

    system.addNewCameraTransformElememnt(0);
    const cameraAxis& first = camera(0);
    // Names count from 1 while indices count from 0, so index 0 is "Camera 1".
    EXPECT_EQ(first.name, "Camera 1");
    EXPECT_EQ(first.cameraParentTransform->object().name(), "Locked Camera Position 1");
    EXPECT_EQ(first.cameraParentTransform->parent(), zoneObject);
    EXPECT_EQ(first.cameraParentTransform->position(), Vec3(5, 0, 5));  // No editor view to place it by ray.
    EXPECT_TRUE(first.cameraPosition->isWithin(first.axis));
    // The component only carries the record inside the template. The new camera's record lives in
    // the zone's list, and the component is gone from its object.
    EXPECT_FALSE(first.cameraParentTransform->getComponent<cameraAxisComponentsInfo>());
    ASSERT_EQ(first.triggerTransform.count(), 1);
    // The scale comes from the system's eventTriggerScale, not from the trigger inside the camera
    // template.
    EXPECT_EQ(first.triggerTransform[0]->localScale(), Vec3(4, 1, 6));
    const Ref<eventTriggerSystem> events = first.triggerTransform[0]->getComponent<eventTriggerSystem>();
    EXPECT_EQ(events->eventList[0].objectToCall, Ref(zones));

    // Moves the first camera away from the zone's (5, 0, 5), so that the next one shows whether it
    // copies the last camera's pose or starts at the zone.
    first.cameraParentTransform->setPose({1, 2, 3}, Quat::euler({0, 90, 0}));
    system.addNewCameraTransformElememnt(0);
    EXPECT_EQ(camera(1).name, "Camera 2");
    EXPECT_EQ(camera(1).cameraParentTransform->position(), Vec3(1, 2, 3));
    EXPECT_EQ(camera(1).cameraParentTransform->rotation(), Quat::euler({0, 90, 0}));

    // With placement by ray on, the last camera's pose is not used. There is no editor view to
    // cast from, so the camera falls back to the zone's (5, 0, 5) instead of (1, 2, 3).
    system.useRaycastToPlaceCameras = true;
    system.addNewCameraTransformElememnt(0);
    EXPECT_EQ(camera(2).cameraParentTransform->position(), Vec3(5, 0, 5));
}

TEST_F(LockedCameraAuthoringTest, TriggersFollowTheLastOneAndADuplicateKeepsThemAll) {
    system.addNewCameraZone();
    system.addNewCameraTransformElememnt(0);
    cameraAxis& original = camera(0);
    // Empties the list, so the next trigger has no earlier one to follow and must take its pose
    // from the camera.
    system.removeAllCameraTriggers(0, 0);
    runFrames(1);

    system.addCameraTrigger(0, 0);
    ASSERT_EQ(original.triggerTransform.count(), 1);
    Transform& firstTrigger = *original.triggerTransform[0];
    EXPECT_EQ(firstTrigger.object().name(), "Camera Event Trigger");
    EXPECT_EQ(firstTrigger.position(), Vec3(5, 0, 5));
    EXPECT_EQ(firstTrigger.rotation(), Quat());
    EXPECT_EQ(firstTrigger.localScale(), Vec3::one);  // Whatever the template brought.
    EXPECT_EQ(firstTrigger.parent(), original.cameraTriggerParentTransform);
    const eventTriggerSystem::eventInfo& entry = firstTrigger.getComponent<eventTriggerSystem>()->eventList[0];
    EXPECT_EQ(entry.objectToCall, Ref(zones));
    // The entry sends the view's object, which tells the receiver which camera the trigger belongs
    // to.
    EXPECT_EQ(entry.objectToSend, Ref(original.cameraPosition->object()));

    // Gives the first trigger a pose and scale of its own, which the second must inherit when it
    // is added.
    firstTrigger.setPose({0, 0, 8}, Quat::euler({0, 45, 0}));
    firstTrigger.setLocalScale({2, 1, 2});
    system.addCameraTrigger(0, 0);
    system.addCameraTrigger(0, 0);
    // Only the third trigger moves, so the three no longer coincide and the second must still
    // stand where the first one is.
    original.triggerTransform[2]->setPosition({-4, 0, 0});
    EXPECT_EQ(original.triggerTransform[1]->position(), Vec3(0, 0, 8));
    EXPECT_EQ(original.triggerTransform[1]->rotation(), Quat::euler({0, 45, 0}));
    EXPECT_EQ(original.triggerTransform[1]->localScale(), Vec3(2, 1, 2));

    // The triggers hang below the camera and move with it: the shift from (5, 0, 5) to (10, 0, 0)
    // takes the first from (0, 0, 8) to (5, 0, 3). The copy must match these current positions.
    original.cameraParentTransform->setPosition({10, 0, 0});
    system.duplicateLockedCamera(0, 0);
    const cameraAxis& copy = camera(1);
    EXPECT_EQ(copy.cameraParentTransform->position(), Vec3(10, 0, 0));
    EXPECT_EQ(copy.cameraPosition->position(), original.cameraPosition->position());
    ASSERT_EQ(copy.triggerTransform.count(), 3);
    for (int index = 0; index < 3; index++) {
        // Compared index by index, so the copy has to keep the order of the triggers as well as
        // their placement.
        EXPECT_EQ(copy.triggerTransform[index]->position(), original.triggerTransform[index]->position());
        EXPECT_EQ(copy.triggerTransform[index]->localScale(), original.triggerTransform[index]->localScale());
    }
}

TEST_F(LockedCameraAuthoringTest, WaypointsAndPivotsGoUnderTheCamera) {
    system.addNewCameraZone();
    system.addNewCameraTransformElememnt(0);
    cameraAxis& record = camera(0);

    system.addWaypoint(0, 0);
    // Moved before the second is added, which must start at the last waypoint's position.
    record.waypointList[0]->setPosition({3, 0, 0});
    system.addWaypoint(0, 0);
    ASSERT_EQ(record.waypointList.count(), 2);
    EXPECT_EQ(record.waypointParentTransform->object().name(), "Waypoint List Parent");
    EXPECT_EQ(record.waypointParentTransform->parent(), record.cameraParentTransform);
    EXPECT_EQ(record.waypointList[1]->object().name(), "Waypoint 2");
    EXPECT_EQ(record.waypointList[1]->position(), Vec3(3, 0, 0));

    system.addLockedCameraPivot2_5d(0, 0);
    EXPECT_FALSE(record.pivot2_5d);  // Only below a pivot.

    // Puts the axis somewhere distinct, so the checks below show that the new pivot and look
    // direction start at the axis.
    record.axis->setPose({0, 4, 0}, Quat::euler({0, 30, 0}));
    system.addLockedCameraPivot(0, 0);
    const Ref<Transform> pivot = record.lockedCameraPivot;
    ASSERT_TRUE(pivot);
    EXPECT_EQ(pivot->object().name(), "Camera Pivot");
    EXPECT_EQ(pivot->position(), Vec3(0, 4, 0));
    // The pivot goes in between: the axis becomes its child.
    EXPECT_EQ(record.axis->parent(), pivot);
    // A second call must keep the existing pivot; a fresh one would leave the references held here
    // pointing at the wrong object.
    system.addLockedCameraPivot(0, 0);
    EXPECT_EQ(record.lockedCameraPivot, pivot);

    system.addLockedCameraPivot2_5d(0, 0);
    system.addLockedCameraPivotTopDown(0, 0);
    EXPECT_EQ(record.pivot2_5d->object().name(), "2.5d Pivot");
    EXPECT_EQ(record.lookDirection2_5d->parent(), record.pivot2_5d);
    EXPECT_EQ(record.lookDirection2_5d->object().name(), "2.5d Look Direction");
    EXPECT_EQ(record.topDownPivot->parent(), pivot);
    EXPECT_EQ(record.topDownLookDirection->object().name(), "Top Down Look Direction");
    EXPECT_EQ(record.topDownLookDirection->position(), Vec3(0, 4, 0));
}

TEST_F(LockedCameraAuthoringTest, RemovingEveryZoneDestroysItsCamerasAndObjects) {
    system.addNewCameraZone();
    system.addNewCameraZone();
    system.addNewCameraTransformElememnt(0);
    system.addNewCameraTransformElememnt(1);
    // References taken before the removal, since the list that leads to them is empty afterwards.
    const Ref<Transform> zoneObject = system.lockedCameraList[1].parentList;
    const Ref<Transform> cameraRoot = system.lockedCameraList[1].cameraTransformList[0]->cameraParentTransform;

    system.removeAllCameraZones();
    // A frame runs before the references are checked, so that the destruction has taken effect;
    // they then test false.
    runFrames(1);
    EXPECT_TRUE(system.lockedCameraList.empty());
    EXPECT_FALSE(zoneObject);
    EXPECT_FALSE(cameraRoot);
    // Covers the first zone too, whose objects are not held by a reference here.
    EXPECT_EQ(zones.transform().childCount(), 0);
}

TEST_F(LockedCameraAuthoringTest, FlagOperationsReachEveryCameraOfEveryZone) {
    using Setter = void (*)(lockedCameraSystem&, bool);
    // Pairs each bulk setter with the member it must write. The lambdas capture nothing, so they
    // convert to plain function pointers; their parameter `zones` hides the fixture's member of
    // that name.
    const struct {
        Setter set;
        bool cameraAxis::*field;
    } cases[] = {
        {[](lockedCameraSystem& zones, bool state) { zones.setAllCamerasAsPointAndClickOrFree(state); },
         &cameraAxis::usePointAndClickSystem},
        {[](lockedCameraSystem& zones, bool state) { zones.setCanChangeCameraToFreeViewByInputInAllCameras(state); },
         &cameraAxis::canChangeCameraToFreeViewByInput},
        {[](lockedCameraSystem& zones, bool state) { zones.setAllCamerasAsTankControlsOrRegular(state); },
         &cameraAxis::useTankControls},
        {[](lockedCameraSystem& zones, bool state) { zones.setAllCamerasAsRelativeMovementsOrRegular(state); },
         &cameraAxis::useRelativeMovementToLockedCamera},
        {[](lockedCameraSystem& zones, bool state) { zones.setAllCamerasAsChangeRootMotionEnabledOrDisabled(state); },
         &cameraAxis::changeRootMotionActive},
        {[](lockedCameraSystem& zones, bool state) { zones.setAllCamerasAsUseRootMotionEnabledOrDisabled(state); },
         &cameraAxis::useRootMotionActive},
        {[](lockedCameraSystem& zones, bool state) {
             zones.setAllCamerasAsUseClampAimDirectionEnabledOrDisabled(state);
         },
         &cameraAxis::clampAimDirections},
    };
    // Two zones of two cameras each, so a setter that stops after the first zone or the first
    // camera fails.
    for (int zone = 0; zone < 2; zone++) {
        system.lockedCameraList.add({});
        for (int count = 0; count < 2; count++)
            system.lockedCameraList[zone].cameraTransformList.add(makeShared<cameraAxis>());
    }
    for (const auto& flag : cases) {
        // Both values are tried, so a setter that ignores its argument fails in one of the two
        // passes.
        for (const bool state : {true, false}) {
            flag.set(system, state);
            for (const cameraElement& zone : system.lockedCameraList)
                for (const Shared<cameraAxis>& record : zone.cameraTransformList) {
                    const bool stored = (*record).*(flag.field);
                    EXPECT_EQ(stored, state);
                }
        }
    }
}

}  // namespace
}  // namespace Velmora
