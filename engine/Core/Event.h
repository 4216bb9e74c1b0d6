#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <tuple>

#include "engine/Core/Connection.h"
#include "engine/Core/Ref.h"

namespace engine {

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// Listeners stay with the event that they subscribed to: a copy has none.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(EventBase&&) noexcept = default;

    /// Ends every subscription of `owner`.
    void unsubscribe(const Object* owner);
    /// Ends the latest subscription of this operation of `owner`.
    template <class Class, class Operation>
    void unsubscribe(const Object* owner, Operation Class::*operation) {
        remove(owner, keyOf(operation));
    }
    void unsubscribeAll();
    int listenerCount() const;

    /// Gets a pointer to each argument.
    using ErasedListener = std::function<void(const void* const*)>;
    [[nodiscard]] Connection connectErased(ErasedListener listener);

protected:
    using Key = std::array<std::uintptr_t, 2>;

    template <class Pointer>
    static Key keyOf(Pointer operation) {
        static_assert(sizeof operation <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &operation, sizeof operation);
        return key;
    }
    void add(const Object* owner, Key key, ErasedListener listener);
    void remove(const Object* owner, Key key);
    void raise(const void* const* arguments) const;
    void shareListenersWith(EventBase& other) const { other.listeners = listeners; }
    /// Makes `alias` another name for these listeners, also for the ones that either of them takes on later.
    void lendListenersTo(EventBase& alias) const;

private:
    struct Listeners;
    /// Made when the first listener comes, or when another event is to share them (an empty set changes nothing).
    mutable std::shared_ptr<Listeners> listeners;
};

/// Calls its listeners in the order of subscription, at once. Listeners may subscribe, unsubscribe and raise again;
/// one that throws is logged and the rest still run. A listener may leave out all the arguments.
template <class... Args>
class Event : public EventBase {
public:
    /// Listens until `unsubscribe` or until `owner` is destroyed. `listener` is a function, or an operation of `owner`.
    template <class Owner, class Listener>
    void subscribe(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>)
            add(owner, keyOf(listener), erase(std::bind_front(listener, owner)));
        else
            add(owner, {}, erase(std::move(listener)));
    }

    /// Listens for as long as the connection is kept: for listeners that are not components.
    template <class Listener>
    [[nodiscard]] Connection connect(Listener listener) {
        return connectErased(erase(std::move(listener)));
    }

    /// The arguments are copies, so a listener cannot change what the later ones get.
    void operator()(Args... args) const {
        const void* const arguments[] = {&args..., nullptr};
        raise(arguments);
    }

protected:
    /// An event with the very same listeners.
    Event share() const {
        Event same;
        shareListenersWith(same);
        return same;
    }

private:
    template <class Listener>
    static ErasedListener erase(Listener listener) {
        return [listener = std::move(listener)]([[maybe_unused]] const void* const* arguments) mutable {
            if constexpr (std::is_invocable_v<Listener&, const Args&...>)
                unpack(listener, arguments, std::index_sequence_for<Args...>());
            else
                listener();
        };
    }
    template <class Listener, std::size_t... index>
    static void unpack(Listener& listener, [[maybe_unused]] const void* const* arguments,
                       std::index_sequence<index...>) {
        listener(*static_cast<std::remove_reference_t<const Args&>*>(const_cast<void*>(arguments[index]))...);
    }
};

}  // namespace engine
