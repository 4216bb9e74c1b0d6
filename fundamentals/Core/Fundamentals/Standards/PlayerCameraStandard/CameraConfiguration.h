#pragma once

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"

namespace Fundamentals {

/// Where the view's up comes from.
enum class UpAxisSource {
    GlobalUp = 0,  ///< The world's up.
    NegativeConstantForce = 1,  ///< Against the constant force on the avatar; none while there is no force.
    AvatarUp = 2,
    NegativePhysicsGravity = 3,  ///< Against gravity; none while there is no gravity.
    OriginUp = 4,  ///< The up of the orbit centre.
};

/// What the view's forward is measured from.
enum class ForwardAxisSource {
    GlobalForward = 0,
    TrackParentDelta = 1,  ///< Turns with the avatar's parent, such as a turning platform.
    AvatarForward = 2,
    AvatarParentForward = 3,
    OriginForward = 4,
};

/// What the view does once the player has stopped steering it for a while.
enum class AutofollowMode {
    None = 0,
    AvatarVelocity = 1,  ///< Swings round behind the way that the avatar goes.
    ZeroRotation = 2,  ///< Eases back to straight ahead.
};

/// The settings of one view mode of the player camera.
struct CameraConfiguration {
    bool IsInSelectionCycle = false;  ///< Cycling through the modes stops at this one.
    Ref<Transform> Origin;  ///< The orbit centre.
    UpAxisSource OriginUpSource = UpAxisSource::GlobalUp;
    ForwardAxisSource OriginForwardSource = ForwardAxisSource::GlobalForward;
    float OriginSlerp = 1;  ///< From 0 to 1: how far the origin turns to its axes in each frame.
    float Distance = 0;  ///< Metres from the orbit centre back to the camera.
    float FocusDistance = 50;  ///< Metres that the aim reaches.
    float DistanceLerp = 0;  ///< From 0 to 1: how far the camera moves back out in each frame.
    AutofollowMode Autofollow = AutofollowMode::None;
    float AutofollowLerp = 0;  ///< From 0 to 1, in each frame.
    float AutofollowTimeout = 3;  ///< Seconds without steering before the view follows.
    Vec2 XLimit{-180, 180};  ///< The least and most yaw, degrees from -180 to 180.
    Vec2 YLimit{-70, 70};  ///< The least and most pitch, degrees from -180 to 180; positive looks down.
    float FOV = 0;  ///< Degrees, from 0 to 180.
    float FOVLerp = 0;  ///< From 0 to 1: how far the field of view moves to `FOV` in each frame.

    static constexpr FieldAnnotation<MinMaxField> annotations[] = {{"XLimit", {-180, 180}}, {"YLimit", {-180, 180}}};
};

}  // namespace Fundamentals
