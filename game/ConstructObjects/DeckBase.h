#pragma once

#include "game/Game.h"

namespace Quillmark {

class DeckBase : public engine::Component {
public:
    struct PrefabConstruct {
        Ref<SceneObject> prefab;
    };
};

}  // namespace Quillmark
