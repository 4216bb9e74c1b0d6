/*
 * Casts a line from the NPC's eyes to its target at varying intervals and stores the answer, so
 * readers of `IsViewEnemy` pay for no cast.
 */
#include "game/shooter/AI/ViewEnemy.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"

using namespace engine;

namespace Brackwater {

void ViewEnemy::onEnable() {
    restart(looking, lookRepeatedly());
}

void ViewEnemy::onDisable() {
    looking.stop();
}

Routine ViewEnemy::lookRepeatedly() {
    while (true) {
        isViewEnemy = IsViewEnemyLinecast();
        // The defaults give waits of 3 to 5 s; the look before the wait provides a result at once.
        co_await seconds(timeUpdate + Random::range(-timeRandomFactor, timeRandomFactor));
    }
}

bool ViewEnemy::IsViewEnemyLinecast() const {
    const Ref<CombatUnit> target = zombieBehaviour ? zombieBehaviour->CombatUnit() : nullptr;
    if (!target) return false;

    const Ref<CombatUnit> own = zombieBehaviour->CombatUnitMy();
    const Vec3 eyes = own->transform().position() + posEyesMy;
    // Not normalised, as its length is also the cast's range: the line ends 0.5 m above the
    // target's position.
    const Vec3 sight = target->transform().position() + posTarget - eyes;
    for (const RayHit& hit : Physics::castRayAll(eyes, sight, sight.length())) {
        // Leaning into a run puts the NPC's own head and arms in front of its eyes.
        if (ZombieBehaviour::GetZombieBehaviourRagdoll(hit.transform()) == zombieBehaviour) continue;
        // The first hit that is not the NPC's own decides, and later ones are not examined.
        return own->IsEnemy(hit.transform()->getComponent<CombatUnit>());
    }
    return false;
}

}  // namespace Brackwater
