#pragma once

#include "engine/Scene/Scene.h"

namespace Velmora::testing {

/// Stands in for a turret beside its eyes and notes the messages that they send it.
class turretListener : public engine::Component {
public:
    List<std::string> heard;

    void setOnSpottedState(bool state) { heard.add(state ? "spotted" : "lost"); }
    void cancelCheckSuspectTurret() { heard.add("cancel"); }
};

}  // namespace Velmora::testing
