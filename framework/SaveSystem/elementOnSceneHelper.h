#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Ties an object to its persistent scene element, so that its state is saved and restored by scene and id.
class elementOnSceneHelper : public engine::Component {
public:
    /// Registers the element as one created in play.
    void setNewInstantiatedElementOnSceneManagerIngameWithInfo();
    /// Restores the element's saved state.
    void setStatsSearchingByInfo(int scene, int id);
};

}  // namespace Velmora
