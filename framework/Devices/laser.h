#pragma once

#include "framework/Framework.h"

namespace engine {
class LineRenderer;
class Renderer;
}  // namespace engine

namespace Velmora {

/// The animated beam that the lasers of the framework are built on: a line whose texture scrolls and whose width
/// pulses. A derived laser places the line's points and keeps `laserDistance`, which scales the texture.
class laser : public engine::Component {
public:
    float scrollSpeed = 0.09f;  ///< Texture scroll speed factor.
    float pulseSpeed = 0.28f;  ///< Speed of the width pulse.
    float noiseSize = 0.19f;
    float maxWidth = 0.1f;  ///< The line width at the top of a pulse.
    float minWidth = 0.2f;  ///< The floor of the pulse, as a fraction of `maxWidth`.
    bool animateLaserEnabled = true;
    Ref<engine::LineRenderer> lRenderer;  ///< Taken from the object when empty.
    Ref<engine::Renderer> mainRenderer;  ///< Its material is animated; taken from the object when empty.
    float aniDir = 0;  ///< Scroll direction and rate factor.
    float laserDistance = 0;  ///< The beam's current length.
    float aniFactor = 0;  ///< The width of the current frame.

    /// One step of the animation: scrolls the texture, pulses the width, scales the texture along the beam.
    void animateLaser();
    /// Drifts the scroll rate and the width floor once, then waits a random while.
    Routine laserAnimation();

protected:
    /// Takes the renderers before any start-up, so that a derived laser may use them at once.
    void onCreate() override;
    /// The renderer whose material is animated: `mainRenderer`, else the line.
    Ref<engine::Renderer> beamRenderer();
};

}  // namespace Velmora
