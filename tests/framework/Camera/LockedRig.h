/*
 * Supplies the scene and the fixture on which locked-camera tests build. The constructor spawns
 * the character, both camera rigs and an empty zone component from text, and static helpers find
 * them by type or name. addCamera builds one camera with a floor trigger, wires the trigger to the
 * zone component and registers the camera in a new zone. When the character enters the volume, the
 * trigger's entry passes on the character and then the camera's view object. walkTo puts the
 * character into such a volume, and noteInLog makes a callback visible through the Recorder.
 */
#pragma once

#include <fmt/format.h>

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Call.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/AuthoredCall.h"
#include "framework/Camera/cameraAxis.h"
#include "framework/Camera/lockedCameraSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/EventSystem/eventTriggerSystem.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Camera/StandingHero.h"
#include "tests/framework/Recorder.h"

namespace Velmora::testing {

using namespace engine;

// A character ("Hero", tag Player) with its camera rig ("Rig", pitch pivot "Pivot", engine camera "Lens") and the
// second rig that locked views use, and a zone component ("Zones") whose cameras a test adds.
inline constexpr const char* lockedRigScene = R"(
objects:
  Log: {Recorder: }
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [80, 1, 80]}}
  Hero:
    tag: Player
    layer: 8
    Rigidbody: {mass: 70, useGravity: false, freezeRotation: true}
    CapsuleCollider: {height: 1.8, radius: 0.4}
    Animator: {graph: standing.yaml}
    playerInputManager: {playerControllerManager: .}
    playerComponentsManager: {mainPlayerController: ., mainPlayerCamera: Rig}
    playerController: {playerInput: ., playerCameraManager: Rig, playerCameraGameObject: Rig, mainCameraTransform: Lens,
                       rayDistance: 1.1, layer: all}
  Rig:
    playerCamera:
      playerInput: Hero
      playerControllerManager: Hero
      pivotCameraTransform: Pivot
      mainCamera: Lens
      currentStateName: Third Person
      lockedCameraElementsParent: Locked
      lockedCameraPivot: LockedPivot
      lockedCameraAxis: LockedAxis
      lockedCameraPosition: LockedView
      lockedMainCameraTransform: LockedReference
      lookCameraParent: LookParent
      lookCameraPivot: LookPivot
      lookCameraDirection: LookDirection
      lookDirectionTransform: LookTurn
      clampAimDirectionTransform: ClampAim
      auxLockedCameraAxis: AuxAxis
      lookAtTargetTransform: LookAt
      playerCameraStates:
        - {Name: Third Person, camPositionOffset: [0.5, 0.3, -3], pivotPositionOffset: [0, 1.5, 0], yLimits: [-20, 30],
           initialFovValue: 60}
        - {Name: First Person, pivotPositionOffset: [0, 1.6, 0.1], yLimits: [-70, 70], initialFovValue: 60}
        - {Name: Locked Camera, pivotPositionOffset: [0, 1.5, 0], yLimits: [-20, 30], initialFovValue: 60}
        - {Name: AI Camera, camPositionOffset: [0, 0.3, -2], pivotPositionOffset: [0, 1.5, 0], yLimits: [-20, 30],
           initialFovValue: 60}
    children:
      Pivot:
        children:
          Lens: {tag: MainCamera, Camera: {fieldOfView: 60}}
      LookAt: {}
      Locked:
        children:
          LockedPivot:
            children:
              LockedAxis:
                children:
                  LockedView: {}
              LookParent:
                children:
                  LookPivot:
                    children:
                      LookDirection: {}
                      LookTurn: {}
                      ClampAim: {}
          LockedReference: {}
          AuxAxis: {}
  Zones: {lockedCameraSystem: }
)";

class LockedRigTest : public EngineTest {
protected:
    LockedRigTest() {
        // The graph has to be provided before the spawn, because the character's Animator refers
        // to it by this name.
        ContentFiles::provide("standing.yaml", standingGraph);
        spawnFromText(lockedRigScene);
    }

    // These helpers search anew at each call and dereference the result at once, so the scene must
    // contain what they look for.
    static playerCamera& rig() { return *findComponent<playerCamera>(); }
    static lockedCameraSystem& zones() { return *findComponent<lockedCameraSystem>(); }
    static Recorder& log() { return *findComponent<Recorder>(); }
    static Transform& object(const char* name) { return findObject(name)->transform(); }
    static Transform& hero() { return object("Hero"); }

