#pragma once

#include "engine/Physics/Collision.h"
#include "engine/Scene/Hook.h"

namespace engine::simulation {

class Broadphase;
struct Fixture;
struct Pair;

/// The trigger and collision hooks of one step. They are written down first and raised when the step is over, since a
/// hook may change anything.
class ContactReports {
public:
    /// After solving, before the bodies move.
    void collect(const Broadphase& broadphase);
    void raise() const;

private:
    struct Report {
        Hook hook;
        bool isTrigger;
        int firstActivation;
        int secondActivation;
        Collision collision;  ///< As the pair's first fixture sees it.
    };

    void note(const Pair& pair, Hook hook);

    std::vector<Report> reports;
};

}  // namespace engine::simulation
