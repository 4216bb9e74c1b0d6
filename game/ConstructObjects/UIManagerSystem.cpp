#include "game/ConstructObjects/UIManagerSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Picture.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/World/InfoReader.h"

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
    const bool toPlayer = managerSystem->Type() == Mode::Construct;
    // Building would hide the greeting's page with the rest of the on-foot screen, and it would be there again, as it
    // was, on the way out: the pages are turned first.
    if (!toPlayer && Brackwater::InfoReader::isUnderWay()) return;
    OnClickSwitchTypeButtonEvent(managerSystem->Type());

    targetImage->sprite = toPlayer ? spriteA : spriteB;
    managerSystem->SetType(toPlayer ? Mode::Player : Mode::Construct);
    if (WorldSystem::Instance()) WorldSystem::Instance()->SetIsActiveAll(toPlayer && managerSystem->NPCsActive());
    Log::debug("{}", toPlayer ? "Player" : "Construct");
}

}  // namespace Quillmark
