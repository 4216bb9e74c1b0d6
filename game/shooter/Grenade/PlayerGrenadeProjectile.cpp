#include "game/shooter/Grenade/PlayerGrenadeProjectile.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/ContactRule.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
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
/// Metres by which a grenade that rolls back off a wall may come to rest nearer the thrower than the ring shows: the
/// roll is foreseen, but a bounce's spin is not, and one foreseen 2.2 m away stops at 1.9 m, within the blast's reach.
constexpr float landingUncertainty = 0.4f;
/// The same for a grenade that bounces off a ceiling, or the underside of anything overhead, on its way: it comes off
/// with more of its run spent and a spin that the roll after it does not foresee. In the bookshop, throws up at the
/// back wall and the ceiling came to rest up to 0.56 m nearer than the ring, one foreseen at 2.41 m at 1.93 m, inside
/// the blast's reach with no warning.
constexpr float landingUncertaintyOffCeiling = 0.7f;
/// Metres from the point at which the throw lets go within which the grenade in the hand is taken to be there.
constexpr float handAtRelease = 0.01f;
/// The least upward part of a surface's normal for the grenade to come down on it rather than bounce off it.
constexpr float groundSlope = 0.7f;
/// Walls that an arc may bounce off before it is taken to come down where it is.
constexpr int mostBounces = 3;
/// Hops that a grenade may make off the ground where it first comes down, and the speed up off it, in metres a second,
/// below which a hop is too low to carry it on: it rolls out from there. The first hop of a grenade thrown far carries
/// it some metres on, off the rim of a basin or the edge of a roof; one of under a metre a second, off a shelf's top
/// that it comes down on near the front, carries it out over the rim and past the goods on the ledge below.
constexpr int mostHops = 4;
constexpr float leastHopSpeed = 0.3f;
/// Metres per step, and at most, of the roll that follows; and how far the ground may fall away under a step before
/// the grenade is taken to roll off an edge, as off the rim of a basin.
constexpr float rollStep = 0.2f, longestRoll = 12, rollDrop = 0.3f;
/// Halvings of a roll's step by which the edge that it rolls off is found: to a centimetre of where it lies.
constexpr int edgeSearchHalvings = 5;
/// Of a rolling ball's inertia, the share that is in its spin: a drag on the spin brakes its run by this much of it.
constexpr float spinShare = 2.0f / 7.0f;

/// The speed that a ball whose spin is braked by `drag` loses for each metre that it rolls. The physics divides the
/// spin by 1 + drag × step at each step and the grip then shares what is left between the spin and the run, so the run
/// keeps 1 - spinShare × drag × step / (1 + drag × step) of its speed a step: a grenade rolls a sixth farther than a
/// steady drag of the same size would let it, and one that rolls back towards the thrower stops nearer him.
float rollBraking(float drag) {
    const float step = Time::physicsStep();
    drag = std::max(drag, 0.0f);
    if (step <= 0) return drag * spinShare;
    const float lost = spinShare * drag * step / (1 + drag * step);
    return lost / ((1 - lost) * step);
}
/// The energy of a rolling ball, in its mass times its speed squared: a half in its run and a fifth in its spin.
constexpr float rollingEnergy = 7.0f / 10.0f;
/// Of the speed along a wall that a ball keeps when its grip sets it rolling: the rest goes into its spin.
constexpr float rollingShare = 5.0f / 7.0f;
/// Of the grenade's radius, how far past an edge that it touches the face behind the edge is looked for.
constexpr float edgeReach = 0.1f;
/// Metres off a wall from which the flight after a bounce goes on, however small the grenade.
constexpr float leastBounceLift = 0.05f;
/// Metres by which the flight after a bounce sets out clear of what it bounced off: a sweep that starts touching a
/// collider meets none of it where its way leads back in, as a grenade's does that falls down along a wall.
constexpr float bounceClearance = 0.002f;
/// Metres into a wall that a grenade which strikes it fast sinks before the physics turns it, as it stops any fast
/// body; it falls on down the wall that much nearer it, and meets the ledge of a shelf below that it would pass.
constexpr float wallSink = 0.01f;

/// Whether a ball of `radius` with its middle at `middle` touches `face` on its flat, rather than on an edge of it: the
/// face lies straight behind it.
bool liesAgainst(Vec3 middle, const RayHit& face, float radius, LayerMask layers) {
    const std::optional<RayHit> behind =
        Physics::castPath(middle, middle - face.normal * (radius * (1 + 2 * edgeReach)), layers);
    return behind && behind->collider == face.collider;
}

