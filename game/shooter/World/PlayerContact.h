#pragma once

#include "game/Game.h"

namespace Brackwater {

/// On a solid collider on a child of the player: knocks down the standing humans and soldiers that it runs into.
/// It is wider than the player as drawn, so bodies that lie (the dead, the fallen) pass through it and meet only the
/// player's own capsule, rather than rest on it in the air beside him; they meet it again once they stand. Any other
/// NPC that it holds off keeps its feet: squeezed between him and a wall, a mutant that clawed at him was shoved over
/// by it and lay low under the crosshair, which passed over it into the wall.
class PlayerContact : public engine::Component {
public:
    float damage = 0.5f;

protected:
    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;

private:
    static constexpr float force = 300;  ///< Newton seconds.
    static constexpr float timeUpdate = 0.05f;  ///< Seconds until the next contact counts.
    static constexpr Vec3 dirUp = {0, 0.25f, 0};
    /// Seconds for which a touch keeps an NPC that it does not knock down on its feet: a few physics steps, renewed
    /// while they touch.
    static constexpr float footingHoldTime = 0.1f;

    /// A part of a body that lies, which this collider lets through until its owner stands again.
    struct LyingPart {
        Ref<engine::Collider> part;
        Ref<engine::Collider> own;
        Ref<ZombieBehaviour> npc;
    };

    void OutTime() { isEnter = false; }
    void letThroughIfLying(const engine::Collision& collision);
    void keepOnItsFeet(const engine::Collision& collision);

    bool isEnter = false;
    Ref<CombatUnit> combatUnitMy;
    List<LyingPart> lyingParts;
};

}  // namespace Brackwater