    /// A camera of a new zone: its root at `position`, looking down at the floor from 6 up and 8 back, and a trigger
    /// volume of 4 × 2 × 4 around `triggerAt` that sends the character in and switches to the camera.
    static Shared<cameraAxis> addCamera(const std::string& zoneName, Vec3 position, Vec3 triggerAt,
                                        bool freeZone = false) {
        // Doubled braces come out of the formatting as the single braces of YAML maps, while {0}
        // to {6} are filled from the arguments. The zone name goes in unquoted, so it has to be
        // plain YAML text.
        const Ref<SceneObject> root = spawnFromText(fmt::format(R"(
name: {0}
position: [{1}, {2}, {3}]
children:
  Axis:
    children:
      View: {{position: [0, 6, -8], rotation: [30, 0, 0]}}
  Trigger:
    position: [{4}, {5}, {6}]
    BoxCollider: {{trigger: true, size: [4, 2, 4]}}
    eventTriggerSystem:
      useTagToTrigger: true
      tagNeededToTrigger: Player
      callFunctionEveryTimeTriggered: true
      dontUseDelay: true
)",
                                                                zoneName, position.x, position.y, position.z,
                                                                triggerAt.x, triggerAt.y, triggerAt.z));
        // Fetched while the trigger is still a child; once it is detached below, a search from the
        // root no longer reaches it.
        Transform& trigger = *root->transform().find("Trigger");
        eventTriggerSystem::eventInfo entry;
        entry.objectToCall = Ref(zones().object());
        entry.sendObjectDetected = true;
        // The entry makes two kinds of call on the zone component: getPlayerObject receives the
        // character that entered, and the functions in functionNameList receive objectToSend.
        entry.sendObjectDetectedFunction = "getPlayerObject";
        entry.sendGameObject = true;
        // Must be the same object as the record's cameraPosition set below, since it stands for
        // this camera in the call.
        entry.objectToSend = Ref(root->transform().find("Axis/View")->object());
        entry.functionNameList = {"setCameraTransform"};
        trigger.getComponent<eventTriggerSystem>()->eventList = {entry};
        // Detached first, so the position set next is a world position and the volume no longer
        // moves with the camera. As a child it was spawned relative to the root: with the root at
        // (0, 0, 10), a triggerAt of (0, 0, 40) would stand at (0, 0, 50).
        trigger.setParent(nullptr);
        trigger.setPosition(triggerAt);

        cameraElement zone;
        zone.name = zoneName;
        zone.parentList = Ref(root->transform());
        zone.setCameraToFree = freeZone;
        // The zone's list and the caller share this record, so options that a test sets on the
        // returned camera reach the one the system uses.
        const Shared<cameraAxis> camera = makeShared<cameraAxis>();
        camera->name = zoneName + " camera";
        camera->axis = root->transform().find("Axis");
        camera->cameraPosition = root->transform().find("Axis/View");
        camera->cameraParentTransform = Ref(root->transform());
        camera->triggerTransform = {Ref(trigger)};
        camera->cameraTransitionSpeed = 2;
        zone.cameraTransformList.add(camera);
        zones().lockedCameraList.add(zone);
        return camera;
    }

    /// A list entry as content writes it: the log notes `text`.
    static void noteInLog(CallbackList<>& list, const std::string& text) {
        AuthoredCall call;
        call.target = Ref<SceneNode>(log());
        // Takes the first method found under this name, so the Recorder must have a "note" that
        // accepts a single text.
        call.operation = reflection::View::of(log()).type().findMethods("note").front();
        call.constants.push_back(reflection::Value::of(text));
        // setAuthored receives the complete list, so the entries already there are copied first
        // and the new call goes last. Several notes on one list therefore keep the order in which
        // they were added.
        std::vector<AuthoredCall> calls = {list.authored().begin(), list.authored().end()};
        calls.push_back(std::move(call));
        list.setAuthored(std::move(calls));
    }

    // Places the character directly instead of moving it by input, then runs three frames so that
    // the trigger can notice it and the rig can react.
    static void walkTo(Vec3 position) {
        hero().setPosition(position);
        runFrames(3);
    }
};

}  // namespace Velmora::testing
