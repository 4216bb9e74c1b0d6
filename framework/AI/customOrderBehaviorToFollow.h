#pragma once

#include "framework/AI/customOrderBehavior.h"

namespace Velmora {

/// Sends the friend after whoever gave the order.
class customOrderBehaviorToFollow : public customOrderBehavior {
public:
    Ref<Transform> getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner) override;
};

}  // namespace Velmora
