/*
 * Writes the player's health to the bar and the text at the start and on PlayerChangedHP, and
 * stays hidden from a pause or the player's death until the game resumes or a scene loads.
 */
#include "game/shooter/UI/PlayerHP.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "game/UI/ProgressBar.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater::UI {

namespace {
constexpr float fullHp = 100;
}

void PlayerHP::Subscribe() {
    showOn(Events::SceneLoaded, Events::GameResumed);
    hideOn(Events::GamePaused, Events::PlayerDied);
    listen(Events::PlayerChangedHP, &PlayerHP::refresh);
}

void PlayerHP::onStart() {
    refresh();
    _startScaleText = percentText->transform().localScale();
}

void PlayerHP::refresh() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    if (!player) return;

    healthBar->setFill(player->GetCurrentHP() / fullHp);
    // Only the text is rounded: 45.6 HP fills 0.456 of the bar and reads "46HP" with the default
    // prefix.
    percentText->text = fmt::format("{}{}", roundToInt(player->GetCurrentHP()), prefix);
    if (_startScaleText == Vec3::zero) _startScaleText = Vec3::one;
    _progressBar->ChangeScale(percentText, _startScaleText);
}

}  // namespace Brackwater::UI
