#include "game/shooter/Grenade/PlayerGrenadeProjectile.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr Vec3 landingLift{0, 0.03f, 0};  ///< Metres, so that the marker lies on the ground and not in it.
/// Metres over where the grenade comes down of the warning that the thrower stands too close.
constexpr Vec3 dangerSignLift{0, 0.6f, 0};
/// Metres that a grenade may still roll on from where the ring shows it coming down.
constexpr float landingUncertainty = 1.5f;
/// The least upward part of a surface's normal for the grenade to come down on it rather than bounce off it.
constexpr float groundSlope = 0.7f;
/// Walls that an arc may bounce off before it is taken to come down where it is.
constexpr int mostBounces = 3;
/// Of the speed along a wall that a ball keeps when its grip sets it rolling: the rest goes into its spin.
constexpr float rollingShare = 5.0f / 7.0f;
/// Metres off a wall from which the flight after a bounce goes on, however small the grenade.
constexpr float leastBounceLift = 0.05f;

/// The flight of a thrown grenade up to the first thing in its way.
struct Flight {
    List<Vec3> points;
    std::optional<RayHit> contact;
    Vec3 velocity;  ///< At the contact.
};

Flight fly(Vec3 start, Vec3 velocity, LayerMask layers) {
    Flight flight{{start}, std::nullopt, velocity};
    for (float time = PlayerGrenadeProjectile::timeStep; time <= PlayerGrenadeProjectile::longestFlight;
         time += PlayerGrenadeProjectile::timeStep) {
        const Vec3 next = PlayerGrenadeProjectile::CalculatePositionInTime(start, velocity, time);
        // What the grenade itself would bounce off: a car's hull, not the bars of its cage within.
        flight.contact = Physics::castPath(flight.points.back(), next, layers);
        flight.points.add(flight.contact ? flight.contact->point : next);
        if (flight.contact) {
            flight.velocity = velocity + Physics::gravity() * time;
            break;
        }
    }
    return flight;
}

/// The velocity of a ball of `material` that meets `hit` at `velocity`: it keeps its share of the speed into the
/// surface, outwards, and its grip on the surface brakes it along it, down to a roll.
Vec3 bounceOff(Vec3 velocity, const RayHit& hit, const PhysicsMaterial& material) {
    static const PhysicsMaterial standard;
    const PhysicsMaterial& surface = hit.collider && hit.collider->material ? *hit.collider->material : standard;
    const float bounciness = bouncinessBetween(material, surface);
    const float into = std::min(dot(velocity, hit.normal), 0.0f);
    const Vec3 along = velocity - hit.normal * into;
    const float alongSpeed = along.length();
    const float braking =
        alongSpeed > 0 ? slidingFrictionBetween(material, surface) * (1 + bounciness) * -into / alongSpeed : 0;
    return along * std::max(rollingShare, 1 - braking) - hit.normal * (into * bounciness);
}

/// Of the picture's width and height, the margin within which a warning over a point is cut by the edge.
constexpr float pictureMargin = 0.08f;

bool isInPicture(const Camera& camera, Vec3 point) {
    const Vec3 at = camera.worldToViewport(point);
    return at.z > 0 && at.x >= pictureMargin && at.x <= 1 - pictureMargin && at.y >= pictureMargin &&
           at.y <= 1 - pictureMargin;
}

}  // namespace

void PlayerGrenadeProjectile::onCreate() {
    if (!lineRenderer) lineRenderer = getComponent<LineRenderer>();
    lineRenderer->worldSpace = true;
    lineRenderer->points.clear();
    if (landingMarker) {
        landingMarker->setActive(false);
        landingMarkerScale = landingMarker->transform().localScale();
        landingPicture = landingMarker->getComponent<Picture>();
        if (landingPicture) landingColor = landingPicture->color;
    }
    if (dangerSign) dangerSign->setActive(false);
    Events::PlayerStartGrenadeThrow.Add(this, &PlayerGrenadeProjectile::showPreview);
    Events::PlayerFinishGreandeThrow.Add(this, &PlayerGrenadeProjectile::hidePreview);
}

void PlayerGrenadeProjectile::showPreview() {
    restart(throwCoroutine, followAim());
}

