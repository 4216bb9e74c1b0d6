#pragma once

#include "framework/Framework.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace Velmora {

/// Fades its object's renderer out, then removes the object or returns it to the pool: scorch marks, footprints.
class fadeObject : public engine::Component {
public:
    bool vanishEnabled = true;  ///< While off, `activeVanish` does nothing.
    float vanishSpeed = 0;  ///< Alpha lost a second; a positive argument of `activeVanish` replaces it.
    Ref<engine::Renderer> meshRenderer;  ///< The first renderer at or below the object when empty.
    bool vanishAtOnce = false;  ///< Skip the fade: wait `delayToVanishAtOnce`, then remove.
    float delayToVanishAtOnce = 0;  ///< Seconds.
    bool sendObjectToPoolSystemToDisable = false;  ///< Return to the pool instead, with the colour restored on reuse.
    Color originalColor;  ///< Captured at the first use in pool mode.
    bool originalColorStored = false;

    /// Starts fading at that many alpha a second; 0 or less keeps `vanishSpeed`.
    void activeVanish(float speed);

private:
    Routine vanish();
};

}  // namespace Velmora
