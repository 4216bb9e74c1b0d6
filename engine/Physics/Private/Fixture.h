#pragma once

#include "engine/Physics/Collider.h"
#include "engine/Physics/Private/Shape.h"

namespace engine::simulation {

struct Body;
struct BoundsNode;
struct Pair;

/// What a collider is to the broad phase. Only pairs with a dynamic collider or a trigger in them exist.
enum class Role { Static, Moving, Dynamic, Trigger };
inline constexpr int roleCount = 4;

/// The simulation's side of a collider. It starts a cache line, so that a move touches the fewest.
struct alignas(64) Fixture {
    explicit Fixture(Collider& collider) : collider(collider), serial(collider.instanceId()) {}

    static Fixture& of(const Collider& collider) { return *collider.fixture; }

    /// The collider's shape at its object's present scale, relative to the object.
    Shape currentShape() const;
    /// Reads the collider and its transform again. `owner` is the body that it now belongs to. The object's layer is
    /// read again only for a stale shape, or when `layersChanged` tells that a layer has changed since the last sync.
    void refresh(Body* owner, bool layersChanged);
    /// Puts the shape where its dynamic body, or else its transform, is.
    void place();
    void attachTo(Body* owner);
    /// Whether a refresh would leave it as it is, when its dynamic body has stayed and only the transform of both has
    /// been given the body's pose. `transform` is that of the body, at hand with the caller.
    bool staysOnBody(const Body& owner, const Transform& transform) const;

    bool isDynamic() const { return role == Role::Dynamic; }
    /// A dynamic body's, or a character's: what a collider that meets only movers meets.
    bool isMover() const { return role == Role::Dynamic || (role == Role::Moving && !body); }
    bool ignores(const Fixture& other) const;
    /// Whether layers, groups, ignored pairs, bodies and joints allow these two to meet.
    bool mayMeet(const Fixture& other) const;
    const PhysicsMaterial& material() const;

    // Read whenever the collider's object moves, and so kept together.
    Collider& collider;
    Body* body = nullptr;
    BoundsNode* leaf = nullptr;  ///< Null while nothing can find it.
    Fixture* nextOnObject = nullptr;
    int layer = 0;
    Role role = Role::Static;
    int movedInStep = -1;  ///< The step that is the first to see its latest pose.
    bool active = false;
    bool queuedForRefresh = false;
    bool isNotedAsMoved = false;
    bool queuedForPairing = false;
    bool pairsAreStale = false;  ///< Whom it may meet has changed since its pairs were last judged.
    bool shapeIsStale = true;
    bool bodyIsIntangible = false;  ///< Its body does not detect collisions, as read when the shape was built.
    bool meetsOnlyMovers = false;  ///< As read when the shape was built, as are the next two.
    bool meetsOnlyRays = false;
    bool letsRaysThrough = false;
    Vec3 scale;
    // What placing reads besides the shape, and the bounds that it writes, in one line.
    ShapePose localPose;  ///< That of `localShape`.
    Bounds bounds;
    Shape shape;  ///< In the world. What placing a sphere, capsule or box reads of it lies in one line.
    Shape localShape;  ///< Relative to the object.
    alignas(64) Vec3 offsetInBody;  ///< This and the next are kept for dynamic bodies alone, in a line of their own.
    Quat turnInBody;

    const int serial;  ///< Orders fixtures the same way in every run.
    int activation = 0;  ///< Counts how often it was switched on.
    std::uint32_t ignoreGroup = 0;
    std::vector<Ref<Collider>> ignored;
    std::vector<Pair*> pairs;
    /// The scene's structure version at which no Rigidbody was found at or above the collider; 0 for none.
    std::uint64_t hasNoRigidbodyAsOf = 0;

private:
    Role currentRole() const;
    void rebuildShape(Vec3 newScale);
    void measureOffsetInBody();
};

}  // namespace engine::simulation
