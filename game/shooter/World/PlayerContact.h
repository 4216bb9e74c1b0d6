#pragma once

#include "game/Game.h"

namespace Brackwater {

/// On a solid collider on a child of the player: knocks down the standing humans and soldiers that it runs into.
class PlayerContact : public engine::Component {
public:
    float damage = 0.5f;

protected:
    void onStart() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    static constexpr float force = 300;  ///< Newton seconds.
    static constexpr float timeUpdate = 0.05f;  ///< Seconds until the next contact counts.
    static constexpr Vec3 dirUp = {0, 0.25f, 0};

    void OutTime() { isEnter = false; }

    bool isEnter = false;
    Ref<CombatUnit> combatUnitMy;
};

}  // namespace Brackwater
