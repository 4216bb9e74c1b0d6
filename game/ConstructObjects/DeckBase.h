#pragma once

#include "game/Game.h"

namespace Quillmark {

class UIConstructUnit;
class UIGroupUnit;

/// The records of the construct catalogue, and where its cards come from and go.
class DeckBase : public engine::Component {
public:
    /// What a card shows.
    struct PrefabConstructBase {
        int idIndex = 0;  ///< Numbered from the layout of the groups; never authored.
        std::string iconName;
        Shared<engine::Texture> iconTexture;
    };
    /// Something that can be built.
    struct PrefabConstruct : PrefabConstructBase {
        Ref<SceneObject> prefab;
        int idGroup = 0;
        float price = 0;
        bool isAvailable = true;  ///< Otherwise its card shows a lock.
    };
    struct PrefabGroup {
        int startID = 0;  ///< Entry i has the id `startID` + i. Saves hold these ids, so only ever append entries.
        int maxPrefabConstruct = 0;  ///< Building beyond this many sells the oldest.
        PrefabConstructBase groupPrefab;
        List<Shared<PrefabConstruct>> constructPrefabs;
    };

    Ref<UIGroupUnit> uIGroupUnitPrefab;
    Ref<Transform> targetCreateUIGroup;
    Ref<UIConstructUnit> uIConstructUnitPrefab;
    Ref<Transform> targetCreateUITransform;
};

}  // namespace Quillmark
