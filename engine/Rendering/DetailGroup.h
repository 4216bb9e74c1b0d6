#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class Renderer;

/// Renderers that show instead of another set of them from some distance on.
struct DetailGroupLevel {
    float distance = 0;  ///< Metres from which this level shows instead of the one before it.
    List<Ref<Renderer>> renderers;
};

/// Shows one set of renderers at a time by their distance from the camera: a detailed body up close, simpler ones
/// further away. Of each camera's picture, only the level for its distance is drawn, with its shadow. The group owns
/// the draw distances of its renderers; a disabled group shows them all.
class DetailGroup : public Component {
public:
    List<DetailGroupLevel> levels;  ///< By rising distance.
    /// Metres beyond which no level shows. At 0 the last one goes when it has become a speck in the picture.
    float cullDistance = 0;

    /// Takes over the renderers of the new levels, and lets those go that it no longer has.
    void setLevels(List<DetailGroupLevel> newLevels);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void applyDistances();
    void releaseRenderers();
};

}  // namespace engine
