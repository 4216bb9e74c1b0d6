#pragma once

#include "engine/Scene/Component.h"

namespace engine {

/// An object that a `Bomb` shatters: what it draws is cut into chunks that fly, lie about, shrink and go.
/// It needs a collider at or below it for bombs to find.
class Breakable : public Component {
public:
    int pieceCount = 8;  ///< About this many.
    float pieceLifetime = 6;  ///< Seconds, give or take a quarter.
    int pieceLayer = Layers::ignoreRaycast;
    /// Raised when the pieces are there, just before the object is switched off and destroyed.
    CallbackList<> onBroken;

    /// Throws the pieces away from `origin` at about `speed`. Only the first call does anything.
    void shatter(Vec3 origin, float speed);
    bool isBroken() const { return broken; }

private:
    bool broken = false;
};

}  // namespace engine