/// The flight of a thrown grenade up to the first thing in its way.
struct Flight {
    List<Vec3> points;
    std::optional<RayHit> contact;
    Vec3 velocity;  ///< At the contact.
};

/// The flight of the middle of a ball of `radius`, which meets what it passes within that of, as the top of a column
/// that the line of its middle passes by; with none, that of a point. The contact is on the surface met.
Flight fly(Vec3 start, Vec3 velocity, LayerMask layers, float radius = 0) {
    Flight flight{{start}, std::nullopt, velocity};
    for (float time = PlayerGrenadeProjectile::timeStep; time <= PlayerGrenadeProjectile::longestFlight;
         time += PlayerGrenadeProjectile::timeStep) {
        const Vec3 next = PlayerGrenadeProjectile::CalculatePositionInTime(start, velocity, time);
        const Vec3 from = flight.points.back();
        // What the grenade itself would bounce off: a car's hull, not the bars of its cage within.
        flight.contact = Physics::castPath(from, next, layers);
        if (radius > 0) {
            const Vec3 way = next - from;
            const float length = way.length();
            if (const auto hit = Physics::castSphere(from, radius, way / length, length, layers, Triggers::Ignore);
                length > 0 && hit && hit->distance > 0 &&
                (!flight.contact || hit->distance < flight.contact->distance)) {
                const Vec3 direction = way / length, middle = from + direction * hit->distance;
                // A little into what it touches, so that a line through an edge meets one of its faces.
                const Vec3 touched = middle - hit->normal * (radius * (1 + edgeReach));
                flight.contact = *hit;
                // On an edge, as the rim of a phone box's top, the ball bounces off the face that its way leads into,
                // as the grenade does: the slant from the edge to its middle would have it glance up over the top.
                // But only where it lies against that face: one that comes down onto a shelf's rim with its middle
                // out past the edge glances off the rim, outwards, and does not come to rest on the top.
                if (const auto face =
                        Physics::castPath(touched - direction * radius, touched + direction * radius, layers);
                    face && face->collider == hit->collider && liesAgainst(middle, *face, radius, layers))
                    flight.contact->normal = face->normal;
                flight.contact->point = middle - flight.contact->normal * radius;
            }
        }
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
    const float into = std::min(dot(velocity, hit.normal), 0.0f);
    // By the physics' own rule: one that meets a ceiling slowly, at the top of its arc, does not bounce off it.
    const float outwards = Physics::bounceSpeed(into, bouncinessBetween(material, surface));
    const Vec3 along = velocity - hit.normal * into;
    const float alongSpeed = along.length();
    const float braking =
        alongSpeed > 0 ? slidingFrictionBetween(material, surface) * (outwards - into) / alongSpeed : 0;
    return along * std::max(rollingShare, 1 - braking) + hit.normal * outwards;
}

/// How a grenade rolls out over the ground from `from`, its middle, at `velocity`, its spin braked by `drag`: where
/// it stops, at a wall or where its run is spent, or the point and the velocity with which it rolls off an edge.
struct Roll {
    Vec3 end;
    std::optional<Vec3> offEdge;
};

/// A ball of `radius` that rolls at `speed` along `direction` with its middle over an edge turns about the edge, and
/// the quicker it comes the sooner it leaves it: it flies off where the pull of gravity into the edge no longer holds
/// it to its turn. One that comes slowly leaves its middle well past the edge, moving down and out, and falls clear of
/// the goods on the shelf below the rim; set off from over the edge, it would touch the rim again and roll on it.
Roll overTheEdge(Vec3 overEdge, Vec3 direction, float speed, float radius) {
    const float fall = Physics::gravity().length();
    // Where it leaves: the cosine of its turn about the edge, at which its speed squared over its radius is what the
    // pull into the edge holds; the drop there has sped it up, spin and all.
    const float leaves = (1 + rollingEnergy * square(speed) / (fall * radius)) / (1 + rollingEnergy);
    if (leaves >= 1 || fall <= 0) return {overEdge, direction * speed};
    const float turned = std::acos(leaves);
    const Vec3 edge = overEdge - Vec3::up * radius;
    const Vec3 outwards = direction * std::sin(turned) + Vec3::up * leaves;
    const Vec3 along = direction * leaves - Vec3::up * std::sin(turned);
    return {edge + outwards * (radius + bounceClearance), along * std::sqrt(fall * radius * leaves)};
}

Roll rollOut(Vec3 from, Vec3 velocity, float drag, float radius, LayerMask layers) {
    const Vec3 run(velocity.x, 0, velocity.z);
    const float speed = run.length();
    const float braking = rollBraking(drag);
    if (speed < 1e-3f) return {from};
    const Vec3 direction = run / speed;
    const float length = braking > 0 ? std::min(speed / braking, longestRoll) : longestRoll;
    const int steps = static_cast<int>(std::ceil(length / rollStep));
    const float stepLength = length / static_cast<float>(steps);
    const auto groundUnder = [&](Vec3 middle) {
        return Physics::castPath(middle, middle + Vec3::down * (radius + rollDrop), layers);
    };
    Vec3 at = from;
    for (int step = 0; step < steps; ++step) {
        const Vec3 next = at + direction * stepLength;
        if (Physics::castPath(at, next, layers)) return {at};
        if (const std::optional<RayHit> ground = groundUnder(next)) {
            at = ground->point + Vec3::up * radius;
            continue;
        }
        // It goes over the edge where its middle passes it, somewhere in this step: from there, and not from up to a
        // step beyond, as the rim of a shelf's top, past which it would fall clear of the goods below the rim.
        float onGround = 0, offGround = stepLength;
        for (int halving = 0; halving < edgeSearchHalvings; ++halving) {
            const float middle = (onGround + offGround) / 2;
            (groundUnder(at + direction * middle) ? onGround : offGround) = middle;
        }
        const float gone = stepLength * static_cast<float>(step) + offGround;
        return overTheEdge(at + direction * offGround, direction, std::max(speed - braking * gone, 0.0f), radius);
    }
    return {at};
}

/// Half the least width of the collider's shape, as it is placed and scaled. The grenade that the preview asks about is
/// the template of the thrown one, which lies in no world and so has empty bounds: the path was foreseen for a ball of
/// half its size, which meets a ceiling, a wall or the rim of a shelf later than the grenade does.
float leastHalfWidth(const Collider& collider) {
    std::vector<Vec3> corners;
    collider.appendTriangles(corners);
    if (corners.empty()) return 0;
    Vec3 low = corners.front(), high = corners.front();
    for (const Vec3 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y), std::min(low.z, corner.z)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y), std::max(high.z, corner.z)};
    }
    const Vec3 size = high - low;
    return std::min({size.x, size.y, size.z}) / 2;
}

