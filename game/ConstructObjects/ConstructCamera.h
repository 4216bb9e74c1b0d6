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

    float speedMove = 4;  ///< Metres a second.
    float planeClamp = 500;  ///< Metres from the origin, on the level.
    float heightMinClamp = 0.2f;
    float heightMaxClamp = 20;
    float lerpMove = 6;  ///< How fast the glide dies away, per second.
    float speedRotate = 30;  ///< Sixtieths of a degree for each pixel dragged, at any frame rate.
    float pitchAngleClamp = 85;
    float lerpRotate = 8;
    Ref<engine::Camera> _camera;
    Ref<ScreenJoystick_Pelvar::ScreenJoystick> leftScreenJoystick;  ///< Moves.
    Ref<ScreenJoystick_Pelvar::ScreenJoystick> rightScreenJoystick;  ///< Looks.
    Ref<ScreenJoystick_Pelvar::EventsButton> upMoveActionButton;
    Ref<ScreenJoystick_Pelvar::EventsButton> downMoveActionButton;

    /// The Euler angles to turn to.
    void SetRotate(Vec3 angles) { rotateDir = angles; }
    /// Brings the camera in along the line from `clear`, a place known to be open such as the player's head, to in
    /// front of the first solid on the way: the camera on foot may have been left in a room behind him, looking out
    /// through its wall.
    void ComeOutOfWalls(Vec3 clear);
    void OnDragDeltaRightScreenJoystick(Vec2 dragged);

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    float flightRadius() const;
    void moveOnTheLevel();
    void moveUpAndDown();
    void keepInRange();

    Ref<engine::CharacterController> _characterController;
    Vec3 rotateDir;
    Vec3 delta;  ///< The last step.
    float lerpMoveFactor = 1;
};

}  // namespace Quillmark
