#pragma once

#include <span>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Reflection/Argument.h"

namespace engine {

struct AuthoredCall;

/// The entries that content puts in a `CallbackList`. They are shared between copies until one is changed.
class AuthoredCalls {
public:
    int authoredCount() const;
    std::span<const AuthoredCall> authored() const;
    void setAuthored(std::vector<AuthoredCall> entries);

protected:
    void callAuthored(std::span<const Argument> arguments) const;

private:
    std::shared_ptr<const std::vector<AuthoredCall>> calls;
};

/// An `Event` that content can fill as well. The authored entries run first, then the listeners added in code.
/// Every `CallbackList` starts with its `AuthoredCalls`, whatever its arguments; reflection relies on that.
template <class... Args>
class CallbackList : public AuthoredCalls, public Event<Args...> {
public:
    void operator()(Args... args) const {
        // An authored call can remove the record that holds this list, so the listeners are taken hold of first.
        const Event<Args...> listeners = this->share();
        const Argument arguments[] = {Argument(args)..., Argument()};
        callAuthored({arguments, sizeof...(Args)});
        listeners(args...);
    }

    /// Becomes another name for `other`: it calls the authored entries that `other` has now, and the listeners added
    /// in code to either list, before or after this call.
    void shareEntriesOf(const CallbackList& other) {
        static_cast<AuthoredCalls&>(*this) = other;
        other.lendListenersTo(*this);
    }
};

}  // namespace engine
