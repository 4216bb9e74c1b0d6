#include "game/shooter/Grenade/PlayerGrenadeProjectile.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr Vec3 landingLift{0, 0.03f, 0};  ///< Metres, so that the marker lies on the ground and not in it.

}  // namespace

void PlayerGrenadeProjectile::onCreate() {
    if (!lineRenderer) lineRenderer = getComponent<LineRenderer>();
    lineRenderer->worldSpace = true;
    lineRenderer->points.clear();
    if (landingMarker) {
        landingMarker->setActive(false);
        landingMarkerScale = landingMarker->transform().localScale();
    }
    Events::PlayerStartGrenadeThrow.Add(this, &PlayerGrenadeProjectile::showPreview);
    Events::PlayerFinishGreandeThrow.Add(this, &PlayerGrenadeProjectile::hidePreview);
}

void PlayerGrenadeProjectile::showPreview() {
    restart(throwCoroutine, followAim());
}

void PlayerGrenadeProjectile::hidePreview() {
    throwCoroutine.stop();
    lineRenderer->points.clear();
    if (landingMarker) landingMarker->setActive(false);
}

Routine PlayerGrenadeProjectile::followAim() {
    while (const Ref<PlayerBehaviour> player = PlayerBehaviour::GetInstance()) {
        const Ref<SceneObject> grenade = player->grenadeSettings.GrenadePrefab;
        const LayerMask layers = grenade ? Physics::layersCollidingWith(grenade->layer()) : Physics::defaultLayers;
        lineRenderer->points = CalculateGrenadePositions(player->grenadeSettings.GrenadePosition->position(),
                                                         player->GetGreandeVelocity(), layers);
        showLanding(lineRenderer->points);
        co_await nextFrame();
    }
}

void PlayerGrenadeProjectile::showLanding(const List<Vec3>& arc) {
    if (!landingMarker) return;

    landingMarker->setActive(arc.count() > 1);
    if (arc.count() <= 1) return;

    Transform& marker = landingMarker->transform();
    marker.setPosition(arc.back() + landingLift);
    const Ref<Camera> camera = Camera::main();
    const float distance = camera ? engine::distance(camera->transform().position(), arc.back()) : 0;
    marker.setLocalScale(landingMarkerScale * std::max(1.0f, distance / landingMarkerKeepsSizeFrom));
}

List<Vec3> PlayerGrenadeProjectile::CalculateGrenadePositions(Vec3 start, Vec3 velocity, LayerMask layers) {
    List<Vec3> points{start};
    for (float time = timeStep; time <= longestFlight; time += timeStep) {
        const Vec3 next = CalculatePositionInTime(start, velocity, time);
        const std::optional<RayHit> contact = Physics::castLine(points.back(), next, layers);
        points.add(contact ? contact->point : next);
        if (contact) break;
    }
    return points;
}

Vec3 PlayerGrenadeProjectile::CalculatePositionInTime(Vec3 start, Vec3 velocity, float time) {
    return start + velocity * time + Physics::gravity() * (square(time) / 2);
}

}  // namespace Brackwater
