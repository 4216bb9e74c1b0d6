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
        co_await realSeconds(timeUpdate + Random::range(-timeRandomFactor, timeRandomFactor));
    }
}

bool ViewEnemy::IsViewEnemyLinecast() const {
    const Ref<CombatUnit> target = zombieBehaviour ? zombieBehaviour->CombatUnit() : nullptr;
    if (!target) return false;

    const Ref<CombatUnit> own = zombieBehaviour->CombatUnitMy();
    const std::optional<RayHit> hit =
        Physics::castLine(own->transform().position() + posEyesMy, target->transform().position() + posTarget);
    return hit && own->IsEnemy(hit->transform()->getComponent<CombatUnit>());
}

}  // namespace Brackwater
