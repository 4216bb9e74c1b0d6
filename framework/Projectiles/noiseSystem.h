#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class decalManager;
class noiseMeshSystem;

/// Noise made by its object: when it collides, louder with the collision's speed, or on request. AI within the
/// radius hears it, and a ring shows it.
class noiseSystem : public engine::Component {
public:
    // Settings.
    bool useNoise = false;  ///< Noise is on.
    float noiseRadius = 0;  ///< Base radius.
    float noiseExpandSpeed = 0;  ///< Base growth speed of the ring.
    bool useNoiseDetection = false;  ///< AI is told.
    LayerMask noiseDetectionLayer;  ///< The layers told.
    float noiseDecibels = 1;  ///< Loudness.
    bool enableOnlyUsedByPlayer = false;  ///< Noise switches itself off after each noise.
    bool forceNoiseDetection = false;  ///< AI hears it whatever its own hearing.
    int noiseID = -1;  ///< The id that noise reactions answer to.
    bool activateNoiseAtStart = false;  ///< One noise at start.
    bool usedOnRigidbody = false;  ///< Collisions make noise.
    bool useRigidbodyCollisionSpeed = false;  ///< A collision's speed adds to radius and growth speed.
    float maxCollisionSpeedValue = 0;  ///< Cap of that speed term.
    float collisionNoiseMultiplier = 1;  ///< Factor of that speed term.
    std::string mainDecalManagerName = "Decal Manager";
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    bool useNoiseMesh = true;  ///< Rings are shown.
    bool showNoiseDetectionGizmo = false;

    // Run-time.
    Ref<noiseMeshSystem> noiseMeshManager;
    bool noiseMeshManagerFound = false;
    float extraNoiseRadiusValue = 0;  ///< Added for the next noise only.
    float extraNoiseExpandSpeedValue = 0;  ///< Added for the next noise only.
    float collisionSpeed = 0;  ///< Speed term of the last collision.
    Ref<SceneObject> impactObject;  ///< What was hit last.
    Ref<decalManager> impactDecalManager;

    void onStart() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    /// One noise now, when noise is on.
    void activateNoise();
    /// A noise asked for from outside; only when noise is on.
    void activateNoiseExternally();
    void setUseNoiseState(bool state) { useNoise = state; }
    void setimpactObject(Ref<SceneObject> newObject) { impactObject = newObject; }
};

}  // namespace Velmora
