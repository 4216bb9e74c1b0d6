#include "game/shooter/UI/HiddenWhilePaused.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/WidgetGroup.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/GameManager.h"

using namespace engine;

namespace Brackwater::UI {

void HiddenWhilePaused::onCreate() {
    group = getComponent<WidgetGroup>();
    if (!group) group = object().addComponent<WidgetGroup>();
    Events::GamePaused.Add(this, [this] { hide(); });
    Events::GameResumed.Add(this, [this] { bringBack(); });
}

void HiddenWhilePaused::onEnable() {
    // Shown while the game stands paused, as a car's controls are by a pause that came as the player got in.
    if (GameManager::IsGamePaused) hide();
}

void HiddenWhilePaused::hide() {
    if (hidden) return;
    hidden = true;
    shownAlpha = group->alpha;
    group->setAlpha(0);
}

void HiddenWhilePaused::bringBack() {
    if (!hidden) return;
    hidden = false;
    group->setAlpha(shownAlpha);
}

}  // namespace Brackwater::UI
