#pragma once

#include "engine/Scene/Component.h"

namespace engine {

/// The walker that a navigation mesh is made for, and how fine it is. Lengths are in metres.
struct BakeSettings {
    float agentRadius = 0.4f;  ///< The mesh keeps this far from walls and edges.
    float agentHeight = 1.8f;
    float stepHeight = 0.45f;
    float maxSlope = 45;  ///< Degrees.
    float cellSize = 0.2f;
};

/// Gives the scene its navigation mesh, baked from its colliders when it starts. Triggers are left out, and so is
/// whatever belongs to a rigid body, a character, an agent or an obstacle. A scene has one mesh: while several surfaces
/// are enabled, the first decides.
class NavigationSurface : public Component {
public:
    BakeSettings settings;
    LayerMask layers = LayerMask::all;  ///< Of the colliders that count.
    Vec3 size;  ///< Of the box round this object that is baked; zero takes in every collider.

    /// Bakes the whole mesh anew, at once. `Navigation::rebake` is the cheap way for a part of it.
    void bake();

    int executionOrder() const override { return -1000; }

protected:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
};

}  // namespace engine
