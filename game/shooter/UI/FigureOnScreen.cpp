/*
 * Projects the box of each mesh that shows as a flat, upright figure facing the camera, and joins
 * the projected corners into one rectangle.
 */
#include "game/shooter/UI/FigureOnScreen.h"

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Transform.h"

using namespace engine;

namespace Brackwater::UI {

std::optional<Rect> figureOnScreen(const Component& thing, const Camera& camera) {
    std::optional<Rect> bounds;
    const Vec3 right = camera.transform().right();
    const Vec3 lens = camera.transform().position();
    for (const Ref<Renderer> renderer : thing.getComponentsInChildren<Renderer>()) {
        if (!renderer->isActiveAndEnabled() || renderer->shownShare <= 0) continue;
        if (!dynamic_cast<const MeshRenderer*>(renderer.get()) &&
            !dynamic_cast<const SkinnedMeshRenderer*>(renderer.get()))
            continue;
        const Bounds box = renderer->bounds();
        if (renderer->drawDistance > 0 && distance(box.center, lens) > renderer->drawDistance) continue;
        // Extents of 0.3 and 0.8 give a half-width of 0.8, whichever way the figure is turned.
        const float halfWidth = std::max(box.extents.x, box.extents.z);
        for (const float across : {-halfWidth, halfWidth}) {
            for (const float up : {-box.extents.y, box.extents.y}) {
                const Vec3 pixel = camera.worldToScreen(box.center + right * across + Vec3::up * up);
                // A corner at or before the near plane has no usable place on the screen, so a
                // figure partly behind the camera is measured by its other corners.
                if (pixel.z <= camera.nearClip) continue;
                const Rect point{pixel.x, pixel.y, 0.001f, 0.001f};
                // The first point founds the rectangle; joining it to a blank one would stretch
                // the result to the screen's origin.
                bounds = bounds ? bounds->joinedWith(point) : point;
            }
        }
    }
    return bounds;
}

}  // namespace Brackwater::UI
