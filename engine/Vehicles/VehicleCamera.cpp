#include "engine/Vehicles/VehicleCamera.h"

#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"

namespace engine {
namespace {

constexpr float wallClearance = 0.3f;
/// How fast the camera follows bumps and backs away again, for each second.
constexpr float heightPace = 10;
constexpr float reachPace = 3;
/// Shares of the full distance: nearer than the first behind the vehicle, the camera looks to the sides for room; it
/// comes back behind once there is the second; a side has room at the third. Where none has, the side with the most
/// room is taken if it has this much more than straight behind.
constexpr float pulledInShare = 0.6f;
constexpr float backShare = 0.8f;
constexpr float roomShare = 0.9f;
constexpr float betterRoom = 1.5f;
/// Degrees between the headings, and between the slopes over the vehicle, tried for room.
constexpr float sideSearchStep = 15;
constexpr float riseSearchStep = 10;
/// Degrees off the wanted heading within which the camera is behind the vehicle.
constexpr float settledAngle = 5;

/// Metres a second below which a body that physics moves lies still.
constexpr float stillSpeed = 0.5f;
/// How many props across, and how many high, the solids of one object may stand together and still fade as one.
constexpr float propGroupAcross = 3;
constexpr float propGroupHigh = 2;

/// A body that physics moves, a loose crate or another car, is no post: it can roll away.
bool movesFreely(const Collider& collider) {
    const Ref<Rigidbody> body = collider.body();
    return body && !body->isKinematic();
}

/// Nor is it a wall while it rolls by, since the camera would jump about with it; but a car parked behind, or the wreck
/// of one, keeps the camera out as the scenery does while it lies still, and so does what was built, whose kinematic
/// body stays where it was put.
bool rollsBy(const Collider& collider) {
    const Ref<Rigidbody> body = collider.body();
    return movesFreely(collider) && !body->isSleeping() && body->velocity().length() > stillSpeed;
}

float approach(float current, float wanted, float pace) {
    return lerp(current, wanted, 1 - std::exp(-pace * Time::delta()));
}

}  // namespace

void VehicleCamera::onLateUpdate() {
    if (!target) {
        followed = nullptr;
        unthin();
        return unfade();
    }
    const bool isNew = std::exchange(followed, target) != target;
    if (isNew) unfade();
    const Vec3 position = target->position();
    const Ref<Rigidbody> body = target->getComponentInParent<Rigidbody>();
    const float speed = body ? body->velocity().length() : 0;
    // A new target is first seen the way that the view already looks, and the camera comes round behind it from there,
    // gently: snapped round, the picture would turn by itself as the player gets in, often half a turn. It comes round
    // while the vehicle still stands, so that the driver sees which way the nose points before he drives: left until
    // the vehicle moved off, the view would swing round then, and the car would seem to veer off by itself.
    if (isNew) {
        headingSpeed = 0;
        sideStep = 0;
        rise = riseSpeed = 0;
        const std::optional<float> view = viewHeading();
        swingingIn = view && std::abs(deltaAngle(*view, targetHeading())) <= longestFirstSwing;
        heading = swingingIn ? *view : targetHeading();
    }
    focusHeight = isNew ? position.y
                        : clamp(approach(focusHeight, position.y, heightPace), position.y - lookHeight / 2,
                                position.y + lookHeight);

    const Ref<VehicleBody> vehicle = target->getComponentInParent<VehicleBody>();
    const float scale = vehicle ? vehicle->viewScale : 1;
    const float behind = distance * scale + speed * pullBack;
    const Vec3 focus = position.withY(focusHeight + lookHeight * scale);
    // Backing up, the camera stays where it is behind the vehicle: hunting for room at the sides as a wall behind comes
    // closer, it would swing round by itself, and over to the other side, while the driver looks back past the vehicle
    // to steer it.
    const bool reversing = vehicle && vehicle->gear() < 0;
    const float wanted = targetHeading() + (reversing ? sideStep : findOpenSide(focus, behind, scale));
    if (std::abs(deltaAngle(heading, wanted)) < settledAngle) swingingIn = false;
    heading = smoothDampAngle(heading, wanted, headingSpeed, swingingIn ? firstTurnTime : turnTime, Time::delta());
    // What the sides leave of the pull, the camera takes up by climbing over the vehicle: pulled straight in, it would
    // stand in the car, which then fades to a ghost that fills the picture.
    const float wantedRise = findRoomAbove(focus, heading, behind, scale);
    rise = isNew ? wantedRise : smoothDamp(rise, wantedRise, riseSpeed, turnTime, Time::delta());
    const Vec3 offset = offsetAt(heading, behind, scale, rise);
    const float free = freeDistance(focus, offset);
    reach = isNew ? free : std::min(free, approach(reach, free, reachPace));
    movedTransform().setPose(focus + offset.normalized() * reach, Quat::lookRotation(-offset));
    fadeTarget(movedTransform().position());
    thinCrowns(movedTransform().position(), focus);
}

Vec3 VehicleCamera::offsetAt(float towards, float behind, float scale, float climb) const {
    const Vec3 resting{0, (height - lookHeight) * scale, -behind};
    return Quat::euler(climb, towards, 0) * resting;
}

float VehicleCamera::findRoomAbove(Vec3 focus, float towards, float behind, float scale) const {
    // The least climb that leaves room enough; where none does, the one with clearly the most room, if any.
    const float full = offsetAt(0, behind, scale).length();
    const float level = freeDistance(focus, offsetAt(towards, behind, scale));
    if (level >= full * pulledInShare) return 0;
    float best = 0;
    float bestRoom = level;
    const auto hasRoom = [&](float climb) {
        const float room = freeDistance(focus, offsetAt(towards, behind, scale, climb));
        if (room >= full * pulledInShare) return true;
        if (room > bestRoom && room > level * betterRoom) {
            best = climb;
            bestRoom = room;
        }
        return false;
    };
    for (float climb = riseSearchStep; climb <= riseSearch + 0.01f; climb += riseSearchStep)
        if (hasRoom(climb)) return climb;
    // Under a roof, a canopy or an awning, climbing only meets it sooner: the camera comes down instead, as low as the
    // point that it looks at, and keeps its distance behind the car beneath it. Pulled in under the roof, it would sit
    // on the car's own roof, with the car a ghost that fills the picture.
    const float lowest = -std::atan2((height - lookHeight) * scale, behind) * radiansToDegrees;
    for (float climb = -riseSearchStep; climb > lowest; climb -= riseSearchStep)
        if (hasRoom(climb)) return climb;
    if (hasRoom(lowest)) return lowest;
    return best;
}

float VehicleCamera::findOpenSide(Vec3 focus, float behind, float scale) {
    // Straight behind has room enough: the camera keeps there, and leaves a side only once it has room again, so that
    // it does not swing to and fro at the edge.
    const float full = offsetAt(0, behind, scale).length();
    const float straight = freeDistance(focus, offsetAt(targetHeading(), behind, scale));
    if (straight >= full * (sideStep == 0 ? pulledInShare : backShare)) return sideStep = 0;
    const auto roomAt = [&](float step) {
        return freeDistance(focus, offsetAt(targetHeading() + step, behind, scale));
    };
    if (sideStep != 0 && roomAt(sideStep) >= full * roomShare) return sideStep;

    // The smallest swing that finds room, trying the side it swung to before first.
    const float side = sideStep < 0 ? -1.f : 1.f;
    float best = 0;
    float bestRoom = straight;
    for (float step = sideSearchStep; step <= sideSearch + 0.01f; step += sideSearchStep) {
        for (const float way : {side, -side}) {
            const float room = roomAt(step * way);
            if (room >= full * roomShare) return sideStep = step * way;
            if (room > bestRoom && room > straight * betterRoom) {
                best = step * way;
                bestRoom = room;
            }
        }
    }
    return sideStep = best;
}

bool VehicleCamera::isPost(const Collider& collider) const {
    // A character is as slender and tall as a post, but a foe that comes up behind the vehicle must stay whole.
    if (postGirth <= 0 || collider.isTrigger() || movesFreely(collider) ||
        dynamic_cast<const CharacterController*>(&collider))
        return false;
    const Vec3 size = collider.bounds().extents * 2;
    return std::max(size.x, size.z) <= postGirth && size.y >= postHeight;
}

bool VehicleCamera::isProp(const Collider& collider) const {
    if (propSize <= 0 || collider.isTrigger() || movesFreely(collider) ||
        dynamic_cast<const CharacterController*>(&collider) || collider.transform().isWithin(target))
        return false;
    const Vec3 size = collider.bounds().extents * 2;
    if (std::max({size.x, size.y, size.z}) > propSize) return false;
    // What fades is all that its object draws: a stack of cases, not a petrol station whose pump is one of its boxes.
    Bounds whole = collider.bounds();
    for (const Ref<Collider>& other : collider.object().getComponents<Collider>())
        if (!other->isTrigger()) whole.include(other->bounds());
    const Vec3 wholeSize = whole.extents * 2;
    return std::max(wholeSize.x, wholeSize.z) <= propSize * propGroupAcross && wholeSize.y <= propSize * propGroupHigh;
}

void VehicleCamera::thinCrowns(Vec3 eye, Vec3 focus) {
    unthin();
    const auto thinBelow = [&](const Transform& owner) {
        for (const Ref<Renderer> renderer : owner.getComponentsInChildren<Renderer>()) {
            if (thinned.contains(renderer)) continue;
            thinned.add(renderer);
            renderer->shownShare = fadedShare;
        }
    };
    // A crown stands for its tree, a post for itself with what it carries.
    const auto thin = [&](const Collider& crown) {
        thinBelow(crown.transform().parent() ? *crown.transform().parent() : crown.transform());
    };
    const Vec3 way = focus - eye;
    if (seeThrough != LayerMask::none) {
        for (const Ref<Collider>& crown : Physics::overlapSphere(eye, crownReach, seeThrough, Triggers::Hit))
            thin(*crown);
        for (const RayHit& hit : Physics::castRayAll(eye, way, way.length(), seeThrough, Triggers::Hit))
            thin(*hit.collider);
    }
    // A packing case beside the lane that the camera passes close by fills a third of the picture: the stack fades
    // with it.
    if (propSize > 0)
        for (const Ref<Collider>& near : Physics::overlapSphere(eye, propReach, obstacles, Triggers::Ignore))
            if (isProp(*near)) thinBelow(near->transform());
    if (postGirth <= 0) return;
    for (const Ref<Collider>& near : Physics::overlapSphere(eye, wallClearance, obstacles, Triggers::Ignore))
        if (isPost(*near)) thinBelow(near->transform());
    for (const RayHit& hit : Physics::castSphereAll(eye, wallClearance, way, way.length(), obstacles, Triggers::Ignore))
        if (isPost(*hit.collider)) thinBelow(hit.collider->transform());
    // A stem in front of one side of the car hides it as much as one in front of its middle: the line to the car
    // widens to the car's breadth as it comes up to it.
    const float breadth = halfBreadth();
    const float length = way.length();
    for (const RayHit& hit :
         Physics::castSphereAll(eye, wallClearance + breadth, way, length, obstacles, Triggers::Ignore)) {
        if (!isPost(*hit.collider)) continue;
        const Bounds post = hit.collider->bounds();
        const float along = length > 0 ? clamp01(dot(post.center - eye, way) / (length * length)) : 0;
        const float off = (post.center - (eye + way * along)).withY(0).length();
        const float girth = std::max(post.extents.x, post.extents.z);
        if (off - girth <= wallClearance + breadth * along) thinBelow(hit.collider->transform());
    }
}

float VehicleCamera::halfBreadth() const {
    const Ref<Collider> hull = target->getComponent<Collider>();
    if (!hull) return 0;
    const Vec3 extents = hull->bounds().extents;
    return std::min(extents.x, extents.z);
}

void VehicleCamera::unthin() {
    for (const Ref<Renderer> renderer : thinned)
        if (renderer) renderer->shownShare = 1;
    thinned.clear();
}

void VehicleCamera::fadeTarget(Vec3 eye) {
    // The box of the body, not of all that is drawn: the exhaust's smoke and the wheels stick out of it.
    const Ref<Collider> hull = target->getComponent<Collider>();
    if (!hull) return;
    const Bounds box = hull->bounds();
    const float away = engine::distance(box.closestPoint(eye), eye);
    const float share = lerp(fadedShare, 1, clamp01((away - fadeEnd) / (fadeStart - fadeEnd)));
    unfade();
    if (share >= 1) return;

    faded = target->getComponentsInChildren<Renderer>();
    for (const Ref<Renderer> renderer : faded) renderer->shownShare = share;
}

void VehicleCamera::unfade() {
    for (const Ref<Renderer> renderer : faded)
        if (renderer) renderer->shownShare = 1;
    faded.clear();
}

Transform& VehicleCamera::movedTransform() const {
    if (view) return *view;
    const Ref<Camera> main = Camera::main();
    return getComponentInChildren<Camera>() || !main ? transform() : main->transform();
}

std::optional<float> VehicleCamera::viewHeading() const {
    const Vec3 forward = movedTransform().forward();
    if (std::abs(forward.y) > 0.9f) return std::nullopt;
    return std::atan2(forward.x, forward.z) * radiansToDegrees;
}

float VehicleCamera::targetHeading() const {
    const Vec3 forward = target->forward();
    const bool pointsUpOrDown = std::abs(forward.y) > 0.9f;
    return pointsUpOrDown ? heading : std::atan2(forward.x, forward.z) * radiansToDegrees;
}

float VehicleCamera::freeDistance(Vec3 from, Vec3 offset) const {
    float wall = offset.length();
    float post = wall;
    for (const RayHit& hit :
         Physics::castSphereAll(from, wallClearance, offset, offset.length(), obstacles, Triggers::Ignore)) {
        if (hit.distance <= 0 || hit.collider->transform().isWithin(target) || rollsBy(*hit.collider) ||
            hit.collider.as<CharacterController>())
            continue;
        float& nearest = isPost(*hit.collider) ? post : wall;
        nearest = std::min(nearest, hit.distance);
    }
    // The camera stops in front of a post that leaves it most of its distance, with nothing between it and the
    // vehicle; one nearer the vehicle would pull it in onto the car, and it looks past that one instead.
    return post < wall && post >= offset.length() * pulledInShare ? post : wall;
}

}  // namespace engine
