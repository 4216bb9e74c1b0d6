#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Physics/Collider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/RayHit.h"
#include "engine/Physics/Rigidbody.h"

namespace engine {

/// Whether a query finds triggers.
enum class Triggers {
    UseGlobal,  ///< As `Physics::queriesHitTriggers` says.
    Ignore,
    Hit,
};

/// The shortest way out of an overlap.
struct Penetration {
    Vec3 direction;
    float distance = 0;
};

/// The physical world as a whole.
///
/// A query sees everything that was moved or switched before it. Directions need not be normalised, and a zero one
/// misses. Lengths may be infinite; anything else that is not finite is refused with an error.
namespace Physics {

/// All but "Ignore Raycast".
inline constexpr LayerMask defaultLayers = ~LayerMask::of(Layers::ignoreRaycast);

// The nearest hit. A collider that the ray or the shape starts in or on is skipped, and so is the back of a triangle;
// of a mesh, only the triangles that it starts on, unless a shape's way leads into one of them.
std::optional<RayHit> castRay(Vec3 origin, Vec3 direction, float maxDistance = infinity,
                              LayerMask layers = defaultLayers, Triggers triggers = Triggers::UseGlobal);
std::optional<RayHit> castRay(const Ray& ray, float maxDistance = infinity, LayerMask layers = defaultLayers,
                              Triggers triggers = Triggers::UseGlobal);
/// The nearest hit that `accepts` takes: the first of `castRayAll` that it takes, without finding all the rest.
std::optional<RayHit> castRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers,
                              const std::function<bool(const RayHit&)>& accepts);
std::optional<RayHit> castLine(Vec3 from, Vec3 to, LayerMask layers = defaultLayers,
                               Triggers triggers = Triggers::UseGlobal);
/// What a small body that moves from `from` to `to` meets first, as `castLine` finds it, but as bodies meet colliders:
/// a hull that lets rays through stops it, and a shape that meets only rays does not.
std::optional<RayHit> castPath(Vec3 from, Vec3 to, LayerMask layers = defaultLayers,
                               Triggers triggers = Triggers::UseGlobal);
std::optional<RayHit> castSphere(Vec3 center, float radius, Vec3 direction, float maxDistance = infinity,
                                 LayerMask layers = defaultLayers, Triggers triggers = Triggers::UseGlobal);
/// What a sphere that stands for a character meets first, as `castSphere` finds it, but with the shapes that only
/// movers meet: a character who stands on a car's tyre stands on something.
std::optional<RayHit> castSphereAsMover(Vec3 center, float radius, Vec3 direction, float maxDistance = infinity,
                                        LayerMask layers = defaultLayers, Triggers triggers = Triggers::UseGlobal);
/// `end1` and `end2` are the centres of the two caps.
std::optional<RayHit> castCapsule(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float maxDistance = infinity,
                                  LayerMask layers = defaultLayers, Triggers triggers = Triggers::UseGlobal);
std::optional<RayHit> castBox(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float maxDistance = infinity,
                              LayerMask layers = defaultLayers, Triggers triggers = Triggers::UseGlobal);

// One hit for each collider on the way, the nearest first. The shapes, unlike the ray, also report what they overlap at
// the start: at distance 0, with the normal against the direction.
List<RayHit> castRayAll(Vec3 origin, Vec3 direction, float maxDistance = infinity, LayerMask layers = defaultLayers,
                        Triggers triggers = Triggers::UseGlobal);
List<RayHit> castSphereAll(Vec3 center, float radius, Vec3 direction, float maxDistance = infinity,
                           LayerMask layers = defaultLayers, Triggers triggers = Triggers::UseGlobal);
List<RayHit> castCapsuleAll(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float maxDistance = infinity,
                            LayerMask layers = defaultLayers, Triggers triggers = Triggers::UseGlobal);
List<RayHit> castBoxAll(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float maxDistance = infinity,
                        LayerMask layers = defaultLayers, Triggers triggers = Triggers::UseGlobal);

// The colliders that touch the shape, in the order of their creation.
List<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers = defaultLayers,
                                  Triggers triggers = Triggers::UseGlobal);
List<Ref<Collider>> overlapCapsule(Vec3 end1, Vec3 end2, float radius, LayerMask layers = defaultLayers,
                                   Triggers triggers = Triggers::UseGlobal);
List<Ref<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {}, LayerMask layers = defaultLayers,
                               Triggers triggers = Triggers::UseGlobal);

/// The point of `collider` nearest to `point`, were its object at that pose.
Vec3 closestPoint(Vec3 point, const Collider& collider, Vec3 position, Quat rotation);
/// How `first` gets out of `second`, were their objects at these poses. Nothing when they do not overlap.
std::optional<Penetration> penetration(const Collider& first, Vec3 firstPosition, Quat firstRotation,
                                       const Collider& second, Vec3 secondPosition, Quat secondRotation);

/// The solid colliders that may want something of the coming step: those of dynamic bodies that are awake, and those
/// moved by their transform since the last step that have an `onCollisionEnter` to go to.
List<Ref<Collider>> collidersSeekingContact();
/// The same, written over `seeking`, so that a caller who asks every step can keep one list for it.
void collidersSeekingContact(List<Ref<Collider>>& seeking);

/// How many colliders the rays, shape casts and overlap tests made on this thread have tried so far, past the coarse
/// test of their bounds: a measure of a query's work that, unlike its time, is the same on any machine and build.
std::uint64_t queryTestsOnThisThread();

/// True at first.
bool queriesHitTriggers();
void setQueriesHitTriggers(bool hit);

/// Layers that rays, shape casts and overlap tests pass by unless they ask for these alone: walls that stop only some
/// bodies, which no eye, shot or test of free room should find. None at first.
LayerMask unqueriedLayers();
void setUnqueriedLayers(LayerMask layers);

/// (0, -9.81, 0) at first.
Vec3 gravity();
void setGravity(Vec3 gravity);

/// Keeps two colliders from touching or triggering each other, until it is taken back or one is destroyed.
void ignoreCollision(Collider& first, Collider& second, bool ignore = true);
bool isCollisionIgnored(const Collider& first, const Collider& second);
/// The layer matrix. At first every layer meets every other. Queries do not look at it.
void ignoreLayerCollision(int firstLayer, int secondLayer, bool ignore = true);
bool isLayerCollisionIgnored(int firstLayer, int secondLayer);
LayerMask layersCollidingWith(int layer);

/// While false, the world moves only through `simulate`. True at first.
bool simulatesAutomatically();
void setSimulatesAutomatically(bool automatic);
/// Advances the world by one step of that length and raises its contacts.
void simulate(float seconds);

}  // namespace Physics
}  // namespace engine
