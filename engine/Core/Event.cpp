/*
 * Keeps an event's listeners in a shared set and calls them in order. Subscribing appends an
 * entry; unsubscribing marks entries as ended, and a sweep erases them once no raise is running.
 * That lets a listener subscribe, unsubscribe or raise again while the loop in raise holds an
 * index and a reference into the entries.
 */
#include "engine/Core/Event.h"

#include <algorithm>
#include <deque>

#include "engine/Core/Guard.h"

namespace engine {

struct EventBase::Listeners {
    struct Entry {
        Ref<Object> owner;
        Key key{};
        ErasedListener call;
        int connection = 0;  ///< Above 0 for one that has a connection instead of an owner.
        bool ended = false;

        // An entry with an owner is over as soon as that owner is destroyed; one with a connection
        // has no owner, so only the mark ends it.
        bool isOver() const { return ended || (connection == 0 && !owner); }
    };

    std::deque<Entry> entries;  ///< A deque, so that subscribing does not move a listener that is running.
    // Depth of nested raises: an inner one that finishes must not erase entries under the outer
    // loop.
    int raising = 0;
    int lastConnection = 0;

    void sweep() {
        if (raising == 0) std::erase_if(entries, [](const Entry& entry) { return entry.isOver(); });
    }
    template <class Test>
    void endWhere(Test test) {
        for (Entry& entry : entries) entry.ended |= test(entry);
        sweep();
    }
};

void EventBase::unsubscribe(const Object* owner) {
    if (listeners) listeners->endWhere([&](const Listeners::Entry& entry) { return owner && entry.owner == *owner; });
}

void EventBase::unsubscribeAll() {
    if (listeners) listeners->endWhere([](const Listeners::Entry&) { return true; });
}

int EventBase::listenerCount() const {
    if (!listeners) return 0;
    return static_cast<int>(std::ranges::count(listeners->entries, false, &Listeners::Entry::isOver));
}

void EventBase::lendListenersTo(EventBase& alias) const {
    // Made even when empty, since two events that both hold null would later each make their own
    // set.
    if (!listeners) listeners = std::make_shared<Listeners>();
    alias.listeners = listeners;
}

Connection EventBase::connectErased(ErasedListener listener) {
    if (!listeners) listeners = std::make_shared<Listeners>();
    const int connection = ++listeners->lastConnection;
    listeners->entries.push_back({.call = std::move(listener), .connection = connection});

    // Holds the set weakly, so a connection that outlives the event does not keep the listeners
    // alive and finds nothing to end.
    return Connection([weak = std::weak_ptr(listeners), connection] {
        if (const auto held = weak.lock())
            held->endWhere([&](const Listeners::Entry& entry) { return entry.connection == connection; });
    });
}

void EventBase::add(const Object* owner, Key key, ErasedListener listener) {
    if (!listeners) listeners = std::make_shared<Listeners>();
    listeners->sweep();
    listeners->entries.push_back({Ref<Object>::fromId(owner->id()), key, std::move(listener)});
}

void EventBase::remove(const Object* owner, Key key) {
    if (!listeners) return;
    // From the back, so that of two equal subscriptions the later one ends.
    for (auto entry = listeners->entries.rbegin(); entry != listeners->entries.rend(); ++entry) {
        if (entry->ended || entry->owner != *owner || entry->key != key) continue;
        entry->ended = true;
        break;
    }
    listeners->sweep();
}

void EventBase::raise(const void* const* arguments) const {
    // A listener may destroy the event itself.
    const std::shared_ptr<Listeners> held = listeners;
    if (!held) return;

    bool anyOver = false;
    ++held->raising;
    // The count is taken once: listeners added during this raise wait for the next one.
    for (std::size_t index = 0, count = held->entries.size(); index < count; ++index) {
        const Listeners::Entry& entry = held->entries[index];
        if (!entry.isOver()) guarded(entry.owner.get(), "A listener", [&] { entry.call(arguments); });
        anyOver |= entry.isOver();
    }
    --held->raising;
    if (anyOver) held->sweep();
}

}  // namespace engine
