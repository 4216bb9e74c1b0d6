#pragma once

#include <fmt/format.h>

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Camera/StandingHero.h"

namespace Velmora::testing {

using namespace engine;

// A character standing on flat ground with its camera rig: yaw transform "Rig", pitch pivot "Pivot" and the engine
// camera "Lens". The states are those that a real character authors, with round numbers.
inline constexpr const char* cameraRigScene = R"(
objects:
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
  Hero:
    layer: 8
    Rigidbody: {mass: 70, useGravity: false, freezeRotation: true}
    CapsuleCollider: {height: 1.8, radius: 0.4}
    Animator: {graph: standing.yaml}
    playerInputManager: {playerControllerManager: .}
    playerController: {playerInput: ., playerCameraManager: Rig, playerCameraGameObject: Rig, mainCameraTransform: Lens,
                       rayDistance: 1.1, layer: all}
  Rig:
    playerCamera:
      playerInput: Hero
      playerControllerManager: Hero
      pivotCameraTransform: Pivot
      mainCamera: Lens
      pivotLeanTransform: Lean
      pivotLeanChildTransform: LeanChild
      currentStateName: Third Person
      playerCameraStates:
        - {Name: Third Person, camPositionOffset: [0.5, 0.3, -3], pivotPositionOffset: [0, 1.5, 0], yLimits: [-20, 30],
           initialFovValue: 60, maxFovValue: 70}
        - {Name: Third Person Crouch, camPositionOffset: [0.5, 0.2, -2.5], pivotPositionOffset: [0, 1, 0],
           yLimits: [-20, 30], initialFovValue: 60, maxFovValue: 70}
        - {Name: Aim Right, camPositionOffset: [0.7, 0.2, -1.5], pivotPositionOffset: [0, 1.5, 0], yLimits: [-40, 40],
           initialFovValue: 50}
        - {Name: Aim Left, camPositionOffset: [-0.7, 0.2, -1.5], pivotPositionOffset: [0, 1.5, 0], yLimits: [-40, 40],
           initialFovValue: 50}
        - {Name: First Person, pivotPositionOffset: [0, 1.6, 0.1], yLimits: [-70, 70], initialFovValue: 60,
           leanEnabled: true, maxLeanAngle: 20, leanSpeed: 8, leanRaycastDistance: 1, leanAngleOnSurfaceFound: 8,
           leanHeight: 0.5}
        - {Name: First Person Crouch, pivotPositionOffset: [0, 1, 0.1], yLimits: [-70, 70], initialFovValue: 60}
    children:
      Lean:
        children:
          LeanChild: {}
      Pivot:
        children:
          Lens: {tag: MainCamera, Camera: {fieldOfView: 60}}
)";

class CameraRigTest : public engine::EngineTest {
protected:
    /// One physics step a frame, so that a frame and a step can be told apart in the numbers.
    static constexpr float frame = 1.0f / 60;

    CameraRigTest() {
        engine::Time::setPhysicsStep(frame);
        engine::ContentFiles::provide("standing.yaml", standingGraph);
        spawnFromText(cameraRigScene);
        rig().settings.layer = engine::LayerMask::of(engine::Layers::standard);
    }

    static playerCamera& rig() { return *findComponent<playerCamera>(); }
    static playerController& hero() { return *findComponent<playerController>(); }
    static engine::Transform& object(const char* name) { return findObject(name)->transform(); }
    static engine::Camera& lens() { return *findObject("Lens")->getComponent<engine::Camera>(); }
    /// The look input of the player, as the mouse or the right stick gives it.
    static void look(engine::Vec2 axes) { hero().getPlayerInput()->setManuaInputValues({}, axes); }
    /// A wall of boxes, on the default layer that the camera collides with.
    static engine::Ref<engine::SceneObject> box(engine::Vec3 position, engine::Vec3 size, bool withBody = false) {
        const engine::Ref<engine::SceneObject> made =
            spawnFromText(fmt::format("{{BoxCollider: {{size: [{}, {}, {}]}}{}}}", size.x, size.y, size.z,
                                      withBody ? ", Rigidbody: {kinematic: true}" : ""));
        made->transform().setPosition(position);
        return made;
    }
};

}  // namespace Velmora::testing
