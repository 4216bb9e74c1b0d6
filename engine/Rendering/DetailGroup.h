#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class Renderer;

/// Renderers that stand in for each other at one distance from the camera.
struct DetailGroupLevel {
    float distance = 0;  ///< Metres from the main camera from which this level is shown; the first is shown nearer too.
    List<Ref<Renderer>> renderers;
};

/// Shows one level of detail at a time, made of whole renderers, by the main camera's distance from this object.
/// It owns the switches of the renderers that it lists. For a simpler mesh in the same renderer, see `DetailLevel`.
class DetailGroup : public Component {
public:
    List<DetailGroupLevel> levels;  ///< By rising distance.

    /// The level shown now: the last whose distance has been reached, and the first without a main camera.
    int currentLevel() const;

protected:
    void onLateUpdate() override;
};

}  // namespace engine
