/*
 * Passes each call straight to the preferences and keeps no copy, so a getter reads what they hold
 * at that moment.
 */
#include "game/shooter/SaveLoad.h"

#include "engine/Scene/Scene.h"
#include "engine/Storage/Preferences.h"

using namespace engine;

namespace Brackwater {

namespace {
// Read while no sensitivity is stored; aiming falls back separately, to 14 rather than 30.
constexpr float defaultSensitivity = 30;
constexpr float defaultAimingSensitivity = 14;
}  // namespace

std::string SaveLoad::WeaponTag() {
    return Preferences::getString(WeaponTagKey);
}

void SaveLoad::SetWeaponTag(std::string tag) {
    Preferences::setString(WeaponTagKey, std::move(tag));
}

float SaveLoad::TouchpadSensitivity() {
    return Preferences::getFloat(TouchpadSensitivityKey, defaultSensitivity);
}

// Stored as given, with no clamping here.
void SaveLoad::SetTouchpadSensitivity(float sensitivity) {
    Preferences::setFloat(TouchpadSensitivityKey, sensitivity);
}

float SaveLoad::TouchpadAimingSensitivity() {
    return Preferences::getFloat(TouchpadAimingSensitivityKey, defaultAimingSensitivity);
}

void SaveLoad::SetTouchpadAimingSensitivity(float sensitivity) {
    Preferences::setFloat(TouchpadAimingSensitivityKey, sensitivity);
}

bool SaveLoad::IsAutoShoot() {
    // Exactly 1 is on; another stored number, such as 2, reads as off.
    return Preferences::getInt(IsAutoShootKey) == 1;
}

void SaveLoad::SetIsAutoShoot(bool autoShoot) {
    Preferences::setInt(IsAutoShootKey, autoShoot ? 1 : 0);
}

}  // namespace Brackwater
