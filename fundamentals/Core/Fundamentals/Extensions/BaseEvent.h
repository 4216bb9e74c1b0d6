#pragma once

#include "engine/Scene/CallbackList.h"

namespace Fundamentals {

/// The event of the fundamentals: an authored and coded list of callbacks that a derived event can lock.
/// Content binds it like any callback list; `Locked` is not stored.
template <class... Args>
class BaseEvent : public engine::CallbackList<Args...> {
public:
    /// Raises the event unless it is locked.
    void Invoke(Args... args) const {
        if (!Locked) engine::CallbackList<Args...>::operator()(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

protected:
    bool Locked = false;
};

}  // namespace Fundamentals
