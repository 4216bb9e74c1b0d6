#pragma once

#include "engine/Animation/StateBehaviour.h"
#include "framework/Framework.h"

namespace Velmora {

/// On an animation state: when it is entered, sends a message to the animated object, or fires a named event of its
/// `remoteAnimatorEventTriggerSystem`.
class animatorTriggerEvent : public engine::StateBehaviour {
public:
    bool eventEnabled = true;
    std::string eventMessage;
    bool useMessageParameter = true;
    std::string eventMessageParameter;
    bool useRemoteAnimatorTriggerEventSystem = false;
    std::string RemoteAnimatorTriggerEventName;

    void onStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
};

}  // namespace Velmora
