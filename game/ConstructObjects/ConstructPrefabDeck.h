#pragma once

#include "game/ConstructObjects/GroupPrefabsSetting.h"

namespace Quillmark {

/// Looks things up in a location's construct catalogue, and builds its menu: a card for each group, and one for each
/// entry whose template carries an `OpenConstructPrefab`.
class ConstructPrefabDeck : public DeckBase {
public:
    using Cards = List<Ref<UIConstructUnit>>;

    int activeGroup = 0;
    Shared<Quillmark::GroupPrefabsSetting> groupPrefabsSetting;

    Shared<Quillmark::GroupPrefabsSetting> GroupPrefabsSetting() const { return groupPrefabsSetting; }
    int GroupPrefabsCount() const { return groupPrefabsSetting->groupPrefabs.count(); }
    /// Null for an unknown group.
    const PrefabConstructBase* GetPrefabGroup(int index) const;
    /// Unset for an unknown id.
    Shared<PrefabConstruct> GetPrefabConstruct(int id) const;
    /// Of that very template, not of a copy; -1 when it is not in the catalogue.
    int GetID(Ref<SceneObject> prefab) const;
    int GetIDGroup(Ref<SceneObject> prefab) const;

    /// How many entries can be discovered.
    int MaxConstruct() const { return maxConstruct; }
    void InitMaxConstruct();

    void Init();
    /// Makes the entry cards anew.
    void CreateMenu();
    void SetActiveGroup(int index);
    /// The discovered ones first.
    static Cards SortedUIConstructUnitPrefab(Cards cards);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    List<Shared<PrefabConstruct>> entries() const;
    Shared<PrefabConstruct> entryOf(Ref<SceneObject> prefab) const;
    void createGroupCards();
    void createCard(const PrefabConstruct& entry, bool found);

    Cards uIConstructUnits;
    List<Ref<UIGroupUnit>> uIGroupUnits;
    int maxConstruct = 0;
};

}  // namespace Quillmark
