#pragma once

#include <string>
#include <string_view>

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "framework/CombatSystem/closeCombatSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/CombatSystem/meleeTargets.h"

namespace Velmora::testing {

/// Three blows whose clips report the blow a tenth of a second in and their end at 0.45 s.
inline constexpr const char* fighterGraph = R"(
type: AnimatorGraph
ints: {Attack ID: 0}
bools: [Disable Has Exit Time State]
clips:
  - {name: Stand, loop: true, length: 1}
  - {name: Jab, length: 0.5, events: [{time: 0.1, name: setAttackStartState, argument: Jab}, {time: 0.45, name: setAttackEndState, argument: Jab}]}
  - {name: Cross, length: 0.5, events: [{time: 0.1, name: setAttackStartState, argument: Cross}, {time: 0.45, name: setAttackEndState, argument: Cross}]}
  - {name: Hook, length: 0.5, events: [{time: 0.1, name: setAttackStartState, argument: Hook}, {time: 0.45, name: setAttackEndState, argument: Hook}]}
layers:
  - states: [{name: Idle, clip: Stand}, {name: Jab}, {name: Cross}, {name: Hook}]
    transitions:
      - {from: [Jab, Cross, Hook], to: Idle, fade: 0.05}
)";

/// A fighter standing at the origin facing +z, with a fist and a foot on each side (limbs 0 to 3: left hand, right
/// hand, left foot, right foot) and the combo "Punch" of those three blows: Jab with the left hand, Cross with the
/// right and Hook with the left again, each 0.5 s long and chaining from 0.3 s on, each with one hit window at a fifth
/// of its length. Its health records the block. A dummy's box stands where all four limbs reach it.
class FighterTest : public engine::EngineTest {
protected:
    using combatTypeInfo = closeCombatSystem::combatTypeInfo;
    using combatAttackInfo = closeCombatSystem::combatAttackInfo;

    Ref<closeCombatSystem> combat;
    Ref<playerController> controller;
    Ref<guardedHealth> life;
    Ref<hitTarget> dummy;

    explicit FighterTest(std::string_view combatLines = "") {
        engine::ContentFiles::provide("fighter.yaml", fighterGraph);
        engine::spawnFromText(std::string(R"(
objects:
  Dummy: {position: [0, 0.9, 0.5], BoxCollider: {size: [1.2, 1.8, 0.2]}, hitTarget: }
  Fighter:
    layer: 8
    Rigidbody: {useGravity: false, freezeRotation: true}
    CapsuleCollider: {height: 1.8, radius: 0.3, center: [0, 0.9, 0]}
    Animator: {graph: fighter.yaml}
    playerController: {}
    guardedHealth: {}
    closeCombatSystem:
      combatSystemEnabled: true
      animator: .
      playerControllerManager: .
      mainHealth: .
      layerMaskToDamage: [Default]
      combatLimbList:
        - {name: LeftHand, hitDamage: 10, limb: Left Fist, limbType: left_arm, hitCombatManager: Left Fist, trigger: Left Fist}
        - {name: RightHand, hitDamage: 10, limb: Right Fist, limbType: right_arm, hitCombatManager: Right Fist, trigger: Right Fist}
        - {name: LeftFoot, hitDamage: 15, limb: Left Boot, limbType: left_leg, hitCombatManager: Left Boot, trigger: Left Boot}
        - {name: RightFoot, hitDamage: 15, limb: Right Boot, limbType: right_leg, hitCombatManager: Right Boot, trigger: Right Boot}
      combatTypeInfoList:
        - Name: Punch
          combatAttackInfoList:
            - &blow {Name: Jab, limbForAttack: left_arm, attackDuration: 0.5, minTimeToPlayNextAttack: 0.3,
                     useDamageTriggerActiveInfo: true, damageTriggerActiveInfoList: [{delayToActiveTrigger: 0.2}]}
            - {<<: *blow, Name: Cross, limbForAttack: right_arm}
            - {<<: *blow, Name: Hook, limbForAttack: left_arm}
)") + std::string(combatLines) +
                              R"(
    children:
      Left Fist: &limb {position: [-0.2, 1.3, 0.45], SphereCollider: {trigger: true, radius: 0.15}, hitCombat: }
      Right Fist: {<<: *limb, position: [0.2, 1.3, 0.45]}
      Left Boot: {<<: *limb, position: [-0.2, 0.3, 0.45]}
      Right Boot: {<<: *limb, position: [0.2, 0.3, 0.45]}
)");
        combat = engine::findComponent<closeCombatSystem>();
        controller = combat->getComponent<playerController>();
        life = combat->getComponent<guardedHealth>();
        dummy = engine::findComponent<hitTarget>();
        combat->udpateHitCombatInfo();
        runFrames(1);
        controller->setOnGroundState(true);
    }

    combatTypeInfo& punch() { return combat->combatTypeInfoList[0]; }
    combatAttackInfo& blow(int index) { return punch().combatAttackInfoList[index]; }
    hitCombat& limb(int index) { return *combat->combatLimbList[index].hitCombatManager; }
    bool armed(int index) { return limb(index).currentlyEnabled; }
};

}  // namespace Velmora::testing
