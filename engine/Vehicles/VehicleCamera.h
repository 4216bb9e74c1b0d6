#pragma once

#include "engine/Scene/Component.h"

namespace engine {

/// Follows a vehicle from behind, stays level and keeps out of walls.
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

protected:
    void onEnable() override { followed = nullptr; }
    void onLateUpdate() override;

private:
    Transform& movedTransform() const;
    float targetHeading() const;
    /// Where the moved camera looks now, on the ground; none while it looks straight up or down.
    std::optional<float> viewHeading() const;
    float freeDistance(Vec3 from, Vec3 offset) const;

    Ref<Transform> followed;
    float heading = 0;
    float headingSpeed = 0;
    float focusHeight = 0;
    float reach = 0;
};

}  // namespace engine
