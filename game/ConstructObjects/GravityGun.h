#pragma once

#include "game/Game.h"

namespace Quillmark {

class GravityGun : public engine::Component {
public:
    static inline Event<Ref<SceneObject>, int, int> OnOpenCreatePrefabStaticEvent;
};

}  // namespace Quillmark
