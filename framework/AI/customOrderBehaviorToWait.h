#pragma once

#include "framework/AI/customOrderBehavior.h"

namespace Velmora {

/// Makes the friend wait, keeping whoever gave the order as the one it waits for.
class customOrderBehaviorToWait : public customOrderBehavior {
public:
    Ref<Transform> getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner) override;
};

}  // namespace Velmora
