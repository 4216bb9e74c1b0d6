#pragma once

#include "game/Game.h"

namespace Quillmark {

class HologramRenderer;

/// The root of the placement hologram.
class CreateHologram : public engine::Component {
public:
    Ref<Quillmark::HologramRenderer> hologramRenderer;

    Ref<Quillmark::HologramRenderer> HologramRenderer() const { return hologramRenderer; }
};

}  // namespace Quillmark
