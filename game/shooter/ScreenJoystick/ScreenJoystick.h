#pragma once

#include "engine/Ui/PointerEvent.h"
#include "game/Game.h"

namespace ScreenJoystick_Pelvar {

/// A floating stick: it turns a drag that begins anywhere on its widget into a direction. Lengths are screen pixels.
class ScreenJoystick : public engine::Component {
public:
    static constexpr float SENS_CENTER = 20;  ///< The dead zone.
    static constexpr float SENS_RUN = 160;  ///< Beyond this the touch counts as running.
    static constexpr float SENS_X_ROTATE = 0.75f;  ///< The part of the direction that raises a rotate flag.

    CallbackList<Vec2> OnDragEvent;  ///< The direction, in every frame while moving.
    CallbackList<Vec2> OnDragDeltaEvent;
    CallbackList<engine::PointerEvent> OnPointerDownEvent;
    CallbackList<engine::PointerEvent> OnPointerUpEvent;
    CallbackList<engine::PointerEvent> OnDragHandlerEvent;  ///< On the press, every drag and the release.
    CallbackList<bool> OnMovingEvent;
    CallbackList<bool> OnRunEvent;
    CallbackList<bool> OnXRotateEvent;
    CallbackList<bool> OnUpRotateEvent;
    CallbackList<bool> OnDownRotateEvent;

    /// The direction from where the touch began to where it is.
    Vec2 NormDelta() const { return normDelta; }
    /// The direction of the finger's last move.
    Vec2 DragNormDelta() const { return dragNormDelta; }
    bool IsMoving() const { return isMoving; }
    bool IsRun() const { return isRun; }
    // These three stay set until the touch ends.
    bool IsXRotate() const { return isXrotate; }
    bool IsUpRotate() const { return isUpRotate; }
    bool IsDownRotate() const { return isDownRotate; }

    void OnPointerDown(const engine::PointerEvent& event);
    void OnDrag(const engine::PointerEvent& event);
    void OnPointerUp(const engine::PointerEvent& event);
    /// Forces a release.
    void OnPointerUp();

protected:
    void onEnable() override { beginFollowing(); }
    void onDisable() override { OnPointerUp(); }
    void onPointerDown(engine::PointerEvent& event) override { OnPointerDown(event); }
    void onDrag(engine::PointerEvent& event) override { OnDrag(event); }
    void onPointerUp(engine::PointerEvent& event) override { OnPointerUp(event); }

private:
    void beginFollowing();
    Routine follow();

    Vec2 startPos;
    Vec2 endPos;
    Vec2 PosD;  ///< From `startPos` to `endPos`.
    Vec2 normDelta;
    Vec2 dragNormDelta;
    RoutineHandle following;
    bool isMoving = false;
    bool isRun = false;
    bool isXrotate = false;
    bool isUpRotate = false;
    bool isDownRotate = false;
};

}  // namespace ScreenJoystick_Pelvar
