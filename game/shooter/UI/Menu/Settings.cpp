/*
 * Fills the three controls from SaveLoad as the page starts to show, and writes a control's value
 * back when its change handler runs.
 */
#include "game/shooter/UI/Menu/Settings.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/SaveLoad.h"

using namespace engine;

namespace Brackwater::UI::Menu {

void Settings::OnStartShowing() {
    // Set silently, so that loading a stored value does not pass for a change by the player, which
    // would click and store it again.
    autoShootToggle->setOnSilently(SaveLoad::IsAutoShoot());
    touchpadSensitivitySlider->setValueSilently(SaveLoad::TouchpadSensitivity());
    touchpadAimingSensitivitySlider->setValueSilently(SaveLoad::TouchpadAimingSensitivity());
}

void Settings::OnAutoshootValueChanged() {
    Events::MenuClickSound.Call();
    SaveLoad::SetIsAutoShoot(autoShootToggle->isOn());
}

void Settings::OnTouchpadSensitivityChanged() {
    SaveLoad::SetTouchpadSensitivity(touchpadSensitivitySlider->value());
}

void Settings::OnTouchpadAimingSensitivityChanged() {
    SaveLoad::SetTouchpadAimingSensitivity(touchpadAimingSensitivitySlider->value());
}

}  // namespace Brackwater::UI::Menu
