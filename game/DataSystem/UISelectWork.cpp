/*
 * Connects two reset buttons: one clears the player's record, the other clears the world and then
 * the player's record. A missing world or player system is skipped.
 */
#include "game/DataSystem/UISelectWork.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"

using namespace engine;

namespace Quillmark {

void UISelectWork::onEnable() {
    // A button may be left unset, so it is tested here and again when unsubscribing.
    if (loadButton) loadButton->onClick.subscribe(this, &UISelectWork::resetPlayer);
    if (clearButton) clearButton->onClick.subscribe(this, &UISelectWork::resetWorld);
}

void UISelectWork::onDisable() {
    if (loadButton) loadButton->onClick.unsubscribe(this);
    if (clearButton) clearButton->onClick.unsubscribe(this);
}

void UISelectWork::resetPlayer() {
    if (const Ref<PlayerSystem> playerSystem = WorldSystem::currentPlayerSystem()) playerSystem->Clear();
}

void UISelectWork::resetWorld() {
    if (WorldSystem::Instance()) WorldSystem::Instance()->Clear();
    resetPlayer();
}

}  // namespace Quillmark
