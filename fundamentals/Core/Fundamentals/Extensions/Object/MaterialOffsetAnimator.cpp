/*
 * Runs a routine while enabled that sets an offset, waits, then advances `currentFrame`, a field
 * that outlives the routine and so lets the next one resume.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/MaterialOffsetAnimator.h"

#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void MaterialOffsetAnimator::onEnable() {
    renderer = getComponent<Renderer>();
    restart(flipping, flip());
}

void MaterialOffsetAnimator::onDisable() {
    flipping.stop();
}

Routine MaterialOffsetAnimator::flip() {
    while (isActiveAndEnabled()) {
        const int frames = std::max(Frames, 1);
        // With 5 frames the offsets are 0, 0.2, 0.4, 0.6 and 0.8, then 0 again.
        const float share = float(currentFrame) / float(frames);
        renderer->ownMaterial()->offset = Axis == OffsetAxis::X ? Vec2(share, 0) : Vec2(0, share);
        co_await realSeconds(Framerate);
        currentFrame = (currentFrame + 1) % frames;
    }
}

}  // namespace Fundamentals
