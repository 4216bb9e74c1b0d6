/*
 * Kills whoever stays in a trigger too long. Entering starts a `killLater` routine for the visitor
 * and notes its end time in `stays`; leaving stops that routine. The static queries search
 * `playerZones` for the zone with the least time left for the player and answer from it.
 */
#include "game/shooter/Health/KillerCollider.h"

#include <limits>

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

void KillerCollider::onTriggerEnter(Collider& visitor) {
    const bool isPlayer = static_cast<bool>(visitor.getComponent<PlayerBehaviour>());
    if (!isPlayer && !visitor.getComponent<ObjectHealth>()) return;

    // Stopped or finished entries go here, not on exit. Somebody who comes back starts the full
    // delay again.
    std::erase_if(stays, [](const auto& entry) { return !entry.second.timer.isRunning(); });
    Stay& stay = stays[visitor];
    stay.end = Time::preciseNow() + _deathTimerInSeconds;
    stay.isPlayer = isPlayer;
    restart(stay.timer, killLater(visitor, stay.end));
    // Exit leaves the zone in this list. It does no harm there, since a zone without a running
    // stay reports infinity.
    if (isPlayer && std::ranges::find(playerZones, Ref<KillerCollider>(*this)) == playerZones.end())
        playerZones.push_back(*this);
}

void KillerCollider::onTriggerExit(Collider& visitor) {
    if (const auto stay = stays.find(visitor); stay != stays.end()) stay->second.timer.stop();
}

// The first wait comes before the test, so even a delay of 0 kills a frame later, not inside the
// trigger callback.
Routine KillerCollider::killLater(Ref<Collider> occupant, double end) {
    do {
        co_await nextFrame();
        // A collider that is switched off raises no exit: the player's, say, on getting into a car.
        if (!occupant || !occupant->isActiveAndEnabled()) co_return;
    } while (Time::preciseNow() < end);

    if (const Ref<PlayerBehaviour> player = occupant->getComponent<PlayerBehaviour>()) {
        player->Blame(cause);
        player->Die();
    } else {
        // `OnDead` looks at neither health nor immortality, so an immortal object goes too.
        occupant->getComponent<ObjectHealth>()->OnDead();
    }
}

float KillerCollider::playerSecondsLeft() const {
    float left = std::numeric_limits<float>::infinity();
    for (const auto& [occupant, stay] : stays)
        if (stay.isPlayer && occupant && stay.timer.isRunning())
            left = std::min(left, static_cast<float>(std::max(stay.end - Time::preciseNow(), 0.0)));
    return left;
}

Ref<KillerCollider> KillerCollider::nearestToKillingPlayer() {
    std::erase_if(playerZones, [](const Ref<KillerCollider>& zone) { return !zone; });
    Ref<KillerCollider> nearest;
    for (const Ref<KillerCollider>& zone : playerZones)
        if (zone->isActiveAndEnabled() && (!nearest || zone->playerSecondsLeft() < nearest->playerSecondsLeft()))
            nearest = zone;
    // Every zone listed may be one that the player has left; infinity then means none.
    return nearest && std::isfinite(nearest->playerSecondsLeft()) ? nearest : Ref<KillerCollider>();
}

float KillerCollider::PlayerSecondsLeft() {
    const Ref<KillerCollider> zone = nearestToKillingPlayer();
    return zone ? zone->playerSecondsLeft() : std::numeric_limits<float>::infinity();
}

std::string KillerCollider::PlayerWarning() {
    const Ref<KillerCollider> zone = nearestToKillingPlayer();
    return zone ? zone->warning : std::string();
}

}  // namespace Brackwater
