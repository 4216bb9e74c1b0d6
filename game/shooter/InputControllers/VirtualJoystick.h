#pragma once

#include "game/Game.h"

namespace Brackwater {

/// The fixed stick that moves the player. Pushing far straight up asks to run.
class VirtualJoystick : public engine::Component {
public:
    /// From -1 to 1.
    float HorizontalValue() const { return tilt.x; }
    float VerticalValue() const { return tilt.y; }
    bool IsRun() const { return isRun; }

protected:
    void onStart() override;
    void onPointerDown(engine::PointerEvent& event) override { onDrag(event); }
    void onDrag(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent&) override;

private:
    void placeKnob(Vec2 position);

    Ref<engine::Picture> _imgBackground;  ///< The base.
    Ref<engine::Picture> _imgJoystick;  ///< The knob, a child of the base.
    float _RunWidth = 0.15f;  ///< Half the width of the running zone, as a part of the base's width.
    float _backgroundWidth = 0;
    float _backgroundHalfWidth = 0;  ///< How far the knob travels: despite the name, a quarter of the width.
    float _minBackgroundRunWidth = 0;
    float _fingerPositionX = 0;  ///< From the centre of the base.
    float _fingerPostionY = 0;
    Vec2 tilt;
    bool isRun = false;
};

}  // namespace Brackwater
