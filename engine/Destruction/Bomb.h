#pragma once

#include "engine/Scene/Component.h"

namespace engine {

/// Shatters every `Breakable` within its radius and throws the pieces. It neither hurts nor pushes anything else, and
/// can go off any number of times.
class Bomb : public Component {
public:
    float radius = 5;
    float pieceSpeed = 9;  ///< Metres a second at the centre; half of it at the edge.
    LayerMask layers = LayerMask::all;

    /// Goes off at once, where the object is.
    void explode();
};

}  // namespace engine
