#pragma once

#include <vector>

#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater::UI {

/// Points for a moment at whoever has hit the player: one marker for each attacker, which a new hit turns towards it
/// and keeps for longer.
class PlayerHitMarker : public CanvasElement {
public:
    Ref<SceneObject> hitMarkerPrefab;  ///< Points up, which is ahead, and turns about its pivot.

    void Subscribe() override;

protected:
    void onStart() override;
    void onUpdate() override;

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

    Ref<PlayerBehaviour> player;
    std::vector<Marker> markers;
};

}  // namespace Brackwater::UI
