#pragma once

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Standards/InteractionStandard/InteractionEvent.h"

namespace Fundamentals {

/// Something that avatars can use. It counts the senders that look at it: it is active while at least one does.
class InteractionReceiverController : public engine::Component {
public:
    InteractionEvent OnSenderFocused;
    InteractionEvent OnSenderUnfocused;
    CallbackList<> OnInteractionActive;  ///< The first sender looks at it.
    CallbackList<> OnInteractionInactive;  ///< The last sender looks away.
    InteractionEvent OnInteractionPerform;  ///< A sender that looks at it pressed its interact button.

protected:
    void onStart() override;
    void onDisable() override;

private:
    void focus(Ref<InteractionSenderController> sender);
    void unfocus(Ref<InteractionSenderController> sender);

    List<Ref<InteractionSenderController>> focusedSenders;
};

}  // namespace Fundamentals
