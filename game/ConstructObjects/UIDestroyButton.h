#pragma once

#include "game/ConstructObjects/ConstructType.h"
#include "game/ConstructObjects/SettingColors.h"

namespace Quillmark {

/// Switches construct mode between placing and removing.
class UIDestroyButton : public engine::Component {
public:
    Ref<engine::Button> destroyBytton;
    Shared<SettingColors> settingColors;
    CallbackList<ConstructType> OnClickDestroyByttonEvent;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    /// Of the picture on the button's object, if it has one.
    void SetColor(Color color);
    void OnClickDestroyButton();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool isOn = false;
};

}  // namespace Quillmark
