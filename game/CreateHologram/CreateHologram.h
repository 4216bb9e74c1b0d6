#pragma once

#include "game/Game.h"

namespace Quillmark {

class HologramRenderer;

/// The root of the placement hologram.
class CreateHologram : public engine::Component {
public:
    Ref<Quillmark::HologramRenderer> hologramRenderer;
    Ref<SceneObject> noRoom;  ///< Optional; shown while what it shows would not fit where it stands.

    Ref<Quillmark::HologramRenderer> HologramRenderer() const { return hologramRenderer; }
};

}  // namespace Quillmark
