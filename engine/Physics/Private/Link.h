#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>
#include <vector>

#include "engine/Core/Vec3.h"

namespace engine::simulation {

/// One demand on how two bodies move relative to each other. An impulse acts on the first body as given here, and
/// against that on the second.
struct Row {
    int slot = 0;  ///< Tells it from the other rows of its link, from step to step.
    Vec3 linear;
    Vec3 angularOnFirst;
    Vec3 angularOnSecond;
    float speed = 0;  ///< What the relative speed should become.
    float softness = 0;  ///< The speed by which it gives way for each unit of impulse.
    float leastImpulse = -infinity;
    float mostImpulse = infinity;

    /// Makes it a damped spring that is stretched by `error`. Solved implicitly, so that any stiffness is stable.
    void makeSpring(float error, float spring, float damper, float seconds) {
        const float resistance = spring * seconds + damper;
        speed = -error * spring / resistance;
        softness = 1 / (resistance * seconds);
    }
    void limitImpulse(float most) {
        leastImpulse = -most;
        mostImpulse = most;
    }
};

/// The rows of one joint or wheel. `Solver` reads them itself, since Bullet's own way has neither soft rows nor a warm
/// start.
class Link final : public btTypedConstraint {
public:
    static constexpr int slotCount = 24;

    Link(btRigidBody& first, btRigidBody& second) : btTypedConstraint(D6_CONSTRAINT_TYPE, first, second) {}

    /// Leaves out a row that is not finite, so that one bad setting cannot spread to other bodies.
    bool add(const Row& row) {
        const bool sound = std::isfinite(row.speed + row.softness) && row.leastImpulse <= row.mostImpulse &&
                           (row.linear + row.angularOnFirst + row.angularOnSecond).isFinite();
        if (sound) rows.push_back(row);
        return sound;
    }

    std::vector<Row> rows;
    std::array<float, slotCount> impulses{};  ///< What each slot's row applied in the last step.

private:
    void getInfo1(btConstraintInfo1* info) override { *info = {}; }
    void getInfo2(btConstraintInfo2*) override {}
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }
};

}  // namespace engine::simulation
