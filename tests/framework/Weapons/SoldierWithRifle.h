#pragma once

#include <string>

#include "engine/Content/Content.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora::testing {

/// A soldier carrying a rifle whose firing part is wired to the soldier, its weapons manager and a camera's eye at the
/// origin: what weapons that feed on the rifle's magazine (beams, flames, lights) are fitted to.
class SoldierWithRifleTest : public engine::EngineTest {
protected:
    /// `place` and `settings` are added to the soldier's and the rifle's fields, `others` to the scene's objects.
    void spawnSoldier(int rounds, const std::string& place = "", const std::string& settings = "",
                      const std::string& others = "") {
        engine::spawnFromText("objects:\n  Soldier:\n" + place + R"(
    CapsuleCollider: {}
    playerCamera: {enabled: false}
    playerWeaponsManager: {}
    children:
      Rifle:
        IKWeaponSystem: {enabled: false, weaponsManager: Soldier}
        children:
          Firing:
            playerWeaponSystem: {weaponSettings: {)" +
                              settings + "clipSize: " + std::to_string(rounds) + "}}\n  Eye: {}\n" + others);
        rifle = engine::findComponent<playerWeaponSystem>();
        rifle->weaponsManager = engine::findComponent<playerWeaponsManager>();
        rifle->weaponsManager->playerCameraManager = engine::findComponent<playerCamera>(engine::Inactive::Include);
        rifle->IKWeaponManager = engine::findComponent<IKWeaponSystem>(engine::Inactive::Include);
        rifle->playerControllerGameObject = engine::findObject("Soldier");
        runFrames(1);
        rifle->mainCameraTransform = Ref(engine::findObject("Eye")->transform());
    }

    /// The soldier's place 10 m to the side of the eye.
    static constexpr const char* besideTheEye = "    position: [10, 0, 0]\n";

    Ref<playerWeaponSystem> rifle;
};

}  // namespace Velmora::testing
