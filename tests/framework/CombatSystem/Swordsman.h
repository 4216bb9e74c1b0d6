/*
 * Builds the scene that tests of carried melee weapons start from: a hero whose grabber, melee
 * component and weapons manager refer to one another, standing on a ground box. The weapon and
 * shield templates are registered as content files first, because the manager's list names them by
 * file. A test derives from the fixture, may pass extra lines for the manager or the Sword
 * template, and then works through the references that the constructor fills in.
 */
#pragma once

#include <string>

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"

namespace Velmora::testing {

/// A melee weapon template: a blade with a damage trigger, a mesh to copy onto the back and its pose there.
inline std::string meleeWeaponTemplate(const std::string& name, const std::string& weaponLines = "") {
    // The text is joined from pieces so that the name and the extra lines land inside
    // grabPhysicalObjectMeleeAttackSystem. The extra lines must therefore be indented by two
    // spaces like the fields above them. They need no line break at the end, since the next piece
    // begins with one; when empty they leave just a blank line.
    return R"(
tag: Melee Weapon
Rigidbody: {mass: 2}
BoxCollider: {size: [0.1, 1, 0.1]}
grabPhysicalObjectSystem: {grabObjectPhysically: true, useMeleeAttackSystem: true, mainGrabPhysicalObjectMeleeAttackSystem: .,
                           useMountPointToKeepObject: true, mountPointTokeepObjectName: Back}
grabPhysicalObjectMeleeAttackSystem:
  weaponName: )" +
           name + R"(
  weaponInfoName: Blade
  weaponMesh: Mesh
  referencePositionToKeepObjectMesh: Keep
  mainHitCombat: Blade Trigger
  mainGrabPhysicalObjectSystem: .
)" + weaponLines +
           R"(
children:
  Mesh: {}
  Keep: {position: [0.1, 0.2, -0.3]}
  Blade Trigger: {BoxCollider: {trigger: true, size: [0.2, 1, 0.2]}, hitCombat: {}}
)";
}

/// A character on the ground with a grabber, the melee side with one weapon type "Blade", a back mount point and the
/// carried-weapons manager with the templates Sword, Axe and Spear. Number keys go through its input.
class SwordsmanTest : public engine::EngineTest {
protected:
    Ref<meleeWeaponsGrabbedManager> manager;
    Ref<grabbedObjectMeleeAttackSystem> melee;
    Ref<grabObjects> grabber;
    Ref<playerController> controller;
    // The child that serves as the back mount point, as the place to keep objects and as the
    // shield's place on the back.
    Ref<Transform> back;

    // The manager lines are added after the prefab list as further fields of
    // meleeWeaponsGrabbedManager, so they need an indent of six spaces. The sword lines go to the
    // Sword template alone; Axe and Spear keep the plain one.
    explicit SwordsmanTest(const std::string& managerLines = "", const std::string& swordLines = "") {
        // The file names must match the weaponPrefab entries in the scene text below, and the
        // weapon names their Name entries, or the manager's records and the templates no longer
        // belong together.
        engine::ContentFiles::provide("Sword.yaml", meleeWeaponTemplate("Sword", swordLines));
        engine::ContentFiles::provide("Axe.yaml", meleeWeaponTemplate("Axe"));
        engine::ContentFiles::provide("Spear.yaml", meleeWeaponTemplate("Spear"));
        // The two shields are registered but not named in the scene text here, so a test that
        // wants one has to refer to it itself, for example in the manager lines.
        engine::ContentFiles::provide("Round.yaml", "meleeShieldObjectSystem: {}\n");
        engine::ContentFiles::provide("Kite.yaml", "meleeShieldObjectSystem: {}\n");
        const Ref<SceneObject> hero = engine::spawnFromText(R"(
objects:
  Hero:
    Rigidbody: {useGravity: false, freezeRotation: true}
    CapsuleCollider: {height: 1.8, radius: 0.3, center: [0, 0.9, 0]}
    playerInputManager: {}
    playerController: {playerInput: .}
    playerComponentsManager: {mainPlayerController: ., mainPlayerInputManager: ., mainGrabObjects: .,
                              mainGrabbedObjectMeleeAttackSystem: ., mainMeleeWeaponsGrabbedManager: .,
                              mainBodyMountPointsSystem: .}
    bodyMountPointsSystem:
      bodyMountPointInfoList: [{Name: Back, objectPointInfoList: [{objectTransform: Back}]}]
    grabObjects:
      grabObjectsEnabled: true
      ableToGrabTags: [Melee Weapon]
      playerControllerManager: .
      playerInput: .
      mainCollider: .
      mainGrabbedObjectMeleeAttackSystem: .
      placeToCarryPhysicalObjectsThirdPerson: Right Hand
      placeToCarryPhysicalObjectsFirstPerson: Right Hand
      positionToKeepObject: Back
    grabbedObjectMeleeAttackSystem:
      mainPlayerController: .
      mainGrabObjects: .
      mainMeleeWeaponsGrabbedManager: .
      playerInput: .
      rightHandMountPoint: Right Hand
      leftHandMountPoint: Left Hand
      shieldLeftHandMountPoint: Left Hand
      shieldBackMountPoint: Back
      grabbedWeaponInfoList: [{Name: Blade, weaponCanUseShield: true}]
    meleeWeaponsGrabbedManager:
      mainGrabObjects: .
      mainGrabbedObjectMeleeAttackSystem: .
      playerInput: .
      meleeWeaponPrefabInfoList:
        - {Name: Sword, weaponPrefab: Sword.yaml, weaponPrefabIndex: 0}
        - {Name: Axe, weaponPrefab: Axe.yaml, weaponPrefabIndex: 1}
        - {Name: Spear, weaponPrefab: Spear.yaml, weaponPrefabIndex: 2}
)" + managerLines + R"(
    children:
      Right Hand: {position: [0.3, 1, 0.3]}
      Left Hand: {position: [-0.3, 1, 0.3]}
      Back: {position: [0, 1.4, -0.2]}
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
)");
        manager = hero->getComponent<meleeWeaponsGrabbedManager>();
        melee = hero->getComponent<grabbedObjectMeleeAttackSystem>();
        grabber = hero->getComponent<grabObjects>();
        controller = hero->getComponent<playerController>();
        back = hero->transform().find("Back");
        // Two frames pass before a test's own body begins, so it meets components that have
        // already been through their first updates.
        runFrames(2);
    }

    // An empty string means empty hands. The carrying state is asked first because the current
    // weapon component is dereferenced straight away.
    std::string weaponInHand() const {
        return melee->isCarryingObject() ? melee->getCurrentGrabPhysicalObjectMeleeAttackSystem()->weaponName : "";
    }
    // Searches the carried-weapon list in order and gives the first record of that name, or null
    // when there is none, so a caller must be sure of the entry before using it. The pointer
    // shares the manager's own record: a change made through it is a change in the manager.
    Shared<meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo> entry(const std::string& name) const {
        for (const auto& candidate : manager->meleeWeaponGrabbedInfoList)
            if (candidate->Name == name) return candidate;
        return nullptr;
    }
};

}  // namespace Velmora::testing
