#pragma once

#include "engine/Rendering/Graphics.h"

namespace engine {

/// What a level of quality stands for.
struct QualitySettings {
    int shadowMapSize = 0;  ///< Pixels along a side.
    float shadowRadius = 0;  ///< Half the metres that the shadow map spans.
    bool softShadows = false;
    bool multisampling = false;  ///< Otherwise edges are smoothed afterwards.
    int mostLamps = 0;
    float mostPixels = 0;  ///< A larger picture of the scene is drawn smaller and stretched.
    float smallestSize = 0;  ///< What has a smaller radius, as a part of half the view's height, is not drawn.
    float smallestCasterSize = 0;  ///< The same for casting a shadow.
    /// Drops the triangles that face away before the device sees them, which halves a software rasteriser's vertex
    /// work.
    bool cullsFacesFirst = false;
    /// A software rasteriser fills the tiles of a picture only once it is handed over, so it is handed over in parts of
    /// about this many triangles, and its threads fill tiles while the rest is sorted into them. 0 hands it over whole.
    int trianglesPerPart = 0;

    static const QualitySettings& of(Quality quality);
};

}  // namespace engine
