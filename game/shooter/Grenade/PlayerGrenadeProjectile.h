#pragma once

#include "engine/Physics/Physics.h"
#include "engine/Rendering/LineRenderer.h"
#include "game/Game.h"

namespace Brackwater {

/// Draws the arc that a grenade would fly while the player aims a throw.
class PlayerGrenadeProjectile : public engine::Component {
public:
    static constexpr float timeStep = 0.06f;  ///< Seconds of flight between two points.
    static constexpr float longestFlight = 10;  ///< Seconds after which an arc that meets nothing ends.

    Ref<engine::LineRenderer> lineRenderer;  ///< The one on this object, unless set.
    /// Optional: shown where the arc ends, so that the player sees where the grenade comes down, past a near enemy too.
    Ref<SceneObject> landingMarker;
    /// Metres from the camera beyond which the marker grows with the distance, so that a ring on the ground far off,
    /// seen nearly edge on, stays as wide on the screen as it is there and does not shrink to a line.
    float landingMarkerKeepsSizeFrom = 6;

    /// From `start` to the first thing on `layers` in the way: those that the grenade itself meets, so that the arc
    /// passes where the grenade passes, as through tree crowns and NPCs.
    static List<Vec3> CalculateGrenadePositions(Vec3 start, Vec3 velocity,
                                                engine::LayerMask layers = engine::Physics::defaultLayers);
    static Vec3 CalculatePositionInTime(Vec3 start, Vec3 velocity, float time);

protected:
    void onCreate() override;

private:
    void showPreview();
    void hidePreview();
    Routine followAim();
    void showLanding(const List<Vec3>& arc);

    RoutineHandle throwCoroutine;
    Vec3 landingMarkerScale;  ///< As authored, for a marker nearer than `landingMarkerKeepsSizeFrom`.
};

}  // namespace Brackwater
