#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Asks whether to open a gate, or says that the player's level is too low.
class OpenLocationDialogPanel : public engine::Component {
public:
    static constexpr std::string_view DIALOG_OFF = "To open locations, increase your XP level!";
    static constexpr std::string_view DIALOG_ON = "Open this location?";

    float timeShow = 3;  ///< Seconds for which the hint stays.
    Ref<engine::Label> dialogText;
    Ref<engine::Label> hiderText;  ///< The location's name.
    Ref<engine::Button> cancelButton;
    Ref<engine::Button> applyButton;
    Ref<engine::Picture> iconImage;
    Ref<engine::AudioSource> openLocationAudioSource;  ///< Only holds the clip.

    void Show();
    void Hide();
    /// What the apply button does. Also shows the dialog.
    void SetAction(std::function<void()> action);
    void SetHiderText(std::string text);
    void SetImage(Shared<engine::Texture> sprite);
    bool IsOpen() const { return isOpen; }
    /// True asks the question, false gives the hint.
    void SetIsOpen(bool open);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void OnClickCancelButton();
    void OnClickApplyButton();

    std::function<void()> _action;
    bool isOpen = false;
};

}  // namespace Quillmark
