/*
 * Fills a group's card from the construct deck and passes the choice between cards through one
 * static reference that they all share. A click clears the card in that reference, marks its own
 * and then raises the static event with its group index.
 */
#include "game/ConstructObjects/UIGroupUnit.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/RawPicture.h"
#include "game/ConstructObjects/ConstructPrefabDeck.h"
#include "game/DataSystem/WorldSystem.h"

using namespace engine;

namespace Quillmark {

void UIGroupUnit::onCreate() {
    button->onClick.subscribe(this, &UIGroupUnit::OnClickButton);
}

void UIGroupUnit::onStart() {
    const Ref<WorldSystem> world = WorldSystem::Instance();
    // Without a world or a group the card keeps its look.
    const DeckBase::PrefabConstructBase* group = world ? world->constructPrefabDeck->GetPrefabGroup(idIndex) : nullptr;
    if (!group) return;

    rawImage->texture = group->iconTexture;
    text->text = group->iconName;
}

void UIGroupUnit::SetIsActiveConstructUnit(bool chosen) {
    uIGroupUnit = this;
    isActiveConstructUnit = chosen;
    background->color = settingColors->colorFor(chosen);
}

void UIGroupUnit::OnClickButton() {
    // Clearing comes first: a second click on the same card would otherwise leave it unchosen.
    if (uIGroupUnit) uIGroupUnit->SetIsActiveConstructUnit(false);
    SetIsActiveConstructUnit(true);
    OnActiveGroupEvent(idIndex);
}

}  // namespace Quillmark
