#pragma once

#include "engine/Physics/Private/Fixture.h"

class btPersistentManifold;

namespace engine::simulation {

class Solver;

/// Two fixtures whose loose bounds overlap. `first` is a trigger, or else dynamic.
struct Pair {
    Pair(Fixture& first, Fixture& second) : first(&first), second(&second), isTrigger(first.role == Role::Trigger) {}

    /// False once it has been dissolved.
    bool exists() const { return first != nullptr; }
    Fixture& other(const Fixture& one) const { return *(first == &one ? second : first); }
    int& placeIn(const Fixture& one) { return places[first == &one ? 0 : 1]; }

    void testOverlap();
    void updateContacts(Solver& solver, int step);
    /// After solving: whether the contacts were close or pressed enough to count as touching.
    void judgeTouch();
    void dropContacts(Solver& solver);
    void wakeBodies() const;

    Fixture* first;
    Fixture* second;
    const bool isTrigger;
    bool needsTest = true;  ///< Even when neither has moved.
    bool expired = false;  ///< It goes after this step, with an exit if it was touching.
    bool touching = false;
    bool wasTouching = false;  ///< As last reported.
    int places[2] = {};  ///< In the two fixtures' lists of pairs.
    btPersistentManifold* manifold = nullptr;

private:
    bool holdsByFriction() const;
    void applyMaterials() const;
};

}  // namespace engine::simulation
