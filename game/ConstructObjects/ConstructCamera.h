#pragma once

#include "game/Game.h"
#include "game/shooter/ScreenJoystick/EventsButton.h"
#include "game/shooter/ScreenJoystick/ScreenJoystick.h"

namespace engine {
class CharacterController;
}

namespace Quillmark {

/// Flies the main camera while it is enabled, with collisions that keep its near plane out of what it flies up to.
class ConstructCamera : public engine::Component {
public:
    static constexpr float ZERO_LIM = 0.005f;  ///< The glide ends below this part of its speed.
    static constexpr float SIZE_CHAR_CONTROLLER = 0.05f;
    /// Seconds. A drag comes as pixels moved since the last event, a distance and not a rate: scaled by the frame that
    /// it came in, the same drag would turn the view two and a half times as far at 24 frames a second as at 60.
    static constexpr float LOOK_FRAME_TIME = 1.0f / 60;

    float speedMove = 4;  ///< Metres a second.
    float planeClamp = 500;  ///< Metres from the origin, on the level.
    float heightMinClamp = 0.2f;
    float heightMaxClamp = 20;
    float lerpMove = 6;  ///< How fast the glide dies away, per second.
    float speedRotate = 30;  ///< Degrees for each pixel dragged, times the seconds of a frame at 60 frames a second.
    float pitchAngleClamp = 85;
    float lerpRotate = 8;
    Ref<engine::Camera> _camera;
    Ref<ScreenJoystick_Pelvar::ScreenJoystick> leftScreenJoystick;  ///< Moves.
    Ref<ScreenJoystick_Pelvar::ScreenJoystick> rightScreenJoystick;  ///< Looks.
    Ref<ScreenJoystick_Pelvar::EventsButton> upMoveActionButton;
    Ref<ScreenJoystick_Pelvar::EventsButton> downMoveActionButton;

    /// The Euler angles to turn to.
    void SetRotate(Vec3 angles) { rotateDir = angles; }
    void OnDragDeltaRightScreenJoystick(Vec2 dragged);

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    void moveOnTheLevel();
    void moveUpAndDown();
    void keepInRange();

    Ref<engine::CharacterController> _characterController;
    Vec3 rotateDir;
    Vec3 delta;  ///< The last step.
    float lerpMoveFactor = 1;
};

}  // namespace Quillmark
