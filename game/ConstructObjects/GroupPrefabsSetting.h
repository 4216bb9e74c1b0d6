#pragma once

#include "game/ConstructObjects/DeckBase.h"

namespace Quillmark {

/// The construct catalogue.
class GroupPrefabsSetting : public engine::Asset {
public:
    bool isOpenAllPrefabs = false;  ///< Everything counts as discovered.
    List<DeckBase::PrefabGroup> groupPrefabs;

    bool IsOpenAllPrefabs() const { return isOpenAllPrefabs; }
    List<DeckBase::PrefabGroup>& GroupPrefabs() { return groupPrefabs; }

    /// Gives every group and entry its id.
    void number();
    void onLoaded() override { number(); }
};

}  // namespace Quillmark
