#pragma once

#include "engine/Input/Input.h"
#include "framework/Framework.h"

namespace engine {
class Picture;
class Widget;
}  // namespace engine

namespace Velmora {

/// An on-screen stick that follows a finger inside a circle, or a touch pad that reports how far the finger moved.
/// Bind `setHoverState` to the pointer events of its area. It also owns the framework's touch-platform test and the
/// mouse that stands in for a finger on a desktop.
class touchJoystick : public engine::Component {
public:
    /// The finger that the mouse is on a desktop.
    static constexpr int mouseFingerId = 11;

    float dragDistance = 1;  ///< Pixels within which the stick follows the finger, and by which the axes are divided.
    bool snapsToFinger = true;  ///< On a new touch, stick and base jump to the finger.
    bool hideOnRelease = false;  ///< The stick shows only while touched.
    bool touchPad = false;  ///< Reports the finger's motion instead of the stick's offset.
    float touchPadHorizontalExtraValue = 1;
    float touchPadVerticalExtraValue = 1;
    bool showJoystick = false;  ///< The stick may be shown at all.
    bool useChaneColor = false;
    float changeColorSpeed = 0;  ///< Share of the remaining difference per second.
    Color regularBaseColor;
    Color regularStickColor;
    Color pressedBaseColor;
    Color pressedStickColor;

    Vec2 currentAxisValue;  ///< What the joystick gives.
    Vec2 currentTouchPosition;
    bool touching = false;
    bool hoveringJoystick = false;
    bool touchingPreviously = false;
    bool adjustinColors = false;
    bool buttonColorVisible = true;

    Ref<SceneObject> stickBase;
    Ref<SceneObject> stick;
    Ref<engine::Widget> baseRectTransform;
    Ref<engine::Widget> stickRectTransform;
    Ref<engine::Picture> baseRenderer;
    Ref<engine::Picture> stickRenderer;

    /// True on a phone or a tablet.
    static bool checkTouchPlatform();
    /// The mouse as finger 11: began in the frame of the left button's press, ended in that of its release, moved
    /// otherwise, even with no button held.
    static engine::Touch convertMouseIntoFinger();
    /// The touches that the framework's controls scan: those of the device, or on a desktop one more than the device
    /// reports, each of them the mouse.
    static List<engine::Touch> currentTouches(bool touchPlatform);

    Vec2 GetAxis() const { return currentAxisValue; }
    /// The sign of each component: 1, -1 or 0.
    Vec2 getRawAxis() const;
    bool touchJoystickIsPressed() const { return touching; }

    void setHoverState(bool state);
    void setTouchPadState(bool state) { touchPad = state; }
    /// Also shows or hides both graphics.
    void setShowJoystickState(bool state);
    void setSnapsToFingerState(bool state) { snapsToFinger = state; }
    void setHideOnReleaseState(bool state) { hideOnRelease = state; }
    void setJoystickColorVisibleState(bool state);
    void setSticksState(bool stickBaseState, bool stickState);
    void fingerTouching(bool state);
    void resetJoystickPosition();
    void moveJoystick();
    void setJoystickColors();

protected:
    /// Before the players, so that they read where the finger is in this frame.
    int executionOrder() const override { return -10; }
    void onStart() override;
    void onUpdate() override;

private:
    Vec3 basePosition() const;
    void placeStick(Vec3 position);
    void setColors(Color base, Color stickColor);

    bool touchPlatform = false;
    Color currentBaseColor;
    Color currentStickColor;
    Vec3 previousPosition;
    Vec2 originalStickPosition;
    Vec2 originalBasePosition;
    Vec3 globalTouchPosition;
    Vec3 differenceVector;
    Vec3 difference;
    int currentFingerId = 0;  ///< -1 once the finger that held the stick has gone.
    bool colorsChecked = false;
};

}  // namespace Velmora
