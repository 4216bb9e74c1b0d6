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

void PlayerHitMarker::markShooter(Ref<AbstractProjectile> bullet) {
    if (bullet && bullet->MasterOfBullet()) mark(bullet->MasterOfBullet()->position());
}

void PlayerHitMarker::markAttacker(Ref<ZombieBehaviour> zombie) {
    if (zombie) mark(zombie->transform().position());
}

void PlayerHitMarker::markHarm() {
    if (player && player->LastHarm().attacker) mark(player->LastHarm().attacker->position());
}

void PlayerHitMarker::mark(Vec3 position) {
    if (!player) return;

    const Vec3 local = player->transform().pointToLocal(position);
    const float bearing = std::atan2(local.x, local.z) * radiansToDegrees;
    const Ref<SceneObject> marker = instantiate(hitMarkerPrefab, {.parent = transform()});
    marker->transform().setEulerAngles({0, 0, -bearing});
    destroy(marker, markerLife);
}

}  // namespace Brackwater::UI
