#include "game/shooter/UI/PlayerHitMarker.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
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
        if (marker.picture && marker.attacker && Time::now() < marker.until) return false;
        destroy(marker.picture);
        return true;
    });
    for (const Marker& marker : markers) show(marker);
}

float PlayerHitMarker::bearing(const Transform& attacker) const {
    // The screen is the camera's, which in the third person need not look where the body faces: the marker gives
    // the attacker's side as seen from the player along the view, which is ahead on the screen.
    const Ref<Camera> camera = Camera::main();
    const Transform& view = camera ? camera->transform() : player->transform();
    const Vec3 side = view.right();
    const Vec3 right = Vec3(side.x, 0, side.z).normalized();
    const Vec3 ahead = cross(right, Vec3::up);
    const Vec3 towards = attacker.position() - player->transform().position();
    return std::atan2(dot(towards, right), dot(towards, ahead)) * radiansToDegrees;
}

void PlayerHitMarker::show(const Marker& marker) const {
    const float towards = bearing(*marker.attacker);
    marker.picture->transform().setEulerAngles({0, 0, -towards});

    // An attacker at the player's back is drawn in the picture, if at all, behind his own figure or see-through.
    float opacity = 1;
    if (std::abs(towards) > 90 || !PlayerBehaviour::isInView(*marker.attacker)) {
        const float wave = 0.5f + 0.5f * std::cos(Time::now() * unseenBeatRate * 2 * pi);
        opacity = lerp(unseenFaintest, 1, wave);
    }
    if (const Ref<Picture> picture = marker.picture->getComponent<Picture>()) picture->color.a = opacity;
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
    show(*marker);
    marker->until = Time::now() + markerLife;
}

}  // namespace Brackwater::UI
