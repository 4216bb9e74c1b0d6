#pragma once

#include "game/Game.h"

namespace Quillmark {

class ConstructControl;

/// On a touch screen, a tap on the view of construct mode, a short touch that hardly turns it, works the button that
/// builds or sells what the dot marks, as a click of the mouse on the view does. Place it on the look pad.
class ViewTap : public engine::Component {
public:
    Ref<ConstructControl> control;
    float longestTap = 0.35f;  ///< Real seconds from the touch to the lift.
    float farthestTap = 16;  ///< Pixels that the finger may move meanwhile.

protected:
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerClick(engine::PointerEvent& event) override;

private:
    float touchedAt = 0;
};

}  // namespace Quillmark
