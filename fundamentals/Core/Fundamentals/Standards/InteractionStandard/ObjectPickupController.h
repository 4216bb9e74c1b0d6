#pragma once

#include "engine/Scene/Component.h"

namespace Fundamentals {

/// Lets an avatar pick the object up: using the receiver next to it makes the object a child of the sender.
class ObjectPickupController : public engine::Component {
protected:
    void onStart() override;
};

}  // namespace Fundamentals
