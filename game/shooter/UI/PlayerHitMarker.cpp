#include "game/shooter/UI/PlayerHitMarker.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Bullet/AbstractProjectile.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater::UI {

namespace {
constexpr float markerLife = 1;  ///< Seconds.
}

void PlayerHitMarker::Subscribe() {
    showOn(Events::SceneLoaded, Events::GameResumed);
    hideOn(Events::GamePaused, Events::PlayerDied);
    listen(Events::PlayerBulletHit, &PlayerHitMarker::markShooter);
    listen(Events::PlayerZombieHit, &PlayerHitMarker::markAttacker);
    // The shots of enemies come on their own event, and hurt as much as blows; they are marked the same way.
    listen(Events::EnemyBulletHit, &PlayerHitMarker::markHarm);
}

void PlayerHitMarker::onStart() {
    player = PlayerBehaviour::instance;
}

void PlayerHitMarker::onUpdate() {
    std::erase_if(markers, [](const Marker& marker) {
        if (marker.picture && Time::now() < marker.until) return false;
        destroy(marker.picture);
        return true;
    });
}

void PlayerHitMarker::markShooter(Ref<AbstractProjectile> bullet) {
    if (bullet) mark(bullet->MasterOfBullet());
}

void PlayerHitMarker::markAttacker(Ref<ZombieBehaviour> zombie) {
    if (zombie) mark(&zombie->transform());
}

void PlayerHitMarker::markHarm() {
    if (player) mark(player->LastHarm().attacker);
}

void PlayerHitMarker::mark(Ref<Transform> attacker) {
    if (!player || !attacker) return;

    auto marker = std::ranges::find_if(markers, [&](const Marker& known) { return known.attacker == attacker; });
    if (marker == markers.end()) marker = markers.insert(markers.end(), {attacker});
    if (!marker->picture) marker->picture = instantiate(hitMarkerPrefab, {.parent = transform()});
    const Vec3 local = player->transform().pointToLocal(attacker->position());
    marker->picture->transform().setEulerAngles({0, 0, -std::atan2(local.x, local.z) * radiansToDegrees});
    marker->until = Time::now() + markerLife;
}

}  // namespace Brackwater::UI