/// The radius of the ball whose middle the foreseen path follows: the grenade's, however small.
float pathRadius(const Collider& grenade) {
    return std::max(leastHalfWidth(grenade), leastBounceLift);
}

/// Of the picture's width and height, the margin within which a warning over a point is cut by the edge.
constexpr float pictureMargin = 0.08f;

bool isInPicture(const Camera& camera, Vec3 point) {
    const Vec3 at = camera.worldToViewport(point);
    return at.z > 0 && at.x >= pictureMargin && at.x <= 1 - pictureMargin && at.y >= pictureMargin &&
           at.y <= 1 - pictureMargin;
}

/// Turns `marker`, lying on the ground, up about its middle towards `eye` as far as it takes to be seen from there at
/// `leastSlant` degrees. It is drawn over what stands in front of it, the ground too, so its lower half stays in sight.
void turnUpTowards(Transform& marker, Vec3 eye, float leastSlant) {
    const Vec3 towardsEye = eye - marker.position();
    const Vec3 level = towardsEye.withY(0);
    if (level.length() < 1e-3f) return;
    const float slant = std::atan2(towardsEye.y, level.length()) * radiansToDegrees;
    if (slant >= leastSlant) return;
    const float tilt = (leastSlant - std::max(slant, 0.0f)) * degreesToRadians;
    const Vec3 face = Vec3::up * std::cos(tilt) + level.normalized() * std::sin(tilt);
    marker.setRotation(Quat::fromTo(Vec3::up, face) * marker.rotation());
}

}  // namespace

