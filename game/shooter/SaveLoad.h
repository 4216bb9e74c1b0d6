/*
 * Gives typed static access to the menu's choices, so callers need no instance and each getter
 * shares one key with its setter.
 */
#pragma once

#include "game/Game.h"

namespace Brackwater {

/// The settings of the main menu, kept in the preferences.
struct SaveLoad {
    // Stored values are found by these strings: after a rename, the value under the former key is
    // no longer read.
    static constexpr std::string_view WeaponTagKey = "Weapon";
    static constexpr std::string_view TouchpadSensitivityKey = "TouchS";
    static constexpr std::string_view TouchpadAimingSensitivityKey = "TouchAS";
    static constexpr std::string_view IsAutoShootKey = "AutoShot";

    static std::string WeaponTag();
    static void SetWeaponTag(std::string tag);
    static float TouchpadSensitivity();
    static void SetTouchpadSensitivity(float sensitivity);
    static float TouchpadAimingSensitivity();
    static void SetTouchpadAimingSensitivity(float sensitivity);
    static bool IsAutoShoot();
    static void SetIsAutoShoot(bool autoShoot);
};

}  // namespace Brackwater
