/*
 * Draws one catalogue entry as a card and makes it the single chosen one when its button is
 * clicked. The click clears the card held in the static reference, marks this one, and then hands
 * its entry to the listeners. The chosen flag outlives disabling, while the pulse that shows it
 * runs only on an enabled card.
 */
#include "game/ConstructObjects/UIConstructUnit.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/RawPicture.h"
#include "game/ConstructObjects/ConstructPrefabDeck.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/AI/CombatUnit.h"

using namespace engine;

namespace Quillmark {

void UIConstructUnit::onCreate() {
    button->onClick.subscribe(this, &UIConstructUnit::OnClickButton);
}

// The entry is looked up by `idIndex` here, so the id must be set before; a later change shows
// only after another `CreateUI`.
void UIConstructUnit::onStart() {
    SetIsActiveConstructUnit(false);
    CreateUI();
}

void UIConstructUnit::onEnable() {
    // Disabling stopped the pulse but left the card chosen.
    if (isActiveConstructUnit) restart(pulsing, pulse());
}

void UIConstructUnit::SetIsFound(bool found) {
    isFound = found;
    isFoundObject->setActive(found);
    isNotFoundObject->setActive(!found);
}

// Changes this card's look alone: the shared reference and the event belong to `OnClickButton`. A
// card chosen while disabled starts to pulse in `onEnable`.
void UIConstructUnit::SetIsActiveConstructUnit(bool chosen) {
    isActiveConstructUnit = chosen;
    if (!chosen) {
        pulsing.stop();
        background->color = settingColors->colorDisable;
    } else if (!pulsing.isRunning() && isActiveAndEnabled()) {
        restart(pulsing, pulse());
    }
}

Shared<DeckBase::PrefabConstruct> UIConstructUnit::ConstructUnitPrefab() const {
    const Ref<WorldSystem> world = WorldSystem::Instance();
    return world ? world->constructPrefabDeck->GetPrefabConstruct(idIndex) : nullptr;
}

void UIConstructUnit::CreateUI() {
    const Shared<DeckBase::PrefabConstruct> entry = ConstructUnitPrefab();
    if (!entry) return;

    rawImage->texture = entry->iconTexture;
    if (rawImageIsNotFound) rawImageIsNotFound->texture = entry->iconTexture;
    text->text = entry->iconName;
    if (entry->price == 0) priceUI->setActive(false);
    priceText->text = toText(entry->price);
    lockImage->setActive(!entry->isAvailable);
    showAlliance(*entry);
}

void UIConstructUnit::showAlliance(const DeckBase::PrefabConstruct& entry) {
    const Ref<CombatUnit> unit = entry.prefab->getComponentInChildren<CombatUnit>();
    const CombatUnitImageData* alliance = unit ? unit->CombatUnitImageData() : nullptr;
    // An entry without a unit keeps the colours it was authored with.
    if (!alliance) return;
    for (const Ref<Picture> picture : combatUnitBackground->getComponentsInChildren<Picture>())
        picture->color = alliance->color;
}

void UIConstructUnit::OnClickButton() {
    // Cleared before the new choice is set, since both may be the same card: the other way round,
    // a second click would leave it unchosen.
    if (uIConstructUnit) uIConstructUnit->SetIsActiveConstructUnit(false);
    SetIsActiveConstructUnit(true);
    uIConstructUnit = this;
    OnActiveConstructUnitEvent(ConstructUnitPrefab());
}

// Runs until its handle is stopped. If a long frame takes `blend` to 1.3 and the next step only
// back to 1.22, the direction stays inward, where a plain flip would send it out again.
Routine UIConstructUnit::pulse() {
    float blend = 0;
    float direction = 1;
    while (true) {
        blend += Time::delta() * direction * settingColors->speedLerpColor;
        // Turned back inwards, not merely flipped: a long frame must not strand it outside.
        if (blend > 1 || blend < 0) direction = blend > 1 ? -1 : 1;
        background->color = lerp(settingColors->colorEnable, settingColors->colorSelect, blend);
        co_await seconds(timeFrame);
    }
}

}  // namespace Quillmark
