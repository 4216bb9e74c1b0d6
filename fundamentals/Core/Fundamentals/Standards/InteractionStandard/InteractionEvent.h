#pragma once

#include "fundamentals/Core/Fundamentals/Extensions/BaseEvent.h"

namespace Fundamentals {

class InteractionSenderController;

/// Called with the sender concerned.
struct InteractionEvent : BaseEvent<Ref<InteractionSenderController>> {};

}  // namespace Fundamentals
