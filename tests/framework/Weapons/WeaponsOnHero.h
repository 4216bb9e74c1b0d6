#pragma once

#include <fmt/format.h>

#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Weapons/ArmedCharacter.h"

namespace Velmora {

/// A character with the parts that its weapon manager works with, a camera looking down +z from its eye, and below
/// it the weapons of `weapons()`: each a handling part with its poses and, below that, its firing part.
class WeaponsOnHeroTest : public engine::EngineTest {
protected:
    /// One weapon; `handling` and `firing` are further fields of the two parts.
    static std::string weapon(const std::string& name, int key, bool owned, const std::string& handling = "",
                              const std::string& firing = "") {
        return armedWeapon(name, key, handling, owned, firing, "[0.2, 1.1, 0.3]");
    }

    /// The character with `weaponObjects` below its weapons parent, `manager` as further manager fields and `scene`
    /// as further top-level objects.
    static Ref<SceneObject> spawnHero(const std::string& weaponObjects, const std::string& manager = "",
                                      const std::string& scene = "") {
        return engine::spawnFromText(fmt::format(R"(
objects:
  Hero:
    playerController: {{playerCameraManager: ., playerInput: .}}
    playerCamera: {{}}
    playerInputManager: {{}}
    IKSystem: {{weaponsManager: ., playerControllerManager: .}}
    playerComponentsManager: {{mainPlayerController: ., mainPlayerCamera: ., mainPlayerInputManager: .,
                              mainIKSystem: ., mainPlayerWeaponsManager: .}}
    playerWeaponsManager:
      weaponsSlotsAmount: 5
      weaponsModeActive: true
      weaponsParent: Weapons
      weaponsTransformInThirdPerson: Third Person Pose
      weaponsTransformInFirstPerson: First Person Pose
      thirdPersonParent: .
      firstPersonParent: Eye
      temporalParentForWeapons: Outside
      mainCameraTransform: Eye
      weaponsList: [Weapons/*]
      {1}
    children:
      Third Person Pose: {{position: [0, 1, 0]}}
      First Person Pose: {{position: [0.2, -0.2, 0.4]}}
      Eye: {{position: [0, 1.7, 0]}}
      Outside: {{}}
      Weapons:
        children:
{0}
{2}
)",
                                                 weaponObjects, manager, scene));
    }

    static IKWeaponSystem& handling(const std::string& name) {
        return *engine::findObject(name)->getComponent<IKWeaponSystem>();
    }
    static playerWeaponSystem& firing(const std::string& name) { return *handling(name).weaponSystemManager; }
    static playerWeaponsManager& manager() { return *engine::findComponent<playerWeaponsManager>(); }
    static playerCamera& camera() { return *engine::findComponent<playerCamera>(); }
    static bool drawn() { return manager().carryingWeaponInThirdPerson || manager().carryingWeaponInFirstPerson; }
    /// Digits and reloads count only from half a second after the last animated reload, as at the start.
    static void pastTheStartOfTheGame() { run(0.6s); }
    /// Draws the current weapon in first person and waits until it is in the hands.
    static void drawInFirstPerson() {
        camera().firstPersonActive = true;
        runFrames(2);
        manager().drawOrKeepWeapon(true);
        ASSERT_TRUE(runUntil([] { return !manager().currentWeaponIsMoving(); }, 3s));
        ASSERT_TRUE(manager().carryingWeaponInFirstPerson);
    }
};

}  // namespace Velmora
