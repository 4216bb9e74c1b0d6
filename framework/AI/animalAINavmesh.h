#pragma once

#include "framework/AI/AINavMesh.h"

namespace Velmora {

class inputActionManager;

/// The AI's navigation for a creature that is steered through its action inputs, like a ridden animal: the move goes
/// to the creature's override axes, and the camera is left alone.
class animalAINavmesh : public AINavMesh {
public:
    Ref<inputActionManager> mainInputActionManager;
    Vec2 moveInput;  ///< The last move, on the ground plane.

    void updateAIControllerInputValues() override;
    void updateAICameraInputValues() override {}
    /// Gives the creature's axes back to its input.
    void disableOverrideInputValues();
};

}  // namespace Velmora
