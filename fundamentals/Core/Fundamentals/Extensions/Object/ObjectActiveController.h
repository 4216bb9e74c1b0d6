#pragma once

#include "engine/Scene/Component.h"

namespace Fundamentals {

/// Switches its object on and off, for events to call.
class ObjectActiveController : public engine::Component {
public:
    /// Whether the object itself is switched on, whatever its parents are.
    bool Active() const;
    void SetActive(bool active);
};

}  // namespace Fundamentals
