/*
 * Ends the presses under way and writes the cause of the player's last harm as the screen appears.
 */
#include "game/shooter/UI/Finish.h"

#include "engine/Ui/Label.h"
#include "engine/Ui/Pointers.h"
#include "game/shooter/Player/PlayerBehaviour.h"

namespace Brackwater::UI {

void Finish::OnStartShowing() {
    engine::Pointers::cancelPresses();
    // Tested after the presses are cancelled, so a screen without the label still ends them.
    if (!causeText) return;

    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    const std::string cause = player ? player->LastHarm().cause : "";
    causeText->text = cause.empty() ? std::string() : fmt::format("Killed by {}", cause);
}

}  // namespace Brackwater::UI
