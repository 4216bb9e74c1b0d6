#pragma once

#include "engine/Scene/Vocabulary.h"

namespace engine {

class Puppet;

/// Takes the enabled puppets through the frame.
class PuppetStages {
public:
    /// Every puppet is counted as it is made, since a new one may change who owns a group of colliders.
    static void countMade();
    static void add(Puppet& puppet);
    static void remove(Puppet& puppet);

    static void beforeStep();
    static void afterStep();
    static void beforeAnimation();
    static void afterAnimation();

private:
    /// A kinematic part would stop a car like a wall, so a puppet has to be simulated before it is hit.
    static void rouseThoseInTheWay();
};

}  // namespace engine
