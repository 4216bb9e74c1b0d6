#pragma once

#include "engine/Ui/WidgetPart.h"

namespace engine {

/// Draws the particle systems on and below its object in the canvas, in the order of the widgets.
class WidgetParticles : public WidgetPart {
public:
    float scale = 100;  ///< Canvas units for each metre of the effect.

    /// Before the systems, so that their first particles are already born in the right space.
    int executionOrder() const override { return -1; }
    void paint(WidgetPainter& painter, Rect rect) override;

protected:
    void onEnable() override;
};

}  // namespace engine
