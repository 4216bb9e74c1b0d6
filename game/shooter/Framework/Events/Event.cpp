#include "game/shooter/Framework/Events/Event.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater::Framework {
namespace {

/// Lives for the length of a call, however that ends.
struct CallUnderWay {
    CallUnderWay() { ++count; }
    ~CallUnderWay() { --count; }

    static inline int count = 0;
};

}  // namespace

void Subscribers::add(Ref<Object> owner, Key key, Handler handler) {
    // Not during a call, whose walk would come upon the same handlers again once they had moved down.
    if (CallUnderWay::count == 0)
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
    const CallUnderWay call;
    for (int index = subscribers.count() - 1; index >= 0; index = std::min(index, subscribers.count()) - 1) {
        const Subscriber subscriber = subscribers[index];  // A copy, since the handler may remove itself.
        if (subscriber.owner) (*subscriber.handler)(argument);
    }
}

}  // namespace Brackwater::Framework
