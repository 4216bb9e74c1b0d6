#pragma once

#include "framework/Framework.h"

namespace Velmora {

class AINavMesh;
class findObjectivesSystem;

/// A decoy or a noisy device that keeps making a noise that draws AI characters to it: every AI in range, or only the
/// nearest, which it then keeps calling until that AI walks to it.
class objectSignalForTargetToAI : public engine::Component {
public:
    float rangeToDetectAI = 20;  ///< Metres.
    LayerMask layerDetection;
    bool activateDetectionAtStart = false;
    float sendDetectionSignalRate = 0;  ///< Seconds between noises.
    bool checkToSendToSingleAI = false;  ///< Only the nearest AI hears it, and is called until it comes.
    bool disableSignalOnceAIReached = false;  ///< Stops once that AI is within half a metre.
    int noiseID = -1;  ///< For the AIs' reactions to particular noises.

    bool singleAIDetected = false;
    Ref<SceneObject> currentAIDetected;
    Ref<findObjectivesSystem> currentFindObjectivesSystem;
    Ref<AINavMesh> currentAINavMesh;

    /// Starts signalling at the rate, again from the start.
    void activateSignalWithRate();
    void stopActivateSignalWithRate();
    /// One noise.
    void checkToDetectAI();

protected:
    void onStart() override;

private:
    Routine signalWithRate();
    /// Whether the AI that it calls is on its way here: walking to this object, or checking the noise made here.
    bool calledAIFollowsThis() const;
    Vec3 noisePosition() const;

    RoutineHandle signalRoutine;
    float lastTimeSignalSent = 0;
};

}  // namespace Velmora
