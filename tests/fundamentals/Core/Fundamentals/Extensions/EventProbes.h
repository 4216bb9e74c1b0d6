#pragma once

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Extensions/BaseEvent.h"

namespace Fundamentals {

/// An event that its owner can shut.
class ShutterEvent : public BaseEvent<int> {
public:
    void setShut(bool shut) { Locked = shut; }
};

/// Raises its events and keeps what reaches it.
class EventProbe : public engine::Component {
public:
    BaseEvent<> OnPlain;
    ShutterEvent OnCount;
    List<int> received;

    void Receive(int value) { received.add(value); }
    void ReceivePlain() { received.add(-1); }
};

}  // namespace Fundamentals
