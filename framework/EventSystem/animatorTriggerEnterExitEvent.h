#pragma once

#include "engine/Animation/StateBehaviour.h"
#include "framework/Framework.h"

namespace Velmora {

/// On an animation state: sends a message with a text to the animated object on entering it, another on leaving it.
class animatorTriggerEnterExitEvent : public engine::StateBehaviour {
public:
    bool eventEnabled = true;
    std::string enterEventMessage;
    std::string enterEventMessageParameter;
    std::string exitEventMessage;
    std::string exitEventMessageParameter;

    void onStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void onStateExit(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
};

}  // namespace Velmora
