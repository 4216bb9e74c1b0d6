#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {

// A character on the proportions of the game's humanoid skeleton, in its T-pose: hips at 0.9 m, knees at 0.48,
// ankles at 0.1, shoulders at 1.34 and hands 0.74 m out to the sides. Its controller is switched off, so that a test
// sets the state that the IK components read (on the ground, in first person, dead) by hand.
inline constexpr const char* biped = R"(
objects:
  Hero:
    tag: Player
    playerController: {enabled: false}
    Animator:
      graph:
        ints: {Right Hand Grabbing ID: 0, Left Hand Grabbing ID: 0}
        clips: [{name: Stand, loop: true, length: 1}]
        layers: [{states: [{name: Stand}]}]
    children:
      Body:
        children:
          Hips:
            position: [0, 0.9, 0]
            children:
              Spine:
                position: [0, 0.1, 0]
                children:
                  Chest:
                    position: [0, 0.14, 0]
                    children:
                      Neck: {position: [0, 0.27, 0], children: {Head: {position: [0, 0.06, 0]}}}
                      LeftShoulder:
                        position: [-0.07, 0.2, 0]
                        children:
                          LeftUpperArm:
                            position: [-0.15, 0, 0]
                            children:
                              LeftLowerArm:
                                position: [-0.27, 0, 0]
                                children: {LeftHand: {position: [-0.25, 0, 0]}}
                      RightShoulder:
                        position: [0.07, 0.2, 0]
                        children:
                          RightUpperArm:
                            position: [0.15, 0, 0]
                            children:
                              RightLowerArm:
                                position: [0.27, 0, 0]
                                children: {RightHand: {position: [0.25, 0, 0]}}
              LeftUpperLeg:
                position: [-0.1, -0.04, 0]
                children:
                  LeftLowerLeg:
                    position: [0, -0.38, 0]
                    children:
                      LeftFoot: {position: [0, -0.38, 0], children: {LeftToes: {position: [0, -0.09, 0.13]}}}
              RightUpperLeg:
                position: [0.1, -0.04, 0]
                children:
                  RightLowerLeg:
                    position: [0, -0.38, 0]
                    children:
                      RightFoot: {position: [0, -0.38, 0], children: {RightToes: {position: [0, -0.09, 0.13]}}}
)";

/// A test with the biped and handy ways to reach its parts.
class BipedTest : public engine::EngineTest {
protected:
    Ref<SceneObject> stage = engine::spawnFromText(biped);
    Ref<SceneObject> hero = engine::findObject("Hero");
    engine::Animator& animator = *hero->getComponent<engine::Animator>();
    playerController& controller = *hero->getComponent<playerController>();

    Transform& bone(engine::HumanBone which) { return *animator.bone(which); }
    /// A new object at a world position, below the hero when `onHero`.
    Ref<Transform> marker(const std::string& name, Vec3 position, bool onHero = false) {
        SceneObject& made = SceneObject::create(name, onHero ? Ref<Transform>(hero->transform()) : nullptr);
        made.transform().setPosition(position);
        return made.transform();
    }
};

}  // namespace Velmora
