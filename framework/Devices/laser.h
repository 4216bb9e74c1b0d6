#pragma once

#include "framework/Framework.h"

namespace engine {
class LineRenderer;
class Renderer;
}  // namespace engine

namespace Velmora {

/// The animated beam that laser weapons, sights and devices derive from: a line with a scrolling, pulsing texture.
class laser : public engine::Component {
public:
    Ref<engine::LineRenderer> lRenderer;  ///< The beam's line.
    Ref<engine::Renderer> mainRenderer;  ///< Carries the beam's material with its tint; the line when unset.
    float laserDistance = 0;  ///< Metres; the texture is scaled along it.

    // Animation.
    bool animateLaserEnabled = true;
    float scrollSpeed = 0.09f;
    float pulseSpeed = 0.28f;
    float noiseSize = 0.19f;  ///< Kept for the beam's look; the animation does not read it.
    float maxWidth = 0.1f;
    float minWidth = 0.2f;  ///< The floor of the width pulse, as a share of `maxWidth`; it drifts at random.
    float aniDir = 1;  ///< Scroll direction and rate factor; it drifts at random.
    float aniFactor = 0;  ///< Kept for the beam's look; the animation does not read it.

    /// One step of the animation: scrolls the texture, pulses the width, scales the texture along the beam.
    void animateLaser();
    /// Drifts the scroll rate and the width floor once, then waits a random while.
    Routine laserAnimation();

protected:
    Ref<engine::Renderer> beamRenderer();
};

}  // namespace Velmora
