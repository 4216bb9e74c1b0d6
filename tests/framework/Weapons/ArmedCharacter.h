#pragma once

#include <fmt/format.h>

#include <string>

namespace Velmora {

// A character facing +z with its weapons below it, owned unless said otherwise. `manager` adds fields of its weapon
// manager, `objects` adds objects beside the character, and `hero` adds components to it.
inline std::string armedCharacter(const std::string& weapons, const std::string& manager = "",
                                  const std::string& objects = "", const std::string& hero = "") {
    return fmt::format(R"(
objects:
{1}
  Hero:
    CapsuleCollider: {{}}
    playerController: {{playerCameraManager: ., playerInput: .}}
    playerCamera: {{}}
    playerInputManager: {{}}
    IKSystem: {{weaponsManager: ., playerControllerManager: .}}
    playerComponentsManager: {{mainPlayerController: ., mainPlayerCamera: ., mainPlayerInputManager: .,
                              mainIKSystem: ., mainPlayerWeaponsManager: .}}
{3}
    playerWeaponsManager:
      weaponsSlotsAmount: 5
      weaponsModeActive: true
      useQuickDrawWeapon: true
      mainCollider: .
      weaponsParent: Weapons
      weaponsTransformInThirdPerson: Third Person Pose
      weaponsTransformInFirstPerson: First Person Pose
      thirdPersonParent: .
      firstPersonParent: Eye
      temporalParentForWeapons: Outside
      weaponsList: [Weapons/*]
{2}
    children:
      Third Person Pose: {{position: [0, 1, 0]}}
      First Person Pose: {{position: [0.2, -0.2, 0.4]}}
      Eye: {{position: [0, 1.7, 0]}}
      Outside: {{}}
      Hips: {{position: [0, 1, 0], children: {{Spine: {{position: [0, 0.2, 0]}}}}}}
      Weapons:
        children:
{0}
)",
                       weapons, objects, manager, hero);
}

// One weapon: its holster and carry poses, its handling part and, below it, its firing part with its mesh. `extra`
// adds fields of the handling part and `firing` (from ", ") further weapon settings.
inline std::string armedWeapon(const std::string& name, int key, const std::string& extra = "", bool owned = true,
                               const std::string& firing = "", const std::string& walkPosition = "[0.4, 1.1, 0.3]") {
    return fmt::format(R"(
          {0}:
            IKWeaponSystem:
              weaponEnabled: {3}
              weaponsManager: ../..
              weaponGameObject: ./Body
              weaponSystemManager: ./Body
              thirdPersonWeaponInfo: {{keepPosition: ./Holster, walkPosition: ./Walk, aimPosition: ./Aim}}
              firstPersonWeaponInfo: {{keepPosition: ./Holster, walkPosition: ./Walk, aimPosition: ./Aim}}
              {2}
            children:
              Holster: {{position: [0, 1.2, -0.2]}}
              Walk: {{position: {4}}}
              Aim: {{position: [0, 1.4, 0.4]}}
              Body:
                playerWeaponSystem:
                  weaponsManager: ../../..
                  playerControllerGameObject: ../../..
                  playerCameraGameObject: ../../..
                  IKWeaponManager: ..
                  weaponSettings: {{Name: {0}, numberKey: {1}, ammoName: {0} Rounds, clipSize: 10, ammoPerClip: 10,
                                   remainAmmo: 20, weaponMesh: ./Mesh{5}}}
                children:
                  Mesh: {{}}
)",
                       name, key, extra, owned ? "true" : "false", walkPosition, firing);
}

}  // namespace Velmora
