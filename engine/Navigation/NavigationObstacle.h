#pragma once

#include "engine/Scene/Component.h"

namespace engine {

/// Cuts a hole in the navigation mesh, so that walkers go round something that was built or can be moved.
/// While the object moves the hole is closed; it is cut again where the object comes to rest.
class NavigationObstacle : public Component {
public:
    enum class Shape {
        /// A box round each solid collider on and below this object, but those that a `NavigationArea` leaves out.
        /// What is low enough is stepped over.
        Colliders,
        Box,  ///< `center` and `size`.
    };

    Shape shape = Shape::Colliders;
    Vec3 center;  ///< In the object's space.
    Vec3 size = Vec3::one;
    float moveThreshold = 0.1f;  ///< Metres that it may shift before it counts as moving.
    float restTime = 0.5f;  ///< Seconds that it must lie still before the hole is cut again.

    /// Call this when the colliders or the fields have changed.
    void refit();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
