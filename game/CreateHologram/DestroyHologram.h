/*
 * Gives access to the two parts of the removal hologram and does no work itself.
 */
#pragma once

#include "game/Game.h"

namespace Quillmark {

class HologramRenderer;
class UIDestroyHologram;

/// The root of the removal hologram.
class DestroyHologram : public engine::Component {
public:
    // The namespace is needed because the getter of the same name hides the type.
    Ref<Quillmark::UIDestroyHologram> uIDestroyHologram;
    Ref<Quillmark::HologramRenderer> hologramRenderer;

    Ref<Quillmark::UIDestroyHologram> UIDestroyHologram() const { return uIDestroyHologram; }
    Ref<Quillmark::HologramRenderer> HologramRenderer() const { return hologramRenderer; }
};

}  // namespace Quillmark
