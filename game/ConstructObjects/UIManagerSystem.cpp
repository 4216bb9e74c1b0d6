/*
 * Switches between player and construct mode on a click and keeps the button's picture in step
 * with the mode. The click is subscribed only while the component is enabled.
 */
#include "game/ConstructObjects/UIManagerSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Picture.h"
#include "game/DataSystem/WorldSystem.h"

using namespace engine;

namespace Quillmark {

using Mode = ManagerSystem::ManagerType;

void UIManagerSystem::onEnable() {
    if (managerSystem && targetImage) targetImage->sprite = managerSystem->Type() == Mode::Player ? spriteA : spriteB;
    switchTypeButton->onClick.subscribe(this, &UIManagerSystem::OnClickSwitchTypeButton);
}

void UIManagerSystem::onDisable() {
    switchTypeButton->onClick.unsubscribe(this);
}

void UIManagerSystem::OnClickSwitchTypeButton() {
    if (!managerSystem || !targetImage) return;
    // Listeners run before SetType, so the manager still holds the old mode for them.
    OnClickSwitchTypeButtonEvent(managerSystem->Type());

    const bool toPlayer = managerSystem->Type() == Mode::Construct;
    targetImage->sprite = toPlayer ? spriteA : spriteB;
    managerSystem->SetType(toPlayer ? Mode::Player : Mode::Construct);
    // Entering construct mode passes false; returning to player mode passes whatever NPCsActive()
    // says.
    if (WorldSystem::Instance()) WorldSystem::Instance()->SetIsActiveAll(toPlayer && managerSystem->NPCsActive());
    Log::debug("{}", toPlayer ? "Player" : "Construct");
}

}  // namespace Quillmark
