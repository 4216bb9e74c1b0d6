#pragma once

#include "game/Game.h"

namespace engine {
class VehicleBody;
}

namespace Brackwater {

/// Makes a vehicle's crashes hurt it and what it hits, and throws the NPCs that it runs over.
/// The body's crash sounds 2, 4 and 3 are those of a hard, a middling and a light crash.
class VehicleContact : public engine::Component {
public:
    // A crash is hard, middling or light from these forces, times `massFactor`, in squared metres a second.
    static constexpr float massFactor = 0.001f;
    static constexpr float forceMax = 5000;
    static constexpr float forceMid = 2500;
    static constexpr float forceEsy = 750;
    static constexpr float damageZombieMax = 5;
    static constexpr float damageMid = 0.25f;
    static constexpr float damageEsy = 0.1f;
    static constexpr float forceImpulseFactor = 0.25f;

    Ref<engine::AudioSource> audioSource;

protected:
    void onStart() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void throwNpc(ZombieBehaviour& npc, const engine::Collision& collision, float energy) const;
    void hitHard(Transform& other, Ref<ZombieBehaviour> npc) const;
    void playCrash(int sound) const;

    Ref<engine::VehicleBody> vehicleBody;
    Ref<CombatUnit> playerCombatUnit;
};

}  // namespace Brackwater
