#pragma once

#include "engine/Scene/Component.h"

namespace engine {
class Collider;
}

namespace Fundamentals {

/// Marks the root of an avatar for the player camera, and lists the avatar's own colliders, which the camera's rays
/// look through.
class CameraCollisionController : public engine::Component {
public:
    /// On the root and below it, switched off or not.
    const List<Ref<engine::Collider>>& AvatarColliders() const { return avatarColliders; }
    void UpdateAvatarColliders();

protected:
    void onStart() override { UpdateAvatarColliders(); }
    void onChildrenChanged() override { UpdateAvatarColliders(); }

private:
    List<Ref<engine::Collider>> avatarColliders;
};

}  // namespace Fundamentals
