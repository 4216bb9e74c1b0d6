#include "game/shooter/UI/Finish.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Control.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Pointers.h"
#include "game/shooter/Player/PlayerBehaviour.h"

namespace Brackwater::UI {

void Finish::OnStartShowing() {
    engine::Pointers::cancelPresses();
    setButtonsUsable(showTime <= 0);
    if (!causeText) return;

    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    const std::string cause = player ? player->LastHarm().cause : "";
    causeText->text = cause.empty() ? std::string() : fmt::format("Killed by {}", cause);
}

void Finish::OnFinishShowing() {
    setButtonsUsable(true);
}

void Finish::setButtonsUsable(bool usable) {
    for (const Ref<engine::Control> control : object().getComponentsInChildren<engine::Control>())
        control->setInteractable(usable);
}

}  // namespace Brackwater::UI
