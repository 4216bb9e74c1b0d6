#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater::UI {

/// Points for a moment at whoever has hit the player.
class PlayerHitMarker : public CanvasElement {
public:
    Ref<SceneObject> hitMarkerPrefab;  ///< Points up, which is ahead, and turns about its pivot.

    void Subscribe() override;

protected:
    void onStart() override;

private:
    void markShooter(Ref<AbstractProjectile> bullet);
    void markAttacker(Ref<ZombieBehaviour> zombie);
    /// Towards whoever the player last blamed: an enemy's shot, flames or a blast. A fall points nowhere.
    void markHarm();
    void mark(Vec3 position);

    Ref<PlayerBehaviour> player;
};

}  // namespace Brackwater::UI
