/*
 * Ties the menu's click event to one audio source, which is read at each click, not at creation.
 */
#include "game/shooter/UI/Menu/MenuSoundManager.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Framework/Events/Events.h"

using namespace engine;

namespace Brackwater::UI::Menu {

void MenuSoundManager::onCreate() {
    Events::MenuClickSound.Add(this, [this] { clickSource->play(); });
}

}  // namespace Brackwater::UI::Menu
