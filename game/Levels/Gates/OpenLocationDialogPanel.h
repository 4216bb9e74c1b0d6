#pragma once

#include "game/Game.h"

namespace engine {
enum class Key;
}

namespace Quillmark {

/// Asks whether to open a gate, or says that the player's level is too low. A death or a fight takes it away
/// unanswered.
class OpenLocationDialogPanel : public engine::Component {
public:
    static constexpr std::string_view DIALOG_OFF = "To open locations, increase your XP level!";
    static constexpr std::string_view DIALOG_ON = "Open this location?";
    static constexpr std::string_view DIALOG_OPENED = "{} is open";

    /// Raised when its question is answered by the cancel button: the player has said "Later" to what it asked.
    Event<> Declined;

    float timeShow = 3;  ///< Seconds for which the hint stays.
    Ref<engine::Label> dialogText;
    Ref<engine::Label> hiderText;  ///< The location's name.
    Ref<engine::Button> cancelButton;
    Ref<engine::Button> applyButton;
    Ref<engine::Picture> iconImage;
    Ref<engine::AudioSource> openLocationAudioSource;  ///< Only holds the clip.
    /// Shown in place of the picture while it says that a gate has opened, as an open padlock after a closed one.
    Shared<engine::Texture> openedImage;

    void Show();
    void Hide();
    /// Takes the question away for a fight or a look elsewhere, while the player may already be pressing its key for
    /// what he saw: for `lateAnswerTime` that key still answers it.
    void Withdraw();
    /// Real seconds after `Withdraw` within which the apply button's key still opens: about the time that a hand takes
    /// to follow the eye, longer than a frame or two of a slow machine.
    float lateAnswerTime = 0.35f;
    /// Whether `key` would answer the question that was just withdrawn, were it pressed now.
    bool AwaitsLateAnswer(engine::Key key) const;
    /// Answers the withdrawn question as its apply button would, if its key came in this frame within the time.
    void TakeLateAnswer();
    /// What the apply button does. Also shows the dialog.
    void SetAction(std::function<void()> action);
    void SetHiderText(std::string text);
    void SetImage(Shared<engine::Texture> sprite);
    bool IsOpen() const { return isOpen; }
    /// True asks the question, false gives the hint.
    void SetIsOpen(bool open);
    /// Says for `timeShow` seconds that the gate to that location has opened.
    void Announce(const std::string& nameLocation);
    /// Whether it is saying so, and so is not to be hidden or reused by a look elsewhere.
    bool IsAnnouncing() const { return isAnnouncing; }
    /// Whether it is on the screen with its question, which its buttons answer: not the hint, nor the news of an
    /// opening, which ask nothing.
    bool IsAsking() const;
    /// Whether a key or a finger is down on one of its buttons: the click that answers comes when it lets go.
    bool IsBeingAnswered() const;
    /// Whether its picture is `openedImage`.
    bool ShowsOpenedImage() const;

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    void OnPlayerChangedHP();
    void OnClickCancelButton();
    void OnClickApplyButton();

    std::function<void()> _action;
    std::function<void()> withdrawnAction;  ///< The withdrawn question's answer, kept for `lateAnswerTime`.
    float withdrawnAt = -engine::infinity;  ///< Real seconds.
    float answeredLateAt = -engine::infinity;  ///< Real seconds: in that frame the key was this question's.
    Shared<engine::Texture> closedImage;  ///< The picture that it started with, for a gate without one of its own.
    bool isOpen = false;
    bool isAnnouncing = false;
};

}  // namespace Quillmark
