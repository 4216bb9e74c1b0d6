#pragma once

#include "engine/Rendering/DrawList.h"

namespace engine {

class Camera;

/// Where a draw list goes in a camera's picture.
struct DrawListPlacement {
    Affine toWorld;  ///< From the list's space.
    int sortingOrder = 0;  ///< As for a `Renderer`.
    bool onTop = false;  ///< Not hidden by what stands in front of it.
};

/// Takes a list and where it goes. It copies what it needs, so the list can be reused at once.
using WorldListSink = std::function<void(const DrawList&, const DrawListPlacement&)>;
/// Takes a list in screen pixels. Later ones lie over earlier ones.
using OverlayListSink = std::function<void(const DrawList&)>;

/// How a module gets its draw lists into the picture. Define one as a static object. Its functions, of which either may
/// be null, run only when a picture is really drawn.
class DrawListSource {
public:
    /// For each camera. It is up to the function to heed `camera.cullingMask` and `camera.sees`.
    using InWorld = void (*)(const Camera& camera, const WorldListSink& draw);
    /// Once, after all cameras.
    using OnScreen = void (*)(const OverlayListSink& draw);

    DrawListSource(InWorld inWorld, OnScreen onScreen);

    static void collectInWorld(const Camera& camera, const WorldListSink& draw);
    static void collectOnScreen(const OverlayListSink& draw);
};

}  // namespace engine
