/*
 * Derives the ids of groups and entries from their positions in the lists, overwriting earlier
 * values.
 */
#include "game/ConstructObjects/GroupPrefabsSetting.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

void GroupPrefabsSetting::number() {
    for (int groupIndex = 0; groupIndex < groupPrefabs.count(); ++groupIndex) {
        DeckBase::PrefabGroup& group = groupPrefabs[groupIndex];
        group.groupPrefab.idIndex = groupIndex;
        for (int index = 0; index < group.constructPrefabs.count(); ++index) {
            // With `startID` 100, the third entry gets 102; ranges of different groups are not
            // checked for overlap.
            group.constructPrefabs[index]->idIndex = group.startID + index;
            group.constructPrefabs[index]->idGroup = groupIndex;
        }
    }
}

}  // namespace Quillmark
