#pragma once

#include "game/Game.h"

namespace Brackwater {

/// How a weapon is aimed.
struct WeaponScopeSettings {
    bool IsAimingAvailable = true;
    float FieldOfView = 50;
    Vec3 PlayerSpineRotation;  ///< Degrees that the spine is turned further.
    Ref<Transform> CameraPosition;  ///< The camera takes its local position, in the space of the camera's pivot.
    bool IsFPS = true;  ///< Aims in the first person, with the settings below.
    Vec3 WeaponRotationShooting{-3, 0, 0};  ///< Not consulted.
    Ref<SceneObject> Hands;  ///< Optional; shown only in that view.
    Ref<Transform> WeaponParent;
    Ref<Transform> WeaponLocalPositionRotation;  ///< Lends its local pose to the weapon.
};

}  // namespace Brackwater
