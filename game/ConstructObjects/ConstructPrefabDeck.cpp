/*
 * Turns the catalogue's groups and entries into menu cards, and answers lookups by id, prefab or
 * group. Init makes the group cards and then calls CreateMenu, which rebuilds the entry cards from
 * the current player's record of found ids. While the deck is enabled, a group event reaches
 * SetActiveGroup, which shows that group's cards; the chosen index is kept and applied again after
 * a rebuild.
 */
#include "game/ConstructObjects/ConstructPrefabDeck.h"

#include "engine/Scene/Scene.h"
#include "game/ConstructObjects/UIConstructUnit.h"
#include "game/ConstructObjects/UIGroupUnit.h"
#include "game/CreateHologram/OpenConstructPrefab.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"

using namespace engine;

namespace Quillmark {

namespace {

bool isDiscoverable(const Shared<DeckBase::PrefabConstruct>& entry) {
    return entry->prefab && entry->prefab->getComponent<OpenConstructPrefab>();
}

}  // namespace

void ConstructPrefabDeck::onEnable() {
    UIGroupUnit::OnActiveGroupEvent.subscribe(this, &ConstructPrefabDeck::SetActiveGroup);
}

void ConstructPrefabDeck::onDisable() {
    UIGroupUnit::OnActiveGroupEvent.unsubscribe(this);
}

List<Shared<DeckBase::PrefabConstruct>> ConstructPrefabDeck::entries() const {
    List<Shared<PrefabConstruct>> all;
    for (const PrefabGroup& group : groupPrefabsSetting->groupPrefabs)
        all.insert(all.end(), group.constructPrefabs.begin(), group.constructPrefabs.end());
    return all;
}

// The null test keeps a missing prefab from matching an entry that has none itself. If several
// entries share a prefab, the first in group order wins.
Shared<DeckBase::PrefabConstruct> ConstructPrefabDeck::entryOf(Ref<SceneObject> prefab) const {
    for (const Shared<PrefabConstruct>& entry : entries())
        if (prefab && entry->prefab == prefab) return entry;
    return nullptr;
}

// Points into the setting's own list, so don't hold it across a change to that list; null when the
// index is out of range.
const DeckBase::PrefabConstructBase* ConstructPrefabDeck::GetPrefabGroup(int index) const {
    const List<PrefabGroup>& groups = groupPrefabsSetting->groupPrefabs;
    return groups.hasIndex(index) ? &groups[index].groupPrefab : nullptr;
}

Shared<DeckBase::PrefabConstruct> ConstructPrefabDeck::GetPrefabConstruct(int id) const {
    for (const Shared<PrefabConstruct>& entry : entries())
        if (entry->idIndex == id) return entry;
    return nullptr;
}

int ConstructPrefabDeck::GetID(Ref<SceneObject> prefab) const {
    const Shared<PrefabConstruct> entry = entryOf(prefab);
    return entry ? entry->idIndex : -1;
}

int ConstructPrefabDeck::GetIDGroup(Ref<SceneObject> prefab) const {
    const Shared<PrefabConstruct> entry = entryOf(prefab);
    return entry ? entry->idGroup : -1;
}

// Counts by the same test that CreateMenu uses to make cards, so the total agrees with the number
// of cards.
void ConstructPrefabDeck::InitMaxConstruct() {
    maxConstruct = static_cast<int>(std::ranges::count_if(entries(), isDiscoverable));
}

void ConstructPrefabDeck::Init() {
    groupPrefabsSetting->number();
    if (uIGroupUnitPrefab && targetCreateUIGroup) createGroupCards();
    CreateMenu();
}

void ConstructPrefabDeck::createGroupCards() {
    for (int group = 0; group < GroupPrefabsCount(); ++group) {
        const Ref<UIGroupUnit> card = instantiate(uIGroupUnitPrefab, {targetCreateUIGroup});
        card->object().setName(card->object().name() + "_" + toText(group));
        card->SetIdIndex(group);
        card->SetIsActiveConstructUnit(group == activeGroup);
        uIGroupUnits.add(card);
    }
}

void ConstructPrefabDeck::CreateMenu() {
    if (!uIConstructUnitPrefab || !targetCreateUITransform) return;
    // The list is emptied before its cards are destroyed, so a repeated call neither doubles them
    // nor keeps dead references. Without a player the menu then stays empty.
    for (const Ref<UIConstructUnit> card : std::exchange(uIConstructUnits, {}))
        if (card) destroyNow(card->object());

    const Ref<PlayerSystem> playerSystem = WorldSystem::currentPlayerSystem();
    if (!playerSystem) return;

    PlayerData& record = playerSystem->PlayerData();
    groupPrefabsSetting->number();
    for (const Shared<PrefabConstruct>& entry : entries()) {
        // Must come before the card is made, which reads the same record and so shows as found.
        // The check keeps an id from being added twice.
        if (groupPrefabsSetting->isOpenAllPrefabs && !record.IsFindID(entry->idIndex))
            record.openIDCreatePrefabs.add(entry->idIndex);
        if (isDiscoverable(entry)) createCard(*entry, record.IsFindID(entry->idIndex));
    }

    uIConstructUnits = SortedUIConstructUnitPrefab(uIConstructUnits);
    // Sending each card to the end in turn leaves the children in list order.
    for (const Ref<UIConstructUnit> card : uIConstructUnits)
        card->transform().setSiblingIndex(targetCreateUITransform->childCount());
    SetActiveGroup(activeGroup);
}

void ConstructPrefabDeck::createCard(const PrefabConstruct& entry, bool found) {
    const Ref<UIConstructUnit> card = instantiate(uIConstructUnitPrefab, {targetCreateUITransform});
    card->SetIdGroup(entry.idGroup);
    card->SetIdIndex(entry.idIndex);
    card->SetIsFound(found);
    uIConstructUnits.add(card);
}

// Found cards go first and both halves keep catalogue order: with only B and D found, A, B, C, D
// becomes B, D, A, C.
ConstructPrefabDeck::Cards ConstructPrefabDeck::SortedUIConstructUnitPrefab(Cards cards) {
    std::ranges::stable_partition(cards, [](Ref<UIConstructUnit> card) { return card->IsFound(); });
    return cards;
}

void ConstructPrefabDeck::SetActiveGroup(int index) {
    activeGroup = index;
    if (uIGroupUnits.hasIndex(index)) uIGroupUnits[index]->SetIsActiveConstructUnit(true);
    for (const Ref<UIConstructUnit> card : uIConstructUnits) card->object().setActive(card->IdGroup() == index);
}

}  // namespace Quillmark
