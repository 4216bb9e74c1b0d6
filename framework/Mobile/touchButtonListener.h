#pragma once

#include "engine/Input/Input.h"
#include "framework/Framework.h"

namespace engine {
class Picture;
}

namespace Velmora {

/// An on-screen button. The input bindings read its flags: `pressed` while it is held, and `pressedDown` and
/// `pressedUp` as pulses that last into the next frame's updates.
class touchButtonListener : public engine::Component {
public:
    bool changeColorOnPress = false;
    Color releaseColor;
    Color pressColor;
    float colorChangeSpeed = 0;  ///< Share of the remaining difference per second.
    bool useCurrentColorForRelease = false;  ///< Return to the icon's colour at the start rather than `releaseColor`.
    bool pressedDown = false;
    bool pressedUp = false;
    bool pressed = false;
    bool buttonColorVisible = true;
    int currentFingerId = 0;
    Ref<engine::Picture> buttonIcon;
    Color currentColorForRelease;

    int getCurrentFingerId() const { return currentFingerId; }
    /// Takes the finger of the last touch that began in this frame.
    void checkTouchID();
    void changeColor(bool state);
    void setButtonColorVisibleState(bool state);
    /// Scene setup: takes the object's own picture as its icon.
    void setButtonIconComponent();
    void updateComponent();

protected:
    void onStart() override;
    void onDisable() override;
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;

private:
    Routine clearPressedDownLater();
    Routine clearPressedUpLater();
    Routine fadeIcon(Color target);

    RoutineHandle colorTransition;
    RoutineHandle pulse;
    engine::Touch currentTouch;
    int currentTouchCount = 0;
    bool touchPlatform = false;
};

}  // namespace Velmora
