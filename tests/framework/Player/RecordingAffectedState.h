#pragma once

#include <fmt/format.h>

#include "framework/Player/characterStateAffectedInfo.h"

namespace Velmora::testing {

/// An affected state that notes each activation it receives.
class RecordingAffectedState : public characterStateAffectedInfo {
public:
    List<std::string> received;

    void activateStateAffected(float duration, float amount) override {
        received.add(fmt::format("{} for {}", amount, duration));
    }
    void activateStateAffected(bool state) override { received.add(state ? "on" : "off"); }
};

}  // namespace Velmora::testing
