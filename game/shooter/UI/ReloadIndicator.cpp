#include "game/shooter/UI/ReloadIndicator.h"

#include <cmath>

#include "engine/Scene/Scene.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater::UI {

namespace {
constexpr float fullTurn = 360;
}  // namespace

void ReloadIndicator::onUpdate() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    // On game time, so that it stands still in the pause menu as the reload does.
    const bool reloading = player && player->IsReloading();
    turnTo(reloading ? std::fmod(turned + turnSpeed * Time::delta(), fullTurn) : 0);
}

void ReloadIndicator::onDisable() {
    turnTo(0);
}

void ReloadIndicator::turnTo(float degrees) {
    turned = degrees;
    // Clockwise on the screen, whose z points into it.
    arrows->setLocalRotation(Quat::euler(0, 0, -turned));
}

}  // namespace Brackwater::UI