void PlayerGrenadeProjectile::hidePreview() {
    throwCoroutine.stop();
    lineRenderer->points.clear();
    hideLanding();
}

void PlayerGrenadeProjectile::hideLanding() {
    if (landingMarker) landingMarker->setActive(false);
    if (dangerSign) dangerSign->setActive(false);
    if (landingPicture) landingPicture->color = landingColor;
}

Routine PlayerGrenadeProjectile::followAim() {
    while (const Ref<PlayerBehaviour> player = PlayerBehaviour::GetInstance()) {
        const Ref<SceneObject> grenade = player->grenadeSettings.GrenadePrefab;
        const LayerMask layers = grenade ? Physics::layersCollidingWith(grenade->layer()) : Physics::defaultLayers;
        const Vec3 start = player->grenadeSettings.GrenadePosition->position();
        const Vec3 velocity = player->GetGreandeVelocity();
        lineRenderer->points = CalculateGrenadePositions(start, velocity, layers);
        const Ref<Collider> shape = grenade ? grenade->getComponent<Collider>() : nullptr;
        const Vec3 landing =
            shape ? CalculateLandingPosition(start, velocity, *shape, layers) : lineRenderer->points.back();
        const bool dangerous = distance(landing, player->transform().position()) <
                               PlayerBehaviour::deadlyGrenadeDistance + landingUncertainty;
        if (lineRenderer->points.count() > 1)
            showLanding(landing, lineRenderer->points.back(), dangerous);
        else
            hideLanding();
        co_await nextFrame();
    }
}

void PlayerGrenadeProjectile::showLanding(Vec3 landing, Vec3 arcEnd, bool dangerous) {
    if (!landingMarker) return;

    landingMarker->setActive(true);
    Transform& marker = landingMarker->transform();
    marker.setPosition(landing + landingLift);
    const Ref<Camera> camera = Camera::main();
    const float distance = camera ? engine::distance(camera->transform().position(), landing) : 0;
    marker.setLocalScale(landingMarkerScale * std::max(1.0f, distance / landingMarkerKeepsSizeFrom));

    if (dangerSign) {
        // Where the grenade comes down out of the picture, behind him or at his feet, as it does where a post at his
        // hand sends it back, the warning stands where the arc meets what it bounces off: so the player still sees
        // why the throw would kill him.
        const Vec3 overLanding = landing + dangerSignLift;
        const bool landingSeen = !camera || isInPicture(*camera, overLanding);
        dangerSign->setActive(dangerous);
        dangerSign->transform().setPosition(landingSeen || !isInPicture(*camera, arcEnd) ? overLanding : arcEnd);
    }
    if (!landingPicture) return;
    const bool blinkedOn = dangerous && int(Time::now() * dangerBlinkRate * 2) % 2 == 1;
    landingPicture->color = blinkedOn ? dangerColor.withAlpha(landingColor.a) : landingColor;
}

List<Vec3> PlayerGrenadeProjectile::CalculateGrenadePositions(Vec3 start, Vec3 velocity, LayerMask layers) {
    return fly(start, velocity, layers).points;
}

Vec3 PlayerGrenadeProjectile::CalculateLandingPosition(Vec3 start, Vec3 velocity, const Collider& grenade,
                                                       LayerMask layers) {
    static const PhysicsMaterial standard;
    const PhysicsMaterial& material = grenade.material ? *grenade.material : standard;
    // The arc is that of the grenade's middle, which stays its radius off what it bounces off; the next one starts
    // there, clear of the wall.
    const Vec3 size = grenade.bounds().extents;
    const float radius = std::max(std::min({size.x, size.y, size.z}), leastBounceLift);
    Flight flight = fly(start, velocity, layers);
    for (int bounce = 0; flight.contact && flight.contact->normal.y < groundSlope && bounce < mostBounces; ++bounce) {
        const RayHit wall = *flight.contact;
        flight = fly(wall.point + wall.normal * radius, bounceOff(flight.velocity, wall, material), layers);
    }
    return flight.points.back();
}

Vec3 PlayerGrenadeProjectile::CalculatePositionInTime(Vec3 start, Vec3 velocity, float time) {
    return start + velocity * time + Physics::gravity() * (square(time) / 2);
}

}  // namespace Brackwater
