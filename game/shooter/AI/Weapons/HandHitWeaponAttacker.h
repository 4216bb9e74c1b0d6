#pragma once

#include "game/Game.h"

namespace Brackwater {

/// On a collider of the player's fist: turns it solid for one blow, which flings the first body that it meets.
class HandHitWeaponAttacker : public engine::Component {
protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision&) override { endBlow(); }

private:
    void beginBlow();
    void endBlow();
    void fling(engine::Rigidbody& body, float impactSpeed);

    Ref<engine::Collider> _collider;
    bool isAttackHit = false;
};

}  // namespace Brackwater
