#pragma once

#include "engine/Scene/Component.h"

namespace engine {
class LineRenderer;
class Renderer;
}  // namespace engine

namespace Fundamentals {

/// Colours the renderer on its object every frame: a line's two ends, or else the main and emission colours of one
/// of its own materials.
class ObjectColorVisual : public engine::Component {
public:
    int MaterialSlot = 0;  ///< A slot that the renderer lacks changes nothing.
    Color AlbedoColor = Color::white;
    Color EmissionColor = Color::white;
    float EmissionPower = 0;  ///< 0 to 1; scales every channel of the emission, alpha too.

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Ref<engine::Renderer> renderer;
    Ref<engine::LineRenderer> lineRenderer;  ///< The same renderer, when it is a line.
};

}  // namespace Fundamentals
