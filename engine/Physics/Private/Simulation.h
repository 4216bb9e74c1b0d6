#pragma once

#include "engine/Physics/Private/Body.h"
#include "engine/Physics/Private/Broadphase.h"
#include "engine/Physics/Private/Solver.h"

namespace engine::simulation {

struct Wheel;

/// The physical world. Changes to the scene are only noted; it catches up with them when a query or a step needs it to.
class Simulation {
public:
    Simulation();

    /// As it was left: for noting changes.
    static Simulation& get() { return *(current ? current : create()); }
    /// Up to date with the scene.
    static Simulation& synced();
    /// Forgets the world and its settings.
    static void reset();

    void add(Fixture& fixture);
    void remove(Fixture& fixture);
    /// Something other than its transform has changed.
    void invalidate(Fixture& fixture);
    void add(Body& body);
    void remove(Body& body);
    /// Whether it is dynamic has changed.
    void dynamicsChanged(Body& body);
    /// The body has been given a kinematic target.
    void addTraveller(Body& body) { travellers.emplace_back(body.owner); }
    void add(Wheel& wheel) { wheels.push_back(&wheel); }
    void remove(Wheel& wheel) { std::erase(wheels, &wheel); }

    /// The nearest active body at or above a transform.
    Body* bodyAbove(const Transform& transform) const;
    /// Written over `seeking`.
    void collidersSeekingContact(List<Ref<Collider>>& seeking) const;
    void layerMatrixChanged();
    void wakeAll();

    void step(float seconds);
    /// Shows the interpolated bodies this far through their last step.
    void showInterpolated(float fraction);

    Vec3 gravity{0, -9.81f, 0};
    std::array<LayerMask, Layers::count> layerMatrix;
    bool queriesHitTriggers = true;
    LayerMask unqueriedLayers;
    bool automatic = true;
    Solver solver;
    Broadphase broadphase{solver};

private:
    /// What physics has on one scene object.
    struct Node {
        Body* body = nullptr;
        Fixture* fixtures = nullptr;  ///< Linked through `nextOnObject`.
    };

    static Simulation* create();

    Node& nodeOf(const Transform& transform);
    void release(Transform& transform);
    void invalidateBelow(const Transform& transform);
    void sync();
    /// `layersChanged` tells that some object's layer has changed since the last sync, and `structureHeld` that the
    /// scene's structure has not.
    void follow(Transform& transform, bool layersChanged, bool structureHeld);
    /// `bodyIsOnItsObject` tells that asking the body's object would ask the collider's again. Inline, since every
    /// move of a collider passes here; only the simulation's own source calls it.
    inline void noteMoved(Fixture& fixture, bool bodyIsOnItsObject);
    void keepFixturesOf(Body& body);
    void forgetMoved();
    void sortDynamicBodies();
    /// Whether every dynamic body's depth is still the one that it was given.
    bool depthsHold() const;

    void startTravellers(float seconds);
    void gatherLinks(float seconds);
    void advanceBodies(float seconds);
    void writeTransforms();
    void breakOverloadedJoints(const std::vector<Ref<Component>>& joints);

    static inline Simulation* current = nullptr;

    std::vector<Node> nodes;  ///< By the slot of the transform.
    std::vector<Ref<Collider>> staleColliders;
    std::vector<Ref<Collider>> movedListeners;  ///< Since the last step began.
    std::vector<Body*> dynamicBodies;  ///< Once sorted, parents come before their descendants.
    std::size_t sortedDynamicBodies = 0;  ///< Those in front of the bodies that became dynamic since the last sort.
    std::vector<Ref<Rigidbody>> travellers;
    std::vector<Ref<Rigidbody>> arrived;  ///< The travellers of the last step, which still have its velocity.
    std::vector<Wheel*> wheels;
    std::vector<Coupling*> couplings;  ///< Those in the present step, parents' first.
    std::vector<Link*> links;
    std::uint64_t layersSeen = 0;  ///< The scene's layer version at the last sync.
    std::uint64_t structureSeen = 0;  ///< The scene's structure version at the last sync.
    std::uint64_t depthsHoldAsOf = 0;  ///< The scene's structure version at which the last sort took every depth.
    bool dynamicBodiesAreSorted = true;  ///< Cleared when a body's depth changes; new bodies do not clear it.
    bool stepping = false;
};

}  // namespace engine::simulation
