#pragma once

#include <string>

#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/CameraConfiguration.h"

namespace engine {
class Camera;
class Collider;
class ConstantForce;
class Renderer;
}  // namespace engine

namespace Fundamentals {

class AvatarOverallInput;
class CameraCollisionController;
class PlayerCameraController;

/// Orbits the player camera rig round the controlled avatar in the active view mode: it turns the view by the
/// avatar's view input, follows when the player stops steering, keeps the camera out of walls, and writes where the
/// avatar looks for everyone who aims by it. Where a wall squeezes the camera up to the avatar, the avatar's body fades
/// out of the picture instead of filling it.
class CameraViewController : public engine::Component {
public:
    std::string ViewDeltaDirection =
        "ViewDelta";  ///< The avatar's direction input that turns the view, degrees a frame.
    CameraConfiguration Mode;  ///< Of the active mode; the avatar's view configuration sets it.
    Ref<CameraCollisionController> Collision;  ///< Of the controlled avatar; its object is the avatar's root.
    Ref<engine::ConstantForce> constantForce;  ///< On the avatar's root, if any.

    // Others may push the view for a moment: these fade by 30 % in each frame.
    Vec3 PositionOffset;  ///< Along the view's axes.
    Quat RotationOffset;
    float FOVOffset = 0;  ///< Degrees.

    /// Metres from the orbit centre to the camera under which the avatar's own body starts to fade; 0 for never.
    float FadeAvatarWithinDistance = 0;
    /// Metres from the orbit centre to the camera under which the avatar's body is out of the picture whole.
    float HideAvatarWithinDistance = 0;

    static constexpr FieldAnnotation<ReadOnlyField> annotations[] = {{"Collision", {false}},
                                                                     {"constantForce", {false}}};

    /// Blends `rotation` by `slerp` towards looking along `forward` in the plane at right angles to `up`. A zero `up`
    /// leaves it as it is.
    static void UpdateOriginRotation(Quat& rotation, Vec3 forward, Vec3 up, float slerp);
    /// Adds `input` (yaw, pitch in degrees) to the view, within the limits when `isLimited` and either axis has any.
    static void UpdateViewAngles(Quat& viewAngles, Vec2 input, bool isLimited, Vec2 XLimit, Vec2 YLimit);
    /// How far one can see from `origin` along `direction`, up to `maxDistance`, past triggers, the ignore-raycast
    /// layer and `ignoreColliders`; a sphere of `radius` stops that much sooner.
    static float GetRaycastDistance(Vec3 origin, Vec3 direction, float maxDistance, float radius,
                                    const List<Ref<engine::Collider>>& ignoreColliders);
    static Vec3 GetRaycastPoint(Vec3 origin, Vec3 direction, float maxDistance, float radius,
                                const List<Ref<engine::Collider>>& ignoreColliders);
    /// Moves each camera's field of view the part `lerp` of the way to `fov`.
    static void UpdateFOV(const List<Ref<engine::Camera>>& cameras, float fov, float lerp);

protected:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override { unfadeAvatar(); }

private:
    Transform& avatarRoot() const;
    Quat parentRotation() const;
    Vec3 upAxis() const;
    bool hasAxisUp() const;
    Vec3 forwardAxis() const;
    AvatarOverallInput& avatar() const;
    void autofollow(Vec2 viewDelta);
    void fadeAvatar();
    void unfadeAvatar();

    float viewResetTimer = 0;  ///< Seconds left before the view follows; below 0 it follows.
    float camDistance = 0;
    Quat originRotation;
    Ref<Transform> lastParent;
    Quat viewAngles;
    Quat oldParentRotation;
    Vec3 lastAvatarLocalPosition;
    Vec3 avatarVelocity;
    Ref<PlayerCameraController> playerCamera;
    List<Ref<engine::Camera>> cameras;
    List<Ref<engine::Renderer>> fadedAvatar;  ///< Drawn at less than their full share by this camera.
};

}  // namespace Fundamentals
