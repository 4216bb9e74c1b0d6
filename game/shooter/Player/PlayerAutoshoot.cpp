/*
 * Finds the player on its own object and, if told to, replaces the preset choice with the saved
 * one.
 */
#include "game/shooter/Player/PlayerAutoshoot.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/SaveLoad.h"

using namespace engine;

namespace Brackwater {

void PlayerAutoshoot::onCreate() {
    player = getComponent<PlayerBehaviour>();
    if (useSavedData) isEnabled = SaveLoad::IsAutoShoot();
}

}  // namespace Brackwater
