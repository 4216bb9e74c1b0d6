#pragma once

#include <string>
#include <string_view>

namespace Velmora::testing {

/// A graph that only stands, with the parameters the controller writes.
inline constexpr const char* standingGraph = R"(
type: AnimatorGraph
floats: {Forward: 0, Turn: 0, Jump: 0, JumpLeg: 0}
bools: [OnGround, Crouch, Moving]
clips: [{name: Stand, loop: true, length: 1}]
layers:
  - states:
      - {name: Grounded, clip: Stand}
)";

/// A character "Hero" on layer 8, standing on flat ground on the graph above (provided as "standing.yaml"), whose
/// camera rig is the authored template placed as "Rig". `characterLines` go on the character, indented by four.
inline std::string standingHeroWithRigTemplate(std::string_view characterLines = "") {
    return std::string(R"(
  Hero:
    layer: 8
    Rigidbody: {mass: 70, useGravity: false, freezeRotation: true}
    CapsuleCollider: {height: 1.8, radius: 0.4}
    Animator: {graph: standing.yaml}
    playerInputManager: {playerControllerManager: .}
    playerController: {playerInput: ., playerCameraManager: Rig, playerCameraGameObject: Rig, rayDistance: 1.1,
                       layer: all}
)") + std::string(characterLines) +
           "  Rig: {from: framework/camera/player-camera-rig.yaml, with: {character: Hero}}\n";
}

}  // namespace Velmora::testing
