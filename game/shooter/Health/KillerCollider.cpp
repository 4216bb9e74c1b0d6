#include "game/shooter/Health/KillerCollider.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

void KillerCollider::onTriggerEnter(Collider& visitor) {
    if (!visitor.getComponent<PlayerBehaviour>() && !visitor.getComponent<ObjectHealth>()) return;

    std::erase_if(timers, [](const auto& entry) { return !entry.second.isRunning(); });
    restart(timers[visitor], killLater(visitor));
}

void KillerCollider::onTriggerExit(Collider& visitor) {
    if (const auto timer = timers.find(visitor); timer != timers.end()) timer->second.stop();
}

Routine KillerCollider::killLater(Ref<Collider> occupant) {
    const double end = Time::preciseNow() + _deathTimerInSeconds;
    do {
        co_await nextFrame();
        // A collider that is switched off raises no exit: the player's, say, on getting into a car.
        if (!occupant || !occupant->isActiveAndEnabled()) co_return;
    } while (Time::preciseNow() < end);

    if (const Ref<PlayerBehaviour> player = occupant->getComponent<PlayerBehaviour>()) {
        player->Blame(cause);
        player->Die();
    } else {
        occupant->getComponent<ObjectHealth>()->OnDead();
    }
}

}  // namespace Brackwater
