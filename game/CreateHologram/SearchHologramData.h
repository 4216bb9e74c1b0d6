#pragma once

#include "game/Game.h"

namespace Quillmark {

/// How discoverable objects look when the player aims near them.
class SearchHologramData : public engine::Asset {
public:
    Shared<engine::Material> HologramMaterial;
    Ref<SceneObject> VfxPrefab;
    int RadiusAction = 0;  ///< Pixels from the centre of the screen; each metre of depth counts as one too.
};

}  // namespace Quillmark
