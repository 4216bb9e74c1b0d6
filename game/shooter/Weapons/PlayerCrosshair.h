#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater {

/// The crosshair. It pulses whenever the player hits something.
class PlayerCrosshair : public CanvasElement {
public:
    Ref<engine::Picture> peacefulCrosshair;
    Ref<engine::Picture> enemyCrosshair;  ///< Shown instead while the player's fire target is an NPC of another side.
    bool showCrosshairWhileRunning = true;

    void Construct(Shared<DamageRegistrationHelper> damageRegistrationHelper, Ref<ObjectPool> objectPool);
    void Subscribe() override;
    void Unsubscribe() override;
    void SpawnEffect();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool isOfUse() const;
    bool isOnFoe(Ref<SceneObject> target) const;
    void ChangeScale(Ref<Transform> image, Vec3 startScale);
    void ReturnOriginalScale(Ref<Transform> image, Vec3 startScale);

    Ref<SceneObject> _particlePref;
    Ref<engine::Picture> _aimImage;  ///< What pulses.
    Color _targetColor;
    Ref<PlayerBehaviour> _player;
    Shared<DamageRegistrationHelper> _damageRegistrationHelper;
    Ref<ObjectPool> _objectPool;
};

}  // namespace Brackwater
