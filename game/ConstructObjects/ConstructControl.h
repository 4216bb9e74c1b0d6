#pragma once

#include "game/Game.h"

namespace Quillmark {

class ConstructControl : public engine::Component {
public:
    static constexpr float HightCreateEnemy = 0.75f;
    static inline Event<Ref<SceneObject>, int, int> OnCreateObjectStaticEvent;
};

}  // namespace Quillmark