void PlayerGrenadeProjectile::onCreate() {
    if (!lineRenderer) lineRenderer = getComponent<LineRenderer>();
    lineRenderer->worldSpace = true;
    lineRenderer->points.clear();
    if (landingMarker) {
        landingMarker->setActive(false);
        landingMarkerScale = landingMarker->transform().localScale();
        landingMarkerTurn = landingMarker->transform().localRotation();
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
    aimedAt.clear();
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
        const Vec3 start = player->GrenadeThrowStart();
        const Vec3 velocity = player->GetGreandeVelocity();
        const List<Vec3> arc = CalculateGrenadePositions(start, velocity, layers);
        const Ref<Collider> shape = grenade ? grenade->getComponent<Collider>() : nullptr;
        // The line goes on where the grenade goes on, off a ceiling or a wall and down to where it comes to rest: an
        // arc that stops up against a shop's ceiling leaves the player to guess where it falls.
        bool offCeiling = false;
        List<Vec3> path = shape ? CalculateLandingPath(start, velocity, *shape, layers, &offCeiling) : arc;
        const bool flies = path.count() > 1;
        // The line comes out of the grenade in his hand, wound up behind him, and runs to where the swing lets go of
        // it: an arc that began in the air over his head would belong to no grenade that he can see.
        if (const Ref<Transform> hand = player->grenadeSettings.GrenadePosition;
            hand && distance(hand->position(), start) > handAtRelease)
            path.insertAt(0, hand->position());
        lineRenderer->points = std::move(path);
        const Vec3 landing = lineRenderer->points.back();
        // The blast's deadly reach, and only as much beyond it as the landing may be out: a warning over a throw that
        // plainly spares him is one that he learns to ignore.
        const float uncertainty = offCeiling ? landingUncertaintyOffCeiling : landingUncertainty;
        const bool dangerous =
            distance(landing, player->transform().position()) < PlayerBehaviour::deadlyGrenadeDistance + uncertainty;
        aimedAt.clear();
        if (flies) {
            showLanding(landing, arc.back(), dangerous);
            aimedAt = {landing, arc.back()};
        } else {
            hideLanding();
        }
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
    marker.setLocalRotation(landingMarkerTurn);
    if (camera) turnUpTowards(marker, camera->transform().position(), landingMarkerLeastSlant);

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
    return CalculateLandingPath(start, velocity, grenade, layers).back();
}

List<Vec3> PlayerGrenadeProjectile::CalculateLandingPath(Vec3 start, Vec3 velocity, const Collider& grenade,
                                                         LayerMask layers, bool* offCeiling) {
    static const PhysicsMaterial standard;
    const PhysicsMaterial& material = grenade.material ? *grenade.material : standard;
    // The arc is that of the grenade's middle, which stays its radius off what it bounces off; the next one starts
    // there, clear of the wall.
    const float radius = pathRadius(grenade);
    const Ref<Rigidbody> body = grenade.body();
    const float drag = body ? body->angularDrag : 0;
    Flight flight = fly(start, velocity, layers, radius);
    List<Vec3> path = flight.points;
    // Each flight after the first starts where the last one met something, which the path already holds.
    const auto follow = [&](Flight next) {
        flight = std::move(next);
        for (int point = 1; point < flight.points.count(); ++point) path.add(flight.points[point]);
    };
    int bounces = 0, hops = 0;
    while (flight.contact) {
        const RayHit surface = *flight.contact;
        const bool isGround = surface.normal.y >= groundSlope;
        if (isGround ? hops++ >= mostHops : bounces++ >= mostBounces) break;
        if (offCeiling && surface.normal.y <= -groundSlope) *offCeiling = true;
        const Vec3 after = bounceOff(flight.velocity, surface, material);
        const Vec3 lifted = surface.point + surface.normal * (radius + bounceClearance);
        // Off the ground, it hops on while the bounce still lifts it clear, and then rolls out, or off an edge.
        if (isGround && dot(after, surface.normal) < leastHopSpeed) {
            const Roll roll = rollOut(lifted, after, drag, radius, layers);
            if (!roll.offEdge) {
                path.add(roll.end - Vec3::up * radius);
                return path;
            }
            path.add(roll.end);
            follow(fly(roll.end, *roll.offEdge, layers, radius));
            continue;
        }
        path.add(lifted);
        // Off a wall that it struck fast, it sets out from where it sank to, and is swept from where it comes clear of
        // the wall again: a sweep that starts in the wall would not meet it again.
        const float outwards = dot(after, surface.normal),
                    clearing = (wallSink + bounceClearance) / std::max(outwards, 1e-6f);
        if (!isGround && -dot(flight.velocity, surface.normal) * Time::physicsStep() > wallSink &&
            clearing < timeStep) {
            const Vec3 sunk = surface.point + surface.normal * (radius - wallSink);
            path.add(CalculatePositionInTime(sunk, after, clearing));
            follow(fly(path.back(), after + Physics::gravity() * clearing, layers, radius));
            continue;
        }
        follow(fly(lifted, after, layers, radius));
    }
    return path;
}

Vec3 PlayerGrenadeProjectile::CalculatePositionInTime(Vec3 start, Vec3 velocity, float time) {
    return start + velocity * time + Physics::gravity() * (square(time) / 2);
}

}  // namespace Brackwater
