#pragma once

#include <optional>

#include "engine/Physics/Physics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectCollisionPhysics.h"

namespace Fundamentals {

/// Where the cast of `ObjectRaycastPhysics` goes.
enum class CastMode {
    Default = 0,  ///< Ahead along the forward direction, `MaxDistance` long.
    TrackDeltaPosition = 1,  ///< Along the path travelled since the last step.
};

/// Which way the hit marker looks.
enum class HitDirectionMode {
    SameAsTransform = 0,
    AlongsideNormal = 1,
    Reflect = 2,  ///< The sensor's forward direction, mirrored in the surface.
};

/// Casts a ray or a sphere every physics step and tracks the one collider that it hits, with an optional marker on
/// the hit point.
class ObjectRaycastPhysics : public ObjectCollisionPhysics {
public:
    LayerMask Mask = LayerMask::all;
    engine::Triggers TriggerOption = engine::Triggers::UseGlobal;
    float Thickness = 0;  ///< The sphere's radius; 0 or less casts a thin ray.
    float MaxDistance = 50;
    CastMode Mode = CastMode::Default;

    Ref<Transform> HitShot;  ///< Optional: shown on the hit point, hidden while nothing is hit.
    HitDirectionMode DirectionMode = HitDirectionMode::SameAsTransform;

    Vec3 LastPosition;

    /// Of the last cast's hit, or `MaxDistance` when it hit nothing.
    float Distance() const { return lastHit ? lastHit->distance : MaxDistance; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;

private:
    std::optional<engine::RayHit> cast() const;
    void follow(const std::optional<engine::RayHit>& hit);
    void placeMarker();

    std::optional<engine::RayHit> lastHit;
};

}  // namespace Fundamentals
