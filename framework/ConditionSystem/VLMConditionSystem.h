#pragma once

#include "framework/Framework.h"

namespace Velmora {

class VLMConditionInfo;

/// On a character: the condition it stands in, to be tested on request.
class VLMConditionSystem : public engine::Component {
public:
    bool conditionSystemEnabled = true;
    Ref<VLMConditionInfo> currentVLMConditionInfo;

    /// Only while enabled.
    void setCurrentVLMConditionInfo(Ref<VLMConditionInfo> conditionInfo);
    void checkIfConditionComplete();
    void refreshConditionSystemCheckStatus();
};

}  // namespace Velmora
