/*
 * Moves an upright capsule by request and answers where it would fit. A move first rides along
 * with the ground remembered from the last one, then takes its own motion, writes the transform,
 * remembers the new ground and only then reports the hits. The fit tests change nothing and use a
 * slimmer capsule with a raised foot.
 */
#include "engine/Physics/CharacterController.h"

#include "engine/Physics/Physics.h"
#include "engine/Physics/Private/CharacterMover.h"
#include "engine/Physics/Private/Finite.h"
#include "engine/Physics/Private/Gap.h"
#include "engine/Physics/Private/Simulation.h"
#include "engine/Scene/Hooks.h"
#include "engine/Scene/Scene.h"

namespace engine {

using namespace simulation;

Event<const ControllerHit&> CharacterController::anyHit;

void CharacterController::setCenter(Vec3 center) {
    if (center == middle || !accepts(*this, "center", center.isFinite())) return;
    middle = center;
    reshape();
}

void CharacterController::setRadius(float radius) {
    if (radius == roundness || !accepts(*this, "radius", std::isfinite(radius))) return;
    roundness = radius;
    reshape();
}

void CharacterController::setHeight(float height) {
    if (height == length || !accepts(*this, "height", std::isfinite(height))) return;
    length = height;
    reshape();
}

void CharacterController::onEnable() {
    Collider::onEnable();
    // Forgets the last move, so that a controller switched on again is neither grounded nor
    // carried by ground from before.
    lastTouched = {};
    lastVelocity = {};
    ground = nullptr;
}

Shape CharacterController::makeShape(Vec3 scale) const {
    // Axis 1 is Y.
    Shape capsule = Shape::capsule(middle, roundness, length, 1, scale);
    capsule.staysUpright = true;
    return capsule;
}

TouchedSides CharacterController::move(Vec3 motion) {
    // The length is not finite as soon as one component is not, so a single test covers all three.
    if (!isActiveAndEnabled() || !accepts(*this, "move", std::isfinite(motion.length()))) return {};

    Simulation::synced();
    const Vec3 start = transform().position();
    const Shape capsule = Fixture::of(*this).localShape.placed(start, transform().rotation());
    // With no shape there is nothing to collide, so the whole motion is applied.
    if (capsule.kind == Shape::Kind::Empty) {
        transform().setPosition(start + motion);
        return lastTouched = {};
    }

    const Vec3 carried = groundMovement();
    CharacterMover mover(*this, capsule, 1.5f * motion.length() + carried.length());
    mover.settle(carried);
    // Taken after the ride, so that velocity holds only the character's own motion: carried 0.1 m
    // and walking 0.05 m in 0.02 s gives 2.5 m a second.
    const Vec3 settled = mover.result().position;
    mover.move(motion, lastTouched.below || motion.y <= 0);

    const CharacterMover::Progress& result = mover.result();
    // The capsule's position includes the centre's offset, so only its displacement is added to
    // the object's.
    if (result.position != capsule.position) transform().setPosition(start + (result.position - capsule.position));
    lastVelocity = Time::delta() > 0 ? (result.position - settled) / Time::delta() : Vec3::zero;
    lastTouched = result.touched;
    // Has to follow the write to the transform, whose position it stores.
    rememberGround(result.ground);

    for (const CharacterMover::Touch& touch : result.touches) {
        // The hooks run foreign code that may destroy the controller or a collider, hence the
        // tests before each touch and again before `anyHit`.
        if (!isAlive() || !touch.collider) continue;
        const ControllerHit hit{this,         touch.collider,  touch.collider->body(), touch.point,
                                touch.normal, touch.direction, motion.length()};
        Hooks::controllerHit(object(), hit);
        if (hit.controller && hit.collider) anyHit(hit);
    }
    // Answers from this move's own result, since a hook may have moved the controller again and
    // changed `lastTouched`.
    return result.touched;
}

bool CharacterController::fitsAt(Vec3 position, Ref<Transform> besides) const {
    const Vec3 middleThere = position + transform().rotation() * middle;
    const float half = std::max(length / 2, roundness);
    const float radius = std::max(roundness - skinWidth, 0.01f);
    // The lower cap is raised by the step, so that the ground and a kerb do not count; a short capsule stays a ball.
    const Vec3 top = middleThere + Vec3::up * (half - roundness);
    // With radius 0.5, height 2, step 0.3 and skin 0.02, the lower cap's centre lies 0.2 below the
    // middle instead of 0.5. Its lowest point is then 0.32 above the feet. The minimum keeps it
    // from rising past the upper cap.
    const Vec3 bottom =
        middleThere + Vec3::up * std::min(-half + roundness + std::max(stepOffset, skinWidth), half - roundness);
    const auto counts = [&](const Collider& collider) {
        const Transform& place = collider.transform();
        return !place.isWithin(transform()) && !(besides && place.isWithin(besides));
    };
    const LayerMask solid = Physics::layersCollidingWith(object().layer());
    if (!std::ranges::none_of(Physics::overlapCapsule(bottom, top, radius, solid, Triggers::Ignore),
                              [&](const Ref<Collider>& collider) { return counts(*collider); }))
        return false;

    // Overlap tests pass the colliders that meet only movers by, but a character is one.
    const Shape capsule{
        .kind = Shape::Kind::Round, .position = (bottom + top) / 2, .radius = radius, .reach = (top - bottom) / 2};
    bool blocked = false;
    Simulation::synced().broadphase.visitWithin(capsule.bounds(), false, solid, [&](const Fixture& fixture) {
        // Once something blocks, the gap test is skipped for the rest.
        blocked = blocked || (fixture.meetsOnlyMovers && solid.contains(fixture.layer) && counts(fixture.collider) &&
                              gapWithin(capsule, fixture.shape, 0));
    });
    return !blocked;
}

std::optional<Vec3> CharacterController::nearestFreePlace(Vec3 wanted, float within) const {
    // The ground is looked for from above a head's height, so that a low box counts as ground, a roof not.
    const float lookFrom = std::max(length, 2 * roundness) + stepOffset;
    // Compared with the height of the ground's normal: 45 degrees asks for at least 0.707. The
    // clamp at 89 keeps the bound above zero, so walls never count as ground.
    const float walkable = std::cos(clamp(slopeLimit, 0, 89) * degreesToRadians);
    const LayerMask solid = Physics::layersCollidingWith(object().layer());
    const auto groundAt = [&](Vec3 spot) -> std::optional<Vec3> {
        const std::optional<RayHit> ground =
            Physics::castRay(spot + Vec3::up * lookFrom, Vec3::down, 2 * lookFrom, solid, Triggers::Ignore,
                             [&](const RayHit& hit) { return !hit.collider->transform().isWithin(transform()); });
        if (!ground || ground->normal.y < walkable) return std::nullopt;
        return ground->point;
    };

    // The wanted place itself is taken without looking for ground.
    if (fitsAt(wanted)) return wanted;
    for (int ring = 1; ring <= within; ++ring) {
        // Spots grow with the ring, 8 at 1 m and 16 at 2 m, which keeps them about 0.8 m apart. A
        // fraction in `within` adds no ring: 2.5 searches two.
        const int spots = 8 * ring;
        for (int spot = 0; spot < spots; ++spot) {
            const float heading = 360.0f * spot / spots;
            const Vec3 around = wanted + Quat::euler(0, heading, 0) * Vec3::forward * static_cast<float>(ring);
            const std::optional<Vec3> place = groundAt(around);
            if (place && fitsAt(*place)) return place;
        }
    }
    return std::nullopt;
}

Vec3 CharacterController::groundMovement() const {
    constexpr float farthestRide = 5;  // Ground that jumps further than this in one frame was teleported.
    // A character that anything else has moved since its last move is not carried.
    const bool stillStandsThere =
        ground && ground->object().isActiveInHierarchy() && transform().position() == placeInWorld;
    if (!stillStandsThere || ground->poseVersion() == groundVersion) return {};

    // Going through the ground's own space takes in its turning too: 2 m from the pivot, a quarter
    // turn carries the character about 2.8 m.
    const Vec3 movement = ground->pointToWorld(placeOnGround) - placeInWorld;
    return movement.length() < farthestRide ? movement : Vec3::zero;
}

void CharacterController::rememberGround(Ref<Collider> collider) {
    // Only what is steered carries a character: not a crate that tumbles under it, nor the head of another.
    const bool carries = collider && !Fixture::of(*collider).isDynamic() && collider->ignoreGroup() == nullptr &&
                         !collider.as<CharacterController>();
    ground = carries ? &collider->transform() : nullptr;
    if (!ground) return;

    placeInWorld = transform().position();
    placeOnGround = ground->pointToLocal(placeInWorld);
    groundVersion = ground->poseVersion();
}

}  // namespace engine
