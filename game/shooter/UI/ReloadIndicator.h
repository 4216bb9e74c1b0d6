#pragma once

#include "game/Game.h"

namespace Brackwater::UI {

/// Turns the arrows of the reload button while the player reloads. The ammunition counter changes only once the new
/// magazine is in, a second or more later, and a reload that shows nothing until then reads as a press that was lost.
/// Place it on the button, with its icon.
class ReloadIndicator : public engine::Component {
public:
    Ref<Transform> arrows;
    float turnSpeed = 360;  ///< Degrees a second, clockwise.

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    void turnTo(float degrees);

    float turned = 0;
};

}  // namespace Brackwater::UI
