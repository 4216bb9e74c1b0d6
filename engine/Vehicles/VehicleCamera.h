#pragma once

#include "engine/Scene/Component.h"

namespace engine {

class Renderer;

/// Follows a vehicle from behind, stays level and keeps out of walls. Where a wall or a post behind the vehicle pulls
/// it in onto the vehicle, the vehicle's pictures, its driver's too, fade, so that the roll cage or the driver's head
/// does not fill the view.
class VehicleCamera : public Component {
public:
    Ref<Transform> target;
    /// What is moved. Unset takes the camera on this object, or else the main camera.
    Ref<Transform> view;
    float distance = 6.5f;
    float height = 2.6f;
    float lookHeight = 1.3f;  ///< Above the target.
    float pullBack = 0.04f;  ///< Further metres for each metre a second.
    float turnTime = 0.3f;  ///< Seconds that it takes to swing in behind.
    LayerMask obstacles = LayerMask::all;  ///< Only static, solid colliders count.
    /// Metres from the vehicle's box within which its pictures begin to fade; at `fadeEnd` and nearer, and inside
    /// the box, they keep `fadedShare`.
    float fadeStart = 1.2f;
    float fadeEnd = 0.4f;
    float fadedShare = 0.2f;

protected:
    void onEnable() override { followed = nullptr; }
    void onLateUpdate() override;
    void onDisable() override { unfade(); }

private:
    Transform& movedTransform() const;
    float targetHeading() const;
    /// Where the moved camera looks now, on the ground; none while it looks straight up or down.
    std::optional<float> viewHeading() const;
    float freeDistance(Vec3 from, Vec3 offset) const;
    /// Fades the target's pictures by how close `eye` stands to it.
    void fadeTarget(Vec3 eye);
    void unfade();

    Ref<Transform> followed;
    List<Ref<Renderer>> faded;
    float heading = 0;
    float headingSpeed = 0;
    float focusHeight = 0;
    float reach = 0;
};

}  // namespace engine
