#pragma once

#include "engine/Ui/WidgetPart.h"

namespace engine {

/// Draws the particle system of its object in the canvas, in the order of the widgets.
class WidgetParticles : public WidgetPart {
public:
    float scale = 100;  ///< Canvas units for each metre of the effect.

    void paint(Painter& painter, Rect rect) override;

protected:
    void onEnable() override;
};

}  // namespace engine
