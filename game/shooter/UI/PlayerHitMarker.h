#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Geometry.h"
#include "game/shooter/Framework/CanvasElement.h"

namespace engine {
class Label;
class LabelKeepOut;
}  // namespace engine

namespace Brackwater::UI {

/// Points for a moment at whoever has hit the player: one marker for each attacker, kept turned towards it as it or
/// the view moves, and kept for longer by each new hit; it goes as soon as it has been seen for a moment once the
/// attacker is killed, since nobody is left there to turn to, not even after a pause. The marker of an attacker at the
/// player's back or out of the picture beats, since that is the one to turn to. A marker keeps off the player's own
/// figure, which stands below the crosshair, off the buttons and the stick, which are drawn over it and under the
/// thumbs, off the bars and counters of the HUD, such as the boss's bar at the top, and off the line at the top that
/// says why a question is held back for the fight: one that would lie on them is drawn nearer the crosshair or farther
/// out, or else round, still pointing the same way. A harm that has
/// nobody to point at, as a fall or the player's own shot, is named in words instead, since a loss of health with
/// nothing to show for it reads as a fault of the game.
class PlayerHitMarker : public CanvasElement {
public:
    Ref<SceneObject> hitMarkerPrefab;  ///< Points up, which is ahead, and turns about its pivot.
    float unseenBeatRate = 3;  ///< Beats a second of the marker of an attacker behind or out of the picture,
    float unseenFaintest = 0.45f;  ///< and its opacity between them.
    Ref<engine::Label> causeText;  ///< Names a harm with nobody to point at: "Hurt by a fall".
    float causeLife = 1.5f;  ///< Game seconds for which the name stays after the last such harm.

    void Subscribe() override;

    /// Whether the arrow of a marker lies on the player's own figure, as the camera shows it.
    bool IsOnFigure() const;

protected:
    void onStart() override;
    void onUpdate() override;
    void OnStartHiding() override;

private:
    struct Marker {
        Ref<Transform> attacker;
        Ref<SceneObject> picture;
        float until = 0;  ///< Game seconds.
    };

    void markShooter(Ref<AbstractProjectile> bullet);
    void markAttacker(Ref<ZombieBehaviour> zombie);
    /// Towards whoever the player last blamed: an enemy's shot, flames or a blast. A fall points nowhere.
    void markHarm();
    void mark(Ref<Transform> attacker);
    /// Names the harm that the player last took, which has nobody to point at.
    void tell();
    /// Degrees clockwise from ahead on the screen.
    float bearing(const Transform& attacker) const;
    /// Turns the marker towards its attacker, keeping it off `controls` (`controlRects`), and beats it while that is
    /// behind or out of the picture.
    void show(const Marker& marker, const std::vector<engine::Rect>& controls) const;
    /// Moves a marker that points `towards` to the nearest place round the crosshair where its arrow is clear of the
    /// player's figure and of `controls`, and on the screen.
    void placeClearOfFigure(const Marker& marker, float towards, const std::vector<engine::Rect>& controls) const;
    /// Of the buttons and the stick shown on this canvas, of the held question's line while it is shown, and of the
    /// bars, counters and texts that the screen shows.
    std::vector<engine::Rect> controlRects() const;
    std::optional<engine::Rect> figureRect() const;
    std::optional<engine::Rect> arrowRect(const Marker& marker) const;

    Ref<PlayerBehaviour> player;
    Ref<engine::LabelKeepOut> figure;  ///< The player's own, which gives what the camera shows of him.
    std::vector<Marker> markers;
    float causeUntil = 0;  ///< Game seconds.
};

}  // namespace Brackwater::UI
