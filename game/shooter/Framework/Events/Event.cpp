#include "game/shooter/Framework/Events/Event.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater::Framework {

void Subscribers::add(Ref<Object> owner, Key key, Handler handler) {
    subscribers.removeWhere([](const Subscriber& subscriber) { return !subscriber.owner; });
    if (key != Key() &&
        subscribers.find([&](const Subscriber& other) { return other.owner == owner && other.key == key; }))
        Log::error("Event duplicate subscription detected: {}", name);
    subscribers.add({owner, key, makeShared<Handler>(std::move(handler))});
}

void Subscribers::remove(Ref<Object> owner, Key key) {
    const int index =
        subscribers.indexWhere([&](const Subscriber& other) { return other.owner == owner && other.key == key; });
    if (index >= 0) subscribers.removeAt(index);
}

void Subscribers::call(const void* argument) {
    for (int index = subscribers.count() - 1; index >= 0; index = std::min(index, subscribers.count()) - 1) {
        const Subscriber subscriber = subscribers[index];  // A copy, since the handler may remove itself.
        if (subscriber.owner) (*subscriber.handler)(argument);
    }
}

}  // namespace Brackwater::Framework
