#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/AI/guardsYard.h"

namespace Velmora::testing {

/// Notes what the callback lists that content binds to it pass.
class callRecorder : public engine::Component {
public:
    List<std::string> heard;

    void hear(std::string what) { heard.add(what); }
    int times(const std::string& what) const {
        int found = 0;
        for (const std::string& entry : heard) found += entry == what;
        return found;
    }
};

/// A yard of 60 m by 60 m baked for walkers, with guards and the player as enemies, a saber among the melee weapon
/// templates (three "Cut" blows of 0.4 s and one "Thrust" of 0.6 s, each with a window from 0.1 s to 0.3 s) and
/// fighters of the player's rig: an AI with the decision loop, navigation and whatever combat components the test
/// adds, and an intruder that stands still.
class AIFighterTest : public engine::EngineTest {
protected:
    AIFighterTest() {
        engine::loadProject();
        engine::ContentFiles::provide("Saber.yaml", R"(
tag: Grabbable
layer: Prop
Rigidbody: {mass: 2}
BoxCollider: {size: [0.1, 1, 0.1]}
grabPhysicalObjectSystem: {grabObjectPhysically: true, useMeleeAttackSystem: true, mainGrabPhysicalObjectMeleeAttackSystem: .}
grabPhysicalObjectMeleeAttackSystem:
  weaponName: Saber
  weaponInfoName: Blade
  mainHitCombat: Blade Trigger
  mainGrabPhysicalObjectSystem: .
  minDelayBetweenAttacks: 0
  canUseBlock: true
  attackInfoList:
    - &cut {Name: Cut, attackType: Cut, attackDuration: 0.4, damageTriggerActiveInfoList: [{delayToActiveTrigger: 0.1}, {delayToActiveTrigger: 0.3, activateDamageTrigger: false}]}
    - *cut
    - *cut
    - {<<: *cut, Name: Thrust, attackType: Thrust, attackDuration: 0.6}
children:
  Blade Trigger: {layer: Prop, BoxCollider: {trigger: true, size: [0.2, 1, 0.2], enabled: false}, hitCombat: {hitDamage: 0}}
)");
        engine::spawnFromText(guardsYard);
    }

    /// An AI of the guards at `at`, facing +z, that knows the saber and the attack types "Cut" and "Thrust". `lines`
    /// go below its character, indented by eight blanks, and `loopLines` into its decision loop.
    static findObjectivesSystem& spawnFighter(const std::string& name, Vec3 at, const std::string& lines,
                                              const std::string& loopLines = "",
                                              const std::string& faction = "Guards") {
        engine::spawnFromText(fmt::format(R"(
objects:
  {0}:
    from: framework/characters/player.yaml
    with: {{ai: true}}
    remove: [Character/AI]
    edit:
      Camera Rig: {{playerCamera: {{usedByAI: true}}}}
      Character:
        position: [{1}, {2}, {3}]
        playerController: {{usedByAI: true}}
        health: {{placeToShoot: Chest}}
        playerComponentsManager: {{mainCharacterFactionManager: .}}
        AINavMesh: {{agent: Agent, playerControllerManager: ., playerCameraManager: ../Camera Rig,
                    rayCastPosition: Eyes, minDistanceToEnemy: 1, minDistanceToFriend: 2, minDistanceToObjects: 0.5}}
        characterFactionManager: {{factionName: {6}}}
        findObjectivesSystem: {{rayCastPosition: Eyes, fovTrigger: Perception, AINavMeshManager: .,
                              factionManager: ., playerControllerManager: ., layerToCheckTargets: [Player],
                              layerMask: [Default, Player], layerToCheckRaycastToViewTarget: [Default, Player],
                              layerToCheckNoises: [Default], layerMaskToRaycastToWander: [Default] {4}}}
        grabbedObjectMeleeAttackSystem: {{grabbedWeaponInfoList: [{{Name: Blade}}], useAttackTypes: true,
                                         meleeAttackTypes: [Cut, Thrust]}}
        meleeWeaponsGrabbedManager: {{storeEachGrabbedWeapon: true,
                                     meleeWeaponPrefabInfoList: [{{Name: Saber, weaponPrefab: Saber.yaml}}]}}
{5}
        children:
          Agent: {{NavigationAgent: {{speed: 1}}}}
          Eyes: {{position: [0, 1.6, 0]}}
          Chest: {{position: [0, 1.3, 0]}}
          Perception: {{layer: Ignore Raycast, SphereCollider: {{radius: 10, trigger: true}}}}
)",
                                          name, at.x, at.y, at.z, loopLines.empty() ? "" : ", " + loopLines, lines,
                                          faction));
        return *engine::findObject(name + "/Character")->getComponent<findObjectivesSystem>();
    }

    /// The player's rig of the player's faction, standing still at `at`, with the saber among its templates.
    static Transform& spawnIntruder(Vec3 at, const std::string& name = "Intruder") {
        engine::spawnFromText(fmt::format(R"(
objects:
  {0}:
    from: framework/characters/player.yaml
    edit:
      Character:
        position: [{1}, {2}, {3}]
        health: {{placeToShoot: Chest}}
        characterFactionManager: {{factionName: Player}}
        grabbedObjectMeleeAttackSystem: {{grabbedWeaponInfoList: [{{Name: Blade}}]}}
        meleeWeaponsGrabbedManager: {{storeEachGrabbedWeapon: true,
                                     meleeWeaponPrefabInfoList: [{{Name: Saber, weaponPrefab: Saber.yaml}}]}}
        children:
          Chest: {{position: [0, 1.3, 0]}}
)",
                                          name, at.x, at.y, at.z));
        return engine::findObject(name + "/Character")->transform();
    }

    /// Gives the character the saber and draws it, with melee mode on.
    static void armWithSaber(SceneObject& character) {
        meleeWeaponsGrabbedManager& manager = *character.getComponent<meleeWeaponsGrabbedManager>();
        manager.checkMeleeWeaponToUse("Saber", false);
        manager.enableOrDisableMeleeWeaponsGrabbedManager(true);
    }
    static grabbedObjectMeleeAttackSystem& meleeOf(SceneObject& character) {
        return *character.getComponent<grabbedObjectMeleeAttackSystem>();
    }
};

}  // namespace Velmora::testing
