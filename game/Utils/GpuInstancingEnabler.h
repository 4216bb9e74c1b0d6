#pragma once

#include "game/Game.h"

namespace Quillmark {

/// Gives the object's mesh renderer an empty property block, so that it is drawn in one batch with its like.
class GpuInstancingEnabler : public engine::Component {
protected:
    void onCreate() override;
};

}  // namespace Quillmark
