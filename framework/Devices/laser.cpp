/*
 * Animates a beam through its material and line width. onCreate collects the renderers,
 * animateLaser advances one frame, and laserAnimation varies the aniDir and minWidth that
 * animateLaser reads.
 */
#include "framework/Devices/laser.h"

#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void laser::onCreate() {
    if (!lRenderer) lRenderer = object().getComponent<LineRenderer>();
    if (!mainRenderer) mainRenderer = object().getComponent<Renderer>();
}

Ref<Renderer> laser::beamRenderer() {
    if (mainRenderer) return mainRenderer;
    return lRenderer;
}

void laser::animateLaser() {
    if (!animateLaserEnabled) return;
    if (const Ref<Renderer> renderer = beamRenderer()) {
        const Shared<Material> material = renderer->ownMaterial();
        material->offset.x += Time::delta() * aniDir * scrollSpeed;
        // A beam of length 20 gets a tiling of 2, so the texture keeps its scale as the length
        // changes.
        material->tiling.x = laserDistance * 0.1f;
    }
    // The ping-pong runs between 0 and 1; with minWidth 0.2 and maxWidth 0.1 the line stays
    // between 0.02 and 0.1 wide.
    aniFactor = std::max(minWidth, pingPong(Time::now() * pulseSpeed, 1));
    if (lRenderer) lRenderer->setWidth(maxWidth * aniFactor);
}

Routine laser::laserAnimation() {
    // Blending in a tenth of a random value makes the rate drift smoothly: from 0, the first step
    // gives 0.05 to 0.15.
    aniDir = aniDir * 0.9f + Random::range(0.5f, 1.5f) * 0.1f;
    co_await seconds(0);
    minWidth = minWidth * 0.8f + Random::range(0.1f, 1.0f) * 0.2f;
    co_await seconds(Random::range(0.0f, 2.0f));
}

}  // namespace Velmora
