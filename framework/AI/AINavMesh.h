#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Moves an AI character over the navigation mesh by feeding its controller.
class AINavMesh : public engine::Component {
public:
    /// Stops the agent, or resumes it; a dead AI is not resumed.
    void pauseAI(bool state);
};

}  // namespace Velmora
