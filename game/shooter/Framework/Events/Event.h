#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "game/Game.h"

namespace Brackwater::Framework {

/// The list behind a hub event, apart from the type of its argument.
class Subscribers {
public:
    /// `eventName` must be a literal.
    explicit Subscribers(const char* eventName) : name(eventName) {}
    Subscribers(const Subscribers&) = delete;

    const char* const name;

protected:
    /// Tells the operations of one owner apart; all zero for a function.
    using Key = std::array<std::uintptr_t, 2>;
    using Handler = std::function<void(const void* argument)>;

    template <class Operation>
    static Key keyOf(Operation operation) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Operation>) std::memcpy(&key, &operation, sizeof operation);
        return key;
    }
    void add(Ref<engine::Object> owner, Key key, Handler handler);
    void remove(Ref<engine::Object> owner, Key key);
    void call(const void* argument);

private:
    struct Subscriber {
        Ref<engine::Object> owner;
        Key key{};
        Shared<Handler> handler;
    };

    List<Subscriber> subscribers;
};

/// A signal of the hub, with no argument or one. Unlike the engine's events it calls the latest subscriber first, and a
/// subscriber that throws ends the call. A subscription ends with its owner; a handler may leave out the argument.
template <class... Argument>
class Event : public Subscribers {
public:
    using Subscribers::Subscribers;

    /// `handler` is an operation of `owner`, or a function. Adding an operation twice is a logged error, and it then
    /// runs twice.
    template <class Owner, class Operation>
    void Add(Owner* owner, Operation handler) {
        if constexpr (std::is_member_function_pointer_v<Operation>)
            add(owner, keyOf(handler), erase(std::bind_front(handler, owner)));
        else
            add(owner, {}, erase(handler));
    }
    template <class Class, class Operation>
    void Remove(Ref<engine::Object> owner, Operation Class::*handler) {
        remove(owner, keyOf(handler));
    }
    void Call(Argument... value) {
        const void* const addresses[] = {&value..., nullptr};
        call(addresses[0]);
    }

private:
    template <class Function>
    static Handler erase(Function function) {
        return [function]([[maybe_unused]] const void* value) mutable {
            if constexpr (std::is_invocable_v<Function&, const Argument&...>)
                function(*static_cast<const Argument*>(value)...);
            else
                function();
        };
    }
};

}  // namespace Brackwater::Framework
