/*
 * Runs the gate dialog through three states: a question with two buttons, a hint without them, and
 * the news of an opening. The answer is a stored function that the apply button runs, and which is
 * dropped whenever the panel is disabled. A question withdrawn rather than hidden keeps its answer
 * aside for a short while, so that a key pressed just too late still counts. The hint and the news
 * end by a delayed Hide.
 */
#include "game/Levels/Gates/OpenLocationDialogPanel.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/KeyBinding.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/World/AudioSystem.h"

using namespace engine;

namespace Quillmark {

void OpenLocationDialogPanel::onStart() {
    // Announce may have filled this already and put up the opened picture, which must not be
    // recorded as the closed one.
    if (!closedImage) closedImage = iconImage->sprite;
    Brackwater::Events::PlayerDied.Add(this, &OpenLocationDialogPanel::Hide);
    Brackwater::Events::GameFinished.Add(this, &OpenLocationDialogPanel::Hide);
    Brackwater::Events::PlayerChangedHP.Add(this, &OpenLocationDialogPanel::OnPlayerChangedHP);
}

void OpenLocationDialogPanel::onEnable() {
    cancelButton->onClick.subscribe(this, &OpenLocationDialogPanel::OnClickCancelButton);
    applyButton->onClick.subscribe(this, &OpenLocationDialogPanel::OnClickApplyButton);
}

void OpenLocationDialogPanel::onDisable() {
    _action = nullptr;
    isAnnouncing = false;
    cancelButton->onClick.unsubscribe(this);
    applyButton->onClick.unsubscribe(this);
}

void OpenLocationDialogPanel::Show() {
    // After an opening, the next gate is asked about with the closed padlock again, unless it has a picture.
    if (!isAnnouncing && ShowsOpenedImage()) iconImage->sprite = closedImage;
    object().setActive(true);
}

void OpenLocationDialogPanel::Hide() {
    withdrawnAction = nullptr;
    object().setActive(false);
}

void OpenLocationDialogPanel::Withdraw() {
    if (!object().active()) return;
    if (!IsAsking()) return Hide();
    // Copied before Hide and stored after it, since Hide empties withdrawnAction and disabling the
    // panel empties _action.
    std::function<void()> action = _action;
    Hide();
    withdrawnAction = std::move(action);
    withdrawnAt = Time::real();
}

bool OpenLocationDialogPanel::AwaitsLateAnswer(Key key) const {
    const bool awaits = withdrawnAction && !object().active() && Time::real() - withdrawnAt <= lateAnswerTime;
    // The second test keeps this true for the rest of the frame in which the late answer was
    // taken, although withdrawnAction is empty by then. With 0.35 seconds, a question withdrawn at
    // 10.0 is answered by a press at 10.3 but not at 10.4.
    if (!awaits && answeredLateAt != Time::real()) return false;
    const Ref<KeyPress> binding = applyButton->getComponent<KeyPress>();
    return binding && key != Key::None && (binding->key == key || binding->otherKey == key);
}

void OpenLocationDialogPanel::TakeLateAnswer() {
    const Ref<KeyPress> binding = applyButton->getComponent<KeyPress>();
    if (!binding) return;
    const bool pressed = (binding->key != Key::None && Input::wasPressed(binding->key)) ||
                         (binding->otherKey != Key::None && Input::wasPressed(binding->otherKey)) ||
                         (binding->padButton && Input::wasPressed(*binding->padButton));
    if (!pressed || !(AwaitsLateAnswer(binding->key) || AwaitsLateAnswer(binding->otherKey))) return;
    answeredLateAt = Time::real();
    // Emptied before the call, so that one withdrawn question is answered at most once.
    std::exchange(withdrawnAction, nullptr)();
    if (AudioSystem::Instance()) AudioSystem::Instance()->Play(openLocationAudioSource->clip);
}

bool OpenLocationDialogPanel::IsAsking() const {
    return object().isActiveInHierarchy() && isOpen && !isAnnouncing;
}

bool OpenLocationDialogPanel::IsBeingAnswered() const {
    return object().active() && (applyButton->isPressed() || cancelButton->isPressed());
}

void OpenLocationDialogPanel::SetAction(std::function<void()> action) {
    Show();
    // An empty action is allowed, as for the hint: the apply button then does nothing.
    _action = std::move(action);
}

void OpenLocationDialogPanel::SetHiderText(std::string text) {
    hiderText->text = std::move(text);
}

void OpenLocationDialogPanel::SetImage(Shared<Texture> sprite) {
    iconImage->sprite = sprite;
}

void OpenLocationDialogPanel::SetIsOpen(bool open) {
    isOpen = open;
    cancelButton->object().setActive(open);
    applyButton->object().setActive(open);
    dialogText->text = open ? DIALOG_ON : DIALOG_OFF;
    if (!open) callLater("Hide", timeShow);
}

void OpenLocationDialogPanel::Announce(const std::string& nameLocation) {
    // A Hide still pending from a hint would cut the news short: with 3 seconds, a hint at 0 and
    // an opening at 2 would end at 3 instead of 5.
    cancelCalls("Hide");
    Show();
    // Set after Show, and read by OnClickApplyButton once the action returns, to leave the panel
    // up.
    isAnnouncing = true;
    hiderText->text = nameLocation;
    cancelButton->object().setActive(false);
    applyButton->object().setActive(false);
    dialogText->text = fmt::format(fmt::runtime(DIALOG_OPENED), nameLocation);
    if (openedImage) {
        if (!closedImage) closedImage = iconImage->sprite;
        iconImage->sprite = openedImage;
    }
    callLater("Hide", timeShow);
}

bool OpenLocationDialogPanel::ShowsOpenedImage() const {
    return openedImage && iconImage->sprite == openedImage;
}

void OpenLocationDialogPanel::OnPlayerChangedHP() {
    // The world runs on under the question, and the scan looks only twice a second: a blow takes it away at once,
    // before a second one lands behind it.
    const Ref<Brackwater::PlayerBehaviour> player = Brackwater::PlayerBehaviour::instance;
    // Only a hurt dated this very moment counts, so other changes of health leave the question up.
    if (player && player->HurtAt() == Time::now() && object().active() && !isAnnouncing) Hide();
}

void OpenLocationDialogPanel::OnClickCancelButton() {
    // Dropped and hidden first, so that listeners to Declined find the question already gone.
    _action = nullptr;
    Hide();
    Declined();
}

void OpenLocationDialogPanel::OnClickApplyButton() {
    if (!_action) return;

    std::exchange(_action, nullptr)();
    if (AudioSystem::Instance()) AudioSystem::Instance()->Play(openLocationAudioSource->clip);
    // The action announces the opening; one that did not leaves nothing to show.
    if (!isAnnouncing) Hide();
}

}  // namespace Quillmark
