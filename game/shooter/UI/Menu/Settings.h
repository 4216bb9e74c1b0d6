/*
 * Opens on RequestMenuSettings and leaves through turnTo, which clicks, requests the main menu and
 * then hides this page.
 */
#pragma once

#include "engine/Ui/Slider.h"
#include "engine/Ui/Toggle.h"
#include "game/shooter/UI/Menu/Page.h"

namespace Brackwater::UI::Menu {

/// The page of settings. Each change is stored at once.
class Settings : public Page {
public:
    // All three controls are used without a null check, so they must be assigned before the page
    // first shows.
    Ref<engine::Toggle> autoShootToggle;
    Ref<engine::Slider> touchpadSensitivitySlider;
    Ref<engine::Slider> touchpadAimingSensitivitySlider;

    void Subscribe() override { showOn(Events::RequestMenuSettings); }

    void OnAutoshootValueChanged();
    void OnTouchpadSensitivityChanged();
    void OnTouchpadAimingSensitivityChanged();
    void OnBack() { turnTo(Events::RequestMenu); }

protected:
    void OnStartShowing() override;
};

}  // namespace Brackwater::UI::Menu
