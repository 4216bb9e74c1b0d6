#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class noiseMeshSystem;

/// Named noises that scene events fire: each state is a noise of its own, from the origin.
class customNoiseSystem : public engine::Component {
public:
    /// One named noise.
    struct noiseStateInfo {
        std::string Name;
        bool stateEnabled = true;
        bool useNoise = false;
        float noiseRadius = 0;
        float noiseExpandSpeed = 0;  ///< Growth speed of the ring.
        bool useNoiseDetection = false;  ///< AI is told.
        LayerMask noiseDetectionLayer;
        bool showNoiseDetectionGizmo = false;
        float noiseDecibels = 1;
        bool forceNoiseDetection = false;
        int noiseID = -1;
        bool useNoiseEvent = false;
        CallbackList<> noiseEvent;  ///< Fired with each noise of the state.
    };

    List<noiseStateInfo> noiseStateInfoList;
    bool useNoiseMesh = true;  ///< Rings are shown.
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    Ref<Transform> noiseOriginTransform;  ///< Where the noises come from; this object when unset.

    // Run-time.
    Ref<noiseMeshSystem> noiseMeshManager;
    int currentNoiseState = -1;  ///< Index of the current state; -1 before the first.
    bool noiseMeshManagerFound = false;

    void onStart() override;

    /// Every enabled state of that name becomes current in turn and makes its noise.
    void setNoiseState(const std::string& stateName);
    /// The current state's noise.
    void activateNoise();
};

}  // namespace Velmora
