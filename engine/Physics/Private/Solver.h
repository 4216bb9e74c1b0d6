#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <span>

class btPersistentManifold;

namespace engine::simulation {

struct Body;
class Link;

/// Bullet's islands, sleeping and constraint solver, fed with the contacts and links that the simulation found.
/// Only dynamic bodies are ever in it.
class Solver {
public:
    Solver();
    ~Solver();

    btPersistentManifold* addManifold(const btRigidBody& first, const btRigidBody& second);
    void removeManifold(btPersistentManifold* manifold);

    /// Gives the bodies their velocities for this step.
    void solve(std::span<Body* const> bodies, std::span<Link* const> links, float seconds);
    /// After the bodies have moved: lets those that have been still for long enough fall asleep.
    void updateSleep(float seconds);

    /// Stands for every collider without a body.
    btRigidBody ground;

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

}  // namespace engine::simulation
