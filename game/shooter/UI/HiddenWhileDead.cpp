/*
 * Hides its object once when the game is finished, whether it hears the event or is enabled after
 * it.
 */
#include "game/shooter/UI/HiddenWhileDead.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/WidgetGroup.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/GameManager.h"

using namespace engine;

namespace Brackwater::UI {

void HiddenWhileDead::onCreate() {
    // The group is found or made before the subscription, since `hide` uses it without a test.
    group = getComponent<WidgetGroup>();
    if (!group) group = object().addComponent<WidgetGroup>();
    Events::GameFinished.Add(this, [this] { hide(); });
}

void HiddenWhileDead::onEnable() {
    if (GameManager::IsGameFinished) hide();
}

void HiddenWhileDead::hide() {
    if (hidden) return;
    hidden = true;
    group->setAlpha(0);
    group->setInteractable(false);
    group->takesPointer = false;
}

}  // namespace Brackwater::UI
