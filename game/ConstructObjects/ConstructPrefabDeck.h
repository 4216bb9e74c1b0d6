#pragma once

#include "game/ConstructObjects/DeckBase.h"

namespace Quillmark {

class ConstructPrefabDeck : public DeckBase {
public:
    Shared<PrefabConstruct> GetPrefabConstruct(int id) const;
    int GetID(Ref<SceneObject> prefab) const;
    int GetIDGroup(Ref<SceneObject> prefab) const;
    int GroupPrefabsCount() const;
    void InitMaxConstruct();
    void Init();
};

}  // namespace Quillmark
