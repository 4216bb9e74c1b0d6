#pragma once

#include "framework/AI/customOrderBehavior.h"

namespace Velmora {

class AIHidePositionsManager;

/// Sends the friend to the scene's hiding place nearest to it.
class customOrderBehaviorToHide : public customOrderBehavior {
public:
    Ref<AIHidePositionsManager> mainAIHidePositionsManager;  ///< The scene's, found when unset.

    Ref<Transform> getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner) override;
};

}  // namespace Velmora
