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
    /// Optional: shown where the grenade comes down, so that the player sees it, past a near enemy too: where the arc
    /// ends, or, where the arc meets a wall, where the grenade lands after bouncing back off it.
    Ref<SceneObject> landingMarker;
    /// Optional: shown over the marker, and the marker blinks, while the thrower stands so near where the grenade
    /// comes down that its blast would kill him. Where the marker lies out of the picture, it stands where the arc
    /// ends instead.
    Ref<SceneObject> dangerSign;
    engine::Color dangerColor = engine::Color::yellow;  ///< The marker's other colour while it blinks.
    float dangerBlinkRate = 4;  ///< Blinks a second.
    /// Metres from the camera beyond which the marker grows with the distance, so that a ring on the ground far off,
    /// seen nearly edge on, stays as wide on the screen as it is there and does not shrink to a line.
    float landingMarkerKeepsSizeFrom = 6;
    /// Degrees at the least between the marker and the line from the camera to it, to which a marker far off turns up
    /// towards the camera: flat on level ground some twenty metres off, seen from his eyes nearly edge on, a ring
    /// showed as a thin red line behind his figure.
    float landingMarkerLeastSlant = 30;

    /// From `start` to the first thing on `layers` in the way: those that the grenade itself meets, so that the arc
    /// passes where the grenade passes, as through tree crowns and NPCs.
    static List<Vec3> CalculateGrenadePositions(Vec3 start, Vec3 velocity,
                                                engine::LayerMask layers = engine::Physics::defaultLayers);
    static Vec3 CalculatePositionInTime(Vec3 start, Vec3 velocity, float time);

    /// While a throw is aimed, where the player has to see it go: the middle of the marker where the grenade comes
    /// down, and the end of the arc, where it meets what it bounces off. None while no throw is aimed.
    const List<Vec3>& AimedAt() const { return aimedAt; }
    /// Where a grenade with the collider `grenade` thrown from `start` comes down on the ground to roll out: where its
    /// arc ends and the hops that it bounces up in off the ground carry it, as off the rim of a basin, or, where the
    /// arc meets a wall or the side of something first, where it comes down after bouncing off it.
    static Vec3 CalculateLandingPosition(Vec3 start, Vec3 velocity, const engine::Collider& grenade,
                                         engine::LayerMask layers = engine::Physics::defaultLayers);
    /// The way of that grenade from `start` to where `CalculateLandingPosition` has it come down: its arc, and on from
    /// where the arc meets something, off it and down, hop by hop, to the end of its roll. `offCeiling`, if given, is
    /// set where the way bounces off a ceiling or the underside of something overhead, after which it is less sure.
    static List<Vec3> CalculateLandingPath(Vec3 start, Vec3 velocity, const engine::Collider& grenade,
                                           engine::LayerMask layers = engine::Physics::defaultLayers,
                                           bool* offCeiling = nullptr);

protected:
    void onCreate() override;

private:
    void showPreview();
    void hidePreview();
    Routine followAim();
    void showLanding(Vec3 landing, Vec3 arcEnd, bool dangerous);
    void hideLanding();

    RoutineHandle throwCoroutine;
    Vec3 landingMarkerScale;  ///< As authored, for a marker nearer than `landingMarkerKeepsSizeFrom`.
    Quat landingMarkerTurn;  ///< Local, as authored: lying on the ground.
    Ref<engine::Picture> landingPicture;  ///< The marker's own, which blinks.
    engine::Color landingColor;  ///< As authored.
    List<Vec3> aimedAt;
};

}  // namespace Brackwater
