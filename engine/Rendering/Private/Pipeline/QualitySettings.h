#pragma once

#include "engine/Rendering/Graphics.h"

namespace engine {

/// What a level of quality stands for.
struct QualitySettings {
    int shadowMapSize = 0;  ///< Pixels along a side.
    float shadowRadius = 0;  ///< Half the metres that the shadow map spans.
    bool softShadows = false;
    bool multisampling = false;  ///< Otherwise edges are smoothed afterwards.
    int multisamples = 4;  ///< Of each pixel, while multisampling.
    int mostLamps = 0;
    float mostPixels = 0;  ///< A larger picture of the scene is drawn smaller and stretched.
    float smallestSize = 0;  ///< What has a smaller radius, as a part of half the view's height, is not drawn.
    float smallestCasterSize = 0;  ///< The same for casting a shadow.
    /// Drops the triangles that face away before the device sees them, which halves a software rasteriser's vertex
    /// work.
    bool cullsFacesFirst = false;
    /// A software rasteriser fills a picture only once it is handed over, and what is drawn after the shadow map, or
    /// after the copy to the screen, waits for it. So both are handed over as soon as they are drawn, and the overlays
    /// are sorted meanwhile; so is each draw call of the picture.
    bool handsOverEarly = false;
    /// The shadow map keeps its depths in 16 bits, steps of about 2 mm over its depth, which is finer than its
    /// surfaces are lifted off themselves. A software rasteriser writes it and looks it up faster so.
    bool shortShadowDepths = false;

    static const QualitySettings& of(Quality quality);
};

}  // namespace engine
